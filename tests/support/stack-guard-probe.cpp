// A program built as zendrik.exe is, with the stack protector and the
// program's own seeding of its guard (app/msw/StackGuard.cpp):
//   stack-guard-probe            prints the guard, "guard" and 16 hex digits
//   stack-guard-probe overrun N  prints it, then writes N bytes into a
//                                16-byte buffer on the stack, and "returned"
//                                if the function that holds it returns
#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

extern "C" void* __stack_chk_guard; // NOLINT(bugprone-reserved-identifier)

namespace
{

// Protected, as a function with an array on its stack is. Byte by byte
// through a volatile pointer: a memset would be checked by the fortified
// library instead, before the guard is.
__attribute__((noinline)) void Overrun(std::size_t length)
{
    char buffer[16] = {};
    volatile char* bytes = buffer;
    for (std::size_t i = 0; i < length; ++i)
    {
        bytes[i] = 'x';
    }
}

} // namespace

int main(int argc, char** argv)
{
    std::printf("guard %016" PRIx64 "\n",
                static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(__stack_chk_guard)));
    std::fflush(stdout);
    if (argc == 3 && std::strcmp(argv[1], "overrun") == 0)
    {
        Overrun(std::strtoul(argv[2], nullptr, 10));
        std::puts("returned");
    }
    return 0;
}
