#pragma once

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

    // Menu commands, in frame/MenuCommands.cpp.
    void OnQuit(wxCommandEvent&);
    void OnAbout(wxCommandEvent&);

    // Children are owned and destroyed by the toolkit.
    wxButton* startButton;
    wxPanel* drawPanel;
    wxStatusBar* statusBar;
    // Destroyed before the children, so no tick can reach a dead panel.
    wxTimer animationTimer;

    wxDECLARE_EVENT_TABLE();
};
