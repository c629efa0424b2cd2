#include "support/NativeFrame.h"
#include "support/Printers.h"
#include "support/ShownFrame.h"
#include "support/Yield.h"

#include <gtest/gtest.h>

#include <gtk/gtk.h>

#include <cstdlib>

namespace
{

using testsupport::DrawnText;
using testsupport::YieldUntil;

// The desktop raises its text size while the program runs (GNOME's text
// scaling, as its settings daemon hands it to GTK): the window is laid out
// again that much larger, and back again when it is lowered.
class TextSizeChangeTest : public testsupport::ShownFrameTest
{
protected:
    void TearDown() override
    {
        SetTextDpi(-1);
        ShownFrameTest::TearDown();
    }

    // GTK's text resolution in dots per inch; -1 for its default.
    static void SetTextDpi(int dpi)
    {
        GValue value = G_VALUE_INIT;
        g_value_init(&value, G_TYPE_INT);
        g_value_set_int(&value, dpi < 0 ? -1 : dpi * 1024);
        g_object_set_property(G_OBJECT(gtk_settings_get_default()), "gtk-xft-dpi", &value);
        g_value_unset(&value);
    }

    void ExpectLaidOutAs(wxSize client, wxPoint buttonAt, wxRect panelRect)
    {
        ASSERT_TRUE(YieldUntil([&] { return panel->GetSize() == panelRect.GetSize(); }))
            << "the panel stayed " << testing::PrintToString(panel->GetSize());
        EXPECT_EQ(frame->GetSize(), testsupport::FrameSizeForClientArea(*frame, client));
        EXPECT_EQ(button->GetPosition(), buttonAt);
        EXPECT_EQ(panel->GetRect(), panelRect);
        // The button at its natural size for the new text, inside the window.
        EXPECT_EQ(button->GetSize(), button->GetBestSize());
        ASSERT_TRUE(YieldUntil([&] {
            return wxRect(frame->GetClientSize()).Contains(button->GetRect());
        })) << "button at "
            << testing::PrintToString(button->GetRect()) << " in "
            << testing::PrintToString(frame->GetClientSize());
    }
};

TEST_F(TextSizeChangeTest, FollowsTheDesktopsTextScaling)
{
    SetTextDpi(144);
    ExpectLaidOutAs({600, 600}, {396, 456}, {0, 12, 588, 396});
    WaitForPaintsToSettle();
    ASSERT_EQ(RepaintNow(), 1);
    const DrawnText drawn = Measure();
    ASSERT_TRUE(drawn.found);
    // Drawn at 1.5 x 40, where the larger glyphs' ink begins within a pixel
    // or two of it.
    EXPECT_GE(drawn.ink.x, 58);
    EXPECT_LE(drawn.ink.x, 62);

    SetTextDpi(96);
    ExpectLaidOutAs({400, 400}, {264, 304}, {0, 8, 392, 264});
}

} // namespace
