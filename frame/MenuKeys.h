#pragma once

#include <wx/string.h>

class wxMenuBar;

// A menu item's label with the keys of its shortcut joined as Windows writes
// them, "Quit\tAlt+F4" for "Quit\tAlt-F4": every joiner after the tab
// becomes a '+', and the words stay as written or translated. A label
// without a tab is returned as it is.
wxString KeysJoinedByPlus(const wxString& label);

// Shows each menu item's shortcut in the platform's own way, leaving the
// item's label and its accelerator as they are. Windows shows the text after
// the tab as the menu holds it, so there the keys are joined by '+'; GTK
// draws the shortcut from the accelerator itself, and this does nothing.
void ShowShortcutsAsPlatformDoes(wxMenuBar& menuBar);
