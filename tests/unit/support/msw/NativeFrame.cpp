#include "support/NativeFrame.h"

#include <wx/frame.h>
#include <wx/msw/wrapwin.h>

namespace testsupport
{

wxSize FrameSizeForClientArea(const wxFrame& frame, const wxSize& client)
{
    // What Windows documents a resizable frame with a caption to draw round
    // its client area, from the system's metrics at the window's own DPI
    // (Windows 10 1607 on; before it, the system's): a sizing border with
    // its padding on every side, and the caption above. No menu counted.
    const auto window = static_cast<HWND>(frame.GetHWND());
    using MetricsForDpi = int(WINAPI*)(int, UINT);
    using DpiForWindow = UINT(WINAPI*)(HWND);
    const HMODULE user32 = ::GetModuleHandleW(L"user32.dll");
    const auto metricsForDpi = reinterpret_cast<MetricsForDpi>(
        reinterpret_cast<void*>(::GetProcAddress(user32, "GetSystemMetricsForDpi")));
    const auto dpiForWindow = reinterpret_cast<DpiForWindow>(
        reinterpret_cast<void*>(::GetProcAddress(user32, "GetDpiForWindow")));
    const auto metric = [&](int index) {
        return metricsForDpi && dpiForWindow ? metricsForDpi(index, dpiForWindow(window))
                                             : ::GetSystemMetrics(index);
    };
    const int border = metric(SM_CXSIZEFRAME) + metric(SM_CXPADDEDBORDER);
    const int borderY = metric(SM_CYSIZEFRAME) + metric(SM_CXPADDEDBORDER);
    return {client.x + 2 * border, client.y + metric(SM_CYCAPTION) + 2 * borderY};
}

wxString LabelOfUnlabelledChild(const wxWindow& child)
{
    return child.GetName();
}

} // namespace testsupport
