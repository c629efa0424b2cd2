#include "support/CoveringWindow.h"
#include "support/NativeFrame.h"
#include "support/Printers.h"
#include "support/ShownFrame.h"
#include "support/Yield.h"
#include "support/gtk/OnWayland.h"

#include <gtest/gtest.h>

#include <wx/frame.h>

#include <gtk/gtk.h>

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace
{

using testsupport::DrawnText;
using testsupport::OnWayland;
using testsupport::YieldUntil;

// GTK's default GUI font on X when no desktop names one.
constexpr const char* standardFont = "Sans 10";

struct Seen
{
    wxSize window;
    wxSize client;
    wxSize minimum;
    wxRect button;
    wxRect panel;
    int statusBarHeight = 0;
    wxString panelFont;
    // How tall the still word's ink is in the panel.
    int wordHeight = 0;
};

bool operator==(const Seen& a, const Seen& b)
{
    return a.window == b.window && a.client == b.client && a.minimum == b.minimum
           && a.button == b.button && a.panel == b.panel && a.statusBarHeight == b.statusBarHeight
           && a.panelFont == b.panelFont && a.wordHeight == b.wordHeight;
}

void PrintTo(const Seen& s, std::ostream* os)
{
    *os << "window " << testing::PrintToString(s.window) << ", client "
        << testing::PrintToString(s.client) << ", minimum " << testing::PrintToString(s.minimum)
        << ", Start " << testing::PrintToString(s.button) << ", panel "
        << testing::PrintToString(s.panel) << ", status bar " << s.statusBarHeight
        << " high, panel font " << s.panelFont.utf8_string() << ", word " << s.wordHeight
        << " high";
}

// The panel as its paint handler draws it, into an image of the test's own.
wxImage DrawnAgain(wxPanel& panel)
{
    const wxSize size = panel.GetClientSize();
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, size.x, size.y);
    cairo_t* cairo = cairo_create(surface);
    gtk_widget_draw(panel.GetHandle(), cairo);
    cairo_destroy(cairo);
    cairo_surface_flush(surface);
    wxImage image(size);
    const unsigned char* row = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    for (int y = 0; y < size.y; ++y, row += stride)
    {
        for (int x = 0; x < size.x; ++x)
        {
            // One word a pixel, its bytes in the machine's own order.
            std::uint32_t pixel = 0;
            std::memcpy(&pixel, row + 4 * x, sizeof pixel);
            image.SetRGB(x, y, (pixel >> 16) & 0xff, (pixel >> 8) & 0xff, pixel & 0xff);
        }
    }
    cairo_surface_destroy(surface);
    return image;
}

// What the panel shows. On X it is read back from the X server. A Wayland
// client cannot read what the compositor shows, and what GDK gives back of
// a window's pixels there is all black under GTK 3.24.49, through the
// toolkit's client DC and gdk_pixbuf_get_from_window alike (under 3.24.38
// the client DC gave the last frame): there the panel draws itself again.
wxImage ShownPanel(wxPanel& panel)
{
    if (OnWayland())
    {
        return DrawnAgain(panel);
    }
    return testsupport::CaptureClientArea(&panel);
}

Seen SeenOf(ZendrikFrame& frame)
{
    auto* panel = testsupport::FindChild<wxPanel>(&frame, "ID_PANEL1");
    auto* button = testsupport::FindChild<wxButton>(&frame, "ID_BUTTON1");
    panel->Refresh();
    panel->Update();
    return {frame.GetSize(),
            frame.GetClientSize(),
            frame.GetMinSize(),
            button->GetRect(),
            panel->GetRect(),
            frame.GetStatusBar()->GetSize().y,
            panel->GetFont().GetNativeFontInfoDesc(),
            testsupport::InkBox(ShownPanel(*panel)).height};
}

// The settings as one XSETTINGS update brings them: every property set
// before the program sees any of it.
struct Settings
{
    int dpi;
    const char* font;
};

struct ChangeCase
{
    const char* name;
    // cppcheck-suppress unusedStructMember ; read through GetParam(), which it misses
    std::vector<Settings> steps;
    // Built in a language whose Start label is longer than the window.
    bool longLabel = false;
    // Made while another window covers the program's whole window.
    bool covered = false;
};

void PrintTo(const ChangeCase& c, std::ostream* os)
{
    *os << c.name;
}

// The desktop's settings daemon, as GNOME's and KDE's hand the text size
// and the font to GTK: xsettingsd on this test's X server, its file
// rewritten and reread for each change, so that the DPI and the font of one
// step arrive in one XSETTINGS update.
class SettingsDaemon
{
public:
    SettingsDaemon()
    {
        gchar* path = nullptr;
        const int fd = g_file_open_tmp("zendrik-xsettings-XXXXXX", &path, nullptr);
        if (fd < 0)
        {
            return;
        }
        close(fd);
        file = path;
        g_free(path);
        Write({96, standardFont});
        std::string program = "xsettingsd";
        std::string option = "-c";
        std::string config = file;
        std::vector<gchar*> argv{program.data(), option.data(), config.data(), nullptr};
        running = g_spawn_async(nullptr, argv.data(), nullptr,
                                static_cast<GSpawnFlags>(G_SPAWN_SEARCH_PATH
                                                         | G_SPAWN_STDOUT_TO_DEV_NULL
                                                         | G_SPAWN_STDERR_TO_DEV_NULL),
                                nullptr, nullptr, &pid, nullptr);
    }

    ~SettingsDaemon()
    {
        if (running)
        {
            kill(pid, SIGTERM);
            waitpid(pid, nullptr, 0);
        }
        if (!file.empty())
        {
            std::remove(file.c_str());
        }
    }

    SettingsDaemon(const SettingsDaemon&) = delete;
    SettingsDaemon& operator=(const SettingsDaemon&) = delete;

    bool Running() const { return running; }

    // GTK has this daemon's settings, not those of one before it: until
    // then a SIGHUP could reach it before it handles one, and end it.
    bool Serving() const
    {
        GValue blinkTime = G_VALUE_INIT;
        g_value_init(&blinkTime, G_TYPE_INT);
        g_object_get_property(G_OBJECT(gtk_settings_get_default()), "gtk-cursor-blink-time",
                              &blinkTime);
        const bool serving = g_value_get_int(&blinkTime) == marker;
        g_value_unset(&blinkTime);
        return serving;
    }

    void Change(const Settings& settings)
    {
        Write(settings);
        kill(pid, SIGHUP);
    }

private:
    void Write(const Settings& settings) const
    {
        std::ofstream out(file, std::ios::trunc);
        out << "Xft/DPI " << settings.dpi * 1024 << "\nGtk/FontName \"" << settings.font << "\"\n"
            << "Net/CursorBlinkTime " << marker << "\n";
    }

    // A setting nothing here reads, its value this daemon's own.
    static int NextMarker()
    {
        static int served = 0;
        return 1000 + ++served;
    }

    std::string file;
    const int marker = NextMarker();
    GPid pid = 0;
    bool running = false;
};

// On Wayland GTK reads GNOME's interface settings instead, which the
// tests' own settings backend (GSETTINGS_BACKEND=memory) holds here: the
// text scaling for the DPI over 96, and the font.
class InterfaceSettings
{
public:
    InterfaceSettings()
    {
        GSettingsSchemaSource* source = g_settings_schema_source_get_default();
        GSettingsSchema* schema = source ? g_settings_schema_source_lookup(
                                      source, "org.gnome.desktop.interface", TRUE)
                                         : nullptr;
        if (schema)
        {
            settings = g_settings_new_full(schema, nullptr, nullptr);
            g_settings_schema_unref(schema);
        }
    }

    ~InterfaceSettings()
    {
        if (settings)
        {
            g_settings_reset(settings, "text-scaling-factor");
            g_settings_reset(settings, "font-name");
            g_object_unref(settings);
        }
    }

    InterfaceSettings(const InterfaceSettings&) = delete;
    InterfaceSettings& operator=(const InterfaceSettings&) = delete;

    bool Running() const { return settings != nullptr; }

    // Both before GTK hears of either, as one change of the desktop's.
    void Change(const Settings& to)
    {
        g_settings_delay(settings);
        g_settings_set_double(settings, "text-scaling-factor", to.dpi / 96.0);
        g_settings_set_string(settings, "font-name", to.font);
        g_settings_apply(settings);
    }

private:
    GSettings* settings = nullptr;
};

// What GTK has from the desktop now.
bool GtkHas(const Settings& settings)
{
    GObject* gtk = G_OBJECT(gtk_settings_get_default());
    GValue dpi = G_VALUE_INIT;
    g_value_init(&dpi, G_TYPE_INT);
    g_object_get_property(gtk, "gtk-xft-dpi", &dpi);
    GValue font = G_VALUE_INIT;
    g_value_init(&font, G_TYPE_STRING);
    g_object_get_property(gtk, "gtk-font-name", &font);
    const gchar* name = g_value_get_string(&font);
    const bool has = g_value_get_int(&dpi) == settings.dpi * 1024 && name
                     && std::string(name) == settings.font;
    g_value_unset(&dpi);
    g_value_unset(&font);
    return has;
}

// The desktop raises its text size while the program runs (GNOME's text
// scaling, as its settings daemon hands it to GTK): the window is laid out
// again that much larger, and back again when it is lowered. The change
// comes the desktop's way: GTK never lets the desktop's resolution reach
// its screen again in a process whose own code once set it.
class TextSizeChangeTest : public testsupport::ShownFrameTest
{
protected:
    void SetUp() override
    {
        if (OnWayland())
        {
            interface = std::make_unique<InterfaceSettings>();
            ASSERT_TRUE(interface->Running()) << "no org.gnome.desktop.interface schema";
        }
        else
        {
            daemon = std::make_unique<SettingsDaemon>();
            ASSERT_TRUE(daemon->Running()) << "cannot start xsettingsd";
            ASSERT_TRUE(YieldUntil([this] { return daemon->Serving(); }))
                << "xsettingsd never served its settings";
        }
        ASSERT_NO_FATAL_FAILURE(SetTextDpi(96));
        ShownFrameTest::SetUp();
    }

    void TearDown() override
    {
        ShownFrameTest::TearDown();
        daemon.reset();
        interface.reset();
    }

    void SetTextDpi(int dpi)
    {
        const Settings settings{dpi, standardFont};
        if (interface)
        {
            interface->Change(settings);
        }
        else
        {
            daemon->Change(settings);
        }
        ASSERT_TRUE(YieldUntil([&] { return GtkHas(settings); }))
            << "GTK never took " << dpi << " DPI";
    }

    void ExpectLaidOutAs(wxSize client, wxPoint buttonAt, wxRect panelRect)
    {
        ASSERT_TRUE(YieldUntil([&] { return panel->GetSize() == panelRect.GetSize(); }))
            << "the panel stayed " << testing::PrintToString(panel->GetSize());
        EXPECT_EQ(frame->GetSize(), testsupport::FrameSizeForClientArea(*frame, client));
        EXPECT_EQ(button->GetPosition(), buttonAt);
        EXPECT_EQ(panel->GetRect(), panelRect);
        // The button at its natural size for the new text, inside the window.
        EXPECT_EQ(button->GetSize(), button->GetBestSize());
        ASSERT_TRUE(YieldUntil([&] {
            return wxRect(frame->GetClientSize()).Contains(button->GetRect());
        })) << "button at "
            << testing::PrintToString(button->GetRect()) << " in "
            << testing::PrintToString(frame->GetClientSize());
    }

    std::unique_ptr<SettingsDaemon> daemon;
    std::unique_ptr<InterfaceSettings> interface;
};

TEST_F(TextSizeChangeTest, FollowsTheDesktopsTextScaling)
{
    ASSERT_NO_FATAL_FAILURE(SetTextDpi(144));
    ExpectLaidOutAs({600, 600}, {396, 456}, {0, 12, 588, 396});
    WaitForPaintsToSettle();
    ASSERT_EQ(RepaintNow(), 1);
    const DrawnText drawn = Measure();
    ASSERT_TRUE(drawn.found);
    // Drawn at 1.5 x 40, where the larger glyphs' ink begins within a pixel
    // or two of it.
    EXPECT_GE(drawn.ink.x, 58);
    EXPECT_LE(drawn.ink.x, 62);

    ASSERT_NO_FATAL_FAILURE(SetTextDpi(96));
    ExpectLaidOutAs({400, 400}, {264, 304}, {0, 8, 392, 264});
}

// What a user sees of the window, to compare a window that followed a
// change with one started afresh at the new settings.

class TextSizeSequenceTest : public testsupport::ShownFrameTest,
                             public testing::WithParamInterface<ChangeCase>
{
protected:
    void SetUp() override
    {
        if (GetParam().longLabel)
        {
            catalogue = std::make_unique<testsupport::TestCatalogue>(ZENDRIK_TEST_LONG_CATALOGUE);
            ASSERT_TRUE(catalogue->Loaded());
        }
        if (OnWayland())
        {
            interface = std::make_unique<InterfaceSettings>();
            ASSERT_TRUE(interface->Running()) << "no org.gnome.desktop.interface schema";
            interface->Change({96, standardFont});
        }
        else
        {
            daemon = std::make_unique<SettingsDaemon>();
            ASSERT_TRUE(daemon->Running()) << "cannot start xsettingsd";
            ASSERT_TRUE(YieldUntil([this] { return daemon->Serving(); }))
                << "xsettingsd never served its settings";
        }
        ASSERT_TRUE(YieldUntil([] {
            return GtkHas({96, standardFont});
        })) << "GTK never took the settings daemon's settings";
        ShownFrameTest::SetUp();
    }

    void TearDown() override
    {
        ShownFrameTest::TearDown();
        daemon.reset();
        interface.reset();
        catalogue.reset();
    }

    void Apply(const Settings& settings)
    {
        if (interface)
        {
            interface->Change(settings);
        }
        else
        {
            daemon->Change(settings);
        }
        ASSERT_TRUE(YieldUntil([&] { return GtkHas(settings); }))
            << "GTK never took " << settings.dpi << " DPI, " << settings.font;
    }

    // The change made while a window over all the screen covers this one,
    // which is taken away once this one has been laid out for the new
    // settings: the settings dialog over the program, say. GTK restyles
    // nothing of a covered window until it is uncovered.
    void ApplyUnderCover(const Settings& settings)
    {
        testsupport::CoveringWindow cover;
        const testing::AssertionResult covering = cover.Covers();
        const wxPoint buttonAt = button->GetPosition();
        if (covering)
        {
            Apply(settings);
        }
        const bool laidOut = YieldUntil([&] { return button->GetPosition() != buttonAt; });
        EXPECT_TRUE(cover.Remove());
        ASSERT_TRUE(covering);
        ASSERT_TRUE(laidOut) << "the window was not laid out again under the cover";
    }

    // A window started afresh at the settings as they are now.
    static Seen Fresh()
    {
        auto* fresh = new ZendrikFrame(nullptr, wxID_ANY);
        fresh->Show();
        Seen seen;
        // Painted, so GTK has given it its size: the word's ink, no more.
        EXPECT_TRUE(YieldUntil([&] {
            seen = SeenOf(*fresh);
            return seen.wordHeight > 0 && seen.wordHeight < seen.panel.height / 4;
        })) << "the fresh window's panel was never painted";
        EXPECT_TRUE(testsupport::DestroyAndWait(fresh));
        return seen;
    }

    std::unique_ptr<testsupport::TestCatalogue> catalogue;
    std::unique_ptr<SettingsDaemon> daemon;
    std::unique_ptr<InterfaceSettings> interface;
};

TEST_P(TextSizeSequenceTest, EndsAsAFreshStartWithTheSameSettings)
{
    const Seen atFirst = SeenOf(*frame);
    for (const Settings& step : GetParam().steps)
    {
        if (GetParam().covered)
        {
            ASSERT_NO_FATAL_FAILURE(ApplyUnderCover(step));
        }
        else
        {
            ASSERT_NO_FATAL_FAILURE(Apply(step));
        }
        const Seen fresh = Fresh();
        Seen live;
        EXPECT_TRUE(YieldUntil([&] {
            live = SeenOf(*frame);
            return live == fresh;
        })) << "at "
            << step.dpi << " DPI, " << step.font
            << ":\n  followed: " << testing::PrintToString(live)
            << "\n  fresh:    " << testing::PrintToString(fresh);
        std::cout << step.dpi << " DPI, " << step.font << ": " << testing::PrintToString(live)
                  << (live == fresh ? ", as a fresh start\n" : "\n");
    }
    // Back at the first settings, as it was.
    ASSERT_NO_FATAL_FAILURE(Apply({96, standardFont}));
    Seen back;
    EXPECT_TRUE(YieldUntil([&] {
        back = SeenOf(*frame);
        return back == atFirst;
    })) << "back at the first settings:\n  now:    "
        << testing::PrintToString(back) << "\n  before: " << testing::PrintToString(atFirst);
    std::cout << "back: " << testing::PrintToString(back)
              << (back == atFirst ? ", as at first\n" : "\n");
}

INSTANTIATE_TEST_SUITE_P(
    Changes, TextSizeSequenceTest,
    testing::Values(ChangeCase{"DpiAlone", {{192, standardFont}}},
                    ChangeCase{"FontAlone", {{96, "Sans 20"}}},
                    ChangeCase{"BothInOneUpdate", {{144, "Sans 15"}}},
                    ChangeCase{"OneThenTheOther", {{144, standardFont}, {144, "Sans 15"}}},
                    ChangeCase{"LargerThenSmaller", {{192, "Sans 12"}, {120, standardFont}}},
                    ChangeCase{"LongLabel", {{144, "Sans 12"}}, true},
                    ChangeCase{"Covered", {{192, standardFont}}, false, true}),
    [](const testing::TestParamInfo<ChangeCase>& info) { return std::string(info.param.name); });

} // namespace
