#!/usr/bin/env bash
# The program opens its one untitled window, 400x400 on a bare X server (the
# client area asked for, which the menu bar and the status bar then share),
# with the menu titles File and Help, the white 392x264 panel at (0, 8) of
# the client area and the Start button at (264, 304); a close request ends
# it with status 0 and nothing printed.
# shellcheck source-path=SCRIPTDIR source=../support/e2e.sh
source "$(dirname "${BASH_SOURCE[0]}")/../support/e2e.sh"

app_start
app_wait_window

windows=$(app_visible_windows | wc -l)
((windows == 1)) || fail "expected one visible window, found $windows"
title=$(window_title)
[[ -z $title ]] || fail "expected an empty title, got '$title'"
window_geometry
((WIN_W == 400 && WIN_H == 400)) || fail "the window is ${WIN_W}x$WIN_H, expected 400x400"

# panel_locate found the panel's white rectangle, of its size, in the window.
client_left=$((CLIENT_X - WIN_X))
client_top=$((CLIENT_Y - WIN_Y))
((client_left == 0)) || fail "the panel begins at x=$client_left of the window, expected 0"
# The menu bar lies above the client area, the status bar below the button.
((client_top >= 16 && client_top <= 60)) || fail "the client area begins at y=$client_top: no menu bar above it?"
wait_for_menu_titles File Help

shot=$E2E_TMP/window.png
grab_window "$shot"
# Around the button, from a little left of and above where it must start.
margin=4
read -r x y w h < <(ink_bounds "$shot" "$((BUTTON_W + 2 * margin))x$((BUTTON_H + 2 * margin))+$((client_left + BUTTON_X - margin))+$((client_top + BUTTON_Y - margin))")
[[ -n ${h:-} ]] || fail "no button on the screen"
((x == margin && y == margin && w == BUTTON_W && h == BUTTON_H)) \
    || fail "the button is ${w}x$h at ($((BUTTON_X + x - margin)), $((BUTTON_Y + y - margin))), expected ${BUTTON_W}x$BUTTON_H at ($BUTTON_X, $BUTTON_Y)"
wait_for_button_word Start
status_top=$((WIN_H - STATUS_BAR_H))
((client_top + BUTTON_Y + BUTTON_H <= status_top)) \
    || fail "the button reaches y=$((client_top + BUTTON_Y + BUTTON_H)) of the window, below the status bar's top at $status_top"

app_close_cleanly
echo "ok: one untitled ${WIN_W}x$WIN_H window: File and Help above the client area at y=$client_top," \
    "the ${PANEL_W}x$PANEL_H panel at (0, $PANEL_OFFSET_Y) of it, Start ${w}x$h at ($BUTTON_X, $BUTTON_Y);" \
    "status 0 and silent after a close request"
