#include "support/Printers.h"
#include "support/ShownFrame.h"

#include <gtest/gtest.h>

namespace
{

// Built in a language whose button label is longer than the window is wide.
class LongLabelTest : public testsupport::TranslatedFrameTest
{
protected:
    LongLabelTest() : TranslatedFrameTest(ZENDRIK_TEST_LONG_CATALOGUE) {}
};

TEST_F(LongLabelTest, WindowGrowsToHoldTheWholeButton)
{
    ASSERT_EQ(button->GetLabel(), "Das Wort auf und ab springen lassen");
    const wxRect shown = button->GetRect();
    // Where the layout puts it, at the size its whole label needs, which
    // would end past the window's 400 px.
    EXPECT_EQ(shown.GetPosition(), wxPoint(264, 304));
    EXPECT_EQ(shown.GetSize(), button->GetBestSize());
    ASSERT_GT(shown.GetRight() + 1, 400);
    // Wider by just that, and as much to spare as the panel leaves: 8 px.
    EXPECT_EQ(frame->GetClientSize().x, shown.GetRight() + 1 + 8);
    EXPECT_TRUE(wxRect(frame->GetClientSize()).Contains(shown))
        << testing::PrintToString(shown) << " in "
        << testing::PrintToString(frame->GetClientSize());
    EXPECT_EQ(panel->GetRect(), wxRect(0, 8, 392, 264));
}

} // namespace
