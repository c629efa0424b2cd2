/*
 * Checks which way the window is laid out, first for a language code alone and then for a whole
 * desktop setting. The desktop tests hand a made-up environment and a list of catalogue folders to
 * Decided, which runs the start-up steps in order: languages wanted, catalogue loaded, direction
 * of the language that came out. They run without a window, and the fixture clears the
 * translations after each test so that none reach the next one.
 */
#include "app/LayoutDirection.h"
#include "app/Translations.h"
#include "support/NamedCase.h"

#include <gtest/gtest.h>

#include <wx/translation.h>
#include <wx/utils.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace
{

namespace fs = std::filesystem;
using testsupport::operator<<;

// --- Which languages are written right to left ----------------------------

struct ScriptCase
{
    const char* name;
    const char* language;
    // Depends on the language code alone, with no catalogue involved: Persian is true here, yet
    // stays unmirrored among the desktops below.
    bool rightToLeft;
};

class WrittenRightToLeftTest : public testing::TestWithParam<ScriptCase>
{
};

TEST_P(WrittenRightToLeftTest, AsItsReadersWriteIt)
{
    EXPECT_EQ(IsWrittenRightToLeft(GetParam().language), GetParam().rightToLeft);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WrittenRightToLeftTest,
    testing::Values(ScriptCase{"Arabic", "ar", true}, ScriptCase{"Hebrew", "he", true},
                    ScriptCase{"ArabicOfEgypt", "ar_EG", true},
                    ScriptCase{"HebrewOfIsrael", "he_IL", true}, ScriptCase{"Persian", "fa", true},
                    ScriptCase{"Urdu", "ur", true}, ScriptCase{"English", "en", false},
                    ScriptCase{"German", "de", false}, ScriptCase{"Japanese", "ja", false},
                    ScriptCase{"Russian", "ru", false},
                    ScriptCase{"PortugueseOfBrazil", "pt_BR", false},
                    ScriptCase{"SimplifiedChinese", "zh_CN", false},
                    ScriptCase{"Nothing", "", false}, ScriptCase{"Unknown", "xx", false}),
    testsupport::CaseName());

// --- The window's direction on a desktop ----------------------------------

// The start-up decision without a window; a broken Hebrew catalogue in a
// folder of the test's own, removed again afterwards, where a case asks.
class DirectionFixture : public testing::Test
{
protected:
    void TearDown() override
    {
        // The current translations are global to the process, so they are dropped here rather than
        // left for the next test.
        wxTranslations::Set(nullptr);
        if (!brokenRoot.empty())
        {
            fs::remove_all(brokenRoot);
        }
    }

    // The direction the program takes: the languages read from the
    // environment, the catalogue loaded, the direction of what is shown.
    wxLayoutDirection Decided(const std::map<std::string, std::string>& variables,
                              const wxArrayString& folders)
    {
        // The lookup reads the case's map instead of the process's environment, so the machine's
        // own settings don't leak in through it. A variable not in the map comes back as an empty
        // string.
        const wxArrayString wanted = LanguagesFromEnvironment([&](const char* name) {
            const auto found = variables.find(name);
            return found == variables.end() ? wxString() : wxString::FromUTF8(found->second);
        });
        // Takes the language that loading reports, not the first one wanted. With LANGUAGE=fa and
        // no Persian catalogue, that keeps the layout left to right.
        return LayoutDirectionFor(LoadTranslations(wanted, folders).language);
    }

    wxArrayString WithBrokenHebrew()
    {
        // The process id keeps test processes running side by side out of each other's folder.
        // Setting brokenRoot is also what makes TearDown delete it.
        brokenRoot = fs::temp_directory_path()
                     / ("zendrik-direction-" + std::to_string(wxGetProcessId()));
        fs::create_directories(brokenRoot / "he" / "LC_MESSAGES");
        // Catalogue source text under the name of a compiled one: the file is found where a Hebrew
        // catalogue belongs but lacks the binary format's header, so it can't be loaded. The
        // temporary stream closes at the end of this statement, so the text is written before
        // anyone reads the folder.
        std::ofstream(brokenRoot / "he" / "LC_MESSAGES" / "zendrik.mo", std::ios::binary)
            << "msgid \"Start\"\nmsgstr \"התחל\"\n";
        wxArrayString folders;
        folders.push_back(brokenRoot.string());
        return folders;
    }

    // Empty unless WithBrokenHebrew ran.
    fs::path brokenRoot;
};

struct DesktopCase
{
    const char* name = nullptr;
    std::map<std::string, std::string> variables;
    bool mirrored = false;
};

// Each case names only the variables it sets. In xx:ar_EG:de the first entry has no catalogue, so
// Arabic decides before German is reached; in de:he German comes first and Hebrew no longer
// counts.
const std::vector<DesktopCase> desktops = {
    {"HebrewOverCUtf8", {{"LANGUAGE", "he"}, {"LANG", "C.UTF-8"}}, true},
    {"ArabicOverCUtf8", {{"LANGUAGE", "ar"}, {"LANG", "C.UTF-8"}}, true},
    {"HebrewLocale", {{"LANG", "he_IL.UTF-8"}}, true},
    {"ArabicOfEgypt", {{"LC_ALL", "ar_EG.UTF-8"}}, true},
    {"FirstWithACatalogue", {{"LANGUAGE", "xx:ar_EG:de"}, {"LANG", "C.UTF-8"}}, true},
    {"GermanBeforeHebrew", {{"LANGUAGE", "de:he"}, {"LANG", "C.UTF-8"}}, false},
    {"EnglishBeforeHebrew", {{"LANGUAGE", "en:he"}, {"LANG", "C.UTF-8"}}, false},
    // Written right to left, but no catalogue: the text as written, as is.
    {"PersianWithoutACatalogue", {{"LANGUAGE", "fa"}, {"LANG", "C.UTF-8"}}, false},
    // The formats and the character set are not the language shown.
    {"HebrewCharacterSet", {{"LC_CTYPE", "he_IL.UTF-8"}, {"LANG", "C.UTF-8"}}, false},
    {"HebrewNumbersGermanText",
     {{"LC_NUMERIC", "he_IL.UTF-8"}, {"LANGUAGE", "de"}, {"LANG", "C.UTF-8"}},
     false},
    {"ArabicFormatsEnglishText",
     {{"LC_NUMERIC", "ar_EG.UTF-8"}, {"LC_TIME", "ar_EG.UTF-8"}, {"LANG", "en_US.UTF-8"}},
     false},
    // The C locale shows the text as written, whatever LANGUAGE says.
    {"HebrewUnderC", {{"LANGUAGE", "he"}, {"LANG", "C"}}, false},
    {"NothingSet", {}, false},
};

class DesktopDirectionTest : public DirectionFixture,
                             public testing::WithParamInterface<DesktopCase>
{
};

TEST_P(DesktopDirectionTest, FollowsTheLanguageShown)
{
    wxArrayString shipped;
    shipped.push_back(ZENDRIK_LOCALE_DIR);
    const wxLayoutDirection expected = GetParam().mirrored ? wxLayout_RightToLeft
                                                           : wxLayout_LeftToRight;
    EXPECT_EQ(Decided(GetParam().variables, shipped), expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, DesktopDirectionTest, testing::ValuesIn(desktops),
                         testsupport::CaseName());

// The same variables as HebrewOverCUtf8, which expects a mirrored window, so only the unreadable
// catalogue can account for the different result.
TEST_F(DirectionFixture, BrokenCatalogueKeepsTheWindowLeftToRight)
{
    EXPECT_EQ(Decided({{"LANGUAGE", "he"}, {"LANG", "C.UTF-8"}}, WithBrokenHebrew()),
              wxLayout_LeftToRight);
}

} // namespace
