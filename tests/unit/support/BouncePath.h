#pragma once

// The text's path as the user must see it, written out here rather than
// taken from the animation's own rule, so that a wrong constant or step there
// shows up as a difference.
namespace testsupport
{

// Where paint n of the panel, counted from program start, draws the text:
// 2n up to 202 at paint 101, back up to -2 at paint 203, then down to 202
// and up to -2 again every 204 paints.
constexpr int PathY(int paint)
{
    if (paint <= 101)
    {
        return 2 * paint;
    }
    if (paint <= 203)
    {
        return 404 - 2 * paint;
    }
    const int sinceTop = (paint - 203) % 204;
    return sinceTop <= 102 ? -2 + 2 * sinceTop : 406 - 2 * sinceTop;
}

// One paint further from y, moving by step (2 or -2): the text turns right
// after it has been drawn at 202 or -2.
constexpr void StepAlongPath(int& y, int& step)
{
    y += step;
    if (y == 202)
    {
        step = -2;
    }
    else if (y == -2)
    {
        step = 2;
    }
}

} // namespace testsupport
