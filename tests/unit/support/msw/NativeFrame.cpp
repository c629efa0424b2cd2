#include "support/NativeFrame.h"

#include <wx/frame.h>
#include <wx/msw/wrapwin.h>

namespace testsupport
{

wxSize FrameSizeForClientArea(const wxFrame&, const wxSize& client)
{
    // Counted from the system's metrics: a resizable frame's sizing border,
    // with its padding, on every side and its caption above; no menu.
    const int padding = ::GetSystemMetrics(SM_CXPADDEDBORDER);
    const int sides = 2 * (::GetSystemMetrics(SM_CXSIZEFRAME) + padding);
    const int caption = ::GetSystemMetrics(SM_CYCAPTION);
    return {client.x + sides,
            client.y + caption + 2 * (::GetSystemMetrics(SM_CYSIZEFRAME) + padding)};
}

wxString LabelOfUnlabelledChild(const wxWindow& child)
{
    return child.GetName();
}

} // namespace testsupport
