// An MSAA client, as a screen reader on Windows is one: it reads another
// program's windows from outside, through the accessible objects that the
// program (or the system on its behalf) gives for them.
//
//   msaa-client tree IMAGE [COUNT]
//       Prints the accessibility tree of every visible top-level window of
//       the processes running IMAGE (a file name such as zendrik.exe), once
//       at least COUNT (default 1) of them are there; waits up to 30 s.
//   msaa-client send-command IMAGE MENU ITEM
//   msaa-client send-command IMAGE ID
//       Sends the command of a menu item (found by the texts of its menu and
//       its own, without mnemonic and accelerator, or given by its number)
//       to the program's window with a menu bar, as another program's proxy
//       for the item may: a sent message, for which the sender waits. Prints
//       how long the program took to answer, or that it did not answer
//       within 10 s. Exit status 3 when the menu bar cannot be read from
//       another process.
//
// A tree line reads
//   [role] 'name' description='...' action='...' shortcut='...' state=animated
// with each part that the object has none of left out, and <not implemented>
// or <error 0x...> for what it could not answer; children are indented by
// two more spaces. A window's object holds its title bar, menu bar and client
// area; where it holds nothing, its client area is printed in its place, with
// " window=" and the window object's answer at the end of the line. Exit
// status 0 once done, 1 when nothing was found in time, 2 on a usage error.

#include <windows.h>

#include <fcntl.h>
#include <io.h>
#include <oleacc.h>

#include <chrono>
#include <cstdio>
#include <cwchar>
#include <string>
#include <thread>
#include <vector>

namespace
{

// The interface's identity, spelled out: MinGW's import library for oleacc
// resolves IID_IAccessible to an import thunk, not to the GUID itself.
constexpr GUID accessibleInterface = {
    0x618736e0, 0x3c3d, 0x11cf, {0x81, 0x0c, 0x00, 0xaa, 0x00, 0x38, 0x9b, 0x71}};

constexpr auto pollPeriod = std::chrono::milliseconds(50);

std::string Utf8(const wchar_t* text, int length = -1)
{
    if (text == nullptr || length == 0)
    {
        return {};
    }
    const int size = WideCharToMultiByte(CP_UTF8, 0, text, length, nullptr, 0, nullptr, nullptr);
    std::string out(static_cast<size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, length, out.data(), size, nullptr, nullptr);
    if (length < 0 && !out.empty())
    {
        out.pop_back(); // the terminating zero
    }
    return out;
}

std::string Failure(HRESULT result)
{
    if (result == E_NOTIMPL)
    {
        return "<not implemented>";
    }
    char text[32];
    std::snprintf(text, sizeof text, "<error 0x%08lx>", static_cast<unsigned long>(result));
    return text;
}

// A property read as a string: the text, nothing (the object has none) or
// what went wrong.
struct Answer
{
    bool present = false;
    std::string text;
};

template <typename Getter>
Answer ReadString(Getter getter)
{
    BSTR value = nullptr;
    const HRESULT result = getter(&value);
    Answer answer;
    if (FAILED(result))
    {
        answer = {true, Failure(result)};
    }
    else if (result == S_OK && value != nullptr)
    {
        answer = {true, "'" + Utf8(value, static_cast<int>(SysStringLen(value))) + "'"};
    }
    SysFreeString(value);
    return answer;
}

std::string RoleOf(IAccessible* object, const VARIANT& child)
{
    VARIANT role;
    VariantInit(&role);
    const HRESULT result = object->get_accRole(child, &role);
    std::string text;
    if (FAILED(result))
    {
        text = Failure(result);
    }
    else if (role.vt == VT_I4)
    {
        wchar_t name[128] = L"";
        GetRoleTextW(static_cast<DWORD>(role.lVal), name, 128);
        text = Utf8(name);
    }
    else if (role.vt == VT_BSTR)
    {
        text = Utf8(role.bstrVal, static_cast<int>(SysStringLen(role.bstrVal)));
    }
    VariantClear(&role);
    return text;
}

void PrintObject(IAccessible* object, const VARIANT& child, int depth,
                 const std::string& suffix = {})
{
    std::string line(static_cast<size_t>(depth) * 2, ' ');
    line += "[" + RoleOf(object, child) + "] ";
    const Answer name = ReadString([&](BSTR* out) { return object->get_accName(child, out); });
    line += name.present ? name.text : "''";
    const struct
    {
        const char* key = nullptr;
        Answer answer;
    } parts[] = {
        {"description",
         ReadString([&](BSTR* out) { return object->get_accDescription(child, out); })},
        {"action", ReadString([&](BSTR* out) { return object->get_accDefaultAction(child, out); })},
        {"shortcut",
         ReadString([&](BSTR* out) { return object->get_accKeyboardShortcut(child, out); })},
    };
    for (const auto& part : parts)
    {
        if (part.answer.present)
        {
            line += std::string(" ") + part.key + "=" + part.answer.text;
        }
    }
    // Of the states, the one a screen reader cannot see otherwise.
    VARIANT state;
    VariantInit(&state);
    if (SUCCEEDED(object->get_accState(child, &state)) && state.vt == VT_I4
        && (state.lVal & STATE_SYSTEM_ANIMATED) != 0)
    {
        line += " state=animated";
    }
    VariantClear(&state);
    std::printf("%s%s\n", line.c_str(), suffix.c_str());
}

IAccessible* ObjectOf(HWND window, LONG id)
{
    IAccessible* object = nullptr;
    if (FAILED(AccessibleObjectFromWindow(window, static_cast<DWORD>(id), accessibleInterface,
                                          reinterpret_cast<void**>(&object))))
    {
        return nullptr;
    }
    return object;
}

void PrintTree(IAccessible* object, int depth, const std::string& suffix = {});

// A window's own object holds its frame (title bar, menu bar, ...) and its
// client area. Where it tells nothing of them, the client area is read
// straight away, as screen readers do, and its line says "window=" what the
// window's object answered.
void PrintWindow(HWND window, int depth)
{
    IAccessible* frame = ObjectOf(window, OBJID_WINDOW);
    long count = 0;
    const HRESULT counted = frame != nullptr ? frame->get_accChildCount(&count) : E_FAIL;
    if (SUCCEEDED(counted) && count > 0)
    {
        PrintTree(frame, depth);
        frame->Release();
        return;
    }
    if (frame != nullptr)
    {
        frame->Release();
    }
    const std::string suffix = " window="
                               + (frame == nullptr  ? "<none>"
                                  : FAILED(counted) ? Failure(counted)
                                                    : "<empty>");
    IAccessible* client = ObjectOf(window, OBJID_CLIENT);
    if (client == nullptr)
    {
        std::printf("%*s[<no client object>]%s\n", depth * 2, "", suffix.c_str());
        return;
    }
    PrintTree(client, depth, suffix);
    client->Release();
}

void PrintTree(IAccessible* object, int depth, const std::string& suffix)
{
    VARIANT self;
    VariantInit(&self);
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    PrintObject(object, self, depth, suffix);

    long count = 0;
    const HRESULT counted = object->get_accChildCount(&count);
    if (FAILED(counted))
    {
        std::printf("%*s(children: %s)\n", (depth + 1) * 2, "", Failure(counted).c_str());
        return;
    }
    if (count <= 0)
    {
        return;
    }
    std::vector<VARIANT> children(static_cast<size_t>(count));
    long obtained = 0;
    const HRESULT listed = AccessibleChildren(object, 0, count, children.data(), &obtained);
    if (FAILED(listed))
    {
        std::printf("%*s(children: %s)\n", (depth + 1) * 2, "", Failure(listed).c_str());
        return;
    }
    for (long i = 0; i < obtained; ++i)
    {
        VARIANT& child = children[static_cast<size_t>(i)];
        if (child.vt == VT_DISPATCH && child.pdispVal != nullptr)
        {
            IAccessible* element = nullptr;
            if (SUCCEEDED(child.pdispVal->QueryInterface(accessibleInterface,
                                                         reinterpret_cast<void**>(&element))))
            {
                // A child window comes as its window object.
                HWND window = nullptr;
                HWND parent = nullptr;
                WindowFromAccessibleObject(element, &window);
                WindowFromAccessibleObject(object, &parent);
                if (window != nullptr && window != parent)
                {
                    PrintWindow(window, depth + 1);
                }
                else
                {
                    PrintTree(element, depth + 1);
                }
                element->Release();
            }
        }
        else if (child.vt == VT_I4)
        {
            PrintObject(object, child, depth + 1);
        }
        VariantClear(&child);
    }
}

bool RunsImage(HWND window, const std::wstring& image)
{
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    HANDLE handle = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, process);
    if (handle == nullptr)
    {
        return false;
    }
    wchar_t path[MAX_PATH] = L"";
    DWORD size = MAX_PATH;
    const bool named = QueryFullProcessImageNameW(handle, 0, path, &size) != 0;
    CloseHandle(handle);
    if (!named)
    {
        return false;
    }
    const wchar_t* slash = std::wcsrchr(path, L'\\');
    const wchar_t* file = slash != nullptr ? slash + 1 : path;
    return _wcsicmp(file, image.c_str()) == 0;
}

std::vector<HWND> TopLevelWindows(const std::wstring& image)
{
    struct Search
    {
        const std::wstring* image = nullptr;
        std::vector<HWND> found;
    } search{&image, {}};
    EnumWindows(
        [](HWND window, LPARAM data) -> BOOL {
            auto* s = reinterpret_cast<Search*>(data);
            if (IsWindowVisible(window) != 0 && RunsImage(window, *s->image))
            {
                s->found.push_back(window);
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

// Polls until the program shows at least `count` windows.
std::vector<HWND> WaitForWindows(const std::wstring& image, size_t count)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    for (;;)
    {
        std::vector<HWND> windows = TopLevelWindows(image);
        if (windows.size() >= count || std::chrono::steady_clock::now() > deadline)
        {
            return windows;
        }
        std::this_thread::sleep_for(pollPeriod);
    }
}

std::wstring MenuText(HMENU menu, UINT position)
{
    wchar_t text[256] = L"";
    GetMenuStringW(menu, position, text, 256, MF_BYPOSITION);
    std::wstring plain;
    for (const wchar_t* c = text; *c != L'\0' && *c != L'\t'; ++c)
    {
        if (*c != L'&')
        {
            plain += *c;
        }
    }
    return plain;
}

// The command identifier of MENU > ITEM in the window's menu bar, or -1.
int CommandOf(HWND window, const std::wstring& menuText, const std::wstring& itemText)
{
    HMENU bar = GetMenu(window);
    const int menus = bar != nullptr ? GetMenuItemCount(bar) : 0;
    for (int m = 0; m < menus; ++m)
    {
        HMENU menu = GetSubMenu(bar, m);
        if (menu == nullptr || MenuText(bar, static_cast<UINT>(m)) != menuText)
        {
            continue;
        }
        for (int i = 0; i < GetMenuItemCount(menu); ++i)
        {
            if (MenuText(menu, static_cast<UINT>(i)) == itemText)
            {
                return static_cast<int>(GetMenuItemID(menu, i));
            }
        }
    }
    return -1;
}

std::wstring Wide(const char* text)
{
    const int size = MultiByteToWideChar(CP_UTF8, 0, text, -1, nullptr, 0);
    std::wstring out(static_cast<size_t>(size), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text, -1, out.data(), size);
    out.pop_back();
    return out;
}

int Tree(const std::wstring& image, size_t count)
{
    const std::vector<HWND> windows = WaitForWindows(image, count);
    if (windows.size() < count)
    {
        std::fprintf(stderr, "msaa-client: %zu of %zu windows found\n", windows.size(), count);
        return 1;
    }
    for (HWND window : windows)
    {
        PrintWindow(window, 0);
    }
    return 0;
}

// Sends the command as a sent message, for which this thread waits, and says
// how long the program took to answer.
int Send(HWND window, int command)
{
    DWORD_PTR reply = 0;
    const auto start = std::chrono::steady_clock::now();
    const LRESULT answered = SendMessageTimeoutW(window, WM_COMMAND, MAKEWPARAM(command, 0), 0,
                                                 SMTO_BLOCK, 10000, &reply);
    const auto took = std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::steady_clock::now() - start);
    if (answered == 0)
    {
        std::printf("no answer within 10 s\n");
    }
    else
    {
        std::printf("answered in %lld ms\n", static_cast<long long>(took.count()));
    }
    return 0;
}

// The window with a menu bar; nullptr if none shows in time.
HWND WindowWithMenu(const std::wstring& image)
{
    for (HWND window : WaitForWindows(image, 1))
    {
        if (GetMenu(window) != nullptr)
        {
            return window;
        }
    }
    return nullptr;
}

int SendCommand(const std::wstring& image, const std::vector<std::wstring>& item)
{
    HWND window = WindowWithMenu(image);
    if (window == nullptr)
    {
        std::fprintf(stderr, "msaa-client: no window with a menu bar\n");
        return 1;
    }
    if (item.size() == 1)
    {
        return Send(window, std::stoi(item[0]));
    }
    if (GetMenuItemCount(GetMenu(window)) < 0)
    {
        std::fprintf(stderr, "msaa-client: the menu bar cannot be read from another process\n");
        return 3;
    }
    const int command = CommandOf(window, item[0], item[1]);
    if (command < 0)
    {
        std::fprintf(stderr, "msaa-client: no such menu item\n");
        return 1;
    }
    return Send(window, command);
}

} // namespace

int main(int argc, char** argv)
{
    // Plain UTF-8 lines, without the C runtime's CR before each LF.
    _setmode(_fileno(stdout), _O_BINARY);
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (FAILED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)))
    {
        std::fprintf(stderr, "msaa-client: COM did not start\n");
        return 1;
    }
    int status = 2;
    if ((args.size() == 2 || args.size() == 3) && args[0] == "tree")
    {
        const size_t count = args.size() == 3 ? std::stoul(args[2]) : 1;
        status = Tree(Wide(args[1].c_str()), count);
    }
    else if ((args.size() == 3 || args.size() == 4) && args[0] == "send-command")
    {
        std::vector<std::wstring> item;
        for (size_t i = 2; i < args.size(); ++i)
        {
            item.push_back(Wide(args[i].c_str()));
        }
        status = SendCommand(Wide(args[1].c_str()), item);
    }
    else
    {
        std::fprintf(stderr, "usage: msaa-client tree IMAGE [COUNT]\n"
                             "       msaa-client send-command IMAGE MENU ITEM|ID\n");
    }
    std::fflush(stdout);
    CoUninitialize();
    return status;
}
