#pragma once

#include <wx/string.h>

class wxMenuBar;
class wxStatusBar;
class wxWindow;

// What a screen reader says for a window: its accessible name and
// description, shown as an animation. The toolkit offers no accessibility
// of its own on GTK (built without it), so there this goes to the native
// widget's accessible object; on Windows to the toolkit's own (MSAA).
void DescribeAnimationToScreenReaders(wxWindow& window, const wxString& name,
                                      const wxString& description);

// Tells screen readers whether the animation shown by that window (described
// above) runs: the platform's animated state, with the event that announces
// its change, so that a reader learns that Start did something.
void TellScreenReadersAnimationRuns(wxWindow& window, bool running);

// The name a screen reader gives the window. Its visible title stays as it
// is (empty), and with it the name that the system would derive from it:
// a reader would then announce only "frame".
void NameWindowForScreenReaders(wxWindow& window, const wxString& name);

// The status bar shown as one to screen readers, its accessible name the
// text it shows; call again whenever that text changes. On GTK the
// toolkit's status bar is drawn by hand, an unnamed panel to a reader; the
// Windows one is the system's own control, which readers read as it is.
void ShowStatusTextToScreenReaders(wxStatusBar& statusBar, const wxString& text);

// Each menu item's accessible description its help text, the text a
// sighted user reads in the status bar while the item is highlighted.
void DescribeMenuItemsToScreenReaders(wxMenuBar& menuBar);

// True while a command runs inside an assistive tool's action call rather
// than from the user's input. The tool waits for that call to return: on GTK
// the accessibility bridge performs the action from within its D-Bus dispatch
// of the call, on Windows it arrives as a message sent from the tool's
// process. A modal loop started there keeps the tool waiting, answered
// nothing, until the loop ends.
bool InsideAssistiveToolAction();

// While one lives, a message box that opens is named after its caption for
// screen readers. GTK names the box after its kind ("Information") instead,
// and the caption, shown as the window's title, is then nowhere a screen
// reader can read it.
class MessageBoxesNamedByCaption
{
public:
    MessageBoxesNamedByCaption();
    ~MessageBoxesNamedByCaption();
    MessageBoxesNamedByCaption(const MessageBoxesNamedByCaption&) = delete;
    MessageBoxesNamedByCaption& operator=(const MessageBoxesNamedByCaption&) = delete;

private:
    unsigned long hook = 0;
};
