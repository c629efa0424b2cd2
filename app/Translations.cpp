#include "app/Translations.h"

#include <wx/dir.h>
#include <wx/ffile.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/stdpaths.h>
#include <wx/translation.h>
#include <wx/version.h>
#if wxCHECK_VERSION(3, 1, 6)
#include <wx/uilocale.h>
#endif

#include <array>
#include <clocale>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

namespace
{

const char programDomain[] = "zendrik";
const char asWritten[] = "en";

bool IsCLocale(const wxString& locale)
{
    return locale.empty() || locale == "C" || locale == "POSIX";
}

// "de_DE.UTF-8@euro" -> "de_DE"
wxString LanguageOfLocale(const wxString& locale)
{
    return locale.BeforeFirst('@').BeforeFirst('.');
}

// A message catalogue whose tables and strings all lie inside the file.
// Checked here before the toolkit parses it, since the toolkit's own parser
// does not check every offset: it reads the tables wherever the header puts
// them, before 3.2.11 it added a string's offset and length in 32 bits (a sum
// that wraps passed), and it takes a last string without its NUL. A damaged
// file must never be read past its end.
bool IsWholeCatalogue(const std::string& bytes)
{
    const std::uint64_t size = bytes.size();
    constexpr std::uint32_t magic = 0x950412de;
    constexpr std::uint64_t headerSize = 28;
    if (size < headerSize)
    {
        return false;
    }
    auto word = [&](std::uint64_t at, bool bigEndian) {
        std::uint32_t value = 0;
        for (int i = 0; i < 4; ++i)
        {
            const auto byte = static_cast<unsigned char>(bytes[at + (bigEndian ? i : 3 - i)]);
            value = (value << 8) | byte;
        }
        return value;
    };
    const bool bigEndian = word(0, true) == magic;
    if (!bigEndian && word(0, false) != magic)
    {
        return false;
    }
    const std::uint64_t count = word(8, bigEndian);
    const auto tableInside = [&](std::uint64_t table) {
        if (table + 8 * count > size)
        {
            return false;
        }
        for (std::uint64_t i = 0; i < count; ++i)
        {
            const std::uint64_t length = word(table + 8 * i, bigEndian);
            const std::uint64_t offset = word(table + 8 * i + 4, bigEndian);
            // Each string is followed by its terminating NUL.
            if (offset + length >= size)
            {
                return false;
            }
        }
        return true;
    };
    // The original strings' table, then the translations'.
    return tableInside(word(12, bigEndian)) && tableInside(word(16, bigEndian));
}

// Finds the program's catalogues in the given folders only, checks each
// before the toolkit parses it, and remembers why one was refused. Every
// other catalogue (the toolkit's own) is found the toolkit's usual way.
class CatalogueLoader : public wxTranslationsLoader
{
public:
    explicit CatalogueLoader(const wxArrayString& folders) : folders(folders) {}

    wxMsgCatalog* LoadCatalog(const wxString& domain, const wxString& lang) override
    {
        if (domain != programDomain)
        {
            return system.LoadCatalog(domain, lang);
        }
        const wxString path = CataloguePath(lang);
        if (path.empty())
        {
            return nullptr;
        }
        wxFFile file(path, "rb");
        std::string bytes;
        if (!file.IsOpened() || !ReadAll(file, bytes))
        {
            problem = "cannot read " + path;
            return nullptr;
        }
        wxMsgCatalog* catalogue = nullptr;
        if (IsWholeCatalogue(bytes))
        {
            catalogue = wxMsgCatalog::CreateFromData(
                wxScopedCharBuffer::CreateNonOwned(bytes.data(), bytes.size()), domain);
        }
        if (catalogue == nullptr)
        {
            problem = path + " is not a valid message catalogue";
        }
        return catalogue;
    }

    wxArrayString GetAvailableTranslations(const wxString& domain) const override
    {
        if (domain != programDomain)
        {
            return system.GetAvailableTranslations(domain);
        }
        wxArrayString languages;
        for (const wxString& folder : folders)
        {
            wxDir dir;
            wxString name;
            if (!wxDir::Exists(folder) || !dir.Open(folder))
            {
                continue;
            }
            for (bool more = dir.GetFirst(&name, wxEmptyString, wxDIR_DIRS); more;
                 more = dir.GetNext(&name))
            {
                if (!CataloguePath(name).empty() && languages.Index(name) == wxNOT_FOUND)
                {
                    languages.push_back(name);
                }
            }
        }
        return languages;
    }

    // Why the program's catalogue was refused; empty if it was not.
    const wxString& Problem() const { return problem; }

private:
    wxString CataloguePath(const wxString& lang) const
    {
        for (const wxString& folder : folders)
        {
            const wxFileName path(folder + wxFILE_SEP_PATH + lang + wxFILE_SEP_PATH + "LC_MESSAGES",
                                  programDomain, "mo");
            if (path.FileExists())
            {
                return path.GetFullPath();
            }
        }
        return wxString();
    }

    static bool ReadAll(wxFFile& file, std::string& bytes)
    {
        std::array<char, 4096> chunk{};
        for (;;)
        {
            const size_t read = file.Read(chunk.data(), chunk.size());
            bytes.append(chunk.data(), read);
            if (read < chunk.size())
            {
                return !file.Error();
            }
        }
    }

    wxArrayString folders;
    wxString problem;
    wxFileTranslationsLoader system;
};

} // namespace

wxArrayString LanguagesFromEnvironment(const std::function<wxString(const char* name)>& variable)
{
    wxString locale;
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"})
    {
        locale = variable(name);
        if (!locale.empty())
        {
            break;
        }
    }
    wxArrayString languages;
    if (IsCLocale(locale))
    {
        return languages;
    }
    for (const wxString& entry : wxSplit(variable("LANGUAGE"), ':', '\0'))
    {
        if (!entry.empty())
        {
            languages.push_back(LanguageOfLocale(entry));
        }
    }
    if (languages.empty() && !IsCLocale(LanguageOfLocale(locale)))
    {
        languages.push_back(LanguageOfLocale(locale));
    }
    return languages;
}

wxString ChooseLanguage(const wxArrayString& wanted, const wxArrayString& available)
{
    for (const wxString& language : wanted)
    {
        for (const wxString& candidate : {language, language.BeforeFirst('_')})
        {
            if (candidate == asWritten)
            {
                return asWritten;
            }
            if (available.Index(candidate) != wxNOT_FOUND)
            {
                return candidate;
            }
        }
    }
    return asWritten;
}

LoadedTranslations LoadTranslations(const wxArrayString& wanted, const wxArrayString& folders)
{
    // Whatever goes wrong here is reported once by the caller: the
    // toolkit's own messages would otherwise open a box at start-up.
    const wxLogNull quiet;
    auto translations = std::make_unique<wxTranslations>();
    auto* loader = new CatalogueLoader(folders);
    translations->SetLoader(loader);
    LoadedTranslations loaded{
        ChooseLanguage(wanted, translations->GetAvailableTranslations(programDomain)), {}};
    if (loaded.language == asWritten)
    {
        wxTranslations::Set(nullptr);
        return loaded;
    }
    translations->SetLanguage(loaded.language);
    // A lookup searches the catalogue added last first: the toolkit's own,
    // which holds some of the same texts, goes behind the program's.
    translations->AddStdCatalog();
    // AddCatalog's answer alone does not tell: it is true for a catalogue
    // the loader refused from toolkit 3.2.3 on, and before that wherever the
    // language is the texts' own (en_US). What the loader found decides.
    const bool added = translations->AddCatalog(programDomain, wxLANGUAGE_ENGLISH_US);
    if (!added || !translations->IsLoaded(programDomain) || !loader->Problem().empty())
    {
        loaded = {asWritten, loader->Problem()};
        translations.reset();
    }
    wxTranslations::Set(translations.release());
    return loaded;
}

wxArrayString CatalogueFolders(const wxString& executable)
{
    const wxString beside = wxFileName(executable).GetPath();
    wxFileName inBuildTree = wxFileName::DirName(beside);
    inBuildTree.AppendDir("locale");
    wxFileName underPrefix = wxFileName::DirName(beside);
    underPrefix.RemoveLastDir();
    underPrefix.AppendDir("share");
    underPrefix.AppendDir("locale");
    wxArrayString folders;
    folders.push_back(inBuildTree.GetPath());
    folders.push_back(underPrefix.GetPath());
    return folders;
}

wxString UseUserLanguage()
{
    {
        // A locale that is not installed leaves the C library's as it was,
        // and the text as written is wanted (UserLanguages finds out).
        const wxLogNull quiet;
#if wxCHECK_VERSION(3, 1, 6)
        wxUILocale::UseDefault();
#else
        // Toolkit 3.0 (Debian 11, Ubuntu 22.04) has no wxUILocale: the
        // environment's locale for the C library, as the call above sets it.
        std::setlocale(LC_ALL, "");
#endif
    }
    const LoadedTranslations loaded = LoadTranslations(
        UserLanguages(), CatalogueFolders(wxStandardPaths::Get().GetExecutablePath()));
    if (!loaded.problem.empty())
    {
        wxString line = "zendrik: " + loaded.problem + "; showing the texts as written";
        line.Replace("\n", " ");
        line += "\n";
        std::fputs(line.utf8_str(), stderr);
    }
    return loaded.language;
}
