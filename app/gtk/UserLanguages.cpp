#include "app/Translations.h"

#include <wx/stdpaths.h>
#include <wx/utils.h>

#include <clocale>
#include <cstdlib>
#include <cstring>

// As gettext, and so GTK for its own texts, decides: when the locale the
// environment names is not installed, the C library stays in the C locale
// and every program shows the text as written; otherwise the environment's
// languages.
wxArrayString UserLanguages()
{
    const char* messages = std::setlocale(LC_MESSAGES, nullptr);
    if (messages == nullptr || std::strcmp(messages, "C") == 0
        || std::strcmp(messages, "POSIX") == 0)
    {
        return {};
    }
    return LanguagesFromEnvironment([](const char* name) {
        const char* value = std::getenv(name);
        return value != nullptr ? wxString::FromUTF8(value) : wxString();
    });
}

// The folders the toolkit's own loader would search for its catalogues: the
// program's data folder and both its prefix's and the toolkit's
// share/locale, and LC_PATH where the user set it.
wxArrayString ToolkitCatalogueFolders()
{
    const wxStandardPaths& paths = wxStandardPaths::Get();
    wxArrayString folders;
    folders.push_back(paths.GetResourcesDir());
    folders.push_back(paths.GetInstallPrefix() + "/share/locale");
    const char* lcPath = std::getenv("LC_PATH");
    if (lcPath != nullptr)
    {
        folders.push_back(wxString::FromUTF8(lcPath));
    }
    // A wxChar pointer before 3.1, a wxString since.
    const wxString toolkitPrefix = wxGetInstallPrefix();
    if (!toolkitPrefix.empty())
    {
        folders.push_back(toolkitPrefix + "/share/locale");
    }
    return folders;
}
