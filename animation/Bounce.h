#pragma once

// The bouncing text's fixed values and its step rule, free of any window so
// that tests can run it without a display. Positions and the step are
// layout units (frame/Layout.h), pixels at the standard scale.
namespace bounce
{

constexpr int timerPeriodMs = 20;
constexpr int stepSize = 2;
constexpr int topLimit = 0;
constexpr int bottomLimit = 200;
constexpr int textX = 40;
constexpr const char* text = "Testing";

// Moves y by one step, then turns the step once y has gone past a limit.
// y is not clamped, so the extremes drawn are one step beyond the limits.
constexpr void Advance(int& y, int& step)
{
    y += step;
    if (y < topLimit)
    {
        step = stepSize;
    }
    else if (y > bottomLimit)
    {
        step = -stepSize;
    }
}

} // namespace bounce
