#include "frame/NativeAccessibility.h"

#include <wx/menu.h>
#include <wx/statusbr.h>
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

namespace
{

// ATK derives an object's states in its class; none of GTK's knows the
// animated state. The class of the window's accessible object answers
// through this wrapper, which adds the state to what the class itself
// answers for the one object marked as running, and to nothing else.
GQuark RunningQuark()
{
    return g_quark_from_static_string("zendrik-animation-running");
}

AtkStateSet* (*classRefStateSet)(AtkObject*) = nullptr;

AtkStateSet* RefStateSetWithAnimated(AtkObject* accessible)
{
    AtkStateSet* states = classRefStateSet(accessible);
    if (g_object_get_qdata(G_OBJECT(accessible), RunningQuark()) != nullptr)
    {
        atk_state_set_add_state(states, ATK_STATE_ANIMATED);
    }
    return states;
}

} // namespace

void TellScreenReadersAnimationRuns(wxWindow& window, bool running)
{
    AtkObject* accessible = gtk_widget_get_accessible(window.GetHandle());
    auto* objectClass = ATK_OBJECT_GET_CLASS(accessible);
    if (objectClass->ref_state_set != RefStateSetWithAnimated)
    {
        classRefStateSet = objectClass->ref_state_set;
        objectClass->ref_state_set = RefStateSetWithAnimated;
    }
    const bool wasRunning = g_object_get_qdata(G_OBJECT(accessible), RunningQuark()) != nullptr;
    if (running == wasRunning)
    {
        return; // a restarted timer changes nothing a reader hears
    }
    g_object_set_qdata(G_OBJECT(accessible), RunningQuark(),
                       running ? GINT_TO_POINTER(1) : nullptr);
    atk_object_notify_state_change(accessible, ATK_STATE_ANIMATED, running);
}

void NameWindowForScreenReaders(wxWindow& window, const wxString& name)
{
    // GTK's window object gives the title only when no name is set.
    atk_object_set_name(gtk_widget_get_accessible(window.GetHandle()), name.utf8_str());
}

void ShowStatusTextToScreenReaders(wxStatusBar& statusBar, const wxString& text)
{
    AtkObject* accessible = gtk_widget_get_accessible(statusBar.GetHandle());
    atk_object_set_role(accessible, ATK_ROLE_STATUSBAR);
    // Setting the name announces the change to readers that listen for it.
    atk_object_set_name(accessible, text.utf8_str());
}

void DescribeMenuItemsToScreenReaders(wxMenuBar& menuBar)
{
    for (size_t menu = 0; menu < menuBar.GetMenuCount(); ++menu)
    {
        for (const wxMenuItem* item : menuBar.GetMenu(menu)->GetMenuItems())
        {
            if (item->GetMenuItem() != nullptr && !item->GetHelp().empty())
            {
                atk_object_set_description(gtk_widget_get_accessible(item->GetMenuItem()),
                                           item->GetHelp().utf8_str());
            }
        }
    }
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
