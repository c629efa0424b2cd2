#include "animation/Sight.h"

#include <wx/frame.h>

#include <wx/msw/wrapwin.h>

#include <mmsystem.h>

#include <algorithm>
#include <utility>

namespace
{

// Windows 8 and later cloak the windows of another virtual desktop: they
// stay "visible" to the window manager and are not minimised, but nothing
// of them reaches the screen. Only a WinEvent tells when that changes.
#ifndef EVENT_OBJECT_CLOAKED
constexpr DWORD EVENT_OBJECT_CLOAKED = 0x8017;
constexpr DWORD EVENT_OBJECT_UNCLOAKED = 0x8018;
#endif

HWND followedWindow = nullptr;
std::function<void(bool)> shownChanged;
HWINEVENTHOOK cloakHook = nullptr;

// Out-of-context events come in the order they happened, so the last one
// tells the window's state.
void CALLBACK OnCloakChange(HWINEVENTHOOK, DWORD event, HWND window, LONG object, LONG child, DWORD,
                            DWORD)
{
    if (window != followedWindow || object != OBJID_WINDOW || child != CHILDID_SELF)
    {
        return;
    }
    shownChanged(event == EVENT_OBJECT_UNCLOAKED);
}

} // namespace

void FollowSight(wxFrame& frame, std::function<void(bool shown)> onShown)
{
    followedWindow = frame.GetHWND();
    shownChanged = std::move(onShown);
    // Out of context: delivered through this thread's message loop, only
    // for these two events.
    cloakHook = ::SetWinEventHook(EVENT_OBJECT_CLOAKED, EVENT_OBJECT_UNCLOAKED, nullptr,
                                  OnCloakChange, 0, 0, WINEVENT_OUTOFCONTEXT);
    frame.Bind(wxEVT_DESTROY, [&frame](wxWindowDestroyEvent& event) {
        if (event.GetEventObject() == &frame && cloakHook != nullptr)
        {
            ::UnhookWinEvent(cloakHook);
            cloakHook = nullptr;
            followedWindow = nullptr;
        }
        event.Skip();
    });
}

namespace
{

// The toolkit's timers are Windows' SetTimer timers, which fire on the
// system timer's ticks: 15.625 ms apart unless some process asks for finer
// ones, so the animation's 20 ms period would become two ticks, 31 ms, and
// the text would move at two thirds of its speed. A finer resolution costs
// power (before Windows 10 version 2004 across the whole system), so it is
// held only while the text moves.
class FineSystemTimer
{
public:
    void Hold(bool hold)
    {
        if (hold == held)
        {
            return;
        }
        if (hold)
        {
            TIMECAPS caps{};
            period = 1;
            if (::timeGetDevCaps(&caps, sizeof caps) == MMSYSERR_NOERROR)
            {
                period = std::max<UINT>(caps.wPeriodMin, 1);
            }
            held = ::timeBeginPeriod(period) == TIMERR_NOERROR;
        }
        else
        {
            // Each request is ended with the same period it was made with.
            ::timeEndPeriod(period);
            held = false;
        }
    }

private:
    UINT period = 1;
    bool held = false;
};

FineSystemTimer fineSystemTimer;

} // namespace

void HoldFineSystemTimer(bool hold)
{
    fineSystemTimer.Hold(hold);
}
