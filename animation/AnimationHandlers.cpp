#include "animation/Bounce.h"
#include "animation/Sight.h"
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
    FollowPace(pace.Started());
}

void ZendrikFrame::OnTimer(wxTimerEvent&)
{
    // The tick only asks for a repaint; the paint is what moves the text.
    drawPanel->Refresh();
    FollowPace(pace.Ticked());
}

void ZendrikFrame::OnPanelPaint(wxPaintEvent&)
{
    wxPaintDC dc(drawPanel);
    bounce::Advance(textY, textStep);
    FollowPace(pace.Painted());

    dc.SetBackground(*wxWHITE_BRUSH);
    dc.Clear();
    dc.DrawText(bounce::text, ToPixels(bounce::textX), ToPixels(textY));
}

void ZendrikFrame::OnIconize(wxIconizeEvent& event)
{
    FollowPace(pace.Minimised(event.IsIconized()));
    event.Skip();
}

void ZendrikFrame::FollowPace(bounce::TimerChange change)
{
    // The position is left as it is: a timer started again goes on from
    // where the word stood, the same way.
    switch (change)
    {
    case bounce::TimerChange::Start:
        HoldFineSystemTimer(true);
        animationTimer.Start(bounce::timerPeriodMs, wxTIMER_CONTINUOUS);
        TellScreenReadersAnimationRuns(*drawPanel, true);
        break;
    case bounce::TimerChange::Stop:
        animationTimer.Stop();
        HoldFineSystemTimer(false);
        TellScreenReadersAnimationRuns(*drawPanel, false);
        break;
    case bounce::TimerChange::None:
        break;
    }
}
