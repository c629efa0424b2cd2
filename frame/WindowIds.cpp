#include "frame/WindowIds.h"

#include <wx/utils.h>

// Defined in one translation unit, so the allocation order is the order of
// these lines.
const wxWindowID ID_BUTTON1 = wxNewId();
const wxWindowID ID_PANEL1 = wxNewId();
const wxWindowID ID_QUIT = wxNewId();
const wxWindowID ID_ABOUT = wxNewId();
const wxWindowID ID_STATUSBAR1 = wxNewId();
const wxWindowID ID_TIMER1 = wxNewId();
