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

#include <algorithm>
#include <array>
#include <cctype>
#include <clocale>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <utility>
#include <vector>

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

// The largest catalogue read. The program's own are a few kB and the
// toolkit's largest about 200 kB; a file 80 times that is no catalogue
// anyone wrote, and reading it whole at every start would cost what a
// hostile file wants it to.
constexpr std::uint64_t largestCatalogue = std::uint64_t{16} << 20;

// How deep a plural expression may nest: parentheses, the arms of ?:, and
// each further operator of a chain (the toolkit's parser recurses for all of
// them). Real languages nest a few levels (Arabic's six forms, five); the
// toolkit's parser overflows the stack somewhere past 10,000.
constexpr int deepestPlural = 100;

// Reads a Plural-Forms value as the toolkit's parser does, refusing what it
// would not read whole.
class PluralFormsReader
{
public:
    explicit PluralFormsReader(std::string text) : text(std::move(text)) {}

    // "nplurals=N; plural=EXPRESSION;", the last ';' optional as gettext
    // allows (Debian's Finnish catalogue of the toolkit has none).
    bool Read()
    {
        if (!Word("nplurals") || !Symbol("=") || !Number() || !Symbol(";") || !Word("plural")
            || !Symbol("=") || !Expression(0))
        {
            return false;
        }
        Symbol(";");
        SkipSpace();
        return at == text.size();
    }

private:
    void SkipSpace()
    {
        while (at < text.size() && std::isspace(static_cast<unsigned char>(text[at])) != 0)
        {
            ++at;
        }
    }

    bool Symbol(const char* symbol)
    {
        SkipSpace();
        const std::string wanted(symbol);
        if (text.compare(at, wanted.size(), wanted) != 0)
        {
            return false;
        }
        // "=" is not the start of "==", nor "<" of "<=".
        const std::size_t after = at + wanted.size();
        if (wanted.size() == 1 && after < text.size() && text[after] == '='
            && std::string("=<>!").find(wanted[0]) != std::string::npos)
        {
            return false;
        }
        at = after;
        return true;
    }

    bool Word(const char* word)
    {
        SkipSpace();
        std::size_t end = at;
        while (end < text.size() && std::isalpha(static_cast<unsigned char>(text[end])) != 0)
        {
            ++end;
        }
        if (text.compare(at, end - at, word) != 0)
        {
            return false;
        }
        at = end;
        return true;
    }

    // At most 9 digits: the toolkit adds them up in a long without checking.
    bool Number()
    {
        SkipSpace();
        std::size_t end = at;
        while (end < text.size() && std::isdigit(static_cast<unsigned char>(text[end])) != 0)
        {
            ++end;
        }
        if (end == at || end - at > 9)
        {
            return false;
        }
        at = end;
        return true;
    }

    bool Primary(int depth)
    {
        if (Symbol("("))
        {
            return Expression(depth + 1) && Symbol(")");
        }
        return Word("n") || Number();
    }

    // The operators from the loosest binding to the tightest; each level
    // chains the next.
    bool Operation(int level, int depth)
    {
        static const std::array<std::vector<const char*>, 5> levels = {
            {{"||"}, {"&&"}, {"==", "!="}, {">=", "<=", ">", "<"}, {"%"}}};
        if (depth > deepestPlural)
        {
            return false;
        }
        const auto next = [&](int d) {
            return level + 1 < static_cast<int>(levels.size()) ? Operation(level + 1, d)
                                                               : Primary(d);
        };
        if (!next(depth))
        {
            return false;
        }
        for (int chained = depth + 1;; ++chained)
        {
            bool found = false;
            for (const char* op : levels.at(static_cast<std::size_t>(level)))
            {
                found = found || Symbol(op);
            }
            if (!found)
            {
                return true;
            }
            if (chained > deepestPlural || !next(chained))
            {
                return false;
            }
        }
    }

    bool Expression(int depth)
    {
        if (depth > deepestPlural || !Operation(0, depth))
        {
            return false;
        }
        if (!Symbol("?"))
        {
            return true;
        }
        return Expression(depth + 1) && Symbol(":") && Expression(depth + 1);
    }

    std::string text;
    std::size_t at = 0;
};

bool IsSanePluralForms(const std::string& value)
{
    return PluralFormsReader(value).Read();
}

} // namespace

// A message catalogue the toolkit's parser can read without harm, checked
// here before it parses it: the parser does not check every offset. It reads
// the tables wherever the header puts them, and entry 0 of both even when
// there are no strings; it sets up plural forms from a header entry alone;
// before 3.2.11 it added a string's offset and length in 32 bits (a sum that
// wraps passed); it takes a string without its NUL; and it parses the
// header's Plural-Forms recursively, keeping what it parsed when something
// follows the last ';'. A damaged file must never be read past its end.
bool IsWholeCatalogue(const std::string& bytes)
{
    const std::uint64_t size = bytes.size();
    constexpr std::uint32_t magic = 0x950412de;
    constexpr std::uint64_t headerSize = 28;
    if (size < headerSize || size > largestCatalogue)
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
    if (count == 0)
    {
        return false;
    }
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
            if (offset + length >= size || bytes[offset + length] != '\0')
            {
                return false;
            }
        }
        return true;
    };
    // The original strings' table, then the translations'.
    const std::uint64_t originals = word(12, bigEndian);
    const std::uint64_t translations = word(16, bigEndian);
    if (!tableInside(originals) || !tableInside(translations))
    {
        return false;
    }
    // The header is the translation of the empty original, entry 0. The
    // toolkit sets up its plural forms from it alone: without one, a plural
    // lookup would call through a null pointer. Its Plural-Forms runs to the
    // end of its line.
    if (word(originals, bigEndian) != 0)
    {
        return false;
    }
    const std::uint64_t headerAt = word(translations + 4, bigEndian);
    const std::string header = bytes.substr(headerAt, bytes.find('\0', headerAt) - headerAt);
    const std::string field = "Plural-Forms:";
    const std::size_t found = header.find(field);
    if (found == std::string::npos)
    {
        return true;
    }
    const std::size_t start = found + field.size();
    return IsSanePluralForms(header.substr(start, header.find('\n', start) - start));
}

namespace
{

// Finds every catalogue itself, the program's in the given folders and the
// toolkit's own (wxstd) there and in the system's folders for it, checks
// each before the toolkit parses it, and remembers why one was refused. The
// toolkit's own loader would parse whatever it finds, and on Windows it
// looks beside the .exe, in a folder the user can write to.
class CatalogueLoader : public wxTranslationsLoader
{
public:
    explicit CatalogueLoader(const wxArrayString& folders)
        : folders(folders), toolkitFolders(folders)
    {
        for (const wxString& folder : ToolkitCatalogueFolders())
        {
            if (!folder.empty() && toolkitFolders.Index(folder) == wxNOT_FOUND)
            {
                toolkitFolders.push_back(folder);
            }
        }
    }

    wxMsgCatalog* LoadCatalog(const wxString& domain, const wxString& lang) override
    {
        const wxString path = CataloguePath(domain, lang);
        if (path.empty())
        {
            return nullptr;
        }
        wxFFile file(path, "rb");
        std::string bytes;
        if (!file.IsOpened() || !ReadAll(file, bytes))
        {
            Refused("cannot read " + path);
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
            Refused(path + " is not a valid message catalogue");
        }
        return catalogue;
    }

    wxArrayString GetAvailableTranslations(const wxString& domain) const override
    {
        wxArrayString languages;
        for (const wxString& folder : FoldersFor(domain))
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
                if (!CataloguePath(domain, name).empty() && languages.Index(name) == wxNOT_FOUND)
                {
                    languages.push_back(name);
                }
            }
        }
        return languages;
    }

    // Whether there is a catalogue of the domain in this language, as
    // GetAvailableTranslations would list it: in a folder of that name
    // inside one of the folders, never elsewhere.
    bool HasCatalogue(const wxString& domain, const wxString& lang) const
    {
        return !lang.empty() && lang.find_first_of("/\\:") == wxString::npos && lang != "."
               && lang != ".." && !CataloguePath(domain, lang).empty();
    }

    // Why a catalogue was refused, the first one; empty if none was.
    const wxString& Problem() const { return problem; }

private:
    void Refused(const wxString& why)
    {
        if (problem.empty())
        {
            problem = why;
        }
    }

    const wxArrayString& FoldersFor(const wxString& domain) const
    {
        return domain == programDomain ? folders : toolkitFolders;
    }

    // The program's catalogues are in LL/LC_MESSAGES only; the toolkit's
    // also in LL itself, where its own loader looks too.
    wxString CataloguePath(const wxString& domain, const wxString& lang) const
    {
        std::vector<wxString> subfolders = {lang + wxFILE_SEP_PATH + "LC_MESSAGES"};
        if (domain != programDomain)
        {
            subfolders.push_back(lang);
        }
        for (const wxString& folder : FoldersFor(domain))
        {
            for (const wxString& subfolder : subfolders)
            {
                const wxFileName path(folder + wxFILE_SEP_PATH + subfolder, domain, "mo");
                if (path.FileExists())
                {
                    return path.GetFullPath();
                }
            }
        }
        return wxString();
    }

    // Stops one byte past the largest catalogue: a larger file is refused
    // without being read whole.
    static bool ReadAll(wxFFile& file, std::string& bytes)
    {
        std::array<char, 4096> chunk{};
        for (;;)
        {
            const size_t read = file.Read(chunk.data(), chunk.size());
            bytes.append(chunk.data(), read);
            if (read < chunk.size() || bytes.size() > largestCatalogue)
            {
                return !file.Error();
            }
        }
    }

    wxArrayString folders;
    wxArrayString toolkitFolders;
    wxString problem;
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

wxArrayString CataloguesToLookFor(const wxArrayString& wanted)
{
    wxArrayString languages;
    for (const wxString& language : wanted)
    {
        for (const wxString& candidate : {language, language.BeforeFirst('_')})
        {
            if (candidate == asWritten)
            {
                return languages;
            }
            if (!candidate.empty() && languages.Index(candidate) == wxNOT_FOUND)
            {
                languages.push_back(candidate);
            }
        }
    }
    return languages;
}

wxString ChooseLanguage(const wxArrayString& wanted,
                        const std::function<bool(const wxString& language)>& hasCatalogue)
{
    for (const wxString& language : CataloguesToLookFor(wanted))
    {
        if (hasCatalogue(language))
        {
            return language;
        }
    }
    return asWritten;
}

wxString GettextNameOfTag(const wxString& tag)
{
    const wxString language = tag.BeforeFirst('-');
    const wxString region = tag.AfterFirst('-');
    const auto letters = [](const wxString& text, std::size_t least, std::size_t most) {
        return text.length() >= least && text.length() <= most
               && std::all_of(text.begin(), text.end(), [](wxUniChar c) {
                      return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
                  });
    };
    if (!letters(language, 2, 3) || !letters(region, 2, 2))
    {
        return wxString();
    }
    return language.Lower() + "_" + region.Upper();
}

LoadedTranslations LoadTranslations(const wxArrayString& wanted, const wxArrayString& folders)
{
    // Whatever goes wrong here is reported once by the caller: the
    // toolkit's own messages would otherwise open a box at start-up.
    const wxLogNull quiet;
    // Only the catalogues wanted are looked for, the most wanted first: no
    // folder is listed, and where English comes first nothing is looked at.
    auto owned = std::make_unique<CatalogueLoader>(folders);
    CatalogueLoader* const loader = owned.get();
    LoadedTranslations loaded{ChooseLanguage(wanted,
                                             [loader](const wxString& language) {
                                                 return loader->HasCatalogue(programDomain,
                                                                             language);
                                             }),
                              {}};
    if (loaded.language == asWritten)
    {
        wxTranslations::Set(nullptr);
        return loaded;
    }
    auto translations = std::make_unique<wxTranslations>();
    translations->SetLoader(owned.release());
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
