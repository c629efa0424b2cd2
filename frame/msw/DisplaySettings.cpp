#include "frame/DisplaySettings.h"

#include <wx/event.h>
#include <wx/font.h>
#include <wx/frame.h>

#include <wx/msw/wrapwin.h>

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

wxSize FrameSizeForClientArea(const wxFrame& frame, const wxSize& client)
{
    // The system's answer for the frame's styles, no menu counted, as the
    // toolkit's SetClientSize finds it before the frame has a menu bar.
    const auto window = static_cast<HWND>(frame.GetHWND());
    RECT rect{0, 0, client.x, client.y};
    const auto style = static_cast<DWORD>(::GetWindowLongPtr(window, GWL_STYLE));
    const auto exStyle = static_cast<DWORD>(::GetWindowLongPtr(window, GWL_EXSTYLE));
    if (!::AdjustWindowRectEx(&rect, style, FALSE, exStyle))
    {
        return frame.GetSize();
    }
    return {rect.right - rect.left, rect.bottom - rect.top};
}

void FollowDisplaySettings(wxFrame& frame,
                           std::function<void(const layout::TextAndDisplay&)> relayOut)
{
    // The toolkit rescales fonts and sizers for the new DPI but leaves a
    // child placed at a fixed position where it was, and the frame at the
    // size that Windows suggests. Laid out again once the toolkit is done.
    frame.Bind(wxEVT_DPI_CHANGED,
               [&frame, relayOut = std::move(relayOut)](wxDPIChangedEvent& event) {
                   const layout::TextAndDisplay settings = SettingsAt(frame, event.GetNewDPI().y);
                   frame.CallAfter([relayOut, settings] { relayOut(settings); });
                   event.Skip();
               });
}
