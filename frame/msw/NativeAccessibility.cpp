#include "frame/NativeAccessibility.h"

#include <wx/access.h>
#include <wx/window.h>

#include <windows.h>

namespace
{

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

private:
    // The window has no child elements of its own: a question about one is
    // the standard object's to refuse.
    static wxAccStatus Answer(int childId, wxString* result, const wxString& text)
    {
        if (childId != wxACC_SELF)
        {
            return wxACC_NOT_IMPLEMENTED;
        }
        *result = text;
        return wxACC_OK;
    }

    // Copies: the object answers for as long as the window lives.
    const wxString name;
    const wxString description;
};

} // namespace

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
