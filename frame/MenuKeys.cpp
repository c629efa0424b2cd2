#include "frame/MenuKeys.h"

wxString KeysJoinedByPlus(const wxString& label)
{
    const int tab = label.Find('\t');
    if (tab == wxNOT_FOUND)
    {
        return label;
    }
    wxString keys = label.Mid(tab + 1);
    // The last character is the key itself, which may be a '-' or a '+'
    // ("Ctrl--"); every one before it joins a modifier to what follows.
    for (size_t i = 1; i + 1 < keys.length(); ++i)
    {
        if (keys[i] == '-' || keys[i] == '+')
        {
            keys[i] = '+';
        }
    }
    return label.Left(tab + 1) + keys;
}
