#pragma once

#include <wx/event.h>
#include <wx/weakref.h>
#include <wx/window.h>

#include <functional>

namespace testsupport
{

// Counts the events of one type that reach a window, and lets them go on to
// the program's own handler: bound after it, this handler runs first.
template <typename EventType>
class EventCounter
{
public:
    EventCounter(wxWindow* window, const wxEventTypeTag<EventType>& type, int id = wxID_ANY)
        : window(window), type(type), id(id)
    {
        window->Bind(type, &EventCounter::OnEvent, this, id);
    }

    ~EventCounter()
    {
        if (window)
        {
            window->Unbind(type, &EventCounter::OnEvent, this, id);
        }
    }

    EventCounter(const EventCounter&) = delete;
    EventCounter& operator=(const EventCounter&) = delete;

    int Count() const { return count; }

    // Called with each event before the program sees it.
    std::function<void(EventType&)> onEvent;

private:
    void OnEvent(EventType& event)
    {
        ++count;
        if (onEvent)
        {
            onEvent(event);
        }
        event.Skip();
    }

    wxWeakRef<wxWindow> window;
    wxEventTypeTag<EventType> type;
    int id;
    int count = 0;
};

} // namespace testsupport
