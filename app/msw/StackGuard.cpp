// The stack protector's guard, seeded without the CryptoAPI.
//
// MinGW's runtime for -fstack-protector (libssp) seeds its guard in a
// constructor of its own from CryptGenRandom, which loads bcrypt, crypt32
// and the RSA provider: milliseconds of every start, for eight bytes. Its
// constructor keeps a guard that is already set, so the guard is set here
// first, as Microsoft's compiler seeds its security cookie: from what
// differs between processes and between starts (the time, the process and
// thread ids, the tick count, the performance counter) and from addresses
// that address space layout randomisation places anew at every start (the
// stack's and the program's own), mixed so that every bit depends on all
// of them. That draws on no DLL but kernel32, which every process has, and
// so on none that a file beside the .exe could stand in for.

#include <windows.h>

#include <cstdint>

// libssp's guard, which every protected function's prologue copies to its
// frame and its epilogue compares before returning.
extern "C" void* __stack_chk_guard; // NOLINT(bugprone-reserved-identifier)

namespace
{

// SplitMix64's finaliser: each output bit depends on every input bit.
constexpr std::uint64_t Mixed(std::uint64_t value)
{
    value = (value ^ (value >> 30U)) * 0xbf58476d1ce4e5b9U;
    value = (value ^ (value >> 27U)) * 0x94d049bb133111ebU;
    return value ^ (value >> 31U);
}

// Of the constructors, among the first a program may have run, and so
// before every one of the default priority, libssp's among them. Whatever
// protected code runs before it has returned by then, and compared the
// guard it started with. Not protected itself: the guard changes while it
// runs, and a protected function would find its copy stale on return.
__attribute__((constructor(101), no_stack_protector)) void SeedStackGuard()
{
    FILETIME now{};
    ::GetSystemTimeAsFileTime(&now);
    LARGE_INTEGER counter{};
    ::QueryPerformanceCounter(&counter);
    std::uint64_t seed = Mixed((std::uint64_t{now.dwHighDateTime} << 32U) | now.dwLowDateTime);
    seed = Mixed(seed ^ static_cast<std::uint64_t>(counter.QuadPart));
    seed = Mixed(seed ^ ((std::uint64_t{::GetCurrentProcessId()} << 32U) | ::GetCurrentThreadId()));
    seed = Mixed(seed ^ ::GetTickCount64());
    seed = Mixed(seed ^ reinterpret_cast<std::uintptr_t>(&counter));
    seed = Mixed(seed ^ reinterpret_cast<std::uintptr_t>(&__stack_chk_guard));
    // A guard of zero would leave libssp to seed it again; that is all the
    // value it cannot take.
    if (seed == 0)
    {
        seed = Mixed(~std::uint64_t{0});
    }
    __stack_chk_guard = reinterpret_cast<void*>(seed);
}

} // namespace
