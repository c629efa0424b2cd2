#include "app/Translations.h"

#include <wx/intl.h>
#include <wx/uilocale.h>

// Windows keeps the user's display languages in a list of its own, apart
// from the formats' locale, and names them as BCP 47 tags ("de-DE",
// "zh-Hans-CN"); catalogues are named the gettext way ("de", "zh_CN").
wxArrayString UserLanguages()
{
    wxArrayString languages;
    for (const wxString& tag : wxUILocale::GetPreferredUILanguages())
    {
        const wxLanguageInfo* info = wxUILocale::FindLanguageInfo(tag);
        if (info != nullptr)
        {
            languages.Add(info->CanonicalName);
        }
        else
        {
            wxString name(tag);
            name.Replace("-", "_");
            languages.Add(name);
        }
    }
    return languages;
}
