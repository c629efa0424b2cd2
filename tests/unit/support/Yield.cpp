/*
 * Waits by pumping the event loop in short rounds, so that paints, timers and deferred deletions
 * can happen while a test blocks.
 */
#include "support/Yield.h"

#include <wx/app.h>
#include <wx/utils.h>
#include <wx/weakref.h>
#include <wx/window.h>

namespace testsupport
{

bool YieldUntil(const std::function<bool()>& predicate, std::chrono::milliseconds timeout)
{
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    for (;;)
    {
        // Yield also runs idle handling, which is where closed frames are deleted.
        wxTheApp->Yield(true);
        // Tested before the deadline, so even a zero timeout gets one full pass.
        if (predicate())
        {
            return true;
        }
        if (std::chrono::steady_clock::now() >= deadline)
        {
            return false;
        }
        wxMilliSleep(2);
    }
}

void YieldFor(std::chrono::milliseconds duration)
{
    YieldUntil([] { return false; }, duration);
}

bool DestroyAndWait(wxWindow* window)
{
    wxWeakRef<wxWindow> ref(window);
    if (ref)
    {
        ref->Destroy();
    }
    // The weak reference clears itself when the window dies; a null window counts as gone.
    return YieldUntil([&] { return !ref; });
}

} // namespace testsupport
