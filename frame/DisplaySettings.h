#pragma once

#include "frame/Layout.h"

#include <functional>

class wxFrame;
class wxSize;
class wxWindow;

// What the window's layout follows, as this platform reports it: the user's
// text size, and on Windows the window's DPI. One file per port.

// The text size and DPI for this window, as the layout's scale is found
// from them (frame/Layout.h).
layout::TextAndDisplay TextAndDisplayOf(const wxWindow& window);

// The frame's outer size for a client area of this size before its menu bar
// and status bar take their share of it, as its construction asks for one.
wxSize FrameSizeForClientArea(const wxFrame& frame, const wxSize& client);

// Calls relayOut with the new settings whenever they change while the
// program runs in a way that the window must follow: on GTK the text size
// (the desktop's font or its text scaling), on Windows a move to a screen of
// another DPI.
void FollowDisplaySettings(wxFrame& frame,
                           std::function<void(const layout::TextAndDisplay&)> relayOut);
