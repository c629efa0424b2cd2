/*
 * Returns the client size unchanged and an empty label, whatever the window.
 */
#include "support/NativeFrame.h"

namespace testsupport
{

wxSize FrameSizeForClientArea(const wxFrame&, const wxSize& client)
{
    return client;
}

wxString LabelOfUnlabelledChild(const wxWindow&)
{
    return wxString();
}

} // namespace testsupport
