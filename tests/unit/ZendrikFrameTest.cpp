#include "frame/ZendrikFrame.h"

#include "frame/WindowIds.h"
#include "support/NamedCase.h"
#include "support/NativeFrame.h"
#include "support/Printers.h"
#include "support/ShownFrame.h"
#include "support/Yield.h"

#include <gtest/gtest.h>

#include <wx/accel.h>
#include <wx/menu.h>
#include <wx/statusbr.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace
{

using namespace std::chrono_literals;
using testsupport::FindChild;
using testsupport::operator<<;
using testsupport::ShownFrameTest;
using testsupport::YieldFor;
using testsupport::YieldUntil;

// The frame's timer is private and nothing shows it before its first tick,
// yet its owner and identifier are set by the constructor. Naming a private
// member in an explicit instantiation is allowed, and the friend defined in
// it is the one way in; the frame itself stays as it is. (The alias keeps
// the pointer to member out of the template's head, which clang-format 14
// and 19 lay out differently.)
using FrameTimer = wxTimer ZendrikFrame::*;
// The member pointer is a template argument because only there, in an explicit instantiation, does
// the language skip the access check.
template <FrameTimer member>
struct AnimationTimerAccess
{
    // A plain function, not a template, defined in the enclosing namespace as soon as the struct
    // is instantiated. A second instantiation for another timer member would define the same
    // function again and fail to compile.
    friend wxTimer& AnimationTimerOf(ZendrikFrame& frame) { return frame.*member; }
};
template struct AnimationTimerAccess<&ZendrikFrame::animationTimer>;
// The friend alone stays invisible to ordinary lookup, and its argument type does not lead to the
// struct either. Without this declaration the call in the timer test would not compile.
wxTimer& AnimationTimerOf(ZendrikFrame& frame);

// How long a test watches for something that must not happen: a running
// 20 ms timer would tick many times over.
constexpr auto watchTime = 300ms;

class ZendrikFrameTest : public ShownFrameTest
{
};

TEST_F(ZendrikFrameTest, FrameItselfAsBuilt)
{
    EXPECT_EQ(frame->GetTitle(), "");
    EXPECT_EQ(frame->GetName(), "id");
    EXPECT_EQ(frame->GetWindowStyleFlag(), wxDEFAULT_FRAME_STYLE);
    EXPECT_EQ(frame->GetParent(), nullptr);
    // 400 x 400 was asked for before the bars took their share of it.
    EXPECT_EQ(frame->GetClientSize().x, 400);
    EXPECT_EQ(frame->GetSize(), testsupport::FrameSizeForClientArea(*frame, wxSize(400, 400)));
    // How much height the bars take differs between ports and themes, so only the direction is
    // checked, while the width above is exact.
    EXPECT_LT(frame->GetClientSize().y, 400);
}

struct ChildCase
{
    std::size_t index = 0; // in creation order
    const char* name = nullptr;
    // Compared by address with the child's own class information.
    wxClassInfo* classInfo = nullptr;
    const wxWindowID* id = nullptr; // read at run time: ids are set at static initialisation
    std::optional<wxPoint> position;
    std::optional<wxSize> size;
    long style = 0;
    // Masked out before the comparison, so a bit listed here is not checked at all.
    long addedByToolkit = 0;     // style bits the toolkit sets itself
    const char* label = nullptr; // null: none given, what the port shows then
};

class ZendrikFrameChildTest : public ShownFrameTest, public testing::WithParamInterface<ChildCase>
{
};

TEST_P(ZendrikFrameChildTest, IsBuiltAsListed)
{
    const ChildCase& c = GetParam();
    const wxWindowList& children = frame->GetChildren();
    // Stops the test here on a wrong count, since the indexing below relies on three entries.
    ASSERT_EQ(children.size(), 3u);
    wxWindow* child = children[c.index];
    ASSERT_NE(child, nullptr);
    EXPECT_EQ(child->GetName(), c.name);
    // Class information exists once per class, so equal pointers demand exactly this class; a
    // derived class with information of its own would fail.
    EXPECT_EQ(child->GetClassInfo(), c.classInfo) << child->GetClassInfo()->GetClassName();
    EXPECT_EQ(child->GetParent(), frame);
    EXPECT_EQ(child->GetId(), *c.id);
    // Position and size are checked only where the row gives them. The button has a fixed position
    // but no size, and the status bar has neither.
    if (c.position)
    {
        EXPECT_EQ(child->GetPosition(), *c.position);
    }
    if (c.size)
    {
        EXPECT_EQ(child->GetSize(), *c.size);
    }
    // For the panel only the border bits are removed, so wxTAB_TRAVERSAL must still be there to
    // match. For the status bar that same bit is in the mask, and what remains must be 0.
    EXPECT_EQ(child->GetWindowStyleFlag() & ~c.addedByToolkit, c.style);
    EXPECT_EQ(child->GetLabel(),
              c.label ? wxString(c.label) : testsupport::LabelOfUnlabelledChild(*child));
    EXPECT_TRUE(child->GetChildren().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Children, ZendrikFrameChildTest,
    testing::Values(ChildCase{0, "ID_BUTTON1", wxCLASSINFO(wxButton), &ID_BUTTON1,
                              wxPoint(264, 304), std::nullopt, 0, wxBORDER_MASK, "Start"},
                    ChildCase{1, "ID_PANEL1", wxCLASSINFO(wxPanel), &ID_PANEL1, wxPoint(0, 8),
                              wxSize(392, 264), wxTAB_TRAVERSAL, wxBORDER_MASK, nullptr},
                    // The frame places its status bar itself. Style 0, not the default
                    // one: no size grip, no tips, no ellipsis.
                    ChildCase{2, "ID_STATUSBAR1", wxCLASSINFO(wxStatusBar), &ID_STATUSBAR1,
                              std::nullopt, std::nullopt, 0,
                              wxBORDER_MASK | wxTAB_TRAVERSAL | wxFULL_REPAINT_ON_RESIZE, ""}),
    testsupport::CaseName());

TEST_F(ZendrikFrameTest, ButtonLiesBelowThePanelInsideTheClientArea)
{
    const wxRect buttonRect = button->GetRect();
    // With the listed values the panel covers y 8 to 271 and the button starts at y 304, which
    // leaves 32 pixels between them. The button's own size comes from the port, so its right and
    // lower edges need the check that follows.
    EXPECT_FALSE(buttonRect.Intersects(panel->GetRect()));
    EXPECT_TRUE(wxRect(frame->GetClientSize()).Contains(buttonRect))
        << "button at " << buttonRect.x << "," << buttonRect.y << " size " << buttonRect.width
        << "x" << buttonRect.height;
}

// Made smaller than its content, by the user dragging its edge, the window
// keeps Start and the panel whole; larger, it takes the size it is given,
// the layout at its top left.
TEST_F(ZendrikFrameTest, CannotBeShrunkPastStartAndThePanel)
{
    const wxRect buttonRect = button->GetRect();
    const wxRect panelRect = panel->GetRect();
    frame->SetClientSize(300, 250);
    // Once GTK has allocated what it was asked for.
    RepaintNow();
    // Start with the 8 px the layout leaves to its right and below it; the
    // panel with as much to its right.
    EXPECT_GE(frame->GetClientSize().x, buttonRect.GetRight() + 1 + 8);
    EXPECT_GE(frame->GetClientSize().x, panelRect.GetRight() + 1 + 8);
    EXPECT_GE(frame->GetClientSize().y, buttonRect.GetBottom() + 1 + 8);
    EXPECT_EQ(button->GetRect(), buttonRect);

    frame->SetClientSize(700, 600);
    ASSERT_TRUE(YieldUntil([&] { return frame->GetClientSize() == wxSize(700, 600); }))
        << "the client area is " << testing::PrintToString(frame->GetClientSize());
    EXPECT_EQ(button->GetRect(), buttonRect);
    EXPECT_EQ(panel->GetRect(), panelRect);
}

struct MenuCase
{
    const char* name;
    std::size_t index;
    const char* title;
    // A pointer, as in ChildCase, so that the identifier is read when the test runs.
    const wxWindowID* itemId;
    const char* itemLabel;
    const char* help;
    int accelFlags;
    int accelKey;
};

class ZendrikFrameMenuTest : public ShownFrameTest, public testing::WithParamInterface<MenuCase>
{
};

TEST_P(ZendrikFrameMenuTest, HoldsOneItemAsListed)
{
    const MenuCase& c = GetParam();
    wxMenuBar* bar = frame->GetMenuBar();
    ASSERT_NE(bar, nullptr);
    // Both counts are asserted before anything is fetched by position, as a missing menu or item
    // would leave nothing to look at.
    ASSERT_EQ(bar->GetMenuCount(), 2u);
    EXPECT_EQ(bar->GetMenuLabel(c.index), c.title);
    wxMenu* menu = bar->GetMenu(c.index);
    ASSERT_EQ(menu->GetMenuItemCount(), 1u);

    const wxMenuItem* item = menu->FindItemByPosition(0);
    EXPECT_EQ(item->GetId(), *c.itemId);
    // The full label including the tab and the key text, which GetItemLabelText would strip.
    EXPECT_EQ(item->GetItemLabel(), c.itemLabel);
    EXPECT_EQ(item->GetHelp(), c.help);
    EXPECT_EQ(item->GetKind(), wxITEM_NORMAL);
    EXPECT_FALSE(item->IsSeparator());
    EXPECT_FALSE(item->IsSubMenu());
    EXPECT_TRUE(item->IsEnabled());

    // The text after the tab is a working accelerator, not just a label.
    std::unique_ptr<wxAcceleratorEntry> accel(item->GetAccel());
    ASSERT_NE(accel, nullptr);
    // The toolkit derives both values from the label: "Alt-F4" gives wxACCEL_ALT with WXK_F4, and
    // "F1" gives wxACCEL_NORMAL with WXK_F1.
    EXPECT_EQ(accel->GetFlags(), c.accelFlags);
    EXPECT_EQ(accel->GetKeyCode(), c.accelKey);
}

INSTANTIATE_TEST_SUITE_P(Menus, ZendrikFrameMenuTest,
                         testing::Values(MenuCase{"File", 0, "&File", &ID_QUIT, "Quit\tAlt-F4",
                                                  "Quit the application", wxACCEL_ALT, WXK_F4},
                                         MenuCase{"Help", 1, "Help", &ID_ABOUT, "About\tF1",
                                                  "Show info about this application",
                                                  wxACCEL_NORMAL, WXK_F1}),
                         testsupport::CaseName());

TEST_F(ZendrikFrameTest, StatusBarHasOneEmptyVariableField)
{
    wxStatusBar* bar = frame->GetStatusBar();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar, FindChild<wxStatusBar>(frame, "ID_STATUSBAR1"));
    ASSERT_EQ(bar->GetFieldsCount(), 1);
    // A negative width is a share of the free space, not pixels; as the only field it takes all of
    // it.
    EXPECT_EQ(bar->GetStatusWidth(0), -1);
    EXPECT_EQ(bar->GetStatusStyle(0), wxSB_NORMAL);
    EXPECT_EQ(bar->GetStatusText(0), "");
}

TEST_F(ZendrikFrameTest, TimerDoesNotRunBeforeStart)
{
    // Paints from showing the window may still be on their way. Counting before they have arrived
    // would make a late one look like a repaint by the animation.
    WaitForPaintsToSettle();
    const int paints = Paints();
    YieldFor(watchTime);
    EXPECT_EQ(Ticks(), 0);
    EXPECT_EQ(Paints(), paints);
}

TEST(ZendrikFrameTimer, OwnedByTheFrameWithItsIdButStoppedRightAfterConstruction)
{
    // Built without the fixture, so this test has to destroy the frame itself. The checks are
    // EXPECT, not ASSERT, so that a failure still reaches the clean-up.
    auto* frame = new ZendrikFrame(nullptr, wxID_ANY);
    const wxTimer& timer = AnimationTimerOf(*frame);
    EXPECT_EQ(timer.GetOwner(), frame);
    EXPECT_EQ(timer.GetId(), ID_TIMER1);
    EXPECT_FALSE(timer.IsRunning());
    // A top-level window is deleted later, from the event loop, hence the wait. The timer is a
    // member of the frame, so the reference to it is dead after this.
    EXPECT_TRUE(testsupport::DestroyAndWait(frame));
}

TEST_F(ZendrikFrameTest, StartClickStartsTheFramesOwnTimer)
{
    EXPECT_TRUE(ClickStart());
    // The timer is known only through a tick, so TickingTimer is asked after the first one has
    // arrived.
    ASSERT_TRUE(YieldUntil([&] { return Ticks() > 0; })) << "no tick after Start";
    const wxTimer* timer = TickingTimer();
    ASSERT_NE(timer, nullptr);
    EXPECT_EQ(timer->GetOwner(), frame);
    EXPECT_EQ(timer->GetId(), ID_TIMER1);
    EXPECT_TRUE(timer->IsRunning());
}

// Quit and About are driven through the frame's routing in MenuCommandsTest.

// An event that no handler of the program may take.
struct StrayEvent
{
    const char* name;
    enum class Kind : std::uint8_t
    {
        Menu,
        Tick,
        Click
    } kind;
    const wxWindowID* id; // null: an id allocated by the test
};

// The table stores addresses, and the toolkit's stock identifiers are enumerators without one.
// These constants give them storage that outlives the table.
const wxWindowID stockExit = wxID_EXIT;
const wxWindowID stockAbout = wxID_ABOUT;
const wxWindowID stockClose = wxID_CLOSE;

class ZendrikFrameStrayEventTest : public ShownFrameTest,
                                   public testing::WithParamInterface<StrayEvent>
{
};

TEST_P(ZendrikFrameStrayEventTest, ReachesNoHandler)
{
    const StrayEvent& c = GetParam();
    // A null id becomes a newly reserved one, distinct from the identifiers the program already
    // holds.
    const wxWindowID id = c.id ? *c.id : wxWindow::NewControlId();
    WaitForPaintsToSettle();
    const int paints = Paints();

    // Starts as true so that a kind without a case below fails the test instead of passing
    // unnoticed.
    bool handled = true;
    switch (c.kind)
    {
    case StrayEvent::Kind::Menu:
        handled = SendMenuCommand(id);
        break;
    case StrayEvent::Kind::Tick:
        handled = SendTick(id);
        break;
    case StrayEvent::Kind::Click:
    {
        wxCommandEvent click(wxEVT_BUTTON, id);
        click.SetEventObject(button);
        // Command events travel from a window up to its parents, so sending the click at the
        // button also offers it to the frame. Only the identifier differs from a real click on
        // Start.
        handled = button->ProcessWindowEvent(click);
        break;
    }
    }
    EXPECT_FALSE(handled);

    // Nor any of the handlers' effects: a dialog would fail the test by
    // itself; no close, no timer started, no repaint asked for.
    YieldFor(watchTime);
    // Closing a frame deletes it with a delay, so this check means something only after the wait
    // above.
    EXPECT_TRUE(frameRef) << "the frame was closed";
    // The tick sent by the test is itself counted, hence 1 for that kind. A started 20 ms timer
    // would add about 15 more within the 300 ms.
    EXPECT_EQ(Ticks(), c.kind == StrayEvent::Kind::Tick ? 1 : 0) << "the timer was started";
    EXPECT_EQ(Paints(), paints) << "a repaint was asked for";
}

INSTANTIATE_TEST_SUITE_P(
    Events, ZendrikFrameStrayEventTest,
    testing::Values(StrayEvent{"MenuButtonId", StrayEvent::Kind::Menu, &ID_BUTTON1},
                    StrayEvent{"MenuPanelId", StrayEvent::Kind::Menu, &ID_PANEL1},
                    StrayEvent{"MenuStatusBarId", StrayEvent::Kind::Menu, &ID_STATUSBAR1},
                    StrayEvent{"MenuTimerId", StrayEvent::Kind::Menu, &ID_TIMER1},
                    StrayEvent{"MenuStockExit", StrayEvent::Kind::Menu, &stockExit},
                    StrayEvent{"MenuStockAbout", StrayEvent::Kind::Menu, &stockAbout},
                    StrayEvent{"MenuStockClose", StrayEvent::Kind::Menu, &stockClose},
                    StrayEvent{"MenuNewId", StrayEvent::Kind::Menu, nullptr},
                    StrayEvent{"TickQuitId", StrayEvent::Kind::Tick, &ID_QUIT},
                    StrayEvent{"TickButtonId", StrayEvent::Kind::Tick, &ID_BUTTON1},
                    StrayEvent{"TickPanelId", StrayEvent::Kind::Tick, &ID_PANEL1},
                    StrayEvent{"TickNewId", StrayEvent::Kind::Tick, nullptr},
                    StrayEvent{"ClickQuitId", StrayEvent::Kind::Click, &ID_QUIT},
                    StrayEvent{"ClickAboutId", StrayEvent::Kind::Click, &ID_ABOUT},
                    StrayEvent{"ClickTimerId", StrayEvent::Kind::Click, &ID_TIMER1},
                    StrayEvent{"ClickNewId", StrayEvent::Kind::Click, nullptr}),
    testsupport::CaseName());

struct HighlightCase
{
    const char* name;
    const wxWindowID* id;
    const char* help;
};

class ZendrikFrameHighlightTest : public ShownFrameTest,
                                  public testing::WithParamInterface<HighlightCase>
{
};

TEST_P(ZendrikFrameHighlightTest, ShowsTheItemsHelpInTheStatusBar)
{
    const HighlightCase& c = GetParam();
    // Menu 0 is passed for both rows although About sits in menu 1, so the help text has to be
    // found by the item's identifier.
    wxMenuEvent highlight(wxEVT_MENU_HIGHLIGHT, *c.id, frame->GetMenuBar()->GetMenu(0));
    frame->ProcessWindowEvent(highlight);
    EXPECT_EQ(frame->GetStatusBar()->GetStatusText(0), c.help);
}

INSTANTIATE_TEST_SUITE_P(Items, ZendrikFrameHighlightTest,
                         testing::Values(HighlightCase{"Quit", &ID_QUIT, "Quit the application"},
                                         HighlightCase{"About", &ID_ABOUT,
                                                       "Show info about this application"}),
                         testsupport::CaseName());

using ZendrikFrameTranslatedTest = testsupport::TranslatedFrameTest;

TEST_F(ZendrikFrameTranslatedTest, CaptionsGoThroughTheLookup)
{
    EXPECT_EQ(button->GetLabel(), "Los");
    wxMenuBar* bar = frame->GetMenuBar();
    ASSERT_EQ(bar->GetMenuCount(), 2u);
    EXPECT_EQ(bar->GetMenuLabel(0), "&Datei");
    EXPECT_EQ(bar->GetMenuLabel(1), "Hilfe");
    // Looked up by identifier across the whole bar, so this does not depend on the translated
    // captions.
    const wxMenuItem* quit = bar->FindItem(ID_QUIT);
    const wxMenuItem* about = bar->FindItem(ID_ABOUT);
    ASSERT_NE(quit, nullptr);
    ASSERT_NE(about, nullptr);
    // The translation changes the caption but keeps the key text after the tab, on which the
    // accelerator depends.
    EXPECT_EQ(quit->GetItemLabel(), "Beenden\tAlt-F4");
    EXPECT_EQ(quit->GetHelp(), "Das Programm beenden");
    // Text outside ASCII needs the explicit conversion, since a plain literal would be read in the
    // encoding of the current locale.
    EXPECT_EQ(about->GetItemLabel(), wxString::FromUTF8("Über\tF1"));
    EXPECT_EQ(about->GetHelp(), wxString::FromUTF8("Angaben über dieses Programm zeigen"));
}

// Window names serve for lookup, as FindChild does with "ID_STATUSBAR1", so a translated name
// would make the child unfindable in another language.
TEST_F(ZendrikFrameTranslatedTest, NamesAndTitleStayAsWritten)
{
    EXPECT_EQ(frame->GetTitle(), "");
    EXPECT_EQ(frame->GetName(), "id");
    EXPECT_EQ(button->GetName(), "ID_BUTTON1");
    EXPECT_EQ(panel->GetName(), "ID_PANEL1");
    EXPECT_EQ(frame->GetStatusBar()->GetName(), "ID_STATUSBAR1");
}

} // namespace
