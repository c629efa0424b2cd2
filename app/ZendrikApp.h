#pragma once

#include <wx/app.h>

// The application object: all it adds to the toolkit's is the start-up step
// that opens the main window.
class ZendrikApp : public wxApp
{
public:
    bool OnInit() override;
};

wxDECLARE_APP(ZendrikApp);
