#pragma once

#include "animation/Pace.h"
#include "frame/Layout.h"

#include <wx/frame.h>
#include <wx/timer.h>

class wxButton;
class wxPanel;
class wxStatusBar;

// The main window: a "Start" button, a panel on which "Testing" bounces,
// a File and a Help menu and a one-field status bar.
class ZendrikFrame : public wxFrame
{
public:
    ZendrikFrame(wxWindow* parent, wxWindowID id);
    ~ZendrikFrame() override;

private:
    // Animation handlers, in animation/. No handler reads its event, and
    // the definitions leave it unnamed.
    void OnStartClick(wxCommandEvent&);
    void OnTimer(wxTimerEvent&);
    void OnPanelPaint(wxPaintEvent&);
    // The timer runs only while the word can be seen moving (animation/Pace.h).
    void OnIconize(wxIconizeEvent& event);
    void FollowPace(bounce::TimerChange change);

    // Menu commands, in frame/MenuCommands.cpp.
    void OnQuit(wxCommandEvent&);
    void OnAbout(wxCommandEvent&);

    // The layout at this window's scale, in frame/FrameLayout.cpp: the
    // layout's units in pixels, and the one pass that lays the whole window
    // out for the text size, font and DPI it has now, when it is built and
    // after every change of them.
    int ToPixels(int units) const;
    wxPoint ToPixels(layout::Point units) const;
    wxSize ToPixels(layout::Size units) const;
    void LayOut(const layout::TextAndDisplay& settings);
    // The smallest window that holds the layout's minimum client area with
    // what the frame adds round it, as it is now: the window manager's
    // decorations are learned only once the window is on the screen, after
    // the pass.
    void HoldMinimum(const layout::Chrome& chrome);

    // Pixels per layout unit (frame/Layout.h).
    double layoutScale = 1;
    // The smallest client area at that scale, in pixels.
    layout::Size minimumClient{0, 0};
    // Children are owned and destroyed by the toolkit.
    wxButton* startButton;
    wxPanel* drawPanel;
    wxStatusBar* statusBar;
    // Destroyed before the children, so no tick can reach a dead panel.
    wxTimer animationTimer;
    bounce::Pace pace;

    wxDECLARE_EVENT_TABLE();
};
