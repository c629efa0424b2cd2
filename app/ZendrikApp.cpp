#include "app/ZendrikApp.h"

#include "app/LayoutDirection.h"
#include "app/Platform.h"
#include "app/Translations.h"
#include "frame/ZendrikFrame.h"

#include <wx/event.h>
#include <wx/image.h>

// The base OnInit is deliberately not called: it would parse the command
// line, and the program takes no arguments, not even --help.
bool ZendrikApp::OnInit()
{
    PreparePlatform();
    wxInitAllImageHandlers();
    // Nothing here handles update-UI events, yet by default the toolkit
    // sends one to every window whenever it goes idle, after every paint.
    wxUpdateUIEvent::SetUpdateInterval(-1);
    // Before any caption is looked up; the direction follows the language
    // shown, before the window is built.
    layoutDirection = LayoutDirectionFor(UseUserLanguage());
    UseLayoutDirection(layoutDirection);

    auto* frame = new ZendrikFrame(nullptr, wxID_ANY);
    frame->Show(true);
    SetTopWindow(frame);
    return true;
}

wxLayoutDirection ZendrikApp::GetLayoutDirection() const
{
    return layoutDirection;
}
