// libFuzzer target: any bytes as a message catalogue, through the program's
// check and, where the check lets them pass, the toolkit's own parser and a
// lookup of every kind the program makes (a text, the plural forms). A
// crash, a sanitizer finding or a hang here is a catalogue that could crash
// the program at start: each one found is kept as a row of the broken
// catalogues' table in tests/unit/TranslationsTest.cpp.
#include "app/Translations.h"

#include <wx/init.h>
#include <wx/log.h>
#include <wx/translation.h>

#include <cstddef>
#include <cstdint>
#include <string>

namespace
{

// Hands the toolkit the bytes as the one catalogue there is, as the
// program's own loader does once they have passed the check.
class BytesLoader : public wxTranslationsLoader
{
public:
    explicit BytesLoader(const std::string& bytes) : bytes(bytes) {}

    wxMsgCatalog* LoadCatalog(const wxString& domain, const wxString&) override
    {
        return wxMsgCatalog::CreateFromData(
            wxScopedCharBuffer::CreateNonOwned(bytes.data(), bytes.size()), domain);
    }

    wxArrayString GetAvailableTranslations(const wxString&) const override
    {
        return wxArrayString(1, "de");
    }

private:
    const std::string& bytes;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const wxInitializer toolkit;
    static const wxLogNull quiet;
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    if (!IsWholeCatalogue(bytes))
    {
        return 0;
    }
    // The toolkit's catalogue type can only be deleted by the toolkit: the
    // translations object owns it.
    wxTranslations translations;
    translations.SetLoader(new BytesLoader(bytes));
    translations.SetLanguage("de");
    if (translations.AddCatalog("zendrik", wxLANGUAGE_ENGLISH_US))
    {
        for (const char* text : {"Start", "", "&File", "Quit\tAlt-F4"})
        {
            for (const unsigned n : {0U, 1U, 2U, 5U, 11U, 101U, 4294967295U})
            {
                translations.GetTranslatedString(text, n, "zendrik");
            }
        }
        translations.GetHeaderValue("Plural-Forms", "zendrik");
    }
    return 0;
}
