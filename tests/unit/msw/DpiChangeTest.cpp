#include "support/NamedCase.h"
#include "support/NativeFrame.h"
#include "support/Printers.h"
#include "support/ShownFrame.h"
#include "support/Yield.h"

#include <gtest/gtest.h>

#include <wx/event.h>
#include <wx/iconbndl.h>
#include <wx/toplevel.h>

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <vector>

namespace
{

using testsupport::DrawnText;
using testsupport::operator<<;
using testsupport::YieldUntil;

// What the window must look like once it is on a screen of this DPI: the
// layout at the standard scale times DPI / 96. Windows sends the change when
// the window moves to another screen; Wine never does, so the event is sent
// here as the toolkit would pass it on.
struct DpiCase
{
    const char* name = nullptr;
    int dpi = 0;
    wxSize client; // asked for before the bars took their share
    wxPoint button;
    wxRect panel;
    int textX = 0;
    // How far one paint moves the text: 2 layout units, in whole pixels.
    int shortestStep = 0;
    int longestStep = 0;
};

class DpiChangeTest : public testsupport::ShownFrameTest,
                      public testing::WithParamInterface<DpiCase>
{
protected:
    void ChangeDpi(int from, int to)
    {
        wxDPIChangedEvent event(wxSize(from, from), wxSize(to, to));
        event.SetEventObject(frame);
        frame->ProcessWindowEvent(event);
    }

    void ExpectLaidOutAs(const DpiCase& c)
    {
        ASSERT_TRUE(YieldUntil([&] { return frame->GetClientSize().x == c.client.x; }))
            << "the client area stayed " << frame->GetClientSize().x << " wide";
        EXPECT_EQ(frame->GetSize(), testsupport::FrameSizeForClientArea(*frame, c.client));
        EXPECT_EQ(button->GetPosition(), c.button);
        EXPECT_TRUE(wxRect(frame->GetClientSize()).Contains(button->GetRect()))
            << "button at " << testing::PrintToString(button->GetRect());
        EXPECT_EQ(panel->GetRect(), c.panel);

        // The text is drawn at the new scale from the next paint on.
        DrawnText before;
        DrawnText after;
        ASSERT_NO_FATAL_FAILURE(MeasureOneRepaint(before, after));
        const int step = std::abs(after.y - before.y);
        EXPECT_GE(step, c.shortestStep) << "from y=" << before.y << " to y=" << after.y;
        EXPECT_LE(step, c.longestStep) << "from y=" << before.y << " to y=" << after.y;
        EXPECT_EQ(after.ink.x - reference.offset.x, c.textX);
    }
};

TEST_P(DpiChangeTest, LaysTheWindowOutAgainForTheNewDpi)
{
    const DpiCase& c = GetParam();
    ChangeDpi(96, c.dpi);
    ExpectLaidOutAs(c);
}

INSTANTIATE_TEST_SUITE_P(
    Screens, DpiChangeTest,
    testing::Values(DpiCase{"120Dpi", 120, {500, 500}, {330, 380}, {0, 10, 490, 330}, 50, 2, 3},
                    DpiCase{"144Dpi", 144, {600, 600}, {396, 456}, {0, 12, 588, 396}, 60, 3, 3},
                    DpiCase{"168Dpi", 168, {700, 700}, {462, 532}, {0, 14, 686, 462}, 70, 3, 4},
                    DpiCase{"192Dpi", 192, {800, 800}, {528, 608}, {0, 16, 784, 528}, 80, 4, 4}),
    testsupport::CaseName());

// Back on a 96-DPI screen the window is as it was built.
TEST_F(DpiChangeTest, BackAt96DpiAsBuilt)
{
    ChangeDpi(96, 192);
    ASSERT_TRUE(YieldUntil([&] { return frame->GetClientSize().x == 800; }));
    ChangeDpi(192, 96);
    ExpectLaidOutAs(DpiCase{"96Dpi", 96, {400, 400}, {264, 304}, {0, 8, 392, 264}, 40, 2, 2});
}

// Windows' small and large icon sizes for a screen of this DPI (16 and 32
// pixels at 96 DPI) are the sizes of the program's icon the window offers.
std::vector<int> IconSizes(const wxTopLevelWindow& window)
{
    std::vector<int> sizes;
    const wxIconBundle& icons = window.GetIcons();
    for (std::size_t i = 0; i < icons.GetIconCount(); ++i)
    {
        sizes.push_back(icons.GetIconByIndex(i).GetWidth());
    }
    std::sort(sizes.begin(), sizes.end());
    return sizes;
}

TEST_F(DpiChangeTest, OffersItsIconAtTheSizesOfEachDpi)
{
    ASSERT_EQ(frame->GetDPI().y, 96) << "the test's screen";
    EXPECT_EQ(IconSizes(*frame), (std::vector<int>{16, 32}));
    ChangeDpi(96, 144);
    EXPECT_EQ(IconSizes(*frame), (std::vector<int>{24, 48}));
    ChangeDpi(144, 192);
    EXPECT_EQ(IconSizes(*frame), (std::vector<int>{32, 64}));
}

} // namespace
