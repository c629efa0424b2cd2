#include "frame/PlatformLook.h"

#include <wx/event.h>
#include <wx/frame.h>
#include <wx/iconbndl.h>
#include <wx/settings.h>

#include <wx/msw/wrapwin.h>

#include <algorithm>
#include <cstring>
#include <iterator>
#include <vector>

namespace
{

// The program's icon group in its resources (packaging/windows/zendrik.rc).
constexpr const wchar_t* iconResource = L"APPICON";

// The layout of an icon group resource: a header, then one entry per image.
#pragma pack(push, 2)
struct IconGroupHeader
{
    WORD reserved;
    WORD type;
    WORD count;
};
struct IconGroupEntry
{
    BYTE width; // 0 for 256
    BYTE height;
    BYTE colourCount;
    BYTE reserved;
    WORD planes;
    WORD bitCount;
    DWORD bytesInResource;
    WORD id;
};
#pragma pack(pop)

// Every size that the icon group holds, each drawn for that size: the toolkit
// picks the title bar's and the task bar's from them, and picks again when
// the window moves to a screen of another DPI.
wxIconBundle ProgramIcons()
{
    wxIconBundle icons;
    HMODULE module = ::GetModuleHandleW(nullptr);
    HRSRC found = ::FindResourceW(module, iconResource, RT_GROUP_ICON);
    if (found == nullptr)
    {
        return icons;
    }
    const auto* data = static_cast<const unsigned char*>(
        ::LockResource(::LoadResource(module, found)));
    const auto group = std::vector<unsigned char>(data,
                                                  std::next(data, ::SizeofResource(module, found)));
    IconGroupHeader header{};
    if (group.size() < sizeof header)
    {
        return icons;
    }
    std::memcpy(&header, group.data(), sizeof header);
    const auto count = std::min<std::size_t>(header.count, (group.size() - sizeof header)
                                                               / sizeof(IconGroupEntry));
    for (std::size_t i = 0; i < count; ++i)
    {
        IconGroupEntry entry{};
        std::memcpy(&entry, &group[sizeof header + i * sizeof entry], sizeof entry);
        const int size = entry.width == 0 ? 256 : entry.width;
        icons.AddIcon(wxIcon(iconResource, wxBITMAP_TYPE_ICO_RESOURCE, size, size));
    }
    return icons;
}

// What dialogs and panels show. wxMSW gives every frame the colour of an MDI
// workspace instead, and puts it back whenever the system colours change
// unless the frame has a colour of its own.
void UseWindowBackground(wxFrame& frame)
{
    frame.SetOwnBackgroundColour(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE));
}

} // namespace

void FollowPlatformLook(wxFrame& frame)
{
    UseWindowBackground(frame);
    // The user's new colours, not the ones the frame was built with.
    frame.Bind(wxEVT_SYS_COLOUR_CHANGED, [&frame](wxSysColourChangedEvent& event) {
        UseWindowBackground(frame);
        frame.Refresh();
        event.Skip();
    });
    frame.SetIcons(ProgramIcons());
}
