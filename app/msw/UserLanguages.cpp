#include "app/Translations.h"

#include <wx/intl.h>
#include <wx/uilocale.h>
#include <wx/vector.h>

#include <windows.h>

namespace
{

// The toolkit reads the user's list of display languages only on Windows 10
// and later, and gives none on older systems (or under Wine, which says it
// is Windows 7): there the user has one display language.
wxVector<wxString> DisplayLanguageTags()
{
    wxVector<wxString> tags = wxUILocale::GetPreferredUILanguages();
    if (tags.empty())
    {
        wchar_t name[LOCALE_NAME_MAX_LENGTH];
        if (LCIDToLocaleName(MAKELCID(GetUserDefaultUILanguage(), SORT_DEFAULT), name,
                             LOCALE_NAME_MAX_LENGTH, 0)
            > 0)
        {
            tags.push_back(name);
        }
    }
    return tags;
}

} // namespace

// Windows keeps the user's display languages apart from the formats' locale,
// and names them as BCP 47 tags ("de-DE", "zh-Hans-CN"); catalogues are
// named the gettext way ("de", "zh_CN"). A tag of a language and a region,
// which is what Windows gives, is named without the toolkit's table of
// languages, which takes milliseconds of the start to build.
wxArrayString UserLanguages()
{
    wxArrayString languages;
    for (const wxString& tag : DisplayLanguageTags())
    {
        const wxString plain = GettextNameOfTag(tag);
        if (!plain.empty())
        {
            languages.Add(plain);
            continue;
        }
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

// The toolkit's own loader looks for its catalogues beside the .exe, where
// Windows has no folder of the system's for them: in a folder the program
// was unpacked to, which the user, and whatever the user downloaded, can
// write. Its catalogues are taken from the program's own folders alone.
wxArrayString ToolkitCatalogueFolders()
{
    return {};
}
