#include "frame/DisplaySettings.h"

#include <wx/event.h>
#include <wx/font.h>
#include <wx/frame.h>

#include <wx/msw/wrapwin.h>

#include <memory>
#include <utility>

namespace
{

// Windows' default GUI font at default settings: Segoe UI 9 pt, since
// Windows Vista. Wine's own (Tahoma 8 pt) is smaller, which keeps the layout
// at the display's scale.
constexpr double standardPoints = 9;
constexpr int devicePixelsPerInch = 96;

// The window's DPI, as the toolkit's device-independent pixels have it.
int WindowDpi(const wxWindow& window)
{
    return window.FromDIP(devicePixelsPerInch);
}

layout::TextAndDisplay SettingsAt(const wxWindow& window, int dpi)
{
    // The toolkit draws the window's font at the window's DPI: a larger DPI
    // alone leaves its point size as it is, and "Make text bigger" raises it.
    return {window.GetFont().GetFractionalPointSize(), static_cast<double>(dpi), standardPoints,
            static_cast<double>(dpi)};
}

} // namespace

layout::TextAndDisplay TextAndDisplayOf(const wxWindow& window)
{
    return SettingsAt(window, WindowDpi(window));
}

wxFont GuiFontFor(const wxWindow& window)
{
    // The toolkit rescales a window's font to each new DPI itself.
    return window.GetFont();
}

void FitBarsToText(wxFrame&)
{
    // The status bar is the system's, which sizes itself to its font.
}

namespace
{

using AdjustForDpi = BOOL(WINAPI*)(LPRECT, DWORD, BOOL, DWORD, UINT);

// The frame's border and caption round a client area, no menu counted, at
// the window's own DPI: AdjustWindowRectExForDpi since Windows 10 1607, for
// a per-monitor-aware window whose DPI is not the system's; before it the
// older call, which knows the system's DPI alone.
wxSize FrameAroundClient(const wxFrame& frame)
{
    const auto window = static_cast<HWND>(frame.GetHWND());
    RECT rect{0, 0, 0, 0};
    const auto style = static_cast<DWORD>(::GetWindowLongPtr(window, GWL_STYLE));
    const auto exStyle = static_cast<DWORD>(::GetWindowLongPtr(window, GWL_EXSTYLE));
    static const auto adjustForDpi = reinterpret_cast<AdjustForDpi>(reinterpret_cast<void*>(
        ::GetProcAddress(::GetModuleHandleW(L"user32.dll"), "AdjustWindowRectExForDpi")));
    const bool adjusted = adjustForDpi ? adjustForDpi(&rect, style, FALSE, exStyle,
                                                      static_cast<UINT>(WindowDpi(frame)))
                                       : ::AdjustWindowRectEx(&rect, style, FALSE, exStyle);
    if (!adjusted)
    {
        return {0, 0};
    }
    return {rect.right - rect.left, rect.bottom - rect.top};
}

} // namespace

layout::Chrome ChromeOf(const wxFrame& frame)
{
    // The menu bar lies outside the client area, the status bar inside it:
    // both between the frame's border and the layout.
    const wxSize around = frame.GetSize() - frame.GetClientSize();
    return {around.y - FrameAroundClient(frame).y, {around.x, around.y}};
}

void FollowDisplaySettings(wxFrame& frame, wxWindow&,
                           std::function<void(const layout::TextAndDisplay&)> relayOut)
{
    // The toolkit rescales fonts and sizers for the new DPI but leaves a
    // child placed at a fixed position where it was, and the frame at the
    // size that Windows suggests. Laid out again once the toolkit is done,
    // once for changes that come together.
    // The DPI the last change named.
    auto pendingDpi = std::make_shared<int>(0);
    frame.Bind(wxEVT_DPI_CHANGED,
               [&frame, pendingDpi, relayOut = std::move(relayOut)](wxDPIChangedEvent& event) {
                   const bool queued = *pendingDpi != 0;
                   *pendingDpi = event.GetNewDPI().y;
                   if (!queued)
                   {
                       frame.CallAfter([&frame, pendingDpi, relayOut] {
                           const int dpi = *pendingDpi;
                           *pendingDpi = 0;
                           relayOut(SettingsAt(frame, dpi));
                       });
                   }
                   event.Skip();
               });
}
