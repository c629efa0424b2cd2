#include "frame/MenuKeys.h"

#include <gtest/gtest.h>

namespace
{

// One test over the table: every case is a string, and a process of its
// own for each (a toolkit start, under Wine two seconds) would buy nothing.
TEST(KeysJoinedByPlusTest, WritesTheShortcutAsWindowsDoes)
{
    struct Case
    {
        const char* label;
        const char* shown; // what a Windows menu must show
    };
    const Case cases[] = {
        {"Quit\tAlt-F4", "Quit\tAlt+F4"},
        {"About\tF1", "About\tF1"},
        // A translation keeps its words, a hyphen in them too.
        {"Beenden\tAlt-F4", "Beenden\tAlt+F4"},
        {"Re-do\tCtrl-Y", "Re-do\tCtrl+Y"},
        {"Neu\tStrg-Umschalt-N", "Neu\tStrg+Umschalt+N"},
        {"Quit\tAlt+F4", "Quit\tAlt+F4"},
        // The key itself may be the joiner's character.
        {"Smaller\tCtrl--", "Smaller\tCtrl+-"},
        {"Larger\tCtrl-+", "Larger\tCtrl++"},
        {"Back\t-", "Back\t-"},
        {"Quit", "Quit"},
        {"Alt-F4", "Alt-F4"},
        {"", ""},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(KeysJoinedByPlus(wxString::FromUTF8(c.label)), wxString::FromUTF8(c.shown))
            << "for the label \"" << c.label << "\"";
    }
}

} // namespace
