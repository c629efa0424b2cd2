# shellcheck shell=bash disable=SC2034  # sets variables for the scripts that source it
# The end-to-end steps for a window out of sight (sourced after e2e.sh): the
# ways to hide and show it on each backend, with the window manager of
# e2e-window-manager.sh on X11, and the program's wake-ups read from outside.

# The wake-ups of all the program's threads so far: every time one of them
# was switched to, voluntarily (after waiting) or not.
app_wakeups() {
    cat "/proc/$APP_PID"/task/*/status 2>/dev/null \
        | awk '/^(voluntary|nonvoluntary)_ctxt_switches:/ { n += $2 } END { print n + 0 }'
}

# The program's wake-ups per second over the given seconds; sets WAKEUPS
# (per second, rounded down). A thread that ends takes its count along, so
# a fall counts as none.
count_wakeups() {
    local before after
    before=$(app_wakeups)
    sleep "$1"
    after=$(app_wakeups)
    WAKEUPS=$(((after > before ? after - before : 0) / $1))
}

# Whether a window of 2 s finds the program waking at most the given number
# of times a second. A program that sleeps is quiet on any machine, however
# busy; one whose timer runs never is.
wakes_at_most() {
    count_wakeups 2
    ((WAKEUPS <= $1))
}
# Waits, up to a patient bound, for a quiet window: wait_until_asleep LIMIT WHEN.
wait_until_asleep() {
    poll 20 wakes_at_most "$1" \
        || fail "$2 the program still woke $WAKEUPS times a second, expected at most $1"
}

# Out of sight and back, as a user does it. Minimised: an X window manager
# iconifies it (Wayland has no minimise that a client sees). Another
# workspace: sway's, or the X window manager's desktops, which unmap it.
minimise_window() {
    xdotool windowminimize "$APP_WINDOW"
}
restore_window() {
    wmctrl -i -a "$APP_WINDOW"
}
# Whether the window is on the screen again where it was (SEEN_AT, "X Y",
# taken by remember_place): openbox maps a restored window at a place of its
# own first, a part of it off the screen, and then moves it back.
remember_place() {
    window_geometry
    SEEN_AT="$WIN_X $WIN_Y"
}
back_in_place() {
    if ! on_wayland; then
        xwininfo -id "$APP_WINDOW" 2>/dev/null | grep -q 'Map State: IsViewable' || return 1
    fi
    window_geometry
    [[ "$WIN_X $WIN_Y" == "$SEEN_AT" ]]
}
wait_until_back() {
    poll 20 back_in_place || fail "$1 the window did not come back to $SEEN_AT (it is at $WIN_X $WIN_Y)"
}
to_other_workspace() {
    if on_wayland; then
        swaymsg workspace 2 >/dev/null
        return
    fi
    wmctrl -s 1
}
back_to_first_workspace() {
    if on_wayland; then
        swaymsg workspace 1 >/dev/null
        return
    fi
    wmctrl -s 0
}
