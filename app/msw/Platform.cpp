#include "app/Platform.h"

#include <wx/msw/wrapwin.h>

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

} // namespace

// The toolkit does the rest that Windows needs at start-up; the animation's
// fine system timer is held only while it moves (animation/msw/).
void PreparePlatform() {}
