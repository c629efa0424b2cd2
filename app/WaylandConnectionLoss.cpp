#include "app/WaylandConnectionLoss.h"

#include <wx/defs.h>

#ifdef __WXGTK__
#include <gdk/gdk.h>
#ifdef GDK_WINDOWING_WAYLAND
#include <gdk/gdkwayland.h>
#include <glib-unix.h>
#include <wayland-client.h>

#include <unistd.h>

#include <cstring>
#endif
#endif

#if defined(__WXGTK__) && defined(GDK_WINDOWING_WAYLAND)
namespace
{

// The socket hangs up once the compositor is gone. Our watch outranks GDK's
// event source, which would otherwise fail to read from it first and end
// the process with its own message. As with the X server, the toolkit's
// clean-up at exit would only talk to the dead connection again.
gboolean OnCompositorGone(gint, GIOCondition, gpointer)
{
    const char message[] = "zendrik: lost the connection to the Wayland compositor\n";
    const ssize_t written = write(STDERR_FILENO, message, std::strlen(message));
    static_cast<void>(written);
    _exit(1);
}

} // namespace

void ExitWithMessageOnWaylandConnectionLoss()
{
    GdkDisplay* display = gdk_display_get_default();
    if (display == nullptr || !GDK_IS_WAYLAND_DISPLAY(display))
    {
        return;
    }
    const int fd = wl_display_get_fd(gdk_wayland_display_get_wl_display(display));
    g_unix_fd_add_full(G_PRIORITY_HIGH, fd, static_cast<GIOCondition>(G_IO_HUP | G_IO_ERR),
                       OnCompositorGone, nullptr, nullptr);
}
#else
void ExitWithMessageOnWaylandConnectionLoss() {}
#endif
