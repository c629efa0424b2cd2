#!/usr/bin/env bash
# The program keeps GTK from loading its GL stack, which nothing here uses,
# unless the user has set GDK_GL: then their value stands. Either way the
# window shows the same pixels, under a light and under a dark theme.
# shellcheck source=../support/e2e.sh
source "$(dirname "${BASH_SOURCE[0]}")/../support/e2e.sh"

unset GDK_GL

# Screenshots until two in a row agree, so the picture is the settled one.
grab_settled() {
    local out=$1 tries=0
    grab_window "$out"
    while ((tries < 30)); do
        sleep 0.2
        grab_window "$E2E_TMP/next.png"
        if cmp -s <(convert "$out" rgb:-) <(convert "$E2E_TMP/next.png" rgb:-); then
            return 0
        fi
        mv "$E2E_TMP/next.png" "$out"
        tries=$((tries + 1))
    done
    fail "the window never settled"
}

gl_loaded() {
    grep -qE '/libGLX?\.so' "/proc/$APP_PID/maps"
}

# Runs the program once, saves the settled window to $1 and records whether
# the GL stack got loaded in $E2E_TMP/gl.
shoot() {
    # GTK caches the GL visuals it found on the root window, and once they are
    # there it loads no GL at all: each run starts as on a fresh display.
    xprop -root -remove GDK_VISUALS
    app_start
    app_wait_window
    grab_settled "$1"
    if gl_loaded; then echo yes; else echo no; fi >"$E2E_TMP/gl"
    app_close_cleanly --within 10
}

for theme in Adwaita Adwaita:dark; do
    GTK_THEME=$theme shoot "$E2E_TMP/default.png"
    [[ $(<"$E2E_TMP/gl") == no ]] || fail "$theme: GL stack loaded although GDK_GL was not set"

    # An empty GDK_GL is the user's own choice, and means GTK's default: GL on.
    GTK_THEME=$theme GDK_GL='' shoot "$E2E_TMP/user.png"
    [[ $(<"$E2E_TMP/gl") == yes ]] || fail "$theme: the user's GDK_GL was overridden"

    differing=$(differing_pixels "$E2E_TMP/default.png" "$E2E_TMP/user.png")
    [[ $differing == 0 ]] || fail "$theme: $differing pixels differ with and without GL"
done
echo "ok: GL left off unless GDK_GL is set; same pixels either way, light and dark"
