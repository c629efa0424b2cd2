#include "frame/BuildInfo.h"
#include "frame/WindowIds.h"
#include "frame/ZendrikFrame.h"
#include "support/MessageBoxes.h"
#include "support/Printers.h"
#include "support/ShownFrame.h"
#include "support/TestCatalogue.h"
#include "support/Yield.h"

#include <gtest/gtest.h>

#include <wx/app.h>
#include <wx/frame.h>
#include <wx/translation.h>

#include <vector>

namespace
{

using namespace std::chrono_literals;
using testsupport::ExpectMessageBox;
using testsupport::SeenMessageBox;
using testsupport::ShownFrameTest;
using testsupport::YieldFor;
using testsupport::YieldUntil;

class MenuCommandsTest : public ShownFrameTest
{
protected:
    // Chooses Help > About and returns the boxes it showed, each answered OK.
    std::vector<SeenMessageBox> About()
    {
        std::vector<SeenMessageBox> seen;
        bool handled = false;
        wxTEST_DIALOG(handled = SendMenuCommand(ID_ABOUT), ExpectMessageBox(seen));
        EXPECT_TRUE(handled);
        return seen;
    }
};

TEST_F(MenuCommandsTest, AboutShowsTheBuildInAMessageBox)
{
    const std::vector<SeenMessageBox> seen = About();
    ASSERT_EQ(seen.size(), 1u);
    const SeenMessageBox& box = seen.front();
    EXPECT_EQ(box.message, BuildInfoString(LongFormat));
    EXPECT_EQ(box.message, wxString::Format("wxWidgets %s-%s-Unicode build",
                                            ZENDRIK_TEST_WX_RELEASE, ZENDRIK_TEST_ABOUT_PLATFORM));
    EXPECT_EQ(box.caption, "Welcome to...");
    // The message box adds the information icon when none is asked for.
    EXPECT_EQ(box.style, wxOK | wxCENTRE | wxICON_INFORMATION);
}

TEST_F(MenuCommandsTest, AboutTwiceShowsTheSameTextTwice)
{
    const std::vector<SeenMessageBox> first = About();
    const std::vector<SeenMessageBox> second = About();
    ASSERT_EQ(first.size(), 1u);
    ASSERT_EQ(second.size(), 1u);
    EXPECT_EQ(second.front().message, first.front().message);
    EXPECT_EQ(second.front().caption, first.front().caption);
}

TEST_F(MenuCommandsTest, AboutBoxBelongsToNoWindow)
{
    // Given no parent, the toolkit picks the application's main window for
    // the box; had the frame passed itself, the box would be the frame's.
    auto* other = new wxFrame(nullptr, wxID_ANY, "other");
    wxTheApp->SetTopWindow(other);
    // The active window would come first: on a bare X server it is the one
    // under the pointer, which starts outside the frame; under a window
    // manager the window shown last.
    other->Show();
    ASSERT_TRUE(YieldUntil([&] { return wxGetTopLevelParent(wxGetActiveWindow()) != frame; }));
    const std::vector<SeenMessageBox> seen = About();
    wxTheApp->SetTopWindow(nullptr);
    EXPECT_TRUE(testsupport::DestroyAndWait(other));
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_NE(seen.front().parent, frame);
}

TEST_F(MenuCommandsTest, TranslatedCatalogueChangesOnlyTheCaption)
{
    testsupport::TestCatalogue catalogue;
    ASSERT_TRUE(catalogue.Loaded());
    const wxString message = BuildInfoString(LongFormat);
    // The catalogue would translate the message too, were it looked up.
    ASSERT_NE(wxGetTranslation(message), message);

    const std::vector<SeenMessageBox> seen = About();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen.front().caption, "Willkommen bei...");
    EXPECT_EQ(seen.front().message, message);
    EXPECT_EQ(seen.front().style, wxOK | wxCENTRE | wxICON_INFORMATION);
}

TEST_F(MenuCommandsTest, QuitClosesTheFrame)
{
    EXPECT_TRUE(SendMenuCommand(ID_QUIT));
    EXPECT_TRUE(YieldUntil([&] { return !frameRef; })) << "the frame is still there";
}

TEST_F(MenuCommandsTest, QuitIsARequestThatCanBeVetoed)
{
    int closeRequests = 0;
    bool couldVeto = false;
    auto veto = [&](wxCloseEvent& event) {
        ++closeRequests;
        couldVeto = event.CanVeto();
        event.Veto();
    };
    frame->Bind(wxEVT_CLOSE_WINDOW, veto);

    EXPECT_TRUE(SendMenuCommand(ID_QUIT));
    YieldFor(300ms);
    ASSERT_TRUE(frameRef) << "the frame was destroyed despite the veto";
    EXPECT_TRUE(frame->IsShown());
    EXPECT_EQ(closeRequests, 1);
    EXPECT_TRUE(couldVeto) << "Quit forced the close";

    // Once nobody vetoes, the same command closes it.
    frame->Unbind(wxEVT_CLOSE_WINDOW, veto);
    EXPECT_TRUE(SendMenuCommand(ID_QUIT));
    EXPECT_TRUE(YieldUntil([&] { return !frameRef; })) << "the frame is still there";
    EXPECT_EQ(closeRequests, 1);
}

} // namespace
