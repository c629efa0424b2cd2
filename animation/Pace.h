#pragma once

// When the animation's timer runs: only while Start has started it and the
// word can be seen moving. A hidden window is not painted, so a tick there
// would only wake the process for nothing. Free of any window, so that
// tests can run the rule without a display.
namespace bounce
{

// What the window knows of being seen.
struct Sight
{
    bool started = false;       // Start has been pressed
    bool shown = true;          // mapped, not on another desktop
    bool minimised = false;     // iconified
    bool framesArriving = true; // the repaints asked for are drawn
};

constexpr bool TimerRuns(const Sight& sight)
{
    return sight.started && sight.shown && !sight.minimised && sight.framesArriving;
}

// Ticks in a row whose repaint has not come before frames count as stopped:
// a compositor sends no frames to a surface that cannot be seen, and says
// nothing else of it. A few periods, so that one slow frame is no stop.
constexpr int ticksWithoutPaintForStop = 5;

// What the timer's owner must do after an event.
enum class TimerChange
{
    None,
    Start, // (re)start the repeating timer
    Stop,
};

// Follows the window's sight event by event and tells what the timer must
// do, so that it runs exactly while TimerRuns holds.
class Pace
{
public:
    // Start always (re)starts a timer that may run, as it always has.
    constexpr TimerChange Started()
    {
        sight.started = true;
        return TimerRuns(sight) ? TimerChange::Start : TimerChange::None;
    }
    constexpr TimerChange Shown(bool shown)
    {
        return Change([&] { sight.shown = shown; });
    }
    constexpr TimerChange Minimised(bool minimised)
    {
        return Change([&] { sight.minimised = minimised; });
    }
    // A tick asks for a repaint; too many unanswered ones mean no frames.
    constexpr TimerChange Ticked()
    {
        return Change([&] {
            if (++ticksWithoutPaint >= ticksWithoutPaintForStop)
            {
                sight.framesArriving = false;
            }
        });
    }
    // Any paint, the window system's included, shows frames come again.
    constexpr TimerChange Painted()
    {
        return Change([&] {
            ticksWithoutPaint = 0;
            sight.framesArriving = true;
        });
    }
    constexpr bool TimerRunning() const { return TimerRuns(sight); }
    constexpr const Sight& Seen() const { return sight; }

private:
    template <typename Update>
    constexpr TimerChange Change(Update update)
    {
        const bool ran = TimerRuns(sight);
        update();
        const bool runs = TimerRuns(sight);
        if (ran == runs)
        {
            return TimerChange::None;
        }
        // A timer restarted after a pause counts its unanswered ticks anew.
        ticksWithoutPaint = 0;
        return runs ? TimerChange::Start : TimerChange::Stop;
    }

    Sight sight;
    int ticksWithoutPaint = 0;
};

} // namespace bounce
