#include "frame/WindowIds.h"
#include "support/BouncePath.h"
#include "support/Pixels.h"
#include "support/ShownFrame.h"
#include "support/Yield.h"

#include <gtest/gtest.h>

#include <wx/settings.h>
#include <wx/stopwatch.h>

#include <cstdlib>

namespace
{

using testsupport::CaptureClientArea;
using testsupport::DrawnText;
using testsupport::ShownFrameTest;
using testsupport::YieldUntil;

// Reads the text's position from the panel and follows it paint by paint:
// the position lives at file scope and carries over from earlier frames of
// the process, so it is measured, never assumed.
class AnimationHandlersTest : public ShownFrameTest
{
protected:
    // Learns where the text is and which way it moves, from one repaint.
    void LearnMotion()
    {
        DrawnText before;
        DrawnText after;
        ASSERT_NO_FATAL_FAILURE(MeasureOneRepaint(before, after));
        int step = after.y - before.y;
        ASSERT_EQ(std::abs(step), 2) << "from y=" << before.y << " to y=" << after.y;
        knownY = before.y;
        testsupport::StepAlongPath(knownY, step);
        knownStep = step;
        paintsAtKnown = Paints();
    }

    // Where the text must be after the paints counted since LearnMotion.
    int ExpectedY()
    {
        for (; paintsAtKnown < Paints(); ++paintsAtKnown)
        {
            testsupport::StepAlongPath(knownY, knownStep);
        }
        return knownY;
    }

    int knownY = 0;
    int knownStep = 0;
    int paintsAtKnown = 0;
};

TEST_F(AnimationHandlersTest, PaintDrawsTestingAtX40OnWhite)
{
    WaitForPaintsToSettle();
    const DrawnText drawn = Measure();
    ASSERT_TRUE(drawn.found);
    EXPECT_GE(drawn.y, -2);
    EXPECT_LE(drawn.y, 202);
    EXPECT_EQ(drawn.y % 2, 0);
    ExpectTextDrawnAt(drawn.y);
    // Drawn in black, whatever the theme's text colour.
    EXPECT_EQ(testsupport::DarkestChannel(CaptureClientArea(panel), drawn.ink), 0);
}

TEST_F(AnimationHandlersTest, EachPaintMovesTheTextOneStepAndTurnsAtTheLimits)
{
    ASSERT_NO_FATAL_FAILURE(LearnMotion());
    // Judged by the picture alone, not by the step rule: 2 px per paint,
    // turning only at -2 and 202. Enough paints to reach a turn from anywhere.
    int y = ExpectedY();
    int direction = knownStep;
    int turns = 0;
    for (int i = 0; i < 110 && !HasFailure(); ++i)
    {
        ASSERT_EQ(RepaintNow(), 1) << "repaint " << i;
        const int expected = ExpectedY();
        ASSERT_NO_FATAL_FAILURE(ExpectTextDrawnAt(expected)) << "repaint " << i;
        const int moved = expected - y;
        ASSERT_EQ(std::abs(moved), 2) << "from y=" << y;
        if (moved != direction)
        {
            ++turns;
            EXPECT_TRUE(y == (direction > 0 ? 202 : -2)) << "turned at y=" << y;
            direction = moved;
        }
        EXPECT_GE(expected, -2);
        EXPECT_LE(expected, 202);
        y = expected;
    }
    EXPECT_GE(turns, 1);
}

TEST_F(AnimationHandlersTest, TickMovesNothingItselfButItsPaintDoes)
{
    ASSERT_NO_FATAL_FAILURE(LearnMotion());
    const int yBefore = ExpectedY();
    const int paints = Paints();

    EXPECT_TRUE(SendTick(ID_TIMER1));
    EXPECT_EQ(Paints(), paints) << "the tick painted by itself";
    EXPECT_EQ(Measure().y, yBefore);

    // The repaint it asked for comes from the event loop.
    ASSERT_TRUE(YieldUntil([&] { return Paints() > paints; })) << "the tick asked for no repaint";
    WaitForPaintsToSettle();
    EXPECT_EQ(Paints(), paints + 1);
    ExpectTextDrawnAt(ExpectedY());
}

TEST_F(AnimationHandlersTest, TicksBeforeOnePaintGiveOneStep)
{
    ASSERT_NO_FATAL_FAILURE(LearnMotion());
    const int paints = Paints();
    for (int i = 0; i < 3; ++i)
    {
        EXPECT_TRUE(SendTick(ID_TIMER1));
    }
    panel->Update();
    EXPECT_EQ(Paints(), paints + 1);
    ExpectTextDrawnAt(ExpectedY());
}

TEST_F(AnimationHandlersTest, StartRunsARepeating20msTimer)
{
    ASSERT_NO_FATAL_FAILURE(LearnMotion());
    const int paints = Paints();
    ASSERT_TRUE(ClickStart());
    // A one-shot timer would stop after the first.
    ASSERT_TRUE(YieldUntil([&] { return Ticks() >= 5; })) << "only " << Ticks() << " ticks";
    const wxTimer* timer = TickingTimer();
    ASSERT_NE(timer, nullptr);
    EXPECT_TRUE(timer->IsRunning());
    EXPECT_EQ(timer->GetInterval(), 20);
    EXPECT_FALSE(timer->IsOneShot());

    // The ticks' paints move the text, one step each.
    EXPECT_GT(Paints(), paints);
    ExpectTextDrawnAt(ExpectedY());
}

TEST_F(AnimationHandlersTest, SecondStartNeitherResetsNorSpeedsUp)
{
    ASSERT_NO_FATAL_FAILURE(LearnMotion());
    ASSERT_TRUE(ClickStart());
    ASSERT_TRUE(YieldUntil([&] { return Ticks() >= 5; }));
    const wxTimer* timer = TickingTimer();
    ASSERT_NE(timer, nullptr);
    ExpectTextDrawnAt(ExpectedY());

    const int paints = Paints();
    const int ticks = Ticks();
    wxStopWatch watch;
    ASSERT_TRUE(ClickStart());
    ASSERT_TRUE(YieldUntil([&] { return Ticks() >= ticks + 10; }));
    const long elapsedMs = watch.Time();
    const int ticksSince = Ticks() - ticks;

    EXPECT_EQ(TickingTimer(), timer);
    EXPECT_TRUE(timer->IsRunning());
    EXPECT_EQ(timer->GetInterval(), 20);
    EXPECT_FALSE(timer->IsOneShot());
    // The text goes on from where it was, one step per paint.
    EXPECT_GT(Paints(), paints);
    ExpectTextDrawnAt(ExpectedY());
    // Still one 20 ms timer: never more ticks than periods have passed.
    EXPECT_LE(ticksSince, elapsedMs / 20 + 1) << ticksSince << " ticks in " << elapsedMs << " ms";
}

// The window minimised as the toolkit reports it: the timer stops, since no
// paint would show a tick, and starts again on restore, the text going on
// from where it stood the same way.
TEST_F(AnimationHandlersTest, MinimisedStopsTheTimerAndRestoredGoesOnFromWhereItStood)
{
    ASSERT_NO_FATAL_FAILURE(LearnMotion());
    ASSERT_TRUE(ClickStart());
    ASSERT_TRUE(YieldUntil([&] { return Ticks() >= 3; }));
    wxTimer* const timer = TickingTimer();
    ASSERT_NE(timer, nullptr);

    auto iconize = [&](bool iconized) {
        wxIconizeEvent event(frame->GetId(), iconized);
        event.SetEventObject(frame);
        frame->ProcessWindowEvent(event);
    };
    iconize(true);
    EXPECT_FALSE(timer->IsRunning());
    const int ticks = Ticks();
    WaitForPaintsToSettle();
    EXPECT_EQ(Ticks(), ticks) << "ticks while minimised";
    ExpectTextDrawnAt(ExpectedY());

    iconize(false);
    EXPECT_TRUE(timer->IsRunning());
    EXPECT_EQ(timer->GetInterval(), 20);
    EXPECT_FALSE(timer->IsOneShot());
    const int paints = Paints();
    ASSERT_TRUE(YieldUntil([&] { return Ticks() >= ticks + 5 && Paints() > paints; }));
    ExpectTextDrawnAt(ExpectedY());
}

// A compositor sends no frames to a window it does not show, and says
// nothing else: repaints asked for that do not come stop the timer, and the
// next paint starts it again.
TEST_F(AnimationHandlersTest, UnansweredTicksStopTheTimerUntilTheNextPaint)
{
    ASSERT_NO_FATAL_FAILURE(LearnMotion());
    ASSERT_TRUE(ClickStart());
    ASSERT_TRUE(YieldUntil([&] { return Ticks() >= 3; }));
    wxTimer* const timer = TickingTimer();
    ASSERT_NE(timer, nullptr);

    // Ticks with no turn of the event loop between them, so no paint.
    int sent = 0;
    while (timer->IsRunning() && sent < 20)
    {
        ASSERT_TRUE(SendTick(ID_TIMER1));
        ++sent;
    }
    EXPECT_FALSE(timer->IsRunning());
    EXPECT_GE(sent, 3) << "stopped after too few ticks: a slow frame would stop it";
    EXPECT_LE(sent, 10) << "a few periods of no frames";

    const int paints = Paints();
    ASSERT_TRUE(YieldUntil([&] { return Paints() > paints; })) << "the last repaint never came";
    EXPECT_TRUE(timer->IsRunning());
    ExpectTextDrawnAt(ExpectedY());
}

// Run by its own test entry with GTK_THEME=Adwaita:dark: GTK reads the theme
// only when it starts.
class DarkTheme : public AnimationHandlersTest
{
protected:
    void SetUp() override
    {
        const char* theme = std::getenv("GTK_THEME");
        if (!theme || wxString(theme) != "Adwaita:dark")
        {
            GTEST_SKIP() << "needs GTK_THEME=Adwaita:dark set before the toolkit starts";
        }
        AnimationHandlersTest::SetUp();
    }
};

TEST_F(DarkTheme, TextIsDarkOnWhite)
{
    // Otherwise this would prove nothing.
    ASSERT_TRUE(wxSystemSettings::GetAppearance().IsDark());

    ASSERT_NO_FATAL_FAILURE(LearnMotion());
    ASSERT_EQ(RepaintNow(), 1);
    const int y = ExpectedY();
    const wxImage shown = CaptureClientArea(panel);
    const wxRect ink = testsupport::InkBox(shown);
    ASSERT_FALSE(ink.IsEmpty()) << "the text is invisible";
    EXPECT_EQ(testsupport::DarkestChannel(shown, ink), 0);
    ExpectTextDrawnAt(y);
}

} // namespace
