#include "frame/BuildInfo.h"
#include "support/NamedCase.h"

#include <gtest/gtest.h>

namespace
{

using testsupport::operator<<;

struct BuildInfoCase
{
    const char* name = nullptr;
    BuildInfoFormat format = ShortFormat;
    wxString expected;
};

// The release that the build found installed, as its own tool reports it.
const wxString version = "wxWidgets " ZENDRIK_TEST_WX_RELEASE;
// And the platform it was built for, such as Linux.
const wxString platform = ZENDRIK_TEST_ABOUT_PLATFORM;

class BuildInfoStringTest : public testing::TestWithParam<BuildInfoCase>
{
};

TEST_P(BuildInfoStringTest, ComposesVersionAndSuffixes)
{
    const BuildInfoCase& c = GetParam();
    EXPECT_EQ(BuildInfoString(c.format), c.expected);
    // A fresh string every time: nothing accumulates between calls.
    EXPECT_EQ(BuildInfoString(c.format), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Formats, BuildInfoStringTest,
    testing::Values(BuildInfoCase{"Long", LongFormat, version + "-" + platform + "-Unicode build"},
                    BuildInfoCase{"Short", ShortFormat, version},
                    BuildInfoCase{"OutOfRange", static_cast<BuildInfoFormat>(7), version}),
    testsupport::CaseName());

} // namespace
