# shellcheck shell=bash
# The end-to-end steps that drive the program as a user does (see e2e.sh):
# the pointer, clicks and keys, real input through the display server.

# Moves the pointer and waits until it is there. `mousemove --sync` alone
# stalls for seconds when the pointer is already at the target.
pointer_to() {
    local location
    if on_wayland; then
        "$WL_INPUT" move "$1" "$2"
        return
    fi
    location=$(xdotool getmouselocation)
    [[ $location == "x:$1 y:$2 "* ]] || xdotool mousemove --sync "$1" "$2"
}

# Without a window manager keyboard focus follows the pointer. Under Wine,
# with one, a window that has just appeared gets the focus once Wine has
# taken it, later on a loaded machine: keys sent before that are lost.
# shellcheck disable=SC2120 # the main window unless another is named
pointer_into_window() {
    window_geometry "${1:-$APP_WINDOW}"
    pointer_to $((WIN_X + WIN_W / 2)) $((WIN_Y + WIN_H / 2))
    if on_wine; then
        poll 20 window_focused "${1:-$APP_WINDOW}" || fail "window ${1:-$APP_WINDOW} did not get the keyboard focus"
    fi
}

window_focused() {
    [[ $(xdotool getwindowfocus -f 2>/dev/null) == "$1" ]]
}

click_at() {
    if on_wayland; then
        "$WL_INPUT" move "$1" "$2" click
        return
    fi
    pointer_to "$1" "$2"
    xdotool click 1
}

click_start() {
    click_at "$(client_x $((BUTTON_X + BUTTON_W / 2)))" $((CLIENT_Y + BUTTON_Y + BUTTON_H / 2))
}

# Presses and releases keys, by their X keysym names, in the window that has
# the keyboard focus: press_keys KEY... (a chord as one KEY, with modifiers
# held around the key, such as alt+F4).
press_keys() {
    if on_wayland; then
        local key actions=()
        for key in "$@"; do
            actions+=(key "$key")
        done
        "$WL_INPUT" "${actions[@]}"
        return
    fi
    "$X_KEYS" "$@"
}

# Alt+F4 as the accelerator sees it: the chord sent as one key is at times lost
# on a bare X server; this is not. Under Wine it is the other way round: Alt
# held around a key of its own is at times taken for Alt alone, which
# selects the menu bar, while the chord sent as one key always arrives.
press_alt_f4() {
    pointer_into_window
    if on_wayland || on_wine; then
        press_keys alt+F4
        return
    fi
    "$X_KEYS" keydown Alt_L F4 keyup Alt_L
}
