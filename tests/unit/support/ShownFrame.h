#pragma once

#include "frame/ZendrikFrame.h"
#include "support/EventCounter.h"
#include "support/Pixels.h"
#include "support/TestCatalogue.h"

#include <gtest/gtest.h>

#include <wx/button.h>
#include <wx/panel.h>
#include <wx/timer.h>
#include <wx/weakref.h>

#include <memory>

namespace testsupport
{

// Finds a direct child by its window name and class: the way a user of the
// frame sees it, not through the frame's private members.
template <typename T>
T* FindChild(const wxWindow* parent, const wxString& name)
{
    wxWindow* found = wxWindow::FindWindowByName(name, parent);
    return found && found->GetParent() == parent ? dynamic_cast<T*>(found) : nullptr;
}

// Where "Testing" was last drawn, read from the panel's pixels.
struct DrawnText
{
    wxRect ink; // the non-white pixels
    int y = 0;  // the drawing position that explains them
    bool found = false;
};

// A freshly built main window, shown and painted at least once, destroyed
// again after the test. The panel's paints are counted from before Show().
class ShownFrameTest : public testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    int Paints() const { return paintCounter->Count(); }
    int Ticks() const { return tickCounter->Count(); }

    // The timer whose events reached the frame last; null before the first.
    // The frame's timer is private, and this is the one way a test sees it.
    wxTimer* TickingTimer() const { return tickingTimer; }

    // A click on Start as the button itself reports it; true if handled.
    bool ClickStart();

    // A menu command as the menu bar delivers it; true if handled.
    bool SendMenuCommand(int id);

    // A tick as a timer owned by the frame with this id delivers it.
    bool SendTick(int id);

    // Asks for a repaint and has it delivered at once; returns the number of
    // paints that arrived.
    int RepaintNow();

    // Waits until no paint has arrived for a while, so that the window
    // system's own first paints are over before a test counts paints.
    void WaitForPaintsToSettle();

    // Reads the text's position back from the panel: the point at which the
    // reference text would leave the same ink.
    DrawnText Measure();

    // The text's position before and after one repaint, asked for once the
    // window system's own paints are over; a fatal failure where either is
    // not found or the repaint is not one paint.
    void MeasureOneRepaint(DrawnText& before, DrawnText& after);

    // The drawing as it must look: "Testing" at (40, y), its ink exactly
    // the reference's, on white, clipped at the panel's top edge.
    void ExpectTextDrawnAt(int y);

    ZendrikFrame* frame = nullptr;
    wxPanel* panel = nullptr;
    wxButton* button = nullptr;
    wxWeakRef<ZendrikFrame> frameRef;
    std::unique_ptr<EventCounter<wxPaintEvent>> paintCounter;
    std::unique_ptr<EventCounter<wxTimerEvent>> tickCounter;
    wxTimer* tickingTimer = nullptr;
    // "Testing" as a window with the panel's font shows it.
    TextPicture reference;
};

// The same, built while the test catalogue is installed, or another of its
// language by its domain.
class TranslatedFrameTest : public ShownFrameTest
{
protected:
    explicit TranslatedFrameTest(const char* domain = ZENDRIK_TEST_CATALOGUE) : domain(domain) {}

    void SetUp() override
    {
        catalogue = std::make_unique<TestCatalogue>(domain);
        ASSERT_TRUE(catalogue->Loaded());
        ShownFrameTest::SetUp();
    }

    void TearDown() override
    {
        ShownFrameTest::TearDown();
        catalogue.reset();
    }

    const char* domain;
    std::unique_ptr<TestCatalogue> catalogue;
};

} // namespace testsupport
