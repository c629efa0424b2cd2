#include "frame/ZendrikFrame.h"

#include "animation/Sight.h"
#include "frame/DisplaySettings.h"
#include "frame/FocusAndSize.h"
#include "frame/MenuKeys.h"
#include "frame/NativeAccessibility.h"
#include "frame/PlatformLook.h"
#include "frame/WindowIds.h"

#include <wx/button.h>
#include <wx/intl.h>
#include <wx/menu.h>
#include <wx/panel.h>
#include <wx/statusbr.h>

// Every handler is bound in the constructor; the table stays empty.
wxBEGIN_EVENT_TABLE(ZendrikFrame, wxFrame)
wxEND_EVENT_TABLE()

namespace
{

wxMenu* MenuWithOneItem(wxWindowID id, const wxString& label, const wxString& help)
{
    auto* menu = new wxMenu();
    menu->Append(new wxMenuItem(menu, id, label, help, wxITEM_NORMAL, nullptr));
    return menu;
}

// The status bar whose text screen readers can read, as sighted users do:
// the frame shows a menu item's help text through it while the item is
// highlighted, and puts the previous text back afterwards.
class ReadableStatusBar : public wxStatusBar
{
public:
    using wxStatusBar::wxStatusBar;

protected:
    void DoUpdateStatusText(int number) override
    {
        wxStatusBar::DoUpdateStatusText(number);
        ShowStatusTextToScreenReaders(*this, GetStatusText(number));
    }
};

} // namespace

ZendrikFrame::ZendrikFrame(wxWindow* parent, wxWindowID id)
{
    Create(parent, id, wxEmptyString, wxDefaultPosition, wxDefaultSize, wxDEFAULT_FRAME_STYLE,
           "id");
    // Nothing handles the frame's erase events, yet with the default style
    // the toolkit builds a DC for each one, which looks the theme's font and
    // colours up three times: two thirds of the cost of every paint of the
    // panel. The system style paints the same themed background without it.
    SetBackgroundStyle(wxBG_STYLE_SYSTEM);
    NameWindowForScreenReaders(*this, _("Zendrik"));
    FollowPlatformLook(*this);
    KeepSizeThroughChangesOfFocus(*this);
    // Placed and sized by LayOut, once the bars are in.
    startButton = new wxButton(this, ID_BUTTON1, _("Start"), wxDefaultPosition, wxDefaultSize, 0,
                               wxDefaultValidator, "ID_BUTTON1");
    drawPanel = new wxPanel(this, ID_PANEL1, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL,
                            "ID_PANEL1");
    // The paint handler covers all of the panel: nothing to erase first.
    drawPanel->SetBackgroundStyle(wxBG_STYLE_PAINT);
    // Every paint DC takes its text colour and font from the panel: set here
    // once, so that no paint looks the theme's defaults up again. Black, as
    // the theme's colour is white under a dark theme and would vanish on the
    // white panel; the font, the user's GUI font, is set by LayOut.
    drawPanel->SetForegroundColour(*wxBLACK);
    // Without this a screen reader finds an unnamed panel: the one thing
    // the program exists to show would go unsaid.
    DescribeAnimationToScreenReaders(
        *drawPanel, _("Moving word \"Testing\""),
        _("Shows the word \"Testing\" moving up and down once Start is pressed"));

    auto* menuBar = new wxMenuBar();
    menuBar->Append(MenuWithOneItem(ID_QUIT, _("Quit\tAlt-F4"), _("Quit the application")),
                    _("&File"));
    menuBar->Append(MenuWithOneItem(ID_ABOUT, _("About\tF1"),
                                    _("Show info about this application")),
                    _("Help"));
    SetMenuBar(menuBar);
    ShowShortcutsAsPlatformDoes(*menuBar);
    DescribeMenuItemsToScreenReaders(*menuBar);

    statusBar = new ReadableStatusBar(this, ID_STATUSBAR1, 0, "ID_STATUSBAR1");
    // A status bar from the start, before it shows any text.
    ShowStatusTextToScreenReaders(*statusBar, wxEmptyString);
    const int widths[] = {-1};
    const int styles[] = {wxSB_NORMAL};
    statusBar->SetFieldsCount(1, widths);
    statusBar->SetStatusStyles(1, styles);
    SetStatusBar(statusBar);
    LayOut(TextAndDisplayOf(*this));
    FollowDisplaySettings(*this, *startButton,
                          [this](const layout::TextAndDisplay& settings) { LayOut(settings); });

    animationTimer.SetOwner(this, ID_TIMER1);

    Bind(wxEVT_BUTTON, &ZendrikFrame::OnStartClick, this, ID_BUTTON1);
    // Paint events do not propagate, so this one is bound on the panel itself.
    drawPanel->Bind(wxEVT_PAINT, &ZendrikFrame::OnPanelPaint, this);
    Bind(wxEVT_MENU, &ZendrikFrame::OnQuit, this, ID_QUIT);
    Bind(wxEVT_MENU, &ZendrikFrame::OnAbout, this, ID_ABOUT);
    Bind(wxEVT_TIMER, &ZendrikFrame::OnTimer, this, ID_TIMER1);
    Bind(wxEVT_ICONIZE, &ZendrikFrame::OnIconize, this);
    Bind(wxEVT_SIZE, [this](wxSizeEvent& event) {
        HoldMinimum(ChromeOf(*this));
        event.Skip();
    });
    FollowSight(*this, [this](bool shown) { FollowPace(pace.Shown(shown)); });
}

ZendrikFrame::~ZendrikFrame()
{
    // The timer stops with the frame; the fine system timer with it.
    HoldFineSystemTimer(false);
}
