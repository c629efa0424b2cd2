#include "frame/MenuKeys.h"

#include <wx/menu.h>

#include <wx/msw/wrapwin.h>

#include <string>

// The toolkit hands Windows the whole label, so the text after the tab is
// what the menu shows, here rewritten in the menu itself; the item's label,
// as a catalogue translated it, and the accelerator the toolkit parsed from
// it stay as they are.
void ShowShortcutsAsPlatformDoes(wxMenuBar& menuBar)
{
    for (size_t m = 0; m < menuBar.GetMenuCount(); ++m)
    {
        wxMenu* menu = menuBar.GetMenu(m);
        UINT position = 0;
        for (const wxMenuItem* item : menu->GetMenuItems())
        {
            const wxString& label = item->GetItemLabel();
            std::wstring shown = KeysJoinedByPlus(label).ToStdWstring();
            if (shown != label.ToStdWstring())
            {
                MENUITEMINFOW info{};
                info.cbSize = sizeof info;
                info.fMask = MIIM_STRING;
                info.dwTypeData = shown.data();
                ::SetMenuItemInfoW(static_cast<HMENU>(menu->GetHMenu()), position, TRUE, &info);
            }
            ++position;
        }
    }
}
