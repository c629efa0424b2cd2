#!/usr/bin/env bash
# Under a dark GTK theme the panel stays white and "Testing" is drawn dark
# on it (the theme's default text colour would be white there).
# shellcheck source=lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

export GTK_THEME=Adwaita:dark
app_start
# Finds the panel by its white: it stayed white.
app_wait_window

# Without this the test would prove nothing: the theme must have applied.
# The frame's own background, right of the panel and below the menu bar.
grab_window "$E2E_TMP/window.png"
frame=$(brightness "$E2E_TMP/window.png" "4x20+$((PANEL_X - WIN_X + PANEL_W + 1))+$((CLIENT_Y - WIN_Y))" mean)
((frame < 128)) || fail "the dark theme did not apply (frame brightness $frame of 255)"

read -r tx ty tw th < <(panel_ink_bounds) || fail "no text on the panel"
darkest=$(brightness "$E2E_TMP/panel.png" "${tw}x${th}+${tx}+${ty}" minima)
echo "frame brightness $frame, darkest text pixel $darkest (of 255), ink at $tx,$ty ${tw}x${th}"
((darkest < 64)) || fail "the text is not dark (darkest pixel $darkest of 255)"
((tw > 20 && th > 5)) || fail "the ink (${tw}x${th}) is not the text"

app_close_cleanly --within 10
echo "ok: dark text on a white panel under Adwaita:dark"
