#include "animation/Bounce.h"
#include "frame/NativeAccessibility.h"
#include "frame/ZendrikFrame.h"

#include <wx/dcclient.h>
#include <wx/panel.h>

namespace
{

// Process-wide, not per frame: nothing resets them, so the text carries on
// from where it was. In layout units, turned into pixels only when drawn, so
// that the path keeps its shape at every scale.
int textY = 0;
int textStep = bounce::stepSize;

} // namespace

void ZendrikFrame::OnStartClick(wxCommandEvent&)
{
    // Starting a running timer restarts its period; Start never stops it.
    animationTimer.Start(bounce::timerPeriodMs, wxTIMER_CONTINUOUS);
    TellScreenReadersAnimationRuns(*drawPanel, animationTimer.IsRunning());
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
    dc.DrawText(bounce::text, ToPixels(bounce::textX), ToPixels(textY));
}
