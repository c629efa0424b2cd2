#pragma once

#include "frame/Layout.h"

#include <functional>

class wxFont;
class wxFrame;
class wxWindow;

// What the window's layout follows, as this platform reports it: the user's
// text size, and on Windows the window's DPI. One file per port.

// The text size and DPI for this window, as the layout's scale is found
// from them (frame/Layout.h).
layout::TextAndDisplay TextAndDisplayOf(const wxWindow& window);

// The user's GUI font as it is now, at the window's DPI, for a window that
// draws text of its own.
wxFont GuiFontFor(const wxWindow& window);

// Brings the status bar's height up to date with the text size where the
// toolkit keeps the one it had when the bar was made.
void FitBarsToText(wxFrame& frame);

// What the frame adds round the layout, in pixels, as the toolkit and the
// window system have it now: not as the toolkit last saw its size given,
// which lags a change of the text size by a layout of GTK's.
layout::Chrome ChromeOf(const wxFrame& frame);

// Calls relayOut with the settings as they are whenever they change while the program runs in a
// way that the window must follow: on GTK the text size (the desktop's font
// or its text scaling), on Windows a move to a screen of another DPI. Once
// for changes that arrive together, after the toolkit has taken them in;
// `text` is the control whose text the layout must hold.
void FollowDisplaySettings(wxFrame& frame, wxWindow& text,
                           std::function<void(const layout::TextAndDisplay&)> relayOut);
