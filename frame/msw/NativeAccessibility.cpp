#include "frame/NativeAccessibility.h"

#include <wx/window.h>

// Windows' own accessibility objects name the controls and message boxes;
// the panel keeps the standard object's name and role for now.
void DescribeAnimationToScreenReaders(wxWindow&, const wxString&, const wxString&) {}

bool InsideAssistiveToolAction()
{
    return false;
}

MessageBoxesNamedByCaption::MessageBoxesNamedByCaption() = default;
MessageBoxesNamedByCaption::~MessageBoxesNamedByCaption() = default;
