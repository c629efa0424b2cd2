#include "frame/FocusAndSize.h"

#include <wx/frame.h>

#include <optional>

#include <gdk/gdk.h>
#ifdef GDK_WINDOWING_WAYLAND
#include <gdk/gdkwayland.h>
#endif
#include <gtk/gtk.h>

namespace
{

// The window as the last configure that was taken left it; the size the
// compositor gave it last, with a change of its state; and the size the
// compositor restated last, while it may restate it again.
struct KeptSize
{
    bool known = false;
    GdkWindowState state{};
    wxSize size;
    wxSize given;
    std::optional<wxSize> restated;
};

constexpr auto fixedSizeStates = static_cast<GdkWindowState>(
    GDK_WINDOW_STATE_MAXIMIZED | GDK_WINDOW_STATE_FULLSCREEN | GDK_WINDOW_STATE_TILED);

// Whether GDK's fit of the given size to a minimum, which it applies to every
// configure, can have made this size: no smaller than what was given, and
// no larger than the window, which holds the minimum.
bool FittedFrom(const wxSize& size, const wxSize& given, const wxSize& window)
{
    return size.x >= given.x && size.y >= given.y && size.x <= window.x && size.y <= window.y;
}

// Under Wayland a configure brings the state and the size together, and GDK
// has applied both to the window before the event is handed out. The size
// the compositor gave last, fitted to the window's minimum, is not taken
// when it comes back with a change of the focus alone, nor again while
// nothing else changes (sway sends it twice when it has not seen the window
// at its new size yet, as when it was covered): GTK would keep it, since its
// own request has not changed. The window is put back at its size at once,
// before anything is drawn. Any other size is the user's or the
// compositor's, a tiling compositor's new tile say, and is taken.
gboolean OnConfigure(GtkWidget*, GdkEventConfigure* event, gpointer data)
{
    auto* kept = static_cast<KeptSize*>(data);
    const GdkWindowState state = gdk_window_get_state(event->window);
    const auto changed = static_cast<GdkWindowState>(state ^ kept->state);
    const wxSize size(event->width, event->height);
    const bool restatedAgain = changed == 0 && kept->restated == size;
    if (kept->known && size != kept->size && FittedFrom(size, kept->given, kept->size)
        && !(state & fixedSizeStates) && (changed == GDK_WINDOW_STATE_FOCUSED || restatedAgain))
    {
        kept->state = state;
        kept->restated = size;
        gdk_window_resize(event->window, kept->size.x, kept->size.y);
        return TRUE;
    }
    if (size != kept->size)
    {
        kept->restated.reset();
    }
    if (!kept->known || changed != 0)
    {
        kept->given = size;
    }
    kept->known = true;
    kept->state = state;
    kept->size = size;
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
