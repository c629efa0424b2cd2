#include "app/ZendrikApp.h"

#include "app/XConnectionLoss.h"
#include "frame/ZendrikFrame.h"

#include <wx/image.h>

// The base OnInit is deliberately not called: it would parse the command
// line, and the program takes no arguments, not even --help.
bool ZendrikApp::OnInit()
{
    ExitWithMessageOnXConnectionLoss();
    wxInitAllImageHandlers();

    auto* frame = new ZendrikFrame(nullptr, wxID_ANY);
    frame->Show(true);
    SetTopWindow(frame);
    return true;
}
