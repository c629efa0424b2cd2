#include "support/ShownFrame.h"

#include "support/Yield.h"

#include <wx/menu.h>

namespace testsupport
{

void ShownFrameTest::SetUp()
{
    frame = new ZendrikFrame(nullptr, wxID_ANY);
    frameRef = frame;
    panel = FindChild<wxPanel>(frame, "ID_PANEL1");
    button = FindChild<wxButton>(frame, "ID_BUTTON1");
    ASSERT_NE(panel, nullptr);
    ASSERT_NE(button, nullptr);
    paintCounter = std::make_unique<EventCounter<wxPaintEvent>>(panel, wxEVT_PAINT);
    tickCounter = std::make_unique<EventCounter<wxTimerEvent>>(frame, wxEVT_TIMER);
    tickCounter->onEvent = [this](wxTimerEvent& event) { tickingTimer = &event.GetTimer(); };
    // Before the frame is shown: on a bare X server the reference window
    // would cover it and cause paints of its own.
    reference = DrawTextInAWindow("Testing", panel->GetFont());
    ASSERT_TRUE(reference.ink.IsOk()) << "cannot draw the reference text";

    frame->Show();
    ASSERT_TRUE(YieldUntil([&] { return Paints() > 0; })) << "the panel was never painted";
}

void ShownFrameTest::TearDown()
{
    paintCounter.reset();
    tickCounter.reset();
    EXPECT_TRUE(DestroyAndWait(frameRef)) << "the frame outlived its destruction";
}

bool ShownFrameTest::ClickStart()
{
    wxCommandEvent click(wxEVT_BUTTON, button->GetId());
    click.SetEventObject(button);
    return button->ProcessWindowEvent(click);
}

bool ShownFrameTest::SendMenuCommand(int id)
{
    wxCommandEvent command(wxEVT_MENU, id);
    command.SetEventObject(frame->GetMenuBar());
    return frame->ProcessWindowEvent(command);
}

bool ShownFrameTest::SendTick(int id)
{
    wxTimer timer(frame, id);
    wxTimerEvent tick(timer);
    wxTimer* const realTimer = tickingTimer;
    const bool handled = frame->ProcessWindowEvent(tick);
    // This timer dies here: only the frame's own one is worth remembering.
    tickingTimer = realTimer;
    return handled;
}

int ShownFrameTest::RepaintNow()
{
    const int before = Paints();
    panel->Refresh();
    panel->Update();
    return Paints() - before;
}

void ShownFrameTest::WaitForPaintsToSettle()
{
    using namespace std::chrono_literals;
    for (int round = 0; round < 50; ++round)
    {
        const int before = Paints();
        YieldFor(150ms);
        if (Paints() == before)
        {
            return;
        }
    }
    ADD_FAILURE() << "the panel keeps being painted without being asked";
}

void ShownFrameTest::MeasureOneRepaint(DrawnText& before, DrawnText& after)
{
    WaitForPaintsToSettle();
    before = Measure();
    ASSERT_TRUE(before.found);
    ASSERT_EQ(RepaintNow(), 1);
    after = Measure();
    ASSERT_TRUE(after.found);
}

DrawnText ShownFrameTest::Measure()
{
    DrawnText drawn;
    drawn.ink = InkBox(CaptureClientArea(panel));
    if (drawn.ink.IsEmpty())
    {
        return drawn;
    }
    // The bottom edge is never clipped: the text only ever leaves the panel
    // at its top.
    drawn.y = drawn.ink.GetBottom() - reference.offset.GetBottom();
    drawn.found = true;
    return drawn;
}

void ShownFrameTest::ExpectTextDrawnAt(int y)
{
    constexpr int textX = 40;
    const wxImage shown = CaptureClientArea(panel);
    // Where the reference's ink falls at (40, y), less what lies outside the
    // panel. Compared as a whole: a clipped glyph's ink box may be narrower.
    wxRect expected = reference.offset;
    expected.Offset(textX, y);
    expected.Intersect(wxRect(shown.GetSize()));
    ASSERT_FALSE(expected.IsEmpty()) << "y=" << y << " lies outside the panel";
    const wxRect ink = InkBox(shown);
    ASSERT_TRUE(!ink.IsEmpty() && expected.Contains(ink))
        << "text expected at y=" << y << ", within " << testing::PrintToString(expected)
        << ", ink found at " << testing::PrintToString(ink);
    wxRect inReference(expected);
    inReference.Offset(-textX - reference.offset.x, -y - reference.offset.y);
    EXPECT_EQ(DifferingPixels(shown.GetSubImage(expected), reference.ink.GetSubImage(inReference)),
              0)
        << "not the reference text at y=" << y;
    EXPECT_TRUE(WhiteOutside(shown, expected));
}

} // namespace testsupport
