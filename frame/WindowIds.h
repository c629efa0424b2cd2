#pragma once

#include <wx/defs.h>

// Window identifiers of the main window, allocated once at static
// initialisation in the order declared here.
extern const wxWindowID ID_BUTTON1;
extern const wxWindowID ID_PANEL1;
extern const wxWindowID ID_QUIT;
extern const wxWindowID ID_ABOUT;
extern const wxWindowID ID_STATUSBAR1;
extern const wxWindowID ID_TIMER1;
