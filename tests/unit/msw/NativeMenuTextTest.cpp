#include "frame/WindowIds.h"
#include "support/ShownFrame.h"

#include <gtest/gtest.h>

#include <wx/menu.h>

#include <wx/msw/wrapwin.h>

#include <array>
#include <string>

namespace
{

// What Windows itself holds as the item's text: what the menu shows, in
// UTF-8 for a readable failure.
std::string NativeText(wxMenuBar& bar, int id)
{
    wxMenu* menu = nullptr;
    bar.FindItem(id, &menu);
    if (menu == nullptr)
    {
        return "(no such item)";
    }
    std::array<wchar_t, 256> text{};
    ::GetMenuStringW(static_cast<HMENU>(menu->GetHMenu()), static_cast<UINT>(id), text.data(),
                     static_cast<int>(text.size()), MF_BYCOMMAND);
    return wxString(text.data()).utf8_string();
}

using NativeMenuTextTest = testsupport::ShownFrameTest;
using TranslatedNativeMenuTextTest = testsupport::TranslatedFrameTest;

TEST_F(NativeMenuTextTest, JoinsTheKeysAsWindowsDoes)
{
    wxMenuBar& bar = *frame->GetMenuBar();
    EXPECT_EQ(NativeText(bar, ID_QUIT), "Quit\tAlt+F4");
    EXPECT_EQ(NativeText(bar, ID_ABOUT), "About\tF1");
    // The label and its accelerator stay the toolkit's.
    EXPECT_EQ(bar.FindItem(ID_QUIT)->GetItemLabel(), "Quit\tAlt-F4");
}

TEST_F(TranslatedNativeMenuTextTest, KeepsTheTranslatedWords)
{
    EXPECT_EQ(NativeText(*frame->GetMenuBar(), ID_QUIT), "Beenden\tAlt+F4");
}

} // namespace
