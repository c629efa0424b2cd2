// Linked with the program's own entry, app/main.cpp, and nothing else of the
// test suite: the toolkit's entry starts this module by itself once the
// application factory has made its object, and once the main loop runs the
// probe says what that entry produced. So a wrong factory, a wxGetApp() that
// is not the running object, or an entry that drops wxEntry's result shows
// up here, which a test program with an entry of its own cannot see.
#include "app/ZendrikApp.h"
#include "frame/ZendrikFrame.h"

#include <wx/app.h>
#include <wx/evtloop.h>
#include <wx/module.h>

#include <cstdio>

namespace
{

// Distinct from the 0 that a closed window gives and from the toolkit's
// failures, so that only wxEntry's own result can be the exit status.
constexpr int probeStatus = 3;

void Say(const char* what, const char* seen)
{
    std::fputs(what, stdout);
    std::fputs(seen, stdout);
    std::fputs("\n", stdout);
}

void Report()
{
    const auto* made = dynamic_cast<ZendrikApp*>(wxApp::GetInstance());
    Say("application object: ", made != nullptr ? "ZendrikApp" : "another class");
    Say("wxGetApp(): ",
        made != nullptr && &wxGetApp() == made ? "the running object" : "another object");
    const bool mainWindow = dynamic_cast<ZendrikFrame*>(wxTheApp->GetTopWindow()) != nullptr;
    Say("top window: ", mainWindow ? "ZendrikFrame" : "none or another");
    std::fflush(stdout);
    wxTheApp->GetMainLoop()->Exit(probeStatus);
}

class EntryProbe : public wxModule
{
public:
    bool OnInit() override
    {
        wxTheApp->CallAfter([] { Report(); });
        return true;
    }
    void OnExit() override {}

private:
    wxDECLARE_DYNAMIC_CLASS(EntryProbe);
};

wxIMPLEMENT_DYNAMIC_CLASS(EntryProbe, wxModule);

} // namespace
