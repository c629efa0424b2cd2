#pragma once

#include <wx/app.h>

// The application object: all it adds to the toolkit's is the start-up step
// that opens the main window, and the direction the window is laid out in.
class ZendrikApp : public wxApp
{
public:
    bool OnInit() override;

    // The direction of the language the window speaks. The toolkit's own
    // answer is the direction of the user's formats on Windows (a Hebrew
    // region mirrors an English window there), and it is what the toolkit
    // asks for each top-level window and message box it makes.
    wxLayoutDirection GetLayoutDirection() const override;

private:
    wxLayoutDirection layoutDirection = wxLayout_LeftToRight;
};

wxDECLARE_APP(ZendrikApp);
