#pragma once

#include <chrono>
#include <functional>

class wxWindow;

namespace testsupport
{

using namespace std::chrono_literals;

// Generous by default: under a loaded parallel test run a paint or an idle
// pass can take far longer than on an idle machine.
constexpr std::chrono::milliseconds defaultTimeout = 10s;

// Runs the toolkit's event loop until the predicate holds; false on timeout.
bool YieldUntil(const std::function<bool()>& predicate,
                std::chrono::milliseconds timeout = defaultTimeout);

// Runs the event loop for the whole given time.
void YieldFor(std::chrono::milliseconds duration);

// Destroys a top-level window the toolkit's way (deferred to idle time) and
// waits until it is gone; false if it outlived the timeout.
bool DestroyAndWait(wxWindow* window);

} // namespace testsupport
