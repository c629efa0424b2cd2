// A DLL that a test plants beside the program under the names of the system
// DLLs the program uses: when it is loaded, it leaves a file named after
// itself with ".ran" added, and so tells the test that it ran as the
// program, as a DLL downloaded beside the .exe by whoever would. It exports
// nothing the program calls.
#include <windows.h>

#include <string>

// NOLINTNEXTLINE(readability-identifier-naming) : the name Windows calls
extern "C" BOOL WINAPI DllMain(HINSTANCE self, DWORD reason, LPVOID /*reserved*/)
{
    if (reason == DLL_PROCESS_ATTACH)
    {
        std::wstring path(MAX_PATH, L'\0');
        const DWORD length = ::GetModuleFileNameW(self, path.data(), MAX_PATH);
        path.resize(length);
        path += L".ran";
        const HANDLE marker = ::CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                            FILE_ATTRIBUTE_NORMAL, nullptr);
        if (marker != INVALID_HANDLE_VALUE)
        {
            ::CloseHandle(marker);
        }
    }
    return TRUE;
}
