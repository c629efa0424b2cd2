#pragma once

#include <wx/arrstr.h>
#include <wx/string.h>

#include <functional>
#include <string>

// The program's message catalogues: one per language, named after the
// program (LL/LC_MESSAGES/zendrik.mo), in folders found relative to the
// executable, loaded before the main window is built. Every caption then
// comes from the catalogue of the user's language, and the text as written
// (English) wherever there is none.

// The languages the user asked for, most wanted first, as gettext and so
// every GTK program reads them from the environment: the colon-separated
// LANGUAGE list, unless the locale (LC_ALL, else LC_MESSAGES, else LANG) is
// C or POSIX, in which case the text as written is wanted; then the locale's
// own language. Codeset and modifier are left off ("de_DE.UTF-8" gives
// "de_DE"). `variable` returns an unset variable as empty.
wxArrayString LanguagesFromEnvironment(const std::function<wxString(const char* name)>& variable);

// The catalogues worth looking for, in the order they are wanted: each
// wanted language, then its base language ("pt" for "pt_BR"), each once, up
// to the texts' own (English, "en"), which needs none: for "en_GB, de" only
// "en_GB", and for "en" first nothing at all.
wxArrayString CataloguesToLookFor(const wxArrayString& wanted);

// The catalogue language to use: the first of those for which
// `hasCatalogue` finds a catalogue, asked in that order and no further.
// English (the text as written) where it comes first or where none has a
// catalogue: "en".
wxString ChooseLanguage(const wxArrayString& wanted,
                        const std::function<bool(const wxString& language)>& hasCatalogue);

// Whether these bytes are a message catalogue that the toolkit's parser
// reads without harm: every table and string inside the file, each string
// with its NUL, and a Plural-Forms header as the toolkit reads it, nested no
// deeper than real languages need. Only such a catalogue is handed to it.
bool IsWholeCatalogue(const std::string& bytes);

// What loading found.
struct LoadedTranslations
{
    // The language now shown: a catalogue's, or "en" for the text as written.
    wxString language;
    // Empty, or one line saying why a catalogue that exists was not used.
    wxString problem;
};

// Installs the toolkit's translations for the first wanted language that has
// a catalogue of the program's in one of the folders, with that catalogue
// first in the lookup and the toolkit's own one (where the system has it)
// behind it. A catalogue that cannot be read or is not a valid one leaves
// the text as written everywhere and says so in `problem`; nothing is logged
// and no box is shown.
LoadedTranslations LoadTranslations(const wxArrayString& wanted, const wxArrayString& folders);

// The folders that may hold the program's catalogues, for the executable at
// this path: "locale" beside it (the build tree, and a Windows install, which
// keeps everything beside the .exe), then "../share/locale" (an install
// under a prefix, and the unpacked Debian package).
wxArrayString CatalogueFolders(const wxString& executable);

// The user's languages, most wanted first, as the platform gives them
// (app/gtk/UserLanguages.cpp, app/msw/UserLanguages.cpp).
wxArrayString UserLanguages();

// The gettext name of a BCP 47 language tag made of a language and a
// region alone ("de-DE" gives "de_DE", "fil-PH" "fil_PH"), as the toolkit's
// table of languages names it, without building that table: empty for any
// other tag ("zh-Hans-CN", "es-419", "de"), which only the table can name.
wxString GettextNameOfTag(const wxString& tag);

// Where, besides the program's own folders, the toolkit's own catalogues
// (wxstd) are taken from: the system's folders for them, wherever the
// platform has some (app/gtk/UserLanguages.cpp, app/msw/UserLanguages.cpp).
// Each found there is checked as the program's are.
wxArrayString ToolkitCatalogueFolders();

// The start-up step: the user's languages, the folders beside the running
// executable, and a problem, if any, as one line on stderr. Returns the
// language now shown, as LoadTranslations does.
wxString UseUserLanguage();
