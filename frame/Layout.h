#pragma once

// The main window's layout and how it follows the user's text size and the
// display's DPI, free of any window so that tests can run it without a
// display. Positions and sizes are layout units: pixels at the standard text
// size on a 96-DPI screen. The bouncing text's path (animation/Bounce.h) is
// in the same units.
namespace layout
{

struct Size
{
    int width;
    int height;
};

struct Point
{
    int x;
    int y;
};

// Asked for before the menu bar and the status bar take their share of it.
constexpr Size clientSize{400, 400};
constexpr Point buttonPosition{264, 304};
constexpr Point panelPosition{0, 8};
constexpr Size panelSize{392, 264};
// What the panel leaves free at the client area's right edge; a button
// whose label is too long for the window keeps as much to its right and
// below it, in a window grown to hold it.
constexpr int edgeMargin = 8;

// What the scale is found from, as the platform reports it.
struct TextAndDisplay
{
    // The user's default GUI font, in points.
    double fontPoints;
    // The resolution the toolkit draws that font at, in dots per inch: the
    // window's DPI on Windows; on GTK the text's own, which the desktop's
    // text scaling raises.
    double fontDpi;
    // The platform's default GUI font at its default settings, in points.
    double standardPoints;
    // The window's pixels per inch: 96 where the toolkit's pixels are
    // device-independent already (GTK).
    double windowDpi;
};

// How many pixels one layout unit takes: the window's DPI over 96, as the
// toolkit's device-independent pixels have it, times how much larger than
// the standard font at that DPI the user's font is, to the nearest quarter
// and never below 1.
double ScaleFor(const TextAndDisplay& settings);

// A layout value in pixels at the given scale, to the nearest pixel, halves
// away from zero as the toolkit's FromDIP rounds.
int ToPixels(int units, double scale);
Size ToPixels(Size units, double scale);
Point ToPixels(Point units, double scale);

// The client area that holds the button (at `at`, of its natural size
// `button`, both in pixels) with the edge margin to its right and below it:
// `client` itself, or grown where the button's label is too long for it.
Size ClientToHold(Size client, Point at, Size button, double scale);

// What the toolkit's frame adds round the layout at any scale, in pixels:
// the menu bar and the status bar, whose height follows the text alone, and
// with them the window's own decorations.
struct Chrome
{
    // The menu bar's and the status bar's heights together, which the
    // client area asked for includes.
    int bars;
    // Everything the window's outer size adds to its client area: the bars
    // and the window manager's or the system's frame.
    Size aroundClient;
};

// The client area at this scale: the one asked for, less the bars, grown to
// hold the button of its natural size `button` (pixels).
Size ClientAt(double scale, const Chrome& chrome, Size button);

// The smallest client area that still holds the panel, and the button with
// the edge margin to its right and below it, at this scale.
Size MinimumClientAt(double scale, Size button);

// The scale the window is laid out at on a screen whose work area is
// `workArea` (pixels): `wanted`, or where the window would not fit there,
// a quarter less at a time until it does, never below 1. The button keeps
// its natural size at every step, so its label stays whole.
double ScaleToFit(double wanted, Size workArea, const Chrome& chrome, Size button);

} // namespace layout
