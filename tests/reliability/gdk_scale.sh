#!/usr/bin/env bash
# GDK_SCALE=2 (on Wayland: the output's scale 2) doubles the layout: the
# panel at twice the size and place, the text at twice the size and x
# position, and Start still makes it bounce.
# shellcheck source=lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

within() { # VALUE EXPECTED SLACK
    (($1 >= $2 - $3 && $1 <= $2 + $3))
}

# The panel's place in the window and the text's x, width and height.
measure() {
    app_start
    app_wait_window
    read -r TEXT_X _ TEXT_W TEXT_H < <(panel_ink_bounds) || fail "GDK_SCALE=${GDK_SCALE:-1}: no text"
    PLACE_X=$((PANEL_X - WIN_X)) PLACE_Y=$((PANEL_Y - WIN_Y))
}

measure
read -r x1 y1 w1 h1 tx1 tw1 th1 <<<"$PLACE_X $PLACE_Y $PANEL_W $PANEL_H $TEXT_X $TEXT_W $TEXT_H"
app_close_cleanly --within 10 "GDK_SCALE=1"

display_scale 2
# The end-to-end steps now look for a white rectangle of twice the size:
# finding it is the first check.
layout_scale 2
measure
echo "panel ${w1}x${h1}+${x1}+${y1} -> ${PANEL_W}x${PANEL_H}+${PLACE_X}+${PLACE_Y};" \
    "text x ${tx1} ${tw1}x${th1} -> ${TEXT_X} ${TEXT_W}x${TEXT_H}"
((PLACE_X == 2 * x1 && PLACE_Y == 2 * y1)) || fail "panel at $PLACE_X,$PLACE_Y, expected twice $x1,$y1"
# Glyphs are rendered afresh at the larger size: allow a pixel or two.
within "$TEXT_X" $((2 * tx1)) 2 || fail "text at x=$TEXT_X, expected about $((2 * tx1))"
{ within "$TEXT_W" $((2 * tw1)) 4 && within "$TEXT_H" $((2 * th1)) 4; } \
    || fail "text ${TEXT_W}x${TEXT_H}, expected about twice ${tw1}x${th1}"

click_start
# Ten moves, however long a loaded machine takes to show them.
moves=$(panel_ink_trace "$(patient 5)" | head -n 11 | wc -l) || true
((moves > 10)) || fail "the text moved $((moves - 1)) times in $(patient 5) s at GDK_SCALE=2"
echo "at GDK_SCALE=2 the text moved $((moves - 1)) times"
press_alt_f4
app_ends_cleanly --within 10 Alt+F4
echo "ok: the layout doubles at GDK_SCALE=2 and the text bounces"
