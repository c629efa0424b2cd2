#include "app/gtk/WaylandConnectionLoss.h"

#include <gdk/gdk.h>
#ifdef GDK_WINDOWING_WAYLAND
#include <gdk/gdkwayland.h>
#include <wayland-client.h>

#include <poll.h>
#include <unistd.h>

#include <cstring>
#endif

// A GTK built without its Wayland backend has no compositor to lose.
#ifdef GDK_WINDOWING_WAYLAND
namespace
{

bool HungUp(wl_display* display)
{
    pollfd socket{wl_display_get_fd(display), 0, 0};
    return poll(&socket, 1, 0) == 1 && (socket.revents & (POLLHUP | POLLERR)) != 0;
}

wl_display* connection = nullptr;

// GDK finds the connection dead when it next reads, flushes or dispatches,
// logs a message of its own and ends the process with status 1. Once the
// compositor has hung up, GDK's message is replaced by ours; anything else
// is logged as before. As with the X server, the toolkit's clean-up at exit
// would only talk to the dead connection again.
GLogWriterOutput LogOrSayCompositorGone(GLogLevelFlags level, const GLogField* fields, gsize count,
                                        gpointer data)
{
    if (connection != nullptr && HungUp(connection))
    {
        const char message[] = "zendrik: lost the connection to the Wayland compositor\n";
        const ssize_t written = write(STDERR_FILENO, message, std::strlen(message));
        static_cast<void>(written);
        _exit(1);
    }
    return g_log_writer_default(level, fields, count, data);
}

} // namespace

void ExitWithMessageOnWaylandConnectionLoss()
{
    GdkDisplay* display = gdk_display_get_default();
    if (display == nullptr || !GDK_IS_WAYLAND_DISPLAY(display))
    {
        return;
    }
    connection = gdk_wayland_display_get_wl_display(display);
    // GDK logs through GLib's structured log, which only a writer sees.
    g_log_set_writer_func(LogOrSayCompositorGone, nullptr, nullptr);
}
#else
void ExitWithMessageOnWaylandConnectionLoss() {}
#endif
