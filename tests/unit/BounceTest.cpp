/*
 * Checks bounce::Advance, which changes a position and its step in place, by running it from y 0
 * with step 2 and comparing where it lands. AfterPaints replays that start on every call, so the
 * tests share no state. Some compare single paints with a table or a formula; others begin at
 * paint 203, the first top turn, and follow the path between -2 and 202 through its cycles of 204
 * paints.
 */
#include "animation/Bounce.h"
#include "support/NamedCase.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <string>

namespace
{

using testsupport::operator<<;

struct Position
{
    int y;
    int step;
};

// The position after `paints` paints from the program's initial state: y 0,
// moving down by 2.
Position AfterPaints(int paints)
{
    Position p{0, 2};
    for (int i = 0; i < paints; ++i)
    {
        bounce::Advance(p.y, p.step);
    }
    return p;
}

struct PaintCase
{
    const char* name;
    int paint;
    int yDrawn;
    // The step the next paint will use, already reversed at a turn: paint 101 lands on 202 and
    // leaves -2.
    int stepAfter;
};

class BounceAdvanceTest : public testing::TestWithParam<PaintCase>
{
};

TEST_P(BounceAdvanceTest, DrawsAtTheTablePosition)
{
    const PaintCase& c = GetParam();
    const Position p = AfterPaints(c.paint);
    EXPECT_EQ(p.y, c.yDrawn);
    EXPECT_EQ(p.step, c.stepAfter);
}

// From 202 at paint 101, 101 steps of -2 reach 0 at paint 202, and one more reaches -2. The turns
// then lie 102 paints apart: 203, 305, 407.
INSTANTIATE_TEST_SUITE_P(
    Paints, BounceAdvanceTest,
    testing::Values(PaintCase{"Paint1", 1, 2, 2}, PaintCase{"Paint2", 2, 4, 2},
                    // 200 is the limit itself and does not turn yet.
                    PaintCase{"Paint100", 100, 200, 2}, PaintCase{"Paint101", 101, 202, -2},
                    PaintCase{"Paint102", 102, 200, -2},
                    // Neither does 0 on the way up.
                    PaintCase{"Paint202", 202, 0, -2}, PaintCase{"Paint203", 203, -2, 2},
                    PaintCase{"Paint204", 204, 0, 2}, PaintCase{"Paint305", 305, 202, -2},
                    PaintCase{"Paint407", 407, -2, 2}),
    testsupport::CaseName());

TEST(BounceAdvance, EveryPaintMovesByOneStep)
{
    Position p{0, 2};
    for (int paint = 1; paint <= 1000; ++paint)
    {
        const int before = p.y;
        bounce::Advance(p.y, p.step);
        ASSERT_EQ(std::abs(p.y - before), 2) << "paint " << paint;
    }
}

TEST(BounceAdvance, RepeatsEvery204PaintsFromTheFirstTopTurn)
{
    Position p = AfterPaints(203);
    ASSERT_EQ(p.y, -2);
    const Position start = p;
    for (int paint = 1; paint <= 3 * 204; ++paint)
    {
        bounce::Advance(p.y, p.step);
        if (paint % 204 == 0)
        {
            EXPECT_EQ(p.y, start.y) << "after " << paint << " paints";
            EXPECT_EQ(p.step, start.step) << "after " << paint << " paints";
        }
        else
        {
            // Back at the start only at the end of a cycle.
            EXPECT_FALSE(p.y == start.y && p.step == start.step) << "after " << paint << " paints";
        }
    }
}

TEST(BounceAdvance, OneCycleDrawsEveryEvenPositionTurningPointsOnce)
{
    Position p = AfterPaints(203);
    std::map<int, int> drawn;
    for (int paint = 0; paint < 204; ++paint)
    {
        bounce::Advance(p.y, p.step);
        ++drawn[p.y];
    }
    // Must come before the loop below, whose drawn[y] would insert a missing position with count
    // 0.
    ASSERT_EQ(drawn.size(), 103u);
    for (int y = -2; y <= 202; y += 2)
    {
        // Adds up to the cycle: 101 inner positions passed twice, plus two turning points, give
        // 204 paints.
        const int expected = (y == -2 || y == 202) ? 1 : 2;
        EXPECT_EQ(drawn[y], expected) << "position " << y;
    }
}

TEST(BounceAdvance, FirstPaintsGoStraightDownFromTheTop)
{
    for (int paint = 1; paint <= 101; ++paint)
    {
        EXPECT_EQ(AfterPaints(paint).y, 2 * paint) << "paint " << paint;
    }
    // 0 is not drawn again before the first way back up reaches it.
    for (int paint = 1; paint < 202; ++paint)
    {
        EXPECT_NE(AfterPaints(paint).y, 0) << "paint " << paint;
    }
}

} // namespace
