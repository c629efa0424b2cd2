#pragma once

namespace testsupport
{

// The animation's position lives at file scope and carries over from every
// earlier frame of the process. ctest runs each discovered test in a process
// of its own, so there the running test is the first; running the binary
// with several tests at once is not.
bool RunningFirstTestOfProcess();

// Counts the tests as they start; installed once by the test program's main.
void WatchTestsStarting();

} // namespace testsupport
