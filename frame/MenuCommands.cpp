#include "frame/BuildInfo.h"
#include "frame/NativeAccessibility.h"
#include "frame/ZendrikFrame.h"

#include <wx/intl.h>
#include <wx/msgdlg.h>

namespace
{

void ShowAboutBox()
{
    const MessageBoxesNamedByCaption named;
    wxMessageBox(BuildInfoString(LongFormat), _("Welcome to..."), wxOK | wxCENTRE, nullptr,
                 wxDefaultCoord, wxDefaultCoord);
}

} // namespace

void ZendrikFrame::OnQuit(wxCommandEvent&)
{
    // A request, not a forced close: a close handler could still veto it.
    Close(false);
}

void ZendrikFrame::OnAbout(wxCommandEvent&)
{
    // The box's modal loop, run from inside an assistive tool's action call,
    // would stall the program's connection to that tool for as long as the
    // box is open, so that the tool could neither read nor dismiss it: then
    // the box opens just after the call has returned.
    if (InsideAssistiveToolAction())
    {
        CallAfter([] { ShowAboutBox(); });
        return;
    }
    ShowAboutBox();
}
