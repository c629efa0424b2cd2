#include "support/FreshProcess.h"

#include <gtest/gtest.h>

namespace testsupport
{

namespace
{

int testsStarted = 0;

class StartCounter : public testing::EmptyTestEventListener
{
    void OnTestStart(const testing::TestInfo&) override { ++testsStarted; }
};

} // namespace

bool RunningFirstTestOfProcess()
{
    return testsStarted == 1;
}

void WatchTestsStarting()
{
    // The listener list owns and deletes it.
    testing::UnitTest::GetInstance()->listeners().Append(new StartCounter);
}

} // namespace testsupport
