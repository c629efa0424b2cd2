/*
 * Converts layout units to pixels and lays the window out again for a new scale. The ToPixels
 * methods read the shared layoutScale, so ApplyLayoutScale stores it before placing anything.
 * GrowToHoldButton comes after the button is placed, since it measures the button's actual
 * rectangle.
 */
#include "frame/DisplaySettings.h"
#include "frame/ZendrikFrame.h"

#include <wx/button.h>
#include <wx/panel.h>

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

void ZendrikFrame::GrowToHoldButton()
{
    const wxSize client = GetClientSize();
    const wxRect button = startButton->GetRect();
    const layout::Size held = layout::ClientToHold({client.x, client.y}, {button.x, button.y},
                                                   {button.width, button.height}, layoutScale);
    // The client area can only grow here: at scale 1, a button at 264 that is 140 wide needs 264 +
    // 140 + 8 = 412, so a width of 400 becomes 412.
    if (held.width != client.x || held.height != client.y)
    {
        SetClientSize(held.width, held.height);
    }
}

void ZendrikFrame::ApplyLayoutScale(double scale)
{
    layoutScale = scale;
    SetSize(FrameSizeForClientArea(*this, ToPixels(layout::clientSize)));
    // The button's natural size follows its font, which the toolkit has
    // rescaled already.
    startButton->InvalidateBestSize();
    startButton->SetSize(wxRect(ToPixels(layout::buttonPosition), startButton->GetBestSize()));
    drawPanel->SetSize(wxRect(ToPixels(layout::panelPosition), ToPixels(layout::panelSize)));
    GrowToHoldButton();
    drawPanel->Refresh();
}
