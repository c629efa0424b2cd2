/*
 * Asks the system how large a window with the frame's current styles must be for a client area.
 */
#include "support/NativeFrame.h"

#include <wx/frame.h>
#include <wx/msw/wrapwin.h>

namespace testsupport
{

wxSize FrameSizeForClientArea(const wxFrame& frame, const wxSize& client)
{
    // The system's own answer for the frame's styles, no menu counted.
    const auto window = static_cast<HWND>(frame.GetHWND());
    RECT rect{0, 0, client.x, client.y};
    const auto style = static_cast<DWORD>(::GetWindowLongPtr(window, GWL_STYLE));
    const auto exStyle = static_cast<DWORD>(::GetWindowLongPtr(window, GWL_EXSTYLE));
    if (!::AdjustWindowRectEx(&rect, style, FALSE, exStyle))
    {
        // No real frame has this size (-1,-1), so a comparison with it fails.
        return wxDefaultSize;
    }
    // The adjusted rectangle can start at negative coordinates, hence the differences.
    return wxSize(rect.right - rect.left, rect.bottom - rect.top);
}

wxString LabelOfUnlabelledChild(const wxWindow& child)
{
    return child.GetName();
}

} // namespace testsupport
