#pragma once

#include "support/Printers.h"

#include <wx/font.h>
#include <wx/gdicmn.h>
#include <wx/image.h>
#include <wx/string.h>

class wxWindow;

namespace testsupport
{

// What the window shows now, read back from the X server: no paint is caused.
wxImage CaptureClientArea(wxWindow* window);

// The smallest rectangle holding every pixel that is not pure white; empty
// (zero size) when the image is all white.
wxRect InkBox(const wxImage& image);

// True when every pixel outside the rectangle is pure white.
bool WhiteOutside(const wxImage& image, const wxRect& box);

// The darkest channel value found inside the rectangle (0 is black).
int DarkestChannel(const wxImage& image, const wxRect& box);

// The number of pixels in which two images of the same size differ.
int DifferingPixels(const wxImage& a, const wxImage& b);

// The text as a window of this font shows it, black on white: the patch of
// its ink, and where that lies relative to the point it is drawn at. Drawn
// in a window of its own, since a memory DC hints glyphs differently.
struct TextPicture
{
    wxImage ink;
    wxRect offset;
};
TextPicture DrawTextInAWindow(const wxString& text, const wxFont& font);

} // namespace testsupport
