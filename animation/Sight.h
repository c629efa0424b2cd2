#pragma once

#include <functional>

class wxFrame;

// What only the platform tells of the window being seen, beyond the
// toolkit's iconize events. One file per port.

// Calls onShown(false) when the frame is hidden from sight without being
// minimised, and onShown(true) when it is back: on GTK an unmapped window
// (an X window manager unmaps the windows of another workspace), on
// Windows a window cloaked on another virtual desktop.
void FollowSight(wxFrame& frame, std::function<void(bool shown)> onShown);

// Holds the system's finest timer resolution while hold is true, so that
// the animation's period is kept, and gives it back when it is false; on
// GTK, whose timers need none, nothing. Asking twice holds it once.
void HoldFineSystemTimer(bool hold);
