# shellcheck shell=bash disable=SC2034  # sets WM_PID for the scripts that source it
# An X window manager for the tests that need one (sourced by e2e.sh):
# Openbox with its usual mouse bindings but none for keys, so that every key
# a test presses reaches the program. It moves the focus to a new window and
# says so, minimises, and switches workspaces. Under Wine, wine-exec has one
# running, and a Wayland compositor is one. e2e_cleanup ends it.

WM_PID=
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

window_manager_running() {
    kill -0 "$WM_PID" 2>/dev/null || fail "openbox ended: $(cat "$E2E_TMP/openbox.log")"
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'
}
