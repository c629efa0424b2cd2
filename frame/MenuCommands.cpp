#include "frame/BuildInfo.h"
#include "frame/ZendrikFrame.h"

#include <wx/intl.h>
#include <wx/msgdlg.h>

void ZendrikFrame::OnQuit(wxCommandEvent&)
{
    // A request, not a forced close: a close handler could still veto it.
    Close(false);
}

void ZendrikFrame::OnAbout(wxCommandEvent&)
{
    wxMessageBox(BuildInfoString(LongFormat), _("Welcome to..."), wxOK | wxCENTRE, nullptr,
                 wxDefaultCoord, wxDefaultCoord);
}
