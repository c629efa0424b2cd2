#include "frame/NativeAccessibility.h"

#include <wx/access.h>
#include <wx/menu.h>
#include <wx/statusbr.h>
#include <wx/window.h>

#include <windows.h>

#include <oleacc.h>

namespace
{

// These objects have no child elements of their own: a question about one
// is the standard object's to refuse.
wxAccStatus Answer(int childId, wxString* result, const wxString& text)
{
    if (childId != wxACC_SELF)
    {
        return wxACC_NOT_IMPLEMENTED;
    }
    *result = text;
    return wxACC_OK;
}

// What a screen reader is told about the window itself; everything else
// (its place, state, focus, children, hit testing) is left to the system's
// standard object for the window, which the toolkit asks whenever a method
// here answers "not implemented".
class AnimationAccessible : public wxAccessible
{
public:
    AnimationAccessible(wxWindow& window, const wxString& name, const wxString& description)
        : wxAccessible(&window), name(name), description(description)
    {
    }

    wxAccStatus GetName(int childId, wxString* result) override
    {
        return Answer(childId, result, name);
    }

    wxAccStatus GetDescription(int childId, wxString* result) override
    {
        return Answer(childId, result, description);
    }

    wxAccStatus GetRole(int childId, wxAccRole* role) override
    {
        if (childId != wxACC_SELF)
        {
            return wxACC_NOT_IMPLEMENTED;
        }
        *role = wxROLE_SYSTEM_ANIMATION;
        return wxACC_OK;
    }

    // The standard object's states (focusable, focused, ...), and animated
    // while the animation runs.
    wxAccStatus GetState(int childId, long* state) override
    {
        IAccessible* standard = GetIAccessibleStd();
        if (childId != wxACC_SELF || standard == nullptr)
        {
            return wxACC_NOT_IMPLEMENTED;
        }
        VARIANT self;
        VariantInit(&self);
        self.vt = VT_I4;
        self.lVal = CHILDID_SELF;
        VARIANT states;
        VariantInit(&states);
        if (FAILED(standard->get_accState(self, &states)) || states.vt != VT_I4)
        {
            VariantClear(&states);
            return wxACC_NOT_IMPLEMENTED;
        }
        *state = states.lVal;
        if (running)
        {
            *state |= wxACC_STATE_SYSTEM_ANIMATED;
        }
        return wxACC_OK;
    }

    // False when nothing changed.
    bool SetRunning(bool nowRunning)
    {
        const bool changed = running != nowRunning;
        running = nowRunning;
        return changed;
    }

private:
    // Copies: the object answers for as long as the window lives.
    const wxString name;
    const wxString description;
    bool running = false;
};

// The window's name, which the system's standard object would derive from
// the (empty) title. A reader that walks the tree from here must still find
// the controls: the standard object lists them only when it answers for
// the whole window, so the children are given here, each child window
// answered by its own standard object unless it has an object of ours.
class NamedWindowAccessible : public wxAccessible
{
public:
    NamedWindowAccessible(wxWindow& window, const wxString& name)
        : wxAccessible(&window), name(name)
    {
    }

    wxAccStatus GetName(int childId, wxString* result) override
    {
        return Answer(childId, result, name);
    }

    wxAccStatus GetChildCount(int* count) override
    {
        *count = static_cast<int>(GetWindow()->GetChildren().size());
        return wxACC_OK;
    }

    wxAccStatus GetChild(int childId, wxAccessible** child) override
    {
        const wxWindowList& children = GetWindow()->GetChildren();
        if (childId == wxACC_SELF)
        {
            *child = this;
            return wxACC_OK;
        }
        if (childId < 1 || static_cast<size_t>(childId) > children.size())
        {
            return wxACC_FAIL;
        }
        wxWindow* window = children[static_cast<size_t>(childId) - 1];
        if (window->GetAccessible() == nullptr)
        {
            // Owned and deleted by the window; every question goes on to
            // the window's standard object.
            window->SetAccessible(new wxAccessible(window));
        }
        *child = window->GetAccessible();
        return wxACC_OK;
    }

private:
    const wxString name;
};

} // namespace

void TellScreenReadersAnimationRuns(wxWindow& window, bool running)
{
    auto* accessible = dynamic_cast<AnimationAccessible*>(window.GetAccessible());
    if (accessible != nullptr && accessible->SetRunning(running))
    {
        wxAccessible::NotifyEvent(wxACC_EVENT_OBJECT_STATECHANGE, &window, wxOBJID_CLIENT,
                                  wxACC_SELF);
    }
}

void NameWindowForScreenReaders(wxWindow& window, const wxString& name)
{
    window.SetAccessible(new NamedWindowAccessible(window, name));
}

// The system's status bar control reads its own text to screen readers.
void ShowStatusTextToScreenReaders([[maybe_unused]] wxStatusBar& statusBar,
                                   [[maybe_unused]] const wxString& text)
{
}

// The system's menus give readers each item's label and key; a help text
// has no place in them, and reaches readers through the status bar.
void DescribeMenuItemsToScreenReaders([[maybe_unused]] wxMenuBar& menuBar) {}

void DescribeAnimationToScreenReaders(wxWindow& window, const wxString& name,
                                      const wxString& description)
{
    // The window owns the object and deletes it with itself; the COM object
    // that a screen reader may still hold then answers only failures.
    window.SetAccessible(new AnimationAccessible(window, name, description));
}

bool InsideAssistiveToolAction()
{
    // An assistive tool acts on the menus and controls from its own process,
    // itself or through the system's proxy objects for them, by window
    // messages. A command that arrives in a message sent from another
    // thread, not yet replied to, keeps the sender waiting until it returns.
    // The user's clicks and keys arrive as posted input, and the commands
    // they give are sent within the program's own thread.
    return (InSendMessageEx(nullptr) & (ISMEX_SEND | ISMEX_REPLIED)) == ISMEX_SEND;
}

MessageBoxesNamedByCaption::MessageBoxesNamedByCaption() = default;
MessageBoxesNamedByCaption::~MessageBoxesNamedByCaption() = default;
