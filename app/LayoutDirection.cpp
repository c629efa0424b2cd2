#include "app/LayoutDirection.h"

bool IsWrittenRightToLeft(const wxString& language)
{
    if (language.empty())
    {
        return false;
    }
    const wxLanguageInfo* info = wxLocale::FindLanguageInfo(language);
    // A name without an underscore comes back whole from BeforeFirst, so the second lookup just
    // fails again.
    if (info == nullptr)
    {
        // "ar_XX": the base language's direction.
        info = wxLocale::FindLanguageInfo(language.BeforeFirst('_'));
    }
    return info != nullptr && info->LayoutDirection == wxLayout_RightToLeft;
}

wxLayoutDirection LayoutDirectionFor(const wxString& shownLanguage)
{
    // The text as written, English, without the toolkit's table of
    // languages, which takes milliseconds to build.
    if (shownLanguage == "en")
    {
        return wxLayout_LeftToRight;
    }
    return IsWrittenRightToLeft(shownLanguage) ? wxLayout_RightToLeft : wxLayout_LeftToRight;
}
