#include "frame/NativeAccessibility.h"
#include "support/ShownFrame.h"
#include "support/Yield.h"

#include <gtest/gtest.h>

#include <atk/atk.h>
#include <gtk/gtk.h>

#include <string>

namespace
{

using testsupport::ShownFrameTest;
using testsupport::YieldUntil;

// What a screen reader is told about a window: its native accessible object.
struct Spoken
{
    std::string name;
    std::string description;
    AtkRole role;
};

Spoken SpokenFor(wxWindow* window)
{
    AtkObject* accessible = gtk_widget_get_accessible(window->GetHandle());
    return {atk_object_get_name(accessible), atk_object_get_description(accessible),
            atk_object_get_role(accessible)};
}

using PanelAccessibilityTranslatedTest = testsupport::TranslatedFrameTest;

TEST_F(PanelAccessibilityTranslatedTest, NameAndDescriptionGoThroughTheLookup)
{
    const Spoken spoken = SpokenFor(panel);
    EXPECT_EQ(spoken.name, "Bewegtes Wort „Testing“");
    EXPECT_EQ(spoken.description, "Zeigt das Wort „Testing“, das sich nach Los auf und ab bewegt");
    EXPECT_EQ(spoken.role, ATK_ROLE_ANIMATION);
    // The toolkit's own name for the window is not the spoken one.
    EXPECT_EQ(panel->GetName(), "ID_PANEL1");
}

TEST(AssistiveToolAction, NotWhenCalledStraightFromCode)
{
    EXPECT_FALSE(InsideAssistiveToolAction());
}

TEST(AssistiveToolAction, WhenRunFromAMainLoopSourceWithNoInputEvent)
{
    // As the accessibility bridge runs an action: from its D-Bus source.
    struct Seen
    {
        bool ran = false;
        bool inside = false;
    } seen;
    g_idle_add(
        [](gpointer data) -> gboolean {
            auto* s = static_cast<Seen*>(data);
            s->inside = InsideAssistiveToolAction();
            s->ran = true;
            return G_SOURCE_REMOVE;
        },
        &seen);
    ASSERT_TRUE(YieldUntil([&] { return seen.ran; }));
    EXPECT_TRUE(seen.inside);
}

} // namespace
