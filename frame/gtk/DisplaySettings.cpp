#include "frame/DisplaySettings.h"

#include <wx/frame.h>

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

wxSize FrameSizeForClientArea(const wxFrame& frame, const wxSize& client)
{
    // The toolkit counts a window manager's decorations into the frame's
    // size; the GTK window itself holds the bars and the client area.
    GtkWidget* window = frame.GetHandle();
    const wxSize decorations = frame.GetSize()
                               - wxSize(gtk_widget_get_allocated_width(window),
                                        gtk_widget_get_allocated_height(window));
    return client + decorations;
}

namespace
{

// GTK draws its widgets' text at the new size at once; the layout follows,
// once the toolkit has seen the change.
struct TextSizeWatch
{
    wxFrame* frame = nullptr;
    std::function<void(const layout::TextAndDisplay&)> relayOut;
    gulong resolutionHandler = 0;
    gulong fontHandler = 0;
};

void OnTextSizeChanged(GObject*, GParamSpec*, gpointer data)
{
    auto* watch = static_cast<TextSizeWatch*>(data);
    wxFrame* frame = watch->frame;
    auto relayOut = watch->relayOut;
    frame->CallAfter([frame, relayOut] { relayOut(TextAndDisplayOf(*frame)); });
}

} // namespace

void FollowDisplaySettings(wxFrame& frame,
                           std::function<void(const layout::TextAndDisplay&)> relayOut)
{
    // The resolution follows the desktop's text scaling; the font its font.
    auto* watch = new TextSizeWatch{&frame, std::move(relayOut)};
    watch->resolutionHandler = g_signal_connect(gdk_screen_get_default(), "notify::resolution",
                                                G_CALLBACK(OnTextSizeChanged), watch);
    watch->fontHandler = g_signal_connect(gtk_settings_get_default(), "notify::gtk-font-name",
                                          G_CALLBACK(OnTextSizeChanged), watch);
    frame.Bind(wxEVT_DESTROY, [watch, &frame](wxWindowDestroyEvent& event) {
        if (event.GetEventObject() == &frame)
        {
            g_signal_handler_disconnect(gdk_screen_get_default(), watch->resolutionHandler);
            g_signal_handler_disconnect(gtk_settings_get_default(), watch->fontHandler);
            delete watch;
        }
        event.Skip();
    });
}
