// The cheap paint path (background styles of the frame and the panel, text
// colour and font kept on the panel) must not change a pixel. The window as
// the program paints it is compared with the same window painted the plain
// way, with the toolkit's default background styles and a paint handler that
// sets the text colour on the DC, at the same position. It runs under the default light theme
// and once more under GTK_THEME=Adwaita:dark (see CMakeLists.txt): a theme
// chosen at start-up, since the toolkit does not take up every default again
// when the theme changes at run time.
#include "frame/ZendrikFrame.h"

#include <gtest/gtest.h>

#include <wx/dcclient.h>
#include <wx/dcmemory.h>
#include <wx/image.h>
#include <wx/panel.h>
#include <wx/stopwatch.h>
#include <wx/utils.h>
#include <wx/weakref.h>

#include <cstring>
#include <functional>

namespace
{

bool YieldUntil(const std::function<bool()>& done, long timeoutMs = 5000)
{
    wxStopWatch watch;
    while (!done())
    {
        if (watch.Time() > timeoutMs)
        {
            return false;
        }
        wxYield();
        wxMilliSleep(2);
    }
    return true;
}

// What the window shows: its client area, children included.
wxImage ReadBack(wxWindow* window)
{
    const wxSize size = window->GetClientSize();
    wxBitmap bitmap(size);
    {
        wxClientDC source(window);
        wxMemoryDC target(bitmap);
        target.Blit(0, 0, size.x, size.y, &source, 0, 0);
    }
    return bitmap.ConvertToImage();
}

bool SamePixels(const wxImage& a, const wxImage& b)
{
    return a.GetSize() == b.GetSize()
           && std::memcmp(a.GetData(), b.GetData(), 3 * a.GetWidth() * a.GetHeight()) == 0;
}

bool IsDark(const wxImage& image, int x, int y)
{
    return image.GetRed(x, y) * 3 + image.GetGreen(x, y) * 6 + image.GetBlue(x, y) < 128 * 10;
}

// Lowest row of dark pixels inside the panel's area: it follows the text
// exactly, since the descenders are never clipped. -1 if there is no text.
int InkBottom(const wxImage& image, const wxRect& panel)
{
    for (int y = panel.GetBottom(); y >= panel.GetTop(); --y)
    {
        for (int x = panel.GetLeft(); x <= panel.GetRight(); ++x)
        {
            if (IsDark(image, x, y))
            {
                return y;
            }
        }
    }
    return -1;
}

bool DarkThemeChosen()
{
    wxString theme;
    return wxGetEnv("GTK_THEME", &theme) && theme.EndsWith(":dark");
}

class PanelLook : public testing::Test
{
protected:
    void SetUp() override
    {
        frame = new ZendrikFrame(nullptr, wxID_ANY);
        panel = wxDynamicCast(frame->FindWindow("ID_PANEL1"), wxPanel);
        ASSERT_NE(panel, nullptr);
        panel->Bind(wxEVT_PAINT, [this](wxPaintEvent& event) {
            ++programPaints;
            event.Skip();
        });
        frame->Show();
        ASSERT_TRUE(YieldUntil([this] { return programPaints > 0; })) << "no first paint";
    }

    void TearDown() override
    {
        wxWeakRef<wxWindow> gone(frame);
        frame->Destroy();
        EXPECT_TRUE(YieldUntil([&gone] { return !gone; }));
    }

    // Repaints the panel once, through whichever handler is in charge.
    void PaintOnce(const int& paints)
    {
        const int before = paints;
        panel->Refresh();
        panel->Update();
        ASSERT_TRUE(YieldUntil([&] { return paints > before; })) << "no paint after Refresh";
        // Nothing else pending, so the read-back shows this paint.
        for (int i = 0; i < 5; ++i)
        {
            wxYield();
        }
    }

    // The program's paint handler as it was before the speed-ups, on a
    // frame and panel with the toolkit's default background styles.
    void PaintPlainlyFromNowOn()
    {
        frame->SetBackgroundStyle(wxBG_STYLE_ERASE);
        panel->SetBackgroundStyle(wxBG_STYLE_ERASE);
        panel->SetForegroundColour(wxNullColour);
        panel->SetFont(wxNullFont);
        // Bound last, so it runs first; without Skip the program's own
        // handler no longer runs.
        panel->Bind(wxEVT_PAINT, [this](wxPaintEvent&) {
            wxPaintDC dc(panel);
            dc.SetBackground(*wxWHITE_BRUSH);
            dc.Clear();
            dc.SetTextForeground(*wxBLACK);
            dc.DrawText("Testing", 40, plainY);
            ++plainPaints;
        });
    }

    ZendrikFrame* frame = nullptr;
    wxPanel* panel = nullptr;
    int programPaints = 0;
    int plainPaints = 0;
    int plainY = 0;
};

TEST_F(PanelLook, CheapPaintShowsTheSamePixelsAsThePlainOne)
{
    ASSERT_NO_FATAL_FAILURE(PaintOnce(programPaints));
    const wxImage cheap = ReadBack(frame);
    const wxRect panelArea(panel->GetPosition(), panel->GetSize());
    const int cheapInk = InkBottom(cheap, panelArea);
    ASSERT_GE(cheapInk, 0) << "no text on the panel";
    // The theme really is the one under test: right of the panel lies the
    // frame's own background.
    const wxPoint beside(panelArea.GetRight() + 4, panelArea.GetTop() + 100);
    ASSERT_LT(beside.x, cheap.GetWidth());
    EXPECT_EQ(IsDark(cheap, beside.x, beside.y), DarkThemeChosen());

    PaintPlainlyFromNowOn();
    plainY = 0;
    ASSERT_NO_FATAL_FAILURE(PaintOnce(plainPaints));
    const int inkAtZero = InkBottom(ReadBack(frame), panelArea);
    ASSERT_GE(inkAtZero, 0) << "the plain paint shows no text";

    plainY = cheapInk - inkAtZero;
    ASSERT_NO_FATAL_FAILURE(PaintOnce(plainPaints));
    const wxImage plain = ReadBack(frame);
    EXPECT_TRUE(SamePixels(cheap, plain))
        << "text at y=" << plainY << ", " << cheap.GetWidth() << "x" << cheap.GetHeight();
}

} // namespace
