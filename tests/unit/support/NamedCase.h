#pragma once

// Every parameterised case carries a `name`, a word a test name may hold
// (letters, digits, '_'). It is the case's suffix in listings
// (--gtest_list_tests, ctest -N) and what stands for the case in a failure
// line ("where GetParam() = Hebrew"), instead of its bytes.
//
// A test file names its cases with
//     using testsupport::operator<<;
// in the namespace of its case types (found there by argument-dependent
// lookup, which is how GoogleTest looks for a printer), and instantiates
// its suites with testsupport::CaseName() as the name generator.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>

namespace testsupport
{

// Only for a type with a `name`: every other type prints as before.
template <typename Case, typename = decltype(std::declval<const Case&>().name)>
std::ostream& operator<<(std::ostream& out, const Case& c)
{
    return out << c.name;
}

struct CaseName
{
    template <typename Case>
    std::string operator()(const testing::TestParamInfo<Case>& info) const
    {
        return std::string(info.param.name);
    }
};

} // namespace testsupport
