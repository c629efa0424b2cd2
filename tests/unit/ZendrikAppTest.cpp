#include "app/ZendrikApp.h"
#include "frame/ZendrikFrame.h"
#include "support/Printers.h"
#include "support/ShownFrame.h"
#include "support/Yield.h"

#include <gtest/gtest.h>

#include <wx/frame.h>
#include <wx/toplevel.h>

namespace
{

using testsupport::DestroyAndWait;
using testsupport::YieldUntil;

// Runs the program's start-up step, as the toolkit's entry would, and closes
// whatever it opened afterwards.
class ZendrikAppStartUp : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(wxTopLevelWindows.empty()) << "a window was left over by an earlier test";
    }

    void TearDown() override
    {
        while (!wxTopLevelWindows.empty())
        {
            ASSERT_TRUE(DestroyAndWait(wxTopLevelWindows.front()));
        }
        wxTheApp->SetTopWindow(nullptr);
    }
};

TEST_F(ZendrikAppStartUp, OpensExactlyOneShownMainWindowAsTopWindow)
{
    ASSERT_TRUE(wxTheApp->CallOnInit());

    ASSERT_EQ(wxTopLevelWindows.size(), 1u);
    wxWindow* top = wxTheApp->GetTopWindow();
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(top, wxTopLevelWindows.front());
    EXPECT_NE(dynamic_cast<ZendrikFrame*>(top), nullptr)
        << "top window is a " << top->GetClassInfo()->GetClassName();
    EXPECT_TRUE(top->IsShown());
    EXPECT_EQ(top->GetParent(), nullptr);
}

TEST_F(ZendrikAppStartUp, MakesTheMainWindowTheTopWindowExplicitly)
{
    // Without an explicit top window the toolkit names the oldest one, which
    // here is not the main window.
    new wxFrame(nullptr, wxID_ANY, "older");
    ASSERT_TRUE(wxTheApp->CallOnInit());

    ASSERT_EQ(wxTopLevelWindows.size(), 2u);
    EXPECT_NE(dynamic_cast<ZendrikFrame*>(wxTheApp->GetTopWindow()), nullptr);
}

TEST_F(ZendrikAppStartUp, MainWindowGetsPainted)
{
    ASSERT_TRUE(wxTheApp->CallOnInit());
    wxWindow* panel = wxWindow::FindWindowByName("ID_PANEL1", wxTheApp->GetTopWindow());
    ASSERT_NE(panel, nullptr);
    // Shown for real, not just flagged: the window system asks for a paint.
    testsupport::EventCounter<wxPaintEvent> paints(panel, wxEVT_PAINT);
    EXPECT_TRUE(YieldUntil([&] { return paints.Count() > 0; }));
}

// The factory and wxGetApp() come with the program's own entry, which this
// test program replaces: tests/entry runs them.

} // namespace
