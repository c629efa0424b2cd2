#include "app/Platform.h"

#include <wx/msw/wrapwin.h>

#include <mmsystem.h>

#include <algorithm>

namespace
{

// Windows looks for a DLL loaded by a bare name (the toolkit loads some
// that way, and each delay-loaded import is: cmake/DelayLoad.cmake) in the
// program's own folder first, where a DLL of the same name, downloaded
// beside the .exe, would run as the program. From here on only System32 is
// searched. Done during static initialisation, before the toolkit's own
// initialisers and so before anything loads a DLL; by name, since Windows 7
// has the call only with an update installed, where leaving the current
// folder out of the search is the most there is to do.
struct SystemDllsOnly
{
    SystemDllsOnly()
    {
        using SetDefaultDllDirectoriesFunction = BOOL(WINAPI*)(DWORD);
        const HMODULE kernel = ::GetModuleHandleW(L"kernel32.dll");
        const auto setDefault = kernel == nullptr
                                    ? nullptr
                                    : reinterpret_cast<SetDefaultDllDirectoriesFunction>(
                                        reinterpret_cast<void (*)()>(
                                            ::GetProcAddress(kernel, "SetDefaultDllDirectories")));
        if (setDefault == nullptr || setDefault(LOAD_LIBRARY_SEARCH_SYSTEM32) == 0)
        {
            ::SetDllDirectoryW(L"");
        }
    }
};
// The lowest priority number a program may use: constructed first.
__attribute__((init_priority(101))) const SystemDllsOnly systemDllsOnly;

// The toolkit's timers are Windows' SetTimer timers, which fire on the
// system timer's ticks: 15.625 ms apart unless some process asks for finer
// ones, so the animation's 20 ms period would become two ticks, 31 ms, and
// the text would move at two thirds of its speed. The finest resolution the
// system offers (1 ms), asked for once and kept for the life of the process.
// Since Windows 10 version 2004 the request holds for this process alone,
// and Windows 11 no longer honours it while the window is minimised or
// hidden, when nothing of the animation is seen anyway.
class FineSystemTimer
{
public:
    FineSystemTimer()
    {
        TIMECAPS caps{};
        if (::timeGetDevCaps(&caps, sizeof caps) == MMSYSERR_NOERROR)
        {
            period = std::max<UINT>(caps.wPeriodMin, 1);
        }
        granted = ::timeBeginPeriod(period) == TIMERR_NOERROR;
    }
    ~FineSystemTimer()
    {
        // Each request is ended with the same period it was made with.
        if (granted)
        {
            ::timeEndPeriod(period);
        }
    }
    FineSystemTimer(const FineSystemTimer&) = delete;
    FineSystemTimer& operator=(const FineSystemTimer&) = delete;

private:
    UINT period = 1;
    bool granted = false;
};

} // namespace

void PreparePlatform()
{
    static const FineSystemTimer fineSystemTimer;
}
