#include "frame/WindowIds.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace
{

// In the order they are allocated; read at run time, since another
// translation unit's static initialisation sets them.
std::vector<wxWindowID> AllIds()
{
    return {ID_BUTTON1, ID_PANEL1, ID_QUIT, ID_ABOUT, ID_STATUSBAR1, ID_TIMER1};
}

TEST(WindowIds, AreDistinctRealIds)
{
    const std::vector<wxWindowID> allIds = AllIds();
    const std::set<wxWindowID> distinct(allIds.begin(), allIds.end());
    EXPECT_EQ(distinct.size(), allIds.size());
    for (const wxWindowID id : allIds)
    {
        // Allocated before main: none may be left at an unset or stock value.
        EXPECT_GT(id, 0);
        EXPECT_NE(id, wxID_ANY);
    }
}

TEST(WindowIds, FollowTheAllocationOrder)
{
    const std::vector<wxWindowID> allIds = AllIds();
    for (std::size_t i = 1; i < allIds.size(); ++i)
    {
        EXPECT_LT(allIds[i - 1], allIds[i]) << "identifier " << i;
    }
}

} // namespace
