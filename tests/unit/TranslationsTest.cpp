#include "app/Translations.h"

#include "frame/WindowIds.h"
#include "frame/ZendrikFrame.h"
#include "support/NamedCase.h"
#include "support/Printers.h"
#include "support/ShownFrame.h"
#include "support/Yield.h"

#include <gtest/gtest.h>

#include <wx/button.h>
#include <wx/menu.h>
#include <wx/statusbr.h>
#include <wx/translation.h>
#include <wx/utils.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace
{

namespace fs = std::filesystem;
using testsupport::FindChild;
using testsupport::operator<<;

wxArrayString Strings(const std::vector<const char*>& items)
{
    // Each item becomes a wxString through the implicit conversion from char*, which uses the
    // current locale's encoding; the language codes passed here are plain ASCII.
    wxArrayString strings;
    std::copy(items.begin(), items.end(), std::back_inserter(strings));
    return strings;
}

std::string Joined(const wxArrayString& strings)
{
    // A NUL as the escape character turns wxJoin's escaping off, so the items appear exactly as
    // they are. An empty array gives "", which is how a case says that no language is expected.
    return wxJoin(strings, ',', '\0').utf8_string();
}

// The shipped catalogues, as the build compiled them.
wxArrayString ShippedFolders()
{
    return Strings({ZENDRIK_LOCALE_DIR});
}

// --- Which language the user asked for -----------------------------------

struct EnvironmentCase
{
    const char* name = nullptr;
    // A variable left out of the map is read as an empty string, so a case names just the ones it
    // sets.
    std::map<std::string, std::string> variables;
    const char* expected = nullptr; // the languages, comma-separated
};

class LanguagesFromEnvironmentTest : public testing::TestWithParam<EnvironmentCase>
{
};

TEST_P(LanguagesFromEnvironmentTest, AsGettextReadsThem)
{
    const EnvironmentCase& c = GetParam();
    // The variables come through this lookup rather than from the process, so the result does not
    // depend on the machine's own settings.
    const wxArrayString languages = LanguagesFromEnvironment([&](const char* name) {
        const auto found = c.variables.find(name);
        return found == c.variables.end() ? wxString() : wxString::FromUTF8(found->second);
    });
    EXPECT_EQ(Joined(languages), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LanguagesFromEnvironmentTest,
    testing::Values(
        EnvironmentCase{"NothingSet", {}, ""},
        EnvironmentCase{"Lang", {{"LANG", "de_DE.UTF-8"}}, "de_DE"},
        EnvironmentCase{"ModifierLeftOff", {{"LANG", "ca_ES.UTF-8@valencia"}}, "ca_ES"},
        EnvironmentCase{"LcMessagesBeforeLang",
                        {{"LANG", "de_DE.UTF-8"}, {"LC_MESSAGES", "fr_FR.UTF-8"}},
                        "fr_FR"},
        EnvironmentCase{
            "LcAllBeforeBoth",
            {{"LANG", "de_DE.UTF-8"}, {"LC_MESSAGES", "fr_FR.UTF-8"}, {"LC_ALL", "ja_JP.UTF-8"}},
            "ja_JP"},
        EnvironmentCase{"LanguageListFirst",
                        {{"LANGUAGE", "pt_BR:es::fr"}, {"LANG", "de_DE.UTF-8"}},
                        "pt_BR,es,fr"},
        EnvironmentCase{"LanguageOverCUtf8", {{"LANGUAGE", "de"}, {"LC_ALL", "C.UTF-8"}}, "de"},
        EnvironmentCase{"CUtf8Alone", {{"LANG", "C.UTF-8"}}, ""},
        // In the C locale gettext shows the text as written, whatever LANGUAGE says.
        EnvironmentCase{"LanguageIgnoredUnderC", {{"LANGUAGE", "de"}, {"LANG", "C"}}, ""},
        EnvironmentCase{"LanguageIgnoredUnderPosix", {{"LANGUAGE", "de"}, {"LC_ALL", "POSIX"}}, ""},
        EnvironmentCase{"LanguageIgnoredWithNoLocale", {{"LANGUAGE", "de"}}, ""}),
    testsupport::CaseName());

struct ChoiceCase
{
    const char* name = nullptr;
    // In order of preference, the first being the one the user likes best.
    std::vector<const char*> wanted;
    const char* expected = nullptr;
};

class ChooseLanguageTest : public testing::TestWithParam<ChoiceCase>
{
};

TEST_P(ChooseLanguageTest, FirstWantedWithACatalogue)
{
    const ChoiceCase& c = GetParam();
    const wxArrayString available = Strings({"de", "fr", "pt_BR", "zh_CN"});
    EXPECT_EQ(ChooseLanguage(Strings(c.wanted),
                             [&available](const wxString& language) {
                                 return available.Index(language) != wxNOT_FOUND;
                             }),
              c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ChooseLanguageTest,
    testing::Values(ChoiceCase{"Exact", {"pt_BR"}, "pt_BR"},
                    ChoiceCase{"BaseLanguage", {"de_AT"}, "de"},
                    ChoiceCase{"NextWhenFirstHasNone", {"xx", "fr"}, "fr"},
                    ChoiceCase{"NoneHasOne", {"xx", "ko_KR"}, "en"},
                    ChoiceCase{"NothingWanted", {}, "en"},
                    // English comes first: the text as written, not a later language.
                    ChoiceCase{"EnglishFirst", {"en_GB", "de"}, "en"},
                    // Another country's variant is not the one shipped.
                    ChoiceCase{"OtherVariant", {"zh_TW", "pt_PT"}, "en"}),
    testsupport::CaseName());

struct LookForCase
{
    const char* name = nullptr;
    std::vector<const char*> wanted;
    const char* expected = nullptr; // the catalogues, comma-separated
};

class CataloguesToLookForTest : public testing::TestWithParam<LookForCase>
{
};

TEST_P(CataloguesToLookForTest, EachWantedThenItsBaseUpToEnglish)
{
    EXPECT_EQ(Joined(CataloguesToLookFor(Strings(GetParam().wanted))), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CataloguesToLookForTest,
    testing::Values(LookForCase{"NothingWanted", {}, ""},
                    // The texts' own language first: no catalogue is looked at.
                    LookForCase{"EnglishFirst", {"en", "de"}, ""},
                    // A catalogue of a country's English is used where there is one.
                    LookForCase{"EnglishOfACountryFirst", {"en_GB", "de"}, "en_GB"},
                    LookForCase{"EnglishLater", {"de_AT", "fr", "en", "ja"}, "de_AT,de,fr"},
                    LookForCase{"BaseOnce", {"pt_BR", "pt_PT", "pt"}, "pt_BR,pt,pt_PT"},
                    LookForCase{"NoLanguageAtAll", {"", "de"}, "de"}),
    testsupport::CaseName());

struct TagCase
{
    const char* name = nullptr;
    const char* tag = nullptr;
    const char* expected = nullptr;
};

class GettextNameOfTagTest : public testing::TestWithParam<TagCase>
{
};

TEST_P(GettextNameOfTagTest, LanguageAndRegionOnly)
{
    EXPECT_EQ(GettextNameOfTag(GetParam().tag), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, GettextNameOfTagTest,
    testing::Values(TagCase{"English", "en-US", "en_US"}, TagCase{"German", "de-DE", "de_DE"},
                    TagCase{"ThreeLetters", "fil-PH", "fil_PH"},
                    TagCase{"CaseAsGettextWritesIt", "PT-br", "pt_BR"},
                    TagCase{"Script", "zh-Hans-CN", ""}, TagCase{"NumericRegion", "es-419", ""},
                    TagCase{"LanguageAlone", "de", ""}, TagCase{"Nothing", "", ""},
                    TagCase{"Underscore", "de_DE", ""}, TagCase{"Digits", "d3-DE", ""},
                    TagCase{"Path", "de-..", ""}),
    testsupport::CaseName());

// Paths written with slashes, in the platform's own separator.
std::string Native(std::string path)
{
    // Commas are left alone, so a whole comma-separated list of paths can be converted in one go.
    // Where the separator is already a slash nothing changes.
    std::replace(path.begin(), path.end(), '/', static_cast<char>(wxFILE_SEP_PATH));
    return path;
}

TEST(CatalogueFolders, BesideTheProgramThenUnderItsPrefix)
{
    // The second folder is found by going up from the program's own folder: /usr/bin has the
    // prefix /usr, and below, /home/u/zendrik/build has /home/u/zendrik.
    EXPECT_EQ(Joined(CatalogueFolders(Native("/usr/bin/zendrik"))),
              Native("/usr/bin/locale,/usr/share/locale"));
    EXPECT_EQ(Joined(CatalogueFolders(Native("/home/u/zendrik/build/zendrik"))),
              Native("/home/u/zendrik/build/locale,/home/u/zendrik/share/locale"));
}

// --- Loading --------------------------------------------------------------

// Every test here leaves the toolkit without translations, as it found it.
class LoadTranslationsTest : public testing::Test
{
protected:
    // Set deletes the object installed before. With none installed, wxGetTranslation returns its
    // argument unchanged.
    void TearDown() override { wxTranslations::Set(nullptr); }
};

TEST_F(LoadTranslationsTest, UnknownLanguageLeavesTheTextAsWritten)
{
    // A language without any catalogue is an ordinary outcome, not a problem to report: the
    // message stays empty and no translations object is installed.
    const LoadedTranslations loaded = LoadTranslations(Strings({"xx_YY"}), ShippedFolders());
    EXPECT_EQ(loaded.language, "en");
    EXPECT_EQ(loaded.problem, "");
    EXPECT_EQ(wxTranslations::Get(), nullptr);
    EXPECT_EQ(wxGetTranslation("Start"), "Start");
}

// A folder of catalogues of the test's own, removed again afterwards.
class CatalogueFixture : public LoadTranslationsTest
{
public:
    void SetUp() override
    {
        // A parameterised test's name holds a slash.
        std::string name = testing::UnitTest::GetInstance()->current_test_info()->name();
        // Left in, the slash would split the name into nested folders;
        // "GivesTheTextAsWrittenAndAtMostOneLine/Empty" ends in "-Empty" instead.
        std::replace(name.begin(), name.end(), '/', '-');
        // The process id and the test's name keep tests that run side by side in separate
        // processes out of each other's folders.
        root = fs::temp_directory_path()
               / ("zendrik-catalogues-" + std::to_string(wxGetProcessId()) + "-" + name);
        // Clears what an interrupted run with the same process id may have left. Only the empty
        // language folder is made afterwards; each test puts its own catalogue there.
        fs::remove_all(root);
        fs::create_directories(root / "de" / "LC_MESSAGES");
    }
    void TearDown() override
    {
        // The translations go before the files, so that nothing loaded from the folder outlives
        // it.
        LoadTranslationsTest::TearDown();
        fs::remove_all(root);
    }

    fs::path Catalogue() const { return root / "de" / "LC_MESSAGES" / "zendrik.mo"; }

    static std::string ShippedGerman()
    {
        // Binary mode keeps Windows from altering line-end bytes. A file that cannot be opened
        // gives an empty string, which is why the broken-catalogue test checks the size first.
        std::ifstream in(std::string(ZENDRIK_LOCALE_DIR) + "/de/LC_MESSAGES/zendrik.mo",
                         std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    void Write(const std::string& bytes) const
    {
        // The temporary stream is closed at the end of the statement, so the bytes are on file
        // before Load reads them. An earlier catalogue is overwritten.
        std::ofstream(Catalogue(), std::ios::binary) << bytes;
    }

    LoadedTranslations Load() const
    {
        // The fixture's folder is the only one passed, so the shipped German catalogue cannot
        // stand in for a damaged one. Strings copies the path before the temporary string behind
        // c_str() is gone.
        return LoadTranslations(Strings({"de"}), Strings({root.string().c_str()}));
    }

    // Public, like the helpers above, because the lambdas of the broken cases reach it from
    // outside the class.
    fs::path root;
};

// A catalogue's 32-bit words, in the file's own byte order.
bool IsBigEndian(const std::string& catalogue)
{
    // A catalogue starts with the word 0x950412de, so its first byte is 0x95 when the most
    // significant byte comes first and 0xde otherwise. The cast matters where char is signed: 0x95
    // would compare as a negative number. The string must not be empty.
    return static_cast<unsigned char>(catalogue[0]) == 0x95;
}

// Nothing checks the range: the four bytes from at on must lie inside the catalogue.
std::uint32_t WordAt(const std::string& catalogue, std::size_t at)
{
    std::uint32_t value = 0;
    for (int i = 0; i < 4; ++i)
    {
        // Goes from the most significant byte to the least. In a little-endian file that is at + 3
        // down to at, so the bytes 1c 00 00 00 read as 28.
        const std::size_t byte = at + (IsBigEndian(catalogue) ? i : 3 - i);
        value = (value << 8) | static_cast<unsigned char>(catalogue[byte]);
    }
    return value;
}

// Works on its own copy, so the shipped bytes stay whole and calls can be nested to change several
// words.
std::string WithWord(std::string catalogue, std::size_t at, std::uint32_t value)
{
    for (int i = 0; i < 4; ++i)
    {
        // Here the least significant byte comes first, the reverse of WordAt, so the index runs
        // the other way round for each byte order.
        const std::size_t byte = at + (IsBigEndian(catalogue) ? 3 - i : i);
        catalogue[byte] = static_cast<char>((value >> (8 * i)) & 0xff);
    }
    return catalogue;
}

// A message catalogue as msgfmt writes one (little-endian, no hash table),
// with its header entry first: entries sorted by their original text. An
// entry for "" is the header, a plain one if none is given.
std::string MessageCatalogue(std::map<std::string, std::string> entries)
{
    entries.emplace("", "Content-Type: text/plain; charset=UTF-8\n");
    std::string strings;
    const auto n = static_cast<std::uint32_t>(entries.size());
    const std::uint32_t stringsAt = 28 + 16 * n;
    auto word = [](std::string& out, std::uint32_t value) {
        for (int i = 0; i < 4; ++i)
        {
            out.push_back(static_cast<char>((value >> (8 * i)) & 0xff));
        }
    };
    std::string originals, translations;
    for (const bool original : {true, false})
    {
        for (const auto& [from, to] : entries)
        {
            const std::string& text = original ? from : to;
            std::string& table = original ? originals : translations;
            word(table, static_cast<std::uint32_t>(text.size()));
            word(table, static_cast<std::uint32_t>(stringsAt + strings.size()));
            strings += text;
            strings.push_back('\0');
        }
    }
    std::string bytes;
    for (const std::uint32_t value : {0x950412deu, 0u, n, 28u, 28 + 8 * n, 0u, stringsAt})
    {
        word(bytes, value);
    }
    return bytes + originals + translations + strings;
}

// A catalogue of the German "Start" whose header says this Plural-Forms.
std::string WithPluralForms(const std::string& pluralForms)
{
    return MessageCatalogue(
        {{"", "Content-Type: text/plain; charset=UTF-8\nPlural-Forms: " + pluralForms + "\n"},
         {"Start", "Starten"}});
}

// No strings, and a header entry whose translation lies 4 GB away: the
// toolkit reads entry 0 of both tables all the same.
std::string WithoutStrings(const std::string& shipped)
{
    const std::uint32_t translations = WordAt(shipped, 16);
    return WithWord(WithWord(shipped, 8, 0), translations + 4, 0xfffffff0);
}

// The NUL after the table's entry 1 made a letter.
std::string WithoutNul(std::string catalogue, std::size_t table)
{
    const std::uint32_t entry = WordAt(catalogue, table) + 8;
    catalogue.at(WordAt(catalogue, entry + 4) + WordAt(catalogue, entry)) = 'x';
    return catalogue;
}

struct BrokenCase
{
    const char* name = nullptr;
    // What stands where the catalogue should be.
    std::function<void(const CatalogueFixture&, const std::string& shipped)> make;
    // Whether the user is told: a catalogue that is there but unusable.
    bool told = false;
};

// CatalogueFixture already derives from testing::Test, so the parameter comes from the bare
// interface; TestWithParam would bring in a second Test base.
class BrokenCatalogueTest : public CatalogueFixture, public testing::WithParamInterface<BrokenCase>
{
};

TEST_P(BrokenCatalogueTest, GivesTheTextAsWrittenAndAtMostOneLine)
{
    const std::string shipped = ShippedGerman();
    ASSERT_GT(shipped.size(), 100u) << "no shipped German catalogue to break";
    // The case puts its own file or folder in place, starting from an otherwise empty language
    // folder.
    GetParam().make(*this, shipped);

    const LoadedTranslations loaded = Load();
    EXPECT_EQ(loaded.language, "en");
    EXPECT_EQ(wxTranslations::Get(), nullptr);
    EXPECT_EQ(wxGetTranslation("Start"), "Start");
    // Told or not, the program goes on in English. What differs is the message: it must name the
    // file and stay on one line, or be empty.
    if (GetParam().told)
    {
        EXPECT_NE(loaded.problem.Find(Catalogue().string()), wxNOT_FOUND) << loaded.problem;
        EXPECT_EQ(loaded.problem.Find('\n'), wxNOT_FOUND) << loaded.problem;
    }
    else
    {
        EXPECT_EQ(loaded.problem, "");
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BrokenCatalogueTest,
    testing::Values(
        BrokenCase{"Empty", [](const CatalogueFixture& f, const std::string&) { f.Write(""); },
                   true},
        BrokenCase{"NotACatalogue",
                   [](const CatalogueFixture& f, const std::string&) {
                       f.Write("msgid \"Start\"\nmsgstr \"Starten\"\n");
                   },
                   true},
        // Cut inside its tables, and just after its header, whose offsets
        // then point past the end.
        BrokenCase{"TruncatedInTheTables",
                   [](const CatalogueFixture& f, const std::string& shipped) {
                       f.Write(shipped.substr(0, 60));
                   },
                   true},
        BrokenCase{"TruncatedAfterTheHeader",
                   [](const CatalogueFixture& f, const std::string& shipped) {
                       f.Write(shipped.substr(0, 28));
                   },
                   true},
        BrokenCase{"TruncatedInTheStrings",
                   [](const CatalogueFixture& f, const std::string& shipped) {
                       f.Write(shipped.substr(0, shipped.size() - 10));
                   },
                   true},
        // Cut by its last byte: the last string lacks its terminating NUL.
        BrokenCase{"LastStringWithoutItsNul",
                   [](const CatalogueFixture& f, const std::string& shipped) {
                       f.Write(shipped.substr(0, shipped.size() - 1));
                   },
                   true},
        // The toolkit's parser reads the tables wherever the header puts
        // them, here about 4 GB past the file's end.
        BrokenCase{"TableFarBeyondTheEnd",
                   [](const CatalogueFixture& f, const std::string& shipped) {
                       f.Write(WithWord(shipped, 12, 0xffffff00));
                   },
                   true},
        // A string whose offset plus length wraps around in 32 bits: the
        // toolkit's parser checked that sum in 32 bits before 3.2.11, and so
        // read the string about 4 GB past the file's end.
        BrokenCase{"StringOffsetWrapsAround",
                   [](const CatalogueFixture& f, const std::string& shipped) {
                       const std::uint32_t originals = WordAt(shipped, 12);
                       f.Write(WithWord(WithWord(shipped, originals, 0x100), originals + 4,
                                        0xffffff80));
                   },
                   true},
        BrokenCase{"NoStrings",
                   [](const CatalogueFixture& f, const std::string& shipped) {
                       f.Write(WithoutStrings(shipped));
                   },
                   true},
        // No strings, and both tables where the file ends.
        BrokenCase{"TablesAtTheEnd",
                   [](const CatalogueFixture& f, const std::string&) {
                       f.Write(WithWord(
                           WithWord(WithWord(WithWord(std::string(28, '\0'), 0, 0x950412de), 12,
                                             28),
                                    16, 28),
                           24, 28));
                   },
                   true},
        // Whole, but its tables begin one entry late, past the header: the
        // toolkit sets up plural forms from a header alone, and a plural
        // lookup then called through a null pointer (found by the fuzzer).
        BrokenCase{"NoHeader",
                   [](const CatalogueFixture& f, const std::string& shipped) {
                       f.Write(WithWord(WithWord(WithWord(shipped, 8, WordAt(shipped, 8) - 1), 12,
                                                 WordAt(shipped, 12) + 8),
                                        16, WordAt(shipped, 16) + 8));
                   },
                   true},
        BrokenCase{"OriginalWithoutItsNul",
                   [](const CatalogueFixture& f, const std::string& shipped) {
                       f.Write(WithoutNul(shipped, 12));
                   },
                   true},
        BrokenCase{"TranslationWithoutItsNul",
                   [](const CatalogueFixture& f, const std::string& shipped) {
                       f.Write(WithoutNul(shipped, 16));
                   },
                   true},
        // The toolkit's parser recurses once a level, and overflows its stack.
        BrokenCase{"PluralFormsNestedDeep",
                   [](const CatalogueFixture& f, const std::string&) {
                       f.Write(WithPluralForms("nplurals=2; plural=" + std::string(100000, '(')
                                               + "n != 1" + std::string(100000, ')') + ";"));
                   },
                   true},
        // The toolkit's parser keeps what it parsed when something follows.
        BrokenCase{"PluralFormsWithMoreAfterThem",
                   [](const CatalogueFixture& f, const std::string&) {
                       f.Write(WithPluralForms("nplurals=2; plural=(n != 1);;"));
                   },
                   true},
        BrokenCase{"PluralFormsUnbalanced",
                   [](const CatalogueFixture& f, const std::string&) {
                       f.Write(WithPluralForms("nplurals=2; plural=(n != 1;"));
                   },
                   true},
        // A whole catalogue followed by 17 MB of nothing.
        BrokenCase{"Oversized",
                   [](const CatalogueFixture& f, const std::string& shipped) {
                       f.Write(shipped + std::string(std::size_t{17} << 20, '\0'));
                   },
                   true},
        BrokenCase{"FolderInItsPlace",
                   [](const CatalogueFixture& f, const std::string&) {
                       fs::create_directory(f.Catalogue());
                   },
                   false},
        BrokenCase{"LanguageFolderIsAFile",
                   [](const CatalogueFixture& f, const std::string&) {
                       fs::remove_all(f.root / "de" / "LC_MESSAGES");
                       std::ofstream(f.root / "de" / "LC_MESSAGES") << "not a folder";
                   },
                   false}),
    testsupport::CaseName());

// For the language its texts are written in, the toolkit reports a catalogue
// it did not get as added (as every toolkit release from 3.2.3 on does for
// any refused catalogue): the user is told all the same.
TEST_F(CatalogueFixture, RefusedInTheTextsOwnLanguageIsTold)
{
    // SetUp only makes the German folder, so this language's own is created here.
    const fs::path catalogue = root / "en_US" / "LC_MESSAGES" / "zendrik.mo";
    fs::create_directories(catalogue.parent_path());
    std::ofstream(catalogue, std::ios::binary) << ShippedGerman().substr(0, 60);

    const wxArrayString folders = Strings({root.string().c_str()});
    const LoadedTranslations loaded = LoadTranslations(Strings({"en_US"}), folders);
    EXPECT_EQ(loaded.language, "en");
    EXPECT_EQ(wxTranslations::Get(), nullptr);
    EXPECT_NE(loaded.problem.Find(catalogue.string()), wxNOT_FOUND) << loaded.problem;
}

// A language is the name of a folder in one of the catalogue folders, not
// a path that leads to a catalogue.
TEST_F(CatalogueFixture, ALanguageNamedByAPathFindsNone)
{
    Write(ShippedGerman());
    const std::string separator(1, static_cast<char>(wxFILE_SEP_PATH));
    const std::string path = "de" + separator + "LC_MESSAGES" + separator + "..";
    const LoadedTranslations loaded = LoadTranslations(Strings({path.c_str()}),
                                                       Strings({root.string().c_str()}));
    EXPECT_EQ(loaded.language, "en");
    EXPECT_EQ(wxTranslations::Get(), nullptr);
}

// The counterpart of the broken cases: it shows that they fail for their damage and not because
// this folder is never read.
TEST_F(CatalogueFixture, TheWholeCatalogueLoads)
{
    // The fixture itself: the shipped file copied in loads.
    Write(ShippedGerman());
    const LoadedTranslations loaded = Load();
    EXPECT_EQ(loaded.language, "de");
    EXPECT_EQ(loaded.problem, "");
    EXPECT_EQ(wxGetTranslation("Start"), "Starten");
}

// Plural-Forms as real catalogues write them, the toolkit's among them, load.
struct PluralFormsCase
{
    const char* name = nullptr;
    const char* header = nullptr;
};

class PluralFormsTest : public CatalogueFixture, public testing::WithParamInterface<PluralFormsCase>
{
};

TEST_P(PluralFormsTest, Load)
{
    Write(WithPluralForms(GetParam().header));
    const LoadedTranslations loaded = Load();
    EXPECT_EQ(loaded.language, "de");
    EXPECT_EQ(loaded.problem, "");
    EXPECT_EQ(wxGetTranslation("Start"), "Starten");
}

INSTANTIATE_TEST_SUITE_P(
    Languages, PluralFormsTest,
    testing::Values(
        PluralFormsCase{"OneForm", "nplurals=1; plural=0;"},
        PluralFormsCase{"LeadingSpace", " nplurals=2; plural=n != 1;"},
        PluralFormsCase{"OneIsSingular", "nplurals=2; plural=(n > 1);"},
        // gettext reads it without its last ';' (Debian's Finnish wxstd).
        PluralFormsCase{"NoLastSemicolon", "nplurals=2; plural=(n != 1)"},
        PluralFormsCase{"ThreeForms", "nplurals=3; plural=(n==1) ? 0 : (n>=2 && n<=4) ? 1 : 2;"},
        PluralFormsCase{"FourForms", "nplurals=4; plural=(n%100==1 ? 1 : n%100==2 ? 2 : n%100==3 "
                                     "|| n%100==4 ? 3 : 0);"},
        PluralFormsCase{"SixForms", "nplurals=6; plural=(n==0 ? 0 : n==1 ? 1 : n==2 ? 2 : "
                                    "n%100>=3 && n%100<=10 ? 3 : n%100>=11 ? 4 : 5);"},
        PluralFormsCase{"TabAfterCount",
                        "nplurals=3;\tplural=n%10==1 && n%100!=11 ? 0 : n%10>=2 && n%10<=4 && "
                        "(n%100<10 || n%100>=20) ? 1 : 2;"},
        PluralFormsCase{"NestedParentheses", "nplurals=2; plural="
                                             "((((((((((n != 1))))))))));"}),
    testsupport::CaseName());

TEST_F(CatalogueFixture, ProgramsCatalogueComesBeforeTheToolkits)
{
    Write(MessageCatalogue({{"Help", "Unsere Hilfe"}}));
    // The toolkit's own catalogue has "Help" too. Not every platform has one
    // installed (Windows has none): the test brings its own, beside the
    // program's, where it is looked for first.
    std::ofstream(root / "de" / "LC_MESSAGES" / "wxstd-3.2.mo", std::ios::binary)
        << MessageCatalogue({{"Help", "Hilfe"}});
    ASSERT_EQ(Load().language, "de");
    wxTranslations* translations = wxTranslations::Get();
    ASSERT_NE(translations, nullptr);
    ASSERT_TRUE(translations->IsLoaded("wxstd-3.2"));
    const wxString* toolkits = translations->GetTranslatedString("Help", "wxstd-3.2");
    ASSERT_NE(toolkits, nullptr);
    EXPECT_EQ(*toolkits, "Hilfe");
    EXPECT_EQ(wxGetTranslation("Help"), "Unsere Hilfe");
}

// The toolkit's own catalogue, where it is looked for beside the program's,
// in either of the toolkit's layouts, is checked as the program's is: one
// with no strings crashed the program at start.
class BrokenToolkitCatalogueTest : public CatalogueFixture,
                                   public testing::WithParamInterface<const char*>
{
};

TEST_P(BrokenToolkitCatalogueTest, GivesTheTextAsWrittenAndOneLine)
{
    Write(ShippedGerman());
    const fs::path toolkits = (root / "de" / GetParam()).make_preferred();
    fs::create_directories(toolkits.parent_path());
    std::ofstream(toolkits, std::ios::binary) << WithoutStrings(ShippedGerman());

    const LoadedTranslations loaded = Load();
    EXPECT_EQ(loaded.language, "en");
    EXPECT_EQ(wxTranslations::Get(), nullptr);
    EXPECT_EQ(wxGetTranslation("Start"), "Start");
    EXPECT_NE(loaded.problem.Find(toolkits.string()), wxNOT_FOUND) << loaded.problem;
}

INSTANTIATE_TEST_SUITE_P(Layouts, BrokenToolkitCatalogueTest,
                         testing::Values("LC_MESSAGES/wxstd-3.2.mo", "wxstd-3.2.mo"),
                         [](const testing::TestParamInfo<const char*>& info) {
                             return info.index == 0 ? std::string("InLcMessages")
                                                    : std::string("InTheLanguagesFolder");
                         });

// --- Every shipped language, as the window shows it -----------------------

struct Captions
{
    // Filled by position, both in the English texts and in Shown, so the order here must match
    // both.
    wxString button, file, help, quit, quitHelp, about, aboutHelp, aboutTitle;
};

// The English texts, as the user sees them without a catalogue.
const Captions english{"Start",
                       "&File",
                       "Help",
                       "Quit\tAlt-F4",
                       "Quit the application",
                       "About\tF1",
                       "Show info about this application",
                       "Welcome to..."};

// Counts the ampersands that mark a key: "&File" has one, "A && B" none, and "&&&x" one, as the
// first two form a pair.
int Mnemonics(const wxString& label)
{
    int count = 0;
    for (size_t i = 0; i < label.size(); ++i)
    {
        if (label[i] == '&')
        {
            // "&&" is a literal ampersand.
            if (i + 1 < label.size() && label[i + 1] == '&')
            {
                // Steps over the second of the pair, which would otherwise be taken for the start
                // of a new one.
                ++i;
                continue;
            }
            ++count;
        }
    }
    return count;
}

// A language the build compiled a catalogue for, by its code.
struct ShippedLanguage
{
    std::string name;
};

// The languages of po/LINGUAS, as the build read them (space-separated).
std::vector<ShippedLanguage> ShippedLanguages()
{
    std::vector<ShippedLanguage> languages;
    std::istringstream list(ZENDRIK_SHIPPED_LANGUAGES);
    for (std::string language; list >> language;)
    {
        languages.push_back({language});
    }
    return languages;
}

class ShippedLanguageTest : public testing::TestWithParam<ShippedLanguage>
{
protected:
    void SetUp() override
    {
        loaded = LoadTranslations(Strings({GetParam().name.c_str()}), ShippedFolders());
        frame = new ZendrikFrame(nullptr, wxID_ANY);
        frame->Show();
    }
    void TearDown() override
    {
        EXPECT_TRUE(testsupport::DestroyAndWait(frame));
        wxTranslations::Set(nullptr);
    }

    Captions Shown() const
    {
        // The labels are read with their ampersands and the key after the tab, since the tests
        // check both. The About box is not opened; its title is looked up directly.
        wxMenuBar* bar = frame->GetMenuBar();
        const wxMenuItem* quit = bar->FindItem(ID_QUIT);
        const wxMenuItem* about = bar->FindItem(ID_ABOUT);
        return {FindChild<wxButton>(frame, "ID_BUTTON1")->GetLabel(),
                bar->GetMenuLabel(0),
                bar->GetMenuLabel(1),
                quit->GetItemLabel(),
                quit->GetHelp(),
                about->GetItemLabel(),
                about->GetHelp(),
                wxGetTranslation("Welcome to...")};
    }

    LoadedTranslations loaded;
    ZendrikFrame* frame = nullptr;
};

TEST_P(ShippedLanguageTest, LoadsWithoutAProblem)
{
    EXPECT_EQ(loaded.language, GetParam().name);
    EXPECT_EQ(loaded.problem, "");
}

TEST_P(ShippedLanguageTest, EveryCaptionTranslatedKeepingKeys)
{
    const Captions shown = Shown();
    const std::vector<std::pair<wxString, wxString>> pairs = {
        {shown.button, english.button},       {shown.file, english.file},
        {shown.help, english.help},           {shown.quit, english.quit},
        {shown.quitHelp, english.quitHelp},   {shown.about, english.about},
        {shown.aboutHelp, english.aboutHelp}, {shown.aboutTitle, english.aboutTitle}};
    // The loop below dereferences this pointer, so the test stops here if nothing is installed.
    ASSERT_NE(wxTranslations::Get(), nullptr);
    for (const auto& [seen, original] : pairs)
    {
        // Found in the language's own catalogue (Italian's File is "File").
        const wxString* translated = wxTranslations::Get()->GetTranslatedString(original,
                                                                                "zendrik");
        // GetTranslatedString gives null for a missing entry, where wxGetTranslation would quietly
        // return the English text; so a caption nobody translated is caught.
        ASSERT_NE(translated, nullptr) << original;
        EXPECT_FALSE(translated->empty()) << original;
        EXPECT_EQ(seen, *translated);
    }
    // The toolkit reads the shortcut from the part after the tab, so a translation must keep it
    // letter for letter and change only what stands before it.
    EXPECT_TRUE(shown.quit.EndsWith("\tAlt-F4")) << shown.quit;
    EXPECT_TRUE(shown.about.EndsWith("\tF1")) << shown.about;
    EXPECT_FALSE(shown.quit.BeforeFirst('\t').empty());
    EXPECT_FALSE(shown.about.BeforeFirst('\t').empty());
    // File has its one mnemonic, as written; Help has none, as written.
    EXPECT_EQ(Mnemonics(shown.file), 1) << shown.file;
    EXPECT_EQ(Mnemonics(shown.help), 0) << shown.help;
    // Never translated.
    EXPECT_EQ(frame->GetTitle(), "");
    EXPECT_EQ(frame->GetName(), "id");
}

TEST_P(ShippedLanguageTest, ButtonGrowsToTheRightInsideTheWindow)
{
    const wxRect button = FindChild<wxButton>(frame, "ID_BUTTON1")->GetRect();
    EXPECT_EQ(button.GetPosition(), wxPoint(264, 304));
    // GetRight is the last pixel inside the rectangle, x + width - 1, hence the comparison with
    // the client width less one.
    EXPECT_LE(button.GetRight(), frame->GetClientSize().x - 1) << testing::PrintToString(button);
    EXPECT_LE(button.GetBottom(), frame->GetClientSize().y - 1) << testing::PrintToString(button);
}

TEST_P(ShippedLanguageTest, HelpTextsFitTheStatusBar)
{
    wxStatusBar* bar = frame->GetStatusBar();
    wxRect field;
    ASSERT_TRUE(bar->GetFieldRect(0, field));
    // The list holds copies of the two strings, so they outlive the temporary Captions they come
    // from.
    for (const wxString& help : {Shown().quitHelp, Shown().aboutHelp})
    {
        // Both are in pixels, the text measured in the status bar's own font.
        EXPECT_LE(bar->GetTextExtent(help).x, field.width) << help;
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, ShippedLanguageTest, testing::ValuesIn(ShippedLanguages()),
                         testsupport::CaseName());

TEST_F(LoadTranslationsTest, GermanAsTheUserReadsIt)
{
    // Asked for as "de_DE", found under the base language "de".
    ASSERT_EQ(LoadTranslations(Strings({"de_DE"}), ShippedFolders()).language, "de");
    EXPECT_EQ(wxGetTranslation("Start"), "Starten");
    EXPECT_EQ(wxGetTranslation("&File"), "&Datei");
    EXPECT_EQ(wxGetTranslation("Help"), "Hilfe");
    EXPECT_EQ(wxGetTranslation("Quit\tAlt-F4"), "Beenden\tAlt-F4");
    EXPECT_EQ(wxGetTranslation("Quit the application"), "Das Programm beenden");
    // The umlaut needs FromUTF8: a plain narrow literal would be decoded in the current locale's
    // encoding.
    EXPECT_EQ(wxGetTranslation("About\tF1"), wxString::FromUTF8("Über\tF1"));
    EXPECT_EQ(wxGetTranslation("Show info about this application"),
              wxString::FromUTF8("Informationen über dieses Programm anzeigen"));
    EXPECT_EQ(wxGetTranslation("Welcome to..."), "Willkommen bei...");
}

} // namespace
