#pragma once

#include <gtest/gtest.h>

class wxFrame;

namespace testsupport
{

// A window over all of the screen, as a settings dialog over the program
// might be, shown while this lives. On Wayland the compositor sends a
// covered window no frame callback, so GTK draws nothing of it until it is
// uncovered, and the covered window loses the focus to this one.
class CoveringWindow
{
public:
    CoveringWindow();
    ~CoveringWindow();
    CoveringWindow(const CoveringWindow&) = delete;
    CoveringWindow& operator=(const CoveringWindow&) = delete;

    // Waits until it has been painted over all of the screen.
    testing::AssertionResult Covers();

    // Takes it away and waits until it is gone; false if it outlived the wait.
    bool Remove();

private:
    wxFrame* cover;
    bool painted = false;
};

} // namespace testsupport
