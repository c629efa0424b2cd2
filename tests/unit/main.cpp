// The test program's own entry: it starts the toolkit the way wxEntry would,
// but runs the tests instead of the main loop.
#include "app/ZendrikApp.h"
#include "support/FreshProcess.h"

#include <gtest/gtest.h>

#include <wx/dialog.h>
#include <wx/evtloop.h>
#include <wx/log.h>
#include <wx/modalhook.h>

#include <cstdio>

wxIMPLEMENT_APP_NO_MAIN(ZendrikApp);

namespace
{

void FailOnAssert(const wxString& file, int line, const wxString& func, const wxString& cond,
                  const wxString& msg)
{
    ADD_FAILURE_AT(file.utf8_str(), line)
        << "toolkit assertion in " << func << ": " << cond << " " << msg;
}

// A real modal dialog would block a test forever under Xvfb: any dialog that
// a test did not intercept itself fails the test and is cancelled.
class RefuseUnexpectedDialogs : public wxModalDialogHook
{
protected:
    int Enter(wxDialog* dialog) override
    {
        ADD_FAILURE() << "unexpected modal dialog: " << dialog->GetClassInfo()->GetClassName();
        return wxID_CANCEL;
    }
    void Exit(wxDialog*) override {}
};

} // namespace

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    testsupport::WatchTestsStarting();
    // Test discovery runs at build time, where there may be no display.
    if (GTEST_FLAG_GET(list_tests))
    {
        return RUN_ALL_TESTS();
    }

    wxSetAssertHandler(FailOnAssert);
    if (!wxEntryStart(argc, argv))
    {
        std::fputs("cannot start the toolkit (is DISPLAY set?)\n", stderr);
        return 1;
    }
    // The default GUI log target could open a modal box at clean-up.
    delete wxLog::SetActiveTarget(new wxLogStderr);
    RefuseUnexpectedDialogs refuseDialogs;
    refuseDialogs.Register();

    int result = 0;
    {
        // Yielding dispatches the window system's messages only through an
        // active event loop on Windows (GTK's yield needs none): one is
        // active, never run, while the tests yield.
        wxEventLoopGuarantor activeLoop;
        result = RUN_ALL_TESTS();
    }

    refuseDialogs.Unregister();
    wxTheApp->OnExit();
    wxEntryCleanup();
    return result;
}
