#pragma once

// Installs the test's own message catalogue (compiled from the .po file
// next to the tests at build time) for as long as the object lives.
namespace testsupport
{

class TestCatalogue
{
public:
    TestCatalogue();
    ~TestCatalogue();

    TestCatalogue(const TestCatalogue&) = delete;
    TestCatalogue& operator=(const TestCatalogue&) = delete;

    bool Loaded() const { return loaded; }

private:
    bool loaded = false;
};

} // namespace testsupport
