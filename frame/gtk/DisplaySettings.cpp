#include "frame/DisplaySettings.h"

#include <wx/font.h>
#include <wx/frame.h>
#include <wx/menu.h>
#include <wx/settings.h>
#include <wx/statusbr.h>

#include <utility>

#include <gdk/gdk.h>
#ifdef GDK_WINDOWING_WAYLAND
#include <gdk/gdkwayland.h>
#endif
#include <gtk/gtk.h>

namespace
{

// GTK's own pixels are device-independent: GDK_SCALE and a Wayland output's
// scale enlarge the whole window, text and layout together, beneath the
// toolkit. What is left for the layout is the text's size alone.
constexpr double logicalPixelsPerInch = 96;

// What GTK reports for its default GUI font at default settings: "Sans 10"
// on X, its own default when no desktop sets one; "Cantarell 11" on
// Wayland, where it reads GNOME's settings schema.
double StandardPoints()
{
#ifdef GDK_WINDOWING_WAYLAND
    if (GDK_IS_WAYLAND_DISPLAY(gdk_display_get_default()))
    {
        return 11;
    }
#endif
    return 10;
}

} // namespace

layout::TextAndDisplay TextAndDisplayOf([[maybe_unused]] const wxWindow& window)
{
    // The resolution GTK draws text at: the desktop's font DPI (Xft.dpi,
    // GNOME's and KDE's text scaling) times GDK_DPI_SCALE.
    double dpi = gdk_screen_get_resolution(gdk_screen_get_default());
    if (dpi <= 0)
    {
        dpi = logicalPixelsPerInch;
    }
    GValue fontName = G_VALUE_INIT;
    g_value_init(&fontName, G_TYPE_STRING);
    g_object_get_property(G_OBJECT(gtk_settings_get_default()), "gtk-font-name", &fontName);
    const gchar* name = g_value_get_string(&fontName);
    PangoFontDescription* font = pango_font_description_from_string(name ? name : "");
    g_value_unset(&fontName);
    double points = static_cast<double>(pango_font_description_get_size(font)) / PANGO_SCALE;
    if (pango_font_description_get_size_is_absolute(font))
    {
        points = points * 72 / dpi;
    }
    pango_font_description_free(font);
    const double standard = StandardPoints();
    if (points <= 0)
    {
        points = standard;
    }
    return {points, dpi, standard, logicalPixelsPerInch};
}

wxFont GuiFontFor([[maybe_unused]] const wxWindow& window)
{
    // The toolkit forgets the font it had when the desktop's font changes,
    // and reads it again from GTK here. Pango draws its points at the text's
    // resolution, so the DPI needs nothing more.
    return wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT);
}

void FitBarsToText(wxFrame& frame)
{
    // The toolkit asks GTK for the status bar's height once, when the bar
    // goes into the frame, from the text size of that moment.
    wxStatusBar* bar = frame.GetStatusBar();
    if (!bar)
    {
        return;
    }
    bar->InvalidateBestSize();
    const int height = bar->GetBestSize().y;
    if (height != bar->GetSize().y)
    {
        bar->SetSize(wxDefaultCoord, wxDefaultCoord, wxDefaultCoord, height);
        gtk_widget_set_size_request(bar->GetHandle(), -1, height);
    }
}

namespace
{

// The window manager's decorations, as the toolkit has learned them from
// it; it keeps them to itself.
struct DecorationsOf : wxFrame
{
    static wxSize Of(const wxFrame& frame)
    {
        const auto& decorations = frame.*(&DecorationsOf::m_decorSize);
        return {decorations.left + decorations.right, decorations.top + decorations.bottom};
    }
};

int BarsHeight(const wxFrame& frame)
{
    // As the toolkit takes them off the GTK window's height for the client
    // area: the menu bar's natural height, the status bar's own.
    int height = 0;
    if (const wxMenuBar* menuBar = frame.GetMenuBar(); menuBar && menuBar->IsShown())
    {
        int natural = 0;
        gtk_widget_get_preferred_height(menuBar->GetHandle(), nullptr, &natural);
        height += natural;
    }
    if (const wxStatusBar* bar = frame.GetStatusBar(); bar && bar->IsShown())
    {
        height += bar->GetSize().y;
    }
    return height;
}

} // namespace

layout::Chrome ChromeOf(const wxFrame& frame)
{
    const int bars = BarsHeight(frame);
    const wxSize decorations = DecorationsOf::Of(frame);
    return {bars, {decorations.x, decorations.y + bars}};
}

namespace
{

// GTK takes a change of the font or of the text's resolution in over the
// next few frames of its windows, a label's size in steps: until the last
// one it still measures at another size. Every notification of one change
// (an XSETTINGS update brings the DPI and the font together) comes before
// the first. The window is laid out again after each restyle of the
// control that shows the text while a change is being taken in, once for
// all that arrive together, and once more when GTK has been quiet for a
// while, which also covers a window GTK does not restyle (not shown).
// A window GTK draws no frame for takes the change in only when it draws
// again, however late: on Wayland one that another window covers, as the
// compositor then sends it no frame callback (the settings dialog over the
// program, say). So after that, too, a restyle that leaves the control's
// text another size than the last layout measured lays the window out.
struct TextSizeWatch
{
    wxFrame* frame = nullptr;
    std::function<void(const layout::TextAndDisplay&)> relayOut;
    gulong resolutionHandler = 0;
    gulong fontHandler = 0;
    GtkWidget* text = nullptr;
    gulong styleHandler = 0;
    guint settle = 0;
    bool queued = false;
    GtkRequisition laidOut{};
};

GtkRequisition NaturalSize(GtkWidget* widget)
{
    GtkRequisition natural{};
    gtk_widget_get_preferred_size(widget, nullptr, &natural);
    return natural;
}

constexpr guint settleMilliseconds = 1000;

void QueueRelayOut(TextSizeWatch* watch)
{
    if (watch->queued)
    {
        return;
    }
    watch->queued = true;
    // From the toolkit's own loop, once GTK's restyling is over.
    watch->frame->CallAfter([watch] {
        watch->queued = false;
        watch->relayOut(TextAndDisplayOf(*watch->frame));
        watch->laidOut = NaturalSize(watch->text);
    });
}

void StopSettling(TextSizeWatch* watch)
{
    if (watch->settle)
    {
        g_source_remove(watch->settle);
        watch->settle = 0;
    }
}

gboolean OnSettled(gpointer data)
{
    auto* watch = static_cast<TextSizeWatch*>(data);
    watch->settle = 0;
    QueueRelayOut(watch);
    return G_SOURCE_REMOVE;
}

void OnTextSizeChanged(GObject*, GParamSpec*, gpointer data)
{
    auto* watch = static_cast<TextSizeWatch*>(data);
    StopSettling(watch);
    watch->settle = g_timeout_add(settleMilliseconds, OnSettled, watch);
}

void OnRestyled(GtkWidget*, gpointer data)
{
    auto* watch = static_cast<TextSizeWatch*>(data);
    // Outside a change the restyles are the control's states (hovered,
    // pressed, focused), which leave its text as it is.
    const GtkRequisition natural = NaturalSize(watch->text);
    if (watch->settle || natural.width != watch->laidOut.width
        || natural.height != watch->laidOut.height)
    {
        QueueRelayOut(watch);
    }
}

} // namespace

void FollowDisplaySettings(wxFrame& frame, wxWindow& text,
                           std::function<void(const layout::TextAndDisplay&)> relayOut)
{
    // The resolution follows the desktop's text scaling; the font its font.
    auto* watch = new TextSizeWatch{&frame, std::move(relayOut)};
    watch->resolutionHandler = g_signal_connect(gdk_screen_get_default(), "notify::resolution",
                                                G_CALLBACK(OnTextSizeChanged), watch);
    watch->fontHandler = g_signal_connect(gtk_settings_get_default(), "notify::gtk-font-name",
                                          G_CALLBACK(OnTextSizeChanged), watch);
    // A button's label is the widget that measures the text.
    watch->text = text.GetHandle();
    if (GTK_IS_BIN(watch->text) && gtk_bin_get_child(GTK_BIN(watch->text)))
    {
        watch->text = gtk_bin_get_child(GTK_BIN(watch->text));
    }
    // As the layout that has just run measured it.
    watch->laidOut = NaturalSize(watch->text);
    watch->styleHandler = g_signal_connect(watch->text, "style-updated", G_CALLBACK(OnRestyled),
                                           watch);
    frame.Bind(wxEVT_DESTROY, [watch, &frame](wxWindowDestroyEvent& event) {
        if (event.GetEventObject() == &frame)
        {
            g_signal_handler_disconnect(gdk_screen_get_default(), watch->resolutionHandler);
            g_signal_handler_disconnect(gtk_settings_get_default(), watch->fontHandler);
            g_signal_handler_disconnect(watch->text, watch->styleHandler);
            StopSettling(watch);
            delete watch;
        }
        event.Skip();
    });
}
