// Where the text is in absolute terms: from program start, paint n of the
// panel draws "Testing" at the position the table of paints gives. Only a
// test that is the first of its process sees the animation from its start
// (ctest runs every discovered test in a process of its own).
#include "support/BouncePath.h"
#include "support/FreshProcess.h"
#include "support/NamedCase.h"
#include "support/Pixels.h"
#include "support/ShownFrame.h"

#include <gtest/gtest.h>

#include <wx/font.h>

#include <string>

namespace
{

using testsupport::PathY;
using testsupport::operator<<;

struct FontCase
{
    const char* name;
    // 0: the panel's own font; otherwise a font this many pixels high, small
    // enough that the ink of the T begins less than 2 px below y.
    int pixelHeight;
};

class FirstPaintsTest : public testsupport::ShownFrameTest,
                        public testing::WithParamInterface<FontCase>
{
protected:
    void SetUp() override
    {
        if (!testsupport::RunningFirstTestOfProcess())
        {
            GTEST_SKIP() << "not the first test of its process, so the text does not start "
                            "from the program's start: run it alone, as ctest does";
        }
        ShownFrameTest::SetUp();
        const FontCase& c = GetParam();
        if (c.pixelHeight > 0)
        {
            wxFont font = panel->GetFont();
            font.SetPixelSize(wxSize(0, c.pixelHeight));
            panel->SetFont(font);
            // Drawn while the frame is up: the reference window's own paints
            // of the panel, when it goes, are counted like any other.
            reference = testsupport::DrawTextInAWindow("Testing", font);
            ASSERT_TRUE(reference.ink.IsOk());
            ASSERT_LT(reference.offset.y, 2) << "at this size nothing is clipped at y=-2";
            // Shown in that font from the next paint on, which a window
            // system with its own copy of the window (Wine's) never asks
            // for when the reference goes: this one is counted too.
            panel->Refresh();
            panel->Update();
        }
    }

    // At y=-2 exactly the rows of the reference that lie above the panel are
    // gone (none when its ink begins 2 px or more below y); ExpectTextDrawnAt
    // has compared the rest pixel for pixel.
    void ExpectCutOffAtMinusTwo()
    {
        const wxRect ink = testsupport::InkBox(testsupport::CaptureClientArea(panel));
        const int rowsAbove = 2 - reference.offset.y;
        EXPECT_EQ(ink.y, rowsAbove > 0 ? 0 : -rowsAbove);
        EXPECT_EQ(ink.height, reference.offset.height - (rowsAbove > 0 ? rowsAbove : 0));
    }
};

TEST_P(FirstPaintsTest, EveryPaintFromStartDrawsWhereTheTableSays)
{
    WaitForPaintsToSettle();
    // The window system's first paints already move the text: paint 1 at 2.
    ASSERT_GE(Paints(), 1);
    ASSERT_LE(Paints(), 10) << "the panel was painted more often than a first display needs";
    ASSERT_NO_FATAL_FAILURE(ExpectTextDrawnAt(PathY(Paints()))) << "after paint " << Paints();

    // Down to 202, back up past 0 to -2 at paint 203, and down again.
    while (Paints() < 206 && !HasFailure())
    {
        ASSERT_EQ(RepaintNow(), 1);
        ASSERT_NO_FATAL_FAILURE(ExpectTextDrawnAt(PathY(Paints()))) << "paint " << Paints();
        if (Paints() == 203)
        {
            ExpectCutOffAtMinusTwo();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Fonts, FirstPaintsTest,
                         testing::Values(FontCase{"PanelFont", 0}, FontCase{"SmallFont", 7}),
                         testsupport::CaseName());

} // namespace
