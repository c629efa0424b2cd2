#!/usr/bin/env bash
# GDK_SCALE=2 doubles the layout: the panel at twice the size and place, the
# text at twice the size and x position, and Start still makes it bounce.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

measure() {
    app_start
    app_wait_window
    sleep 0.5
    find_panel
    read -r TEXT_X TEXT_Y TEXT_W TEXT_H <<<"$(text_bounds)"
    [[ -n $TEXT_H ]] || fail "GDK_SCALE=${GDK_SCALE:-1}: no text on the panel"
}

within() { # VALUE EXPECTED SLACK
    (($1 >= $2 - $3 && $1 <= $2 + $3))
}

measure
read -r x1 y1 w1 h1 <<<"$PANEL_X $PANEL_Y $PANEL_W $PANEL_H"
read -r tx1 tw1 th1 <<<"$TEXT_X $TEXT_W $TEXT_H"
app_request_close
app_wait_exit 10

export GDK_SCALE=2
measure
echo "panel ${w1}x${h1}+${x1}+${y1} -> ${PANEL_W}x${PANEL_H}+${PANEL_X}+${PANEL_Y};" \
    "text x ${tx1} ${tw1}x${th1} -> ${TEXT_X} ${TEXT_W}x${TEXT_H}"
((SCALE == 2)) || fail "scale $SCALE under GDK_SCALE=2"
((PANEL_W == 2 * w1 && PANEL_H == 2 * h1)) || fail "panel ${PANEL_W}x${PANEL_H}, expected twice ${w1}x${h1}"
((PANEL_X == 2 * x1 && PANEL_Y == 2 * y1)) || fail "panel at $PANEL_X,$PANEL_Y, expected twice $x1,$y1"
# Glyphs are rendered afresh at the larger size, so allow a pixel or two.
within "$TEXT_X" $((2 * tx1)) 2 || fail "text at x=$TEXT_X, expected about $((2 * tx1))"
within "$TEXT_W" $((2 * tw1)) 4 && within "$TEXT_H" $((2 * th1)) 4 \
    || fail "text ${TEXT_W}x${TEXT_H}, expected about twice ${tw1}x${th1}"

click_start
sleep 0.5
moves=$(distinct_text_positions 6 0.1)
((moves > 1)) || fail "the text does not move at GDK_SCALE=2"
echo "at GDK_SCALE=2 the text took $moves positions in 6 samples"
quit_with_alt_f4
app_wait_exit 10
[[ $APP_STATUS == 0 ]] || fail "exit status $APP_STATUS"
echo "ok: the layout doubles at GDK_SCALE=2 and the text bounces"
