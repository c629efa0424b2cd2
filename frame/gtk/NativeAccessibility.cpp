#include "frame/NativeAccessibility.h"

#include <wx/window.h>

#include <atk/atk.h>
#include <gtk/gtk.h>

void DescribeAnimationToScreenReaders(wxWindow& window, const wxString& name,
                                      const wxString& description)
{
    AtkObject* accessible = gtk_widget_get_accessible(window.GetHandle());
    atk_object_set_name(accessible, name.utf8_str());
    atk_object_set_description(accessible, description.utf8_str());
    atk_object_set_role(accessible, ATK_ROLE_ANIMATION);
}

bool InsideAssistiveToolAction()
{
    // A click, a key or an accelerator is handled with its input event as
    // GTK's current event; an action call has none, yet runs from a
    // main-loop source, which a command sent straight from code does not.
    GdkEvent* event = gtk_get_current_event();
    if (event != nullptr)
    {
        gdk_event_free(event);
        return false;
    }
    return g_main_current_source() != nullptr;
}

namespace
{

guint ShowSignal()
{
    return g_signal_lookup("show", GTK_TYPE_WIDGET);
}

gboolean NameByCaption(GSignalInvocationHint*, guint, const GValue* params, gpointer)
{
    // The first parameter is the widget being shown.
    auto* widget = static_cast<GtkWidget*>(g_value_get_object(params));
    if (GTK_IS_MESSAGE_DIALOG(widget))
    {
        const gchar* title = gtk_window_get_title(GTK_WINDOW(widget));
        if (title != nullptr && *title != '\0')
        {
            atk_object_set_name(gtk_widget_get_accessible(widget), title);
        }
    }
    return TRUE; // stays installed for the next box
}

} // namespace

MessageBoxesNamedByCaption::MessageBoxesNamedByCaption()
    : hook(g_signal_add_emission_hook(ShowSignal(), 0, NameByCaption, nullptr, nullptr))
{
}

MessageBoxesNamedByCaption::~MessageBoxesNamedByCaption()
{
    g_signal_remove_emission_hook(ShowSignal(), hook);
}
