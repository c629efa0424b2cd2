#include "frame/NativeAccessibility.h"

#include <wx/window.h>

#ifdef __WXGTK__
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

#else

void DescribeAnimationToScreenReaders(wxWindow&, const wxString&, const wxString&) {}

bool InsideAssistiveToolAction()
{
    return false;
}

#endif
