/*
 * Checks when the bounce timer should run, first as a plain function of four conditions, then as a
 * state that changes with each reported event. The table feeds TimerRuns one Sight at a time. The
 * Pace tests each build their own object, report starts, ticks, paints and window changes to it,
 * and compare the TimerChange that comes back. No real timer or window takes part, so the order of
 * calls inside a test is the whole scenario, and each expected answer depends on the calls before
 * it.
 */
#include "animation/Pace.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace
{

using bounce::TimerChange;

struct SightCase
{
    // Becomes the last part of the test's name, so it must be unique in the table and hold only
    // letters, digits or underscores.
    const char* name;
    bounce::Sight sight;
    bool runs;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// SightCase; without it a failure would print the case as raw bytes.
void PrintTo(const SightCase& c, std::ostream* os)
{
    *os << c.name;
}

class TimerRunsTest : public testing::TestWithParam<SightCase>
{
};

TEST_P(TimerRunsTest, OnlyWhileStartedAndSeen)
{
    // The table holds all eight combinations with started true, and just one of them runs.
    const SightCase& c = GetParam();
    EXPECT_EQ(bounce::TimerRuns(c.sight), c.runs);
}

// (started, shown, minimised, frames arriving) -> the timer runs.
INSTANTIATE_TEST_SUITE_P(
    Sights, TimerRunsTest,
    testing::Values(SightCase{"NotStarted", {false, true, false, true}, false},
                    SightCase{"Moving", {true, true, false, true}, true},
                    SightCase{"Minimised", {true, true, true, true}, false},
                    SightCase{"Unmapped", {true, false, false, true}, false},
                    SightCase{"NoFrames", {true, true, false, false}, false},
                    SightCase{"MinimisedAndUnmapped", {true, false, true, true}, false},
                    SightCase{"MinimisedNoFrames", {true, true, true, false}, false},
                    SightCase{"UnmappedNoFrames", {true, false, false, false}, false},
                    SightCase{"NothingSeen", {true, false, true, false}, false},
                    SightCase{"NotStartedMinimised", {false, true, true, true}, false},
                    SightCase{"NotStartedUnmapped", {false, false, false, true}, false},
                    SightCase{"NotStartedNoFrames", {false, true, false, false}, false}),
    [](const testing::TestParamInfo<SightCase>& info) { return std::string(info.param.name); });

TEST(Pace, StartRunsTheTimerAndEveryFurtherStartRestartsIt)
{
    bounce::Pace pace;
    EXPECT_FALSE(pace.TimerRunning());
    EXPECT_EQ(pace.Started(), TimerChange::Start);
    EXPECT_EQ(pace.Started(), TimerChange::Start);
    EXPECT_TRUE(pace.TimerRunning());
}

TEST(Pace, BeforeStartNothingStartsTheTimer)
{
    bounce::Pace pace;
    EXPECT_EQ(pace.Minimised(true), TimerChange::None);
    EXPECT_EQ(pace.Minimised(false), TimerChange::None);
    EXPECT_EQ(pace.Shown(false), TimerChange::None);
    EXPECT_EQ(pace.Shown(true), TimerChange::None);
    // Ten ticks are twice what stops a running timer, yet there is nothing to stop here, and the
    // paint after them has nothing to resume.
    for (int i = 0; i < 10; ++i)
    {
        EXPECT_EQ(pace.Ticked(), TimerChange::None);
    }
    EXPECT_EQ(pace.Painted(), TimerChange::None);
    EXPECT_FALSE(pace.TimerRunning());
}

TEST(Pace, MinimisedStopsAndRestoredStartsAgain)
{
    bounce::Pace pace;
    pace.Started();
    EXPECT_EQ(pace.Minimised(true), TimerChange::Stop);
    // Paints while minimised (none should come) start nothing.
    EXPECT_EQ(pace.Painted(), TimerChange::None);
    EXPECT_EQ(pace.Minimised(false), TimerChange::Start);
    EXPECT_TRUE(pace.TimerRunning());
}

TEST(Pace, UnmappedStopsAndMappedStartsAgain)
{
    bounce::Pace pace;
    pace.Started();
    EXPECT_EQ(pace.Shown(false), TimerChange::Stop);
    // The window was already unmapped and the timer stopped, so a repeated report asks for no
    // second stop.
    EXPECT_EQ(pace.Shown(false), TimerChange::None);
    EXPECT_EQ(pace.Shown(true), TimerChange::Start);
}

TEST(Pace, MinimisingAlsoUnmapsAndBothMustEndBeforeItRuns)
{
    // As an X window manager minimises: unmapped and iconified, mapped
    // again and then no longer iconified, in either order.
    bounce::Pace pace;
    pace.Started();
    EXPECT_EQ(pace.Shown(false), TimerChange::Stop);
    EXPECT_EQ(pace.Minimised(true), TimerChange::None);
    EXPECT_EQ(pace.Shown(true), TimerChange::None);
    EXPECT_EQ(pace.Minimised(false), TimerChange::Start);
    // The second round ends the other way about: no longer iconified while still unmapped, so
    // Start waits for the mapping.
    EXPECT_EQ(pace.Minimised(true), TimerChange::Stop);
    EXPECT_EQ(pace.Shown(false), TimerChange::None);
    EXPECT_EQ(pace.Minimised(false), TimerChange::None);
    EXPECT_EQ(pace.Shown(true), TimerChange::Start);
}

TEST(Pace, FiveUnansweredTicksStopItAndTheNextPaintStartsIt)
{
    bounce::Pace pace;
    pace.Started();
    // Ticks 1 to 4 pass without a change; the fifth, after the loop, brings the Stop.
    for (int i = 1; i < 5; ++i)
    {
        EXPECT_EQ(pace.Ticked(), TimerChange::None) << "tick " << i;
    }
    EXPECT_EQ(pace.Ticked(), TimerChange::Stop);
    EXPECT_FALSE(pace.Seen().framesArriving);
    EXPECT_EQ(pace.Painted(), TimerChange::Start);
    // Counted afresh from there.
    for (int i = 1; i < 5; ++i)
    {
        EXPECT_EQ(pace.Ticked(), TimerChange::None) << "tick " << i;
    }
    EXPECT_EQ(pace.Ticked(), TimerChange::Stop);
}

TEST(Pace, APaintBetweenTicksKeepsItRunning)
{
    // Two or three ticks may pass before one paint, where the window system
    // merges repaints or a loaded machine is slow: no stop for those.
    bounce::Pace pace;
    pace.Started();
    // Four ticks a round stay one short of the limit. If a paint did not reset the count, the
    // first tick of the second round would be the fifth and answer Stop.
    for (int i = 0; i < 100; ++i)
    {
        ASSERT_EQ(pace.Ticked(), TimerChange::None) << "tick " << i;
        ASSERT_EQ(pace.Ticked(), TimerChange::None) << "tick " << i;
        ASSERT_EQ(pace.Ticked(), TimerChange::None) << "tick " << i;
        ASSERT_EQ(pace.Ticked(), TimerChange::None) << "tick " << i;
        ASSERT_EQ(pace.Painted(), TimerChange::None) << "paint " << i;
    }
    EXPECT_TRUE(pace.TimerRunning());
}

TEST(Pace, StalledFramesDoNotOutlastAMinimise)
{
    // Frames that stopped for a window that was then minimised: restoring
    // it waits for its first paint, which shows that frames come again.
    bounce::Pace pace;
    pace.Started();
    for (int i = 0; i < 5; ++i)
    {
        pace.Ticked();
    }
    // The fifth tick has already stopped the timer, so minimising has nothing left to stop.
    EXPECT_EQ(pace.Minimised(true), TimerChange::None);
    // Frames still count as not arriving, so the end of the minimise alone is not enough for a
    // Start.
    EXPECT_EQ(pace.Minimised(false), TimerChange::None);
    EXPECT_EQ(pace.Painted(), TimerChange::Start);
}

} // namespace
