#include "support/TestCatalogue.h"

#include <wx/translation.h>

namespace testsupport
{

TestCatalogue::TestCatalogue()
{
    wxFileTranslationsLoader::AddCatalogLookupPathPrefix(ZENDRIK_TEST_LOCALE_DIR);
    auto* translations = new wxTranslations();
    translations->SetLanguage(ZENDRIK_TEST_LANGUAGE);
    loaded = translations->AddCatalog(ZENDRIK_TEST_CATALOGUE);
    wxTranslations::Set(translations);
}

TestCatalogue::~TestCatalogue()
{
    wxTranslations::Set(nullptr);
}

} // namespace testsupport
