#pragma once

// Installs the test's own message catalogue (compiled from the .po file
// next to the tests at build time) for as long as the object lives.
namespace testsupport
{

class TestCatalogue
{
public:
    // The test's catalogue, or another of its language by its domain.
    explicit TestCatalogue(const char* domain = ZENDRIK_TEST_CATALOGUE);
    ~TestCatalogue();

    TestCatalogue(const TestCatalogue&) = delete;
    TestCatalogue& operator=(const TestCatalogue&) = delete;

    bool Loaded() const { return loaded; }

private:
    bool loaded = false;
};

} // namespace testsupport
