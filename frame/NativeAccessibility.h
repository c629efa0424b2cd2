#pragma once

#include <wx/string.h>

class wxWindow;

// What a screen reader says for a window: its accessible name and
// description, shown as an animation. The toolkit offers no accessibility
// of its own on GTK (built without it), so there this goes to the native
// widget's accessible object; on Windows to the toolkit's own (MSAA).
void DescribeAnimationToScreenReaders(wxWindow& window, const wxString& name,
                                      const wxString& description);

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
