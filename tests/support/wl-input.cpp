// Real input through a Wayland compositor, for tests that run on a headless
// one with no input device: a virtual keyboard with the standard keymap
// (rules evdev, layout "us", as on a desktop) and a virtual pointer.
// Actions run in order, each one handed to the compositor before the next:
//   wl-input ACTION...
//   key KEYS       press and release: a key name (F1, Return, Escape, Down)
//                  after modifiers, or other keys, held around it (alt+F4,
//                  ctrl+shift+Tab, Insert+KP_Enter)
//   move X Y       pointer to (X, Y) of the output, in its pixels
//   click          the left button
//   keydown KEY    a key pressed and held (super, alt, or a key name), and
//   keyup KEY      let go, for a chord held around pointer actions
//   buttondown B   a button (left or right) pressed and held, and
//   buttonup B     let go: a drag is buttondown, moves, buttonup
//   wl-input hold
// A seat that has no keyboard or pointer has none to announce to a program:
// it binds a keyboard only when one appears, too late for keys sent along
// with that appearance. `hold` keeps a keyboard and a pointer on the seat
// for as long as the compositor runs, as on a desktop; each run with actions
// then adds its own for the actions' time.
#include "virtual-keyboard-unstable-v1-client-protocol.h"
#include "wlr-virtual-pointer-unstable-v1-client-protocol.h"

#include <linux/input-event-codes.h>
#include <sys/mman.h>
#include <unistd.h>
#include <wayland-client.h>
#include <xkbcommon/xkbcommon.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

namespace
{

struct Globals
{
    wl_seat* seat = nullptr;
    wl_output* output = nullptr;
    zwp_virtual_keyboard_manager_v1* keyboards = nullptr;
    zwlr_virtual_pointer_manager_v1* pointers = nullptr;
    int32_t outputWidth = 0;
    int32_t outputHeight = 0;
};

void OnOutputMode(void* data, wl_output*, uint32_t flags, int32_t width, int32_t height, int32_t)
{
    if ((flags & WL_OUTPUT_MODE_CURRENT) != 0)
    {
        auto* globals = static_cast<Globals*>(data);
        globals->outputWidth = width;
        globals->outputHeight = height;
    }
}

void OnOutputGeometry(void*, wl_output*, int32_t, int32_t, int32_t, int32_t, int32_t, const char*,
                      const char*, int32_t)
{
}
void OnOutputDone(void*, wl_output*) {}
void OnOutputScale(void*, wl_output*, int32_t) {}

const wl_output_listener outputListener = {OnOutputGeometry, OnOutputMode, OnOutputDone,
                                           OnOutputScale,    nullptr,      nullptr};

void OnGlobal(void* data, wl_registry* registry, uint32_t name, const char* interface, uint32_t)
{
    auto* globals = static_cast<Globals*>(data);
    const std::string which = interface;
    if (which == wl_seat_interface.name && globals->seat == nullptr)
    {
        globals->seat = static_cast<wl_seat*>(
            wl_registry_bind(registry, name, &wl_seat_interface, 1));
    }
    else if (which == wl_output_interface.name && globals->output == nullptr)
    {
        globals->output = static_cast<wl_output*>(
            wl_registry_bind(registry, name, &wl_output_interface, 2));
        wl_output_add_listener(globals->output, &outputListener, globals);
    }
    else if (which == zwp_virtual_keyboard_manager_v1_interface.name)
    {
        globals->keyboards = static_cast<zwp_virtual_keyboard_manager_v1*>(
            wl_registry_bind(registry, name, &zwp_virtual_keyboard_manager_v1_interface, 1));
    }
    else if (which == zwlr_virtual_pointer_manager_v1_interface.name)
    {
        globals->pointers = static_cast<zwlr_virtual_pointer_manager_v1*>(
            wl_registry_bind(registry, name, &zwlr_virtual_pointer_manager_v1_interface, 1));
    }
}

void OnGlobalRemove(void*, wl_registry*, uint32_t) {}

const wl_registry_listener registryListener = {OnGlobal, OnGlobalRemove};

uint32_t NowMs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<uint32_t>(now.tv_sec * 1000 + now.tv_nsec / 1000000);
}

[[noreturn]] void Die(const std::string& message)
{
    std::fprintf(stderr, "wl-input: %s\n", message.c_str());
    std::exit(1);
}

// The keyboard and the keymap it was given, whose state tells the modifiers
// to announce after each key.
class Keyboard
{
public:
    Keyboard(wl_display* display, const Globals& globals)
        : display(display), context(xkb_context_new(XKB_CONTEXT_NO_FLAGS))
    {
        const xkb_rule_names names = {"evdev", "pc105", "us", "", ""};
        keymap = context == nullptr
                     ? nullptr
                     : xkb_keymap_new_from_names(context, &names, XKB_KEYMAP_COMPILE_NO_FLAGS);
        if (keymap == nullptr)
        {
            Die("cannot compile the keymap");
        }
        state = xkb_state_new(keymap);
        keyboard = zwp_virtual_keyboard_manager_v1_create_virtual_keyboard(globals.keyboards,
                                                                           globals.seat);
        Upload();
    }

    ~Keyboard()
    {
        zwp_virtual_keyboard_v1_destroy(keyboard);
        xkb_state_unref(state);
        xkb_keymap_unref(keymap);
        xkb_context_unref(context);
    }

    // "alt+F4": every name but the last is held down around the last.
    void Press(const std::string& keys)
    {
        std::vector<xkb_keycode_t> held;
        std::string::size_type from = 0;
        for (;;)
        {
            const auto plus = keys.find('+', from);
            const std::string name = keys.substr(from, plus - from);
            if (plus == std::string::npos)
            {
                const xkb_keycode_t key = KeyCode(name);
                Send(key, true);
                Send(key, false);
                break;
            }
            held.push_back(KeyCode(ModifierKey(name)));
            Send(held.back(), true);
            from = plus + 1;
        }
        for (auto key = held.rbegin(); key != held.rend(); ++key)
        {
            Send(*key, false);
        }
    }

    // One key down or up, held across other actions.
    void Hold(const std::string& name, bool down) { Send(KeyCode(ModifierKey(name)), down); }

private:
    void Upload()
    {
        char* text = xkb_keymap_get_as_string(keymap, XKB_KEYMAP_FORMAT_TEXT_V1);
        const size_t size = std::strlen(text) + 1;
        const int fd = memfd_create("keymap", MFD_CLOEXEC);
        if (fd < 0 || write(fd, text, size) != static_cast<ssize_t>(size))
        {
            Die("cannot hand the keymap over");
        }
        std::free(text); // NOLINT(cppcoreguidelines-no-malloc): xkbcommon allocated it
        zwp_virtual_keyboard_v1_keymap(keyboard, WL_KEYBOARD_KEYMAP_FORMAT_XKB_V1, fd,
                                       static_cast<uint32_t>(size));
        close(fd);
    }

    static std::string ModifierKey(const std::string& name)
    {
        if (name == "alt")
        {
            return "Alt_L";
        }
        if (name == "ctrl")
        {
            return "Control_L";
        }
        if (name == "shift")
        {
            return "Shift_L";
        }
        if (name == "super")
        {
            return "Super_L";
        }
        return name; // any other key held around it, by its name (Insert+KP_Enter)
    }

    // The key that gives the symbol without any modifier, as a user finds it.
    xkb_keycode_t KeyCode(const std::string& name) const
    {
        const xkb_keysym_t wanted = xkb_keysym_from_name(name.c_str(), XKB_KEYSYM_NO_FLAGS);
        if (wanted == XKB_KEY_NoSymbol)
        {
            Die("unknown key " + name);
        }
        for (xkb_keycode_t key = xkb_keymap_min_keycode(keymap);
             key <= xkb_keymap_max_keycode(keymap); ++key)
        {
            const xkb_keysym_t* syms = nullptr;
            const int count = xkb_keymap_key_get_syms_by_level(keymap, key, 0, 0, &syms);
            if (count == 1 && syms[0] == wanted)
            {
                return key;
            }
        }
        Die("no key gives " + name);
    }

    void Send(xkb_keycode_t key, bool down)
    {
        // xkb key codes are the kernel's plus 8.
        zwp_virtual_keyboard_v1_key(keyboard, NowMs(), key - 8,
                                    down ? WL_KEYBOARD_KEY_STATE_PRESSED
                                         : WL_KEYBOARD_KEY_STATE_RELEASED);
        xkb_state_update_key(state, key, down ? XKB_KEY_DOWN : XKB_KEY_UP);
        zwp_virtual_keyboard_v1_modifiers(
            keyboard, xkb_state_serialize_mods(state, XKB_STATE_MODS_DEPRESSED),
            xkb_state_serialize_mods(state, XKB_STATE_MODS_LATCHED),
            xkb_state_serialize_mods(state, XKB_STATE_MODS_LOCKED),
            xkb_state_serialize_layout(state, XKB_STATE_LAYOUT_EFFECTIVE));
        wl_display_roundtrip(display);
    }

    wl_display* display;
    xkb_context* context;
    xkb_keymap* keymap = nullptr;
    xkb_state* state = nullptr;
    zwp_virtual_keyboard_v1* keyboard = nullptr;
};

class Pointer
{
public:
    Pointer(wl_display* display, const Globals& globals)
        : display(display), width(globals.outputWidth), height(globals.outputHeight),
          pointer(zwlr_virtual_pointer_manager_v1_create_virtual_pointer(globals.pointers,
                                                                         globals.seat))
    {
    }

    ~Pointer() { zwlr_virtual_pointer_v1_destroy(pointer); }

    // In the output's pixels: whatever its scale, the same share of its width.
    void Move(long x, long y)
    {
        if (x < 0 || y < 0 || x >= width || y >= height)
        {
            Die("(" + std::to_string(x) + ", " + std::to_string(y) + ") is off the output");
        }
        zwlr_virtual_pointer_v1_motion_absolute(pointer, NowMs(), static_cast<uint32_t>(x),
                                                static_cast<uint32_t>(y),
                                                static_cast<uint32_t>(width),
                                                static_cast<uint32_t>(height));
        Frame();
    }

    void Click()
    {
        Button(BTN_LEFT, true);
        Button(BTN_LEFT, false);
    }

    void Button(uint32_t button, bool down)
    {
        zwlr_virtual_pointer_v1_button(pointer, NowMs(), button,
                                       down ? WL_POINTER_BUTTON_STATE_PRESSED
                                            : WL_POINTER_BUTTON_STATE_RELEASED);
        Frame();
    }

private:
    void Frame()
    {
        zwlr_virtual_pointer_v1_frame(pointer);
        wl_display_roundtrip(display);
    }

    wl_display* display;
    int32_t width;
    int32_t height;
    zwlr_virtual_pointer_v1* pointer;
};

uint32_t ButtonNamed(const std::string& name)
{
    if (name == "left")
    {
        return BTN_LEFT;
    }
    if (name == "right")
    {
        return BTN_RIGHT;
    }
    Die("unknown button " + name);
}

long Number(const char* text)
{
    char* end = nullptr;
    const long value = std::strtol(text, &end, 10);
    if (end == text || *end != '\0')
    {
        Die(std::string("not a number: ") + text);
    }
    return value;
}

} // namespace

int main(int argc, char** argv)
{
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (args.empty())
    {
        std::fputs("usage: wl-input hold | wl-input ACTION... (key KEYS | move X Y | click |"
                   " keydown KEY | keyup KEY | buttondown B | buttonup B)\n",
                   stderr);
        return 2;
    }
    wl_display* display = wl_display_connect(nullptr);
    if (display == nullptr)
    {
        Die("cannot connect to the compositor");
    }
    Globals globals;
    wl_registry* registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &registryListener, &globals);
    // The globals, then the output's mode.
    wl_display_roundtrip(display);
    wl_display_roundtrip(display);
    if (globals.seat == nullptr || globals.output == nullptr || globals.keyboards == nullptr
        || globals.pointers == nullptr)
    {
        Die("the compositor offers no seat, output, virtual keyboard or virtual pointer");
    }

    {
        Keyboard keyboard(display, globals);
        Pointer pointer(display, globals);
        const bool hold = args.size() == 1 && args[0] == "hold";
        while (hold && wl_display_dispatch(display) >= 0)
        {
        }
        for (size_t i = 0; !hold && i < args.size(); ++i)
        {
            const size_t left = args.size() - i - 1;
            if (args[i] == "key" && left >= 1)
            {
                keyboard.Press(args[++i]);
            }
            else if (args[i] == "move" && left >= 2)
            {
                const long x = Number(args[i + 1].c_str());
                const long y = Number(args[i + 2].c_str());
                pointer.Move(x, y);
                i += 2;
            }
            else if (args[i] == "click")
            {
                pointer.Click();
            }
            else if ((args[i] == "keydown" || args[i] == "keyup") && left >= 1)
            {
                const bool down = args[i] == "keydown";
                keyboard.Hold(args[++i], down);
            }
            else if ((args[i] == "buttondown" || args[i] == "buttonup") && left >= 1)
            {
                const bool down = args[i] == "buttondown";
                pointer.Button(ButtonNamed(args[++i]), down);
            }
            else
            {
                Die("unknown or incomplete action: " + args[i]);
            }
        }
    }
    wl_display_roundtrip(display);
    zwlr_virtual_pointer_manager_v1_destroy(globals.pointers);
    zwp_virtual_keyboard_manager_v1_destroy(globals.keyboards);
    wl_output_destroy(globals.output);
    wl_seat_destroy(globals.seat);
    wl_registry_destroy(registry);
    wl_display_disconnect(display);
    return 0;
}
