#include "animation/Bounce.h"
#include "frame/ZendrikFrame.h"

#include <wx/dcclient.h>
#include <wx/graphics.h>
#include <wx/panel.h>

namespace
{

// Process-wide, not per frame: nothing resets them, so the text carries on
// from where it was.
int textY = 0;
int textStep = bounce::stepSize;

} // namespace

void ZendrikFrame::OnStartClick(wxCommandEvent&)
{
    // Starting a running timer restarts its period; Start never stops it.
    animationTimer.Start(bounce::timerPeriodMs, wxTIMER_CONTINUOUS);
}

void ZendrikFrame::OnTimer(wxTimerEvent&)
{
    // The tick only asks for a repaint; the paint is what moves the text.
    drawPanel->Refresh();
}

void ZendrikFrame::OnPanelPaint(wxPaintEvent&)
{
    wxPaintDC dc(drawPanel);
    bounce::Advance(textY, textStep);

    dc.SetBackground(*wxWHITE_BRUSH);
    dc.Clear();
    // wxDC::DrawText measures the text a second time after drawing it, only
    // to extend a bounding box that nothing here reads; that doubled the cost
    // of a paint. The DC's graphics context draws the same pixels alone.
    if (wxGraphicsContext* gc = dc.GetGraphicsContext())
    {
        gc->DrawText(bounce::text, bounce::textX, textY);
    }
    else
    {
        dc.DrawText(bounce::text, bounce::textX, textY);
    }
}
