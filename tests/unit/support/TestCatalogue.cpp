/*
 * Loads a catalogue into a new translations object and makes that the global one until
 * destruction.
 */
#include "support/TestCatalogue.h"

#include <wx/translation.h>

namespace testsupport
{

TestCatalogue::TestCatalogue(const char* domain)
{
    wxFileTranslationsLoader::AddCatalogLookupPathPrefix(ZENDRIK_TEST_LOCALE_DIR);
    auto* translations = new wxTranslations();
    translations->SetLanguage(ZENDRIK_TEST_LANGUAGE);
    loaded = translations->AddCatalog(domain);
    wxTranslations::Set(translations);
}

TestCatalogue::~TestCatalogue()
{
    // Set owns its object, so this deletes it.
    wxTranslations::Set(nullptr);
}

} // namespace testsupport
