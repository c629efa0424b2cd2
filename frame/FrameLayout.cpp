#include "frame/DisplaySettings.h"
#include "frame/ZendrikFrame.h"

#include <wx/button.h>
#include <wx/display.h>
#include <wx/panel.h>

#include <algorithm>

int ZendrikFrame::ToPixels(int units) const
{
    return layout::ToPixels(units, layoutScale);
}

wxPoint ZendrikFrame::ToPixels(layout::Point units) const
{
    const layout::Point pixels = layout::ToPixels(units, layoutScale);
    return {pixels.x, pixels.y};
}

wxSize ZendrikFrame::ToPixels(layout::Size units) const
{
    const layout::Size pixels = layout::ToPixels(units, layoutScale);
    return {pixels.width, pixels.height};
}

namespace
{

// The work area of the screen the window is on, or of the first one while
// it is on none yet.
wxRect WorkAreaOf(const wxWindow& window)
{
    const int index = wxDisplay::GetFromWindow(&window);
    return wxDisplay(index == wxNOT_FOUND ? 0 : static_cast<unsigned>(index)).GetClientArea();
}

} // namespace

void ZendrikFrame::LayOut(const layout::TextAndDisplay& settings)
{
    // Everything from the settings as they are now, however many changes
    // led here: a fresh start with them goes through this same pass.
    drawPanel->SetFont(GuiFontFor(*drawPanel));
    FitBarsToText(*this);
    startButton->InvalidateBestSize();
    const wxSize natural = startButton->GetBestSize();
    const layout::Size button{natural.x, natural.y};
    const layout::Chrome chrome = ChromeOf(*this);
    const wxRect workArea = WorkAreaOf(*this);
    layoutScale = layout::ScaleToFit(layout::ScaleFor(settings), {workArea.width, workArea.height},
                                     chrome, button);

    minimumClient = layout::MinimumClientAt(layoutScale, button);
    const layout::Size client = layout::ClientAt(layoutScale, chrome, button);
    // The toolkit's own SetClientSize and SetMinClientSize count the bars
    // as they were before the change. The old minimum would hold a smaller
    // window back: set first.
    HoldMinimum(chrome);
    const wxSize around(chrome.aroundClient.width, chrome.aroundClient.height);
    if (IsShown())
    {
        SetSize(wxSize(client.width, client.height) + around);
    }
    else
    {
        // Before it is shown the toolkit counts the bars as they are, and
        // on GTK asks for the client area itself, which the window then
        // opens at whatever frame the window manager gives it.
        SetClientSize(client.width, client.height);
    }
    startButton->SetSize(wxRect(ToPixels(layout::buttonPosition), natural));
    drawPanel->SetSize(wxRect(ToPixels(layout::panelPosition), ToPixels(layout::panelSize)));
    drawPanel->Refresh();

    // Grown past the screen's edge, moved back inside where the window
    // system lets the program place its window.
    if (IsShown())
    {
        const wxRect frame = GetRect();
        const int x = std::max(workArea.x,
                               std::min(frame.x, workArea.GetRight() + 1 - frame.width));
        const int y = std::max(workArea.y,
                               std::min(frame.y, workArea.GetBottom() + 1 - frame.height));
        if (x != frame.x || y != frame.y)
        {
            Move(x, y);
        }
    }
}

void ZendrikFrame::HoldMinimum(const layout::Chrome& chrome)
{
    // The toolkit keeps the minimum as an outer size and tells the window
    // manager that less the decorations it knows now; set before they were
    // known, it falls short by them, and a resize by hand cuts Start off.
    const wxSize minimum = wxSize(minimumClient.width, minimumClient.height)
                           + wxSize(chrome.aroundClient.width, chrome.aroundClient.height);
    if (minimum != GetMinSize())
    {
        SetMinSize(minimum);
    }
}
