#include "frame/PlatformLook.h"

#include <wx/event.h>
#include <wx/frame.h>
#include <wx/iconbndl.h>
#include <wx/settings.h>

#include <wx/msw/wrapwin.h>

namespace
{

// The program's icon group in its resources (packaging/windows/zendrik.rc).
constexpr const wchar_t* iconResource = L"APPICON";

// Every size that the icon group holds, each drawn for that size: the toolkit
// picks the title bar's and the task bar's from them, and picks again when
// the window moves to a screen of another DPI.
wxIconBundle ProgramIcons()
{
    return {iconResource, ::GetModuleHandleW(nullptr)};
}

// What dialogs and panels show. wxMSW gives every frame the colour of an MDI
// workspace instead, and puts it back whenever the system colours change
// unless the frame has a colour of its own.
void UseWindowBackground(wxFrame& frame)
{
    frame.SetOwnBackgroundColour(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE));
}

} // namespace

void FollowPlatformLook(wxFrame& frame)
{
    UseWindowBackground(frame);
    // The user's new colours, not the ones the frame was built with.
    frame.Bind(wxEVT_SYS_COLOUR_CHANGED, [&frame](wxSysColourChangedEvent& event) {
        UseWindowBackground(frame);
        frame.Refresh();
        event.Skip();
    });
    frame.SetIcons(ProgramIcons());
}
