#include "support/CoveringWindow.h"
#include "support/Printers.h"
#include "support/ShownFrame.h"
#include "support/Yield.h"
#include "support/gtk/OnWayland.h"

#include <gtest/gtest.h>

#include <gtk/gtk.h>

namespace
{

using namespace std::chrono_literals;
using testsupport::OnWayland;
using testsupport::YieldUntil;

// As the compositor shows it, in the window's state: the toolkit's IsActive
// follows the keyboard, and the compositor of the tests has none.
bool HasTheFocus(const wxWindow& window)
{
    GdkWindow* gdkWindow = gtk_widget_get_window(window.GetHandle());
    return gdkWindow && (gdk_window_get_state(gdkWindow) & GDK_WINDOW_STATE_FOCUSED);
}

using WaylandFocusTest = testsupport::ShownFrameTest;

// Resized by the program while another window covers it, as a change of
// the text size made in a settings dialog over it resizes it, the window
// keeps that size through the changes of focus that follow: the dialog
// gone, another window opened over it and closed again.
TEST_F(WaylandFocusTest, KeepsItsSizeThroughChangesOfFocus)
{
    ASSERT_TRUE(OnWayland()) << "runs on a Wayland compositor";
    const wxSize size(640, 520);
    {
        testsupport::CoveringWindow dialog;
        ASSERT_TRUE(dialog.Covers());
        frame->SetSize(size);
        RepaintNow();
    }
    {
        testsupport::CoveringWindow other;
        ASSERT_TRUE(other.Covers());
        EXPECT_TRUE(YieldUntil([&] { return !HasTheFocus(*frame); }))
            << "the other window never took the focus";
    }
    EXPECT_TRUE(YieldUntil([&] { return HasTheFocus(*frame); })) << "the focus never came back";
    // Whatever size came with the focus has been given by then.
    EXPECT_FALSE(YieldUntil([&] { return frame->GetSize() != size; }, 2s))
        << "with the focus back: " << testing::PrintToString(frame->GetSize());
}

} // namespace
