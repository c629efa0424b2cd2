#pragma once

#include <wx/gdicmn.h>
#include <wx/string.h>

class wxFrame;
class wxWindow;

// What the toolkit's port itself makes of a frame and its children, which
// the user sees and the tests expect: one file per port.
namespace testsupport
{

// The frame's outer size when its client area was given this size before
// it had a menu bar: on GTK the window manager's decorations lie outside
// the window, on Windows the frame's own border and caption are part of it.
wxSize FrameSizeForClientArea(const wxFrame& frame, const wxSize& client);

// What a child window created without a label reports as its label: on
// Windows its window text, which the toolkit sets to the window's name.
wxString LabelOfUnlabelledChild(const wxWindow& child);

} // namespace testsupport
