#include "animation/Sight.h"

#include <wx/frame.h>

#include <gtk/gtk.h>

#include <memory>

namespace
{

using ShownCallback = std::function<void(bool)>;

// The toolkit turns only GDK's iconified state into iconize events. A window
// manager that hides the windows of another workspace unmaps them without
// it (openbox, which says _NET_WM_STATE_HIDDEN only for minimised ones).
gboolean OnMapChange(GtkWidget*, GdkEvent* event, gpointer data)
{
    (*static_cast<ShownCallback*>(data))(event->type == GDK_MAP);
    return FALSE;
}

void DeleteCallback(gpointer data, GClosure*)
{
    delete static_cast<ShownCallback*>(data);
}

} // namespace

void FollowSight(wxFrame& frame, std::function<void(bool shown)> onShown)
{
    auto* widget = static_cast<GtkWidget*>(frame.GetHandle());
    auto* callback = new ShownCallback(std::move(onShown));
    g_signal_connect_data(widget, "map-event", G_CALLBACK(OnMapChange), callback, nullptr,
                          G_CONNECT_AFTER);
    // The callback's one copy is freed with the second handler.
    g_signal_connect_data(widget, "unmap-event", G_CALLBACK(OnMapChange), callback, DeleteCallback,
                          G_CONNECT_AFTER);
}

void HoldFineSystemTimer([[maybe_unused]] bool hold) {}
