// The cheap paint path (background styles of the frame and the panel, text
// colour and font kept on the panel) must not change a pixel. The window as
// the program paints it is compared with the same window painted the plain
// way: the toolkit's default background styles and attributes, and a paint
// handler that sets the text colour on the DC, at the same position. Runs in
// the default theme and once more under GTK_THEME=Adwaita:dark (see
// CMakeLists.txt), a theme chosen at start-up: the toolkit does not take up
// every default again when the theme changes at run time.
#include "support/Pixels.h"
#include "support/ShownFrame.h"
#include "support/Yield.h"

#include <gtest/gtest.h>

#include <wx/dcclient.h>
#include <wx/settings.h>

namespace
{

using testsupport::CaptureClientArea;
using testsupport::DrawnText;
using testsupport::ShownFrameTest;
using testsupport::YieldUntil;

class PanelLookTest : public ShownFrameTest
{
protected:
    // From now on the panel is painted the plain way, with the text at plainY.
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

    int plainY = 0;
    int plainPaints = 0;
};

TEST_F(PanelLookTest, CheapPaintShowsTheSamePixelsAsThePlainOne)
{
    WaitForPaintsToSettle();
    const wxImage cheap = CaptureClientArea(frame);
    const DrawnText drawn = Measure();
    ASSERT_TRUE(drawn.found) << "no text on the panel";
    // The frame's own background shows the theme really is the one chosen.
    const wxPoint beside(panel->GetRect().GetRight() + 4, panel->GetRect().GetTop() + 100);
    ASSERT_LT(beside.x, cheap.GetWidth());
    const bool darkFrame = cheap.GetRed(beside.x, beside.y) < 128;
    EXPECT_EQ(darkFrame, wxSystemSettings::GetAppearance().IsDark());

    PaintPlainlyFromNowOn();
    plainY = drawn.y;
    frame->Refresh();
    frame->Update();
    ASSERT_TRUE(YieldUntil([this] { return plainPaints > 0; })) << "no plain paint";
    WaitForPaintsToSettle();
    const wxImage plain = CaptureClientArea(frame);

    EXPECT_EQ(testsupport::DifferingPixels(cheap, plain), 0) << "text at y=" << plainY;
}

} // namespace
