#include "frame/PlatformLook.h"

#include <wx/event.h>
#include <wx/frame.h>
#include <wx/icon.h>
#include <wx/iconbndl.h>
#include <wx/settings.h>

#include <wx/msw/wrapwin.h>

namespace
{

// The program's icon group in its resources (packaging/windows/zendrik.rc).
constexpr const wchar_t* iconResource = L"APPICON";

// The two sizes Windows shows a window's icon at on a screen of this DPI,
// 16 pixels (the title bar) and 32 (the task bar, Alt+Tab) at 96 DPI: the
// icon group holds six, and loading all of them at every start costs more
// than twice the time of these two. Windows takes each from the image the
// group holds for that size, or scales the nearest one.
wxIconBundle ProgramIcons(int dpi)
{
    wxIconBundle icons;
    for (const int standard : {16, 32})
    {
        const int size = ::MulDiv(standard, dpi, USER_DEFAULT_SCREEN_DPI);
        const auto handle = static_cast<HICON>(::LoadImageW(
            ::GetModuleHandleW(nullptr), iconResource, IMAGE_ICON, size, size, LR_DEFAULTCOLOR));
        wxIcon icon;
        if (handle != nullptr && icon.CreateFromHICON(handle))
        {
            icons.AddIcon(icon);
        }
    }
    return icons;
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
    frame.SetIcons(ProgramIcons(frame.GetDPI().y));
    // The toolkit picks the title bar's and the task bar's icons from these
    // again once the window is on a screen of the new DPI.
    frame.Bind(wxEVT_DPI_CHANGED, [&frame](wxDPIChangedEvent& event) {
        frame.SetIcons(ProgramIcons(event.GetNewDPI().y));
        event.Skip();
    });
}
