#include "app/Translations.h"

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
