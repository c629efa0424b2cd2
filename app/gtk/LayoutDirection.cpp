#include "app/LayoutDirection.h"

#include <gtk/gtk.h>

// GTK picks its default direction when it starts, from its own catalogue's
// word for the user's first language, which need not be the language this
// program shows (one without a catalogue of ours, or a broken catalogue,
// leaves the text as written): every widget made afterwards, the menu bar,
// the status bar and the message boxes among them, takes this one instead.
void UseLayoutDirection(wxLayoutDirection direction)
{
    gtk_widget_set_default_direction(direction == wxLayout_RightToLeft ? GTK_TEXT_DIR_RTL
                                                                       : GTK_TEXT_DIR_LTR);
}
