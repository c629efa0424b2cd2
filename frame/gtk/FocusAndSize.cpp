#include "frame/FocusAndSize.h"

#include <wx/frame.h>

#include <gdk/gdk.h>
#ifdef GDK_WINDOWING_WAYLAND
#include <gdk/gdkwayland.h>
#endif
#include <gtk/gtk.h>

namespace
{

// The window as the last configure that was taken left it, and the size
// the compositor restated last, while it may restate it again.
struct KeptSize
{
    bool known = false;
    GdkWindowState state{};
    int width = 0;
    int height = 0;
    bool restating = false;
    int restatedWidth = 0;
    int restatedHeight = 0;
};

constexpr auto fixedSizeStates = static_cast<GdkWindowState>(
    GDK_WINDOW_STATE_MAXIMIZED | GDK_WINDOW_STATE_FULLSCREEN | GDK_WINDOW_STATE_TILED);

// Under Wayland a configure brings the state and the size together, and GDK
// has applied both to the window before the event is handed out. A size
// that comes with a change of the focus alone is not taken, nor the same
// size again while nothing else changes (sway can send it twice when it has
// not seen the window at its new size yet, as when it was covered): GTK
// would fit it to the minimum and keep it, since its own request has not
// changed. The window is put back at its size at once, before anything is
// drawn.
gboolean OnConfigure(GtkWidget*, GdkEventConfigure* event, gpointer data)
{
    auto* kept = static_cast<KeptSize*>(data);
    const GdkWindowState state = gdk_window_get_state(event->window);
    const auto changed = static_cast<GdkWindowState>(state ^ kept->state);
    const bool ownSize = event->width == kept->width && event->height == kept->height;
    const bool restatedAgain = kept->restating && changed == 0
                               && event->width == kept->restatedWidth
                               && event->height == kept->restatedHeight;
    if (kept->known && !ownSize && !(state & fixedSizeStates)
        && (changed == GDK_WINDOW_STATE_FOCUSED || restatedAgain))
    {
        kept->state = state;
        kept->restating = true;
        kept->restatedWidth = event->width;
        kept->restatedHeight = event->height;
        gdk_window_resize(event->window, kept->width, kept->height);
        return TRUE;
    }
    if (!ownSize)
    {
        kept->restating = false;
    }
    kept->known = true;
    kept->state = state;
    kept->width = event->width;
    kept->height = event->height;
    return FALSE;
}

} // namespace

void KeepSizeThroughChangesOfFocus([[maybe_unused]] wxFrame& frame)
{
#ifdef GDK_WINDOWING_WAYLAND
    if (!GDK_IS_WAYLAND_DISPLAY(gdk_display_get_default()))
    {
        return;
    }
    g_signal_connect_data(
        frame.GetHandle(), "configure-event", G_CALLBACK(OnConfigure), new KeptSize,
        [](gpointer data, GClosure*) { delete static_cast<KeptSize*>(data); }, GConnectFlags(0));
#endif
}
