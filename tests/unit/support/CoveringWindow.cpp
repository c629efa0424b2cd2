/*
 * Lays a frame over display 0 and lets a test wait for it to cover and to go. The paint handler
 * sets a flag that Covers() polls with the frame's size while events run.
 */
#include "support/CoveringWindow.h"

#include "support/Yield.h"

#include <wx/dcclient.h>
#include <wx/display.h>
#include <wx/frame.h>

namespace testsupport
{

CoveringWindow::CoveringWindow() : cover(new wxFrame(nullptr, wxID_ANY, "cover"))
{
    cover->Bind(wxEVT_PAINT, [this](wxPaintEvent&) {
        // A paint handler must create a wxPaintDC even if it draws nothing; on Windows the area
        // otherwise stays invalid and paints keep coming.
        wxPaintDC dc(cover);
        painted = true;
    });
    // Where no window manager makes it full-screen, as large as the screen
    // from its corner.
    cover->SetSize(wxDisplay(0U).GetGeometry());
    cover->ShowFullScreen(true);
}

CoveringWindow::~CoveringWindow()
{
    Remove();
}

testing::AssertionResult CoveringWindow::Covers()
{
    const wxSize screen = wxDisplay(0U).GetGeometry().GetSize();
    wxSize size;
    if (YieldUntil([&] {
            // Kept outside the lambda so the failure message can give the last size polled.
            size = cover->GetSize();
            return painted && size.x >= screen.x && size.y >= screen.y;
        }))
    {
        return testing::AssertionSuccess();
    }
    return testing::AssertionFailure() << "the covering window never covered the screen: " << size.x
                                       << "x" << size.y << (painted ? "" : ", never painted");
}

bool CoveringWindow::Remove()
{
    if (!cover)
    {
        return true;
    }
    wxFrame* removed = cover;
    // Cleared before the wait, so the destructor's call after an explicit Remove() finds null and
    // returns true at once.
    cover = nullptr;
    return DestroyAndWait(removed);
}

} // namespace testsupport
