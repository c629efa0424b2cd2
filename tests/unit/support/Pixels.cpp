/*
 * Turns what a window shows into an image and reduces that image to values a test can compare.
 * CaptureClientArea supplies the pixels, and the functions after it work on the image alone,
 * reading its data as three bytes per pixel, row by row. Ink means any pixel that is not exactly
 * white, so one faintly grey pixel counts. DrawTextInAWindow joins the steps: it paints a window
 * of its own, captures it and cuts out the ink.
 */
#include "support/Pixels.h"

#include "support/Yield.h"

#include <wx/bitmap.h>
#include <wx/dcclient.h>
#include <wx/dcmemory.h>
#include <wx/frame.h>
#include <wx/panel.h>
#include <wx/window.h>

#include <algorithm>

namespace testsupport
{

namespace
{

bool IsWhite(const unsigned char* rgb)
{
    return rgb[0] == 255 && rgb[1] == 255 && rgb[2] == 255;
}

} // namespace

wxImage CaptureClientArea(wxWindow* window)
{
    const wxSize size = window->GetClientSize();
    wxBitmap bitmap(size.x, size.y, 24);
    {
        // The inner scope ends both DCs first: the bitmap must no longer be selected into a DC
        // when it is converted.
        wxMemoryDC memory(bitmap);
        wxClientDC client(window);
        memory.Blit(0, 0, size.x, size.y, &client, 0, 0);
    }
    return bitmap.ConvertToImage();
}

wxRect InkBox(const wxImage& image)
{
    const int width = image.GetWidth();
    const int height = image.GetHeight();
    const unsigned char* data = image.GetData();
    // Starts inside out, so the first ink pixel sets all four edges; right stays -1 if there is
    // none.
    int left = width, top = height, right = -1, bottom = -1;
    for (int y = 0; y < height; ++y)
    {
        for (int x = 0; x < width; ++x)
        {
            if (!IsWhite(data + 3 * (y * width + x)))
            {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    if (right < 0)
    {
        return wxRect();
    }
    // Both corners are inclusive: a single ink pixel at (5,7) gives a 1x1 rectangle there.
    return wxRect(wxPoint(left, top), wxPoint(right, bottom));
}

bool WhiteOutside(const wxImage& image, const wxRect& box)
{
    const int width = image.GetWidth();
    const unsigned char* data = image.GetData();
    for (int y = 0; y < image.GetHeight(); ++y)
    {
        for (int x = 0; x < width; ++x)
        {
            if (!box.Contains(x, y) && !IsWhite(data + 3 * (y * width + x)))
            {
                return false;
            }
        }
    }
    return true;
}

int DarkestChannel(const wxImage& image, const wxRect& box)
{
    int darkest = 255;
    // Clipped to the image so that no read leaves its data; if nothing is left, the loops do not
    // run and the result is 255.
    const wxRect inside = box.Intersect(wxRect(image.GetSize()));
    for (int y = inside.GetTop(); y <= inside.GetBottom(); ++y)
    {
        for (int x = inside.GetLeft(); x <= inside.GetRight(); ++x)
        {
            const unsigned char* rgb = image.GetData() + 3 * (y * image.GetWidth() + x);
            darkest = std::min({darkest, int(rgb[0]), int(rgb[1]), int(rgb[2])});
        }
    }
    return darkest;
}

int DifferingPixels(const wxImage& a, const wxImage& b)
{
    if (a.GetSize() != b.GetSize())
    {
        // Images of different sizes count as differing in every pixel of the first.
        return a.GetWidth() * a.GetHeight();
    }
    int differing = 0;
    for (int i = 0; i < a.GetWidth() * a.GetHeight(); ++i)
    {
        const unsigned char* pa = a.GetData() + 3 * i;
        const unsigned char* pb = b.GetData() + 3 * i;
        // Adds one per pixel, however many of its channels differ.
        differing += pa[0] != pb[0] || pa[1] != pb[1] || pa[2] != pb[2];
    }
    return differing;
}

TextPicture DrawTextInAWindow(const wxString& text, const wxFont& font)
{
    // Far enough from every edge that no bearing is clipped.
    const wxPoint at(20, 20);
    auto* frame = new wxFrame(nullptr, wxID_ANY, "reference");
    auto* canvas = new wxPanel(frame, wxID_ANY, wxPoint(0, 0), wxSize(300, 80));
    canvas->SetFont(font);
    bool painted = false;
    canvas->Bind(wxEVT_PAINT, [&](wxPaintEvent&) {
        wxPaintDC dc(canvas);
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        dc.SetTextForeground(*wxBLACK);
        dc.DrawText(text, at);
        painted = true;
    });
    frame->Show();
    TextPicture picture;
    if (YieldUntil([&] { return painted; }))
    {
        const wxImage shown = CaptureClientArea(canvas);
        const wxRect box = InkBox(shown);
        if (!box.IsEmpty())
        {
            picture.ink = shown.GetSubImage(box);
            picture.offset = box;
            // Makes the box relative to the drawing point: ink starting at (21,24) gives an offset
            // of (1,4).
            picture.offset.Offset(-at.x, -at.y);
        }
    }
    // The paint handler refers to locals of this function, so the frame has to go before they do.
    DestroyAndWait(frame);
    return picture;
}

} // namespace testsupport
