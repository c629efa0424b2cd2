// Types keys on the X server through XTest, as a keyboard does, into the
// window that has the focus:
//   x-keys STEP...
// where a STEP is a key by its keysym name (F1, Return, a), a chord of
// modifiers and a key (alt+F4, ctrl+shift+Tab), or keydown NAME / keyup NAME
// to hold a key across the steps between. Each key is found on the base
// level of the server's keymap, or on the shifted level with Shift added;
// nothing is remapped, and a key the keymap lacks is an error.
//
// xdotool does the same, but the release that Debian ships looks keys up
// in a way that, with newer keyboard data (Debian unstable's), types F1 as
// Alt+F1.
#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

#include <chrono>
#include <cstdio>
#include <map>
#include <string>
#include <thread>
#include <vector>

namespace
{

struct Key
{
    KeyCode code = 0;
    bool shifted = false;
};

// The modifiers of a chord, by the names xdotool gives them too.
KeySym ModifierKeysym(const std::string& name)
{
    static const std::map<std::string, std::string> names = {
        {"alt", "Alt_L"}, {"ctrl", "Control_L"}, {"shift", "Shift_L"}, {"super", "Super_L"}};
    const auto found = names.find(name);
    return XStringToKeysym(found != names.end() ? found->second.c_str() : name.c_str());
}

bool FindKey(Display* display, KeySym keysym, Key& key)
{
    int minCode = 0;
    int maxCode = 0;
    XDisplayKeycodes(display, &minCode, &maxCode);
    for (const int level : {0, 1})
    {
        for (int code = minCode; code <= maxCode; ++code)
        {
            if (XkbKeycodeToKeysym(display, static_cast<KeyCode>(code), 0, level) == keysym)
            {
                key = {static_cast<KeyCode>(code), level == 1};
                return true;
            }
        }
    }
    return false;
}

bool Resolve(Display* display, const std::string& name, Key& key, bool modifier = false)
{
    const KeySym keysym = modifier ? ModifierKeysym(name) : XStringToKeysym(name.c_str());
    if (keysym == NoSymbol || !FindKey(display, keysym, key))
    {
        std::fprintf(stderr, "x-keys: no key for '%s' in the keymap\n", name.c_str());
        return false;
    }
    return true;
}

void Send(Display* display, KeyCode code, bool down)
{
    XTestFakeKeyEvent(display, code, down ? True : False, CurrentTime);
    XSync(display, False);
}

// Presses the chord's modifiers in order, the key, and releases them in
// the reverse order.
bool TypeChord(Display* display, const std::string& chord)
{
    std::vector<std::string> parts;
    std::string::size_type start = 0;
    std::string::size_type plus = chord.find('+');
    while (plus != std::string::npos)
    {
        parts.push_back(chord.substr(start, plus - start));
        start = plus + 1;
        plus = chord.find('+', start);
    }
    parts.push_back(chord.substr(start));

    std::vector<KeyCode> held;
    for (std::size_t i = 0; i + 1 < parts.size(); ++i)
    {
        Key modifier;
        if (!Resolve(display, parts[i], modifier, true))
        {
            return false;
        }
        held.push_back(modifier.code);
    }
    Key key;
    if (!Resolve(display, parts.back(), key))
    {
        return false;
    }
    Key shift;
    if (key.shifted && Resolve(display, "Shift_L", shift))
    {
        held.push_back(shift.code);
    }
    for (const KeyCode code : held)
    {
        Send(display, code, true);
    }
    Send(display, key.code, true);
    Send(display, key.code, false);
    for (auto code = held.rbegin(); code != held.rend(); ++code)
    {
        Send(display, *code, false);
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2)
    {
        std::fputs("usage: x-keys KEY|MOD+KEY|keydown KEY|keyup KEY...\n", stderr);
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr)
    {
        std::fputs("x-keys: cannot open the display\n", stderr);
        return 1;
    }
    int event = 0;
    int error = 0;
    int major = 0;
    int minor = 0;
    if (!XTestQueryExtension(display, &event, &error, &major, &minor))
    {
        std::fputs("x-keys: the X server has no XTest\n", stderr);
        XCloseDisplay(display);
        return 1;
    }
    bool typed = true;
    for (int i = 1; typed && i < argc; ++i)
    {
        // A typist's pace between steps: the 12 ms that xdotool keeps, with
        // which these tests were first written.
        if (i > 1)
        {
            std::this_thread::sleep_for(std::chrono::milliseconds(12));
        }
        const std::string step = argv[i];
        if ((step == "keydown" || step == "keyup") && i + 1 < argc)
        {
            Key key;
            typed = Resolve(display, argv[++i], key);
            if (typed)
            {
                Send(display, key.code, step == "keydown");
            }
        }
        else
        {
            typed = TypeChord(display, step);
        }
    }
    XCloseDisplay(display);
    return typed ? 0 : 1;
}
