# shellcheck shell=bash disable=SC2034  # sets variables for the scripts that source it
# The end-to-end steps for a window out of sight (sourced after e2e.sh): an
# X window manager to minimise it and to switch workspaces, the ways to hide
# and show it on each backend, and the program's wake-ups read from outside.

# Openbox with its usual mouse bindings but none for keys, so that every key
# a test presses reaches the program; under Wine, wine-exec has one running,
# and a Wayland compositor is one.
start_window_manager() {
    { on_wine || on_wayland; } && return 0
    local config=$E2E_TMP/openbox-rc.xml
    awk '/<keyboard>/ { print "<keyboard/>"; skip = 1 } !skip { print } /<\/keyboard>/ { skip = 0 }' \
        /etc/xdg/openbox/rc.xml >"$config"
    XDG_CONFIG_HOME=$E2E_TMP XDG_CACHE_HOME=$E2E_TMP XDG_DATA_HOME=$E2E_TMP \
        openbox --sm-disable --config-file "$config" >"$E2E_TMP/openbox.log" 2>&1 &
    WM_PID=$!
    poll 20 window_manager_running || fail "openbox did not start: $(cat "$E2E_TMP/openbox.log")"
}
WM_PID=
window_manager_running() {
    kill -0 "$WM_PID" 2>/dev/null || fail "openbox ended: $(cat "$E2E_TMP/openbox.log")"
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'
}
sight_cleanup() {
    [[ -z $WM_PID ]] || kill "$WM_PID" 2>/dev/null || true
    e2e_cleanup
}
trap sight_cleanup EXIT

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
