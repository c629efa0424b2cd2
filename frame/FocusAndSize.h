#pragma once

class wxFrame;

// Keeps the window at its size when nothing but its focus changes. Under
// Wayland, sway sends a window that has resized itself, with a change of
// its focus, the size it gave the window last, and GTK takes that for the
// user's; elsewhere, and on Windows, this does nothing.
void KeepSizeThroughChangesOfFocus(wxFrame& frame);
