#pragma once

// The toolkit's dialog-testing macro, with a hook that turns a wrong or
// unexpected dialog into a test failure and cancels it: the stock hook would
// let the real dialog open, and under Xvfb nobody would ever close it.
#define wxTEST_DIALOG_HOOK_CLASS testsupport::FailingModalHook

#include <gtest/gtest.h>

#include <wx/msgdlg.h>
#include <wx/testing.h>

#include <vector>

namespace testsupport
{

class FailingModalHook : public wxTestingModalHook
{
public:
    FailingModalHook(const char* file, int line, const char* func)
        : wxTestingModalHook(file, line, func), file(file), line(line)
    {
    }

protected:
    int Enter(wxDialog* dialog) override
    {
        const int result = wxTestingModalHook::Enter(dialog);
        return result == wxID_NONE ? wxID_CANCEL : result;
    }

    void ReportFailure(const wxString& message) override { ADD_FAILURE_AT(file, line) << message; }

private:
    const char* file;
    int line;
};

// What a message box was asked to show.
struct SeenMessageBox
{
    wxString message;
    wxString caption;
    long style = 0;
    wxWindow* parent = nullptr;
};

// Expects one message box, records what it shows and answers it with OK.
class ExpectMessageBox : public wxExpectModalBase<wxMessageDialog, ExpectMessageBox>
{
public:
    explicit ExpectMessageBox(std::vector<SeenMessageBox>& seen) : seen(&seen) {}

protected:
    int OnInvoked(wxMessageDialog* dialog) const override
    {
        seen->push_back({dialog->GetMessage(), dialog->GetCaption(),
                         dialog->GetMessageDialogStyle(), dialog->GetParent()});
        return wxID_OK;
    }

private:
    std::vector<SeenMessageBox>* seen;
};

} // namespace testsupport
