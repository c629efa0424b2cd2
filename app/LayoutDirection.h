#pragma once

#include <wx/intl.h>
#include <wx/string.h>

// The window's direction follows the language it speaks: mirrored, as the
// platform mirrors its own programs, for a language written right to left
// (Arabic, Hebrew), and left to right for every other one and for the text
// as written. Decided once, from the language whose catalogue was loaded,
// before the window is built; the user's formats (numbers, dates) play no
// part in it.

// Whether a language, named as its catalogue is ("he", "pt_BR"), is written
// right to left, as the toolkit's table of languages has it. A name the
// table does not know counts as left to right.
bool IsWrittenRightToLeft(const wxString& language);

// The direction of a window in the language shown (a catalogue's, or "en"
// for the text as written): never the toolkit's "default".
wxLayoutDirection LayoutDirectionFor(const wxString& shownLanguage);

// Makes every window built from here on, the platform's own parts of it and
// its message boxes included, take this direction
// (app/gtk/LayoutDirection.cpp, app/msw/LayoutDirection.cpp).
void UseLayoutDirection(wxLayoutDirection direction);
