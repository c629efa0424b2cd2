#!/usr/bin/env bash
# "Testing" stands still until Start is clicked; from then on every paint
# moves it by 2 px, down to y = 202 of the panel, back up to y = -2 and down
# again. The ink's top edge lies a fixed distance below the text's y, so the
# two turning points are 204 px apart on the screen.
# shellcheck source=lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

# A paint needs a tick, and ticks are at least 20 ms apart: two samples
# taken closer together than this can differ by one step at most.
one_paint_ms=10

app_start
app_wait_window

# The window system may still paint the new window once more, which moves
# the text by a step; after that it must stand still.
text_stands_still() {
    still=$(panel_ink_trace 1.5)
    (($(wc -l <<<"$still") == 1))
}
poll 20 text_stands_still || fail "the text kept moving before Start:"$'\n'"$still"
read -r _ _ still_top <<<"$still"
((still_top >= 0)) || fail "the panel shows no text"
read -r ink_x _ _ _ < <(panel_ink_bounds)

click_start

# Follows the trace until both turning points have been seen exactly (no
# paint missed around them). Sets BOTTOM and UPPER (ink rows of the turns),
# LOW and HIGH (the extremes seen), SINGLE (moves seen paint by paint), STEPS
# (steps in all) and SPAN_MS; fails on a move that is not a whole step.
follow_bounce() {
    local ms gap top first_ms prev prev_gap=1000000 step down=0 exact
    BOTTOM='' UPPER='' SINGLE=0 STEPS=0
    read -r first_ms _ prev || fail "no trace of the text"
    LOW=$prev HIGH=$prev
    while read -r ms gap top; do
        ((top >= 0)) || fail "the text vanished at $ms ms"
        step=$((top - prev))
        if ((gap < one_paint_ms)); then
            SINGLE=$((SINGLE + 1))
            ((step == 2 || step == -2)) || fail "moved $step px in one paint at $ms ms"
        fi
        ((step % 2 == 0)) || fail "moved an odd $step px at $ms ms"
        STEPS=$((STEPS + (step > 0 ? step : -step) / 2))
        ((top < LOW)) && LOW=$top
        ((top > HIGH)) && HIGH=$top
        exact=$((prev_gap < one_paint_ms && gap < one_paint_ms))
        ((down && step < 0 && exact)) && BOTTOM=$prev
        if ((!down && step > 0 && exact)) && [[ -n $BOTTOM ]]; then
            UPPER=$prev
            SPAN_MS=$((ms - first_ms))
            return 0
        fi
        down=$((step > 0))
        prev=$top prev_gap=$gap
    done
    fail "no full bounce seen within the trace"
}
follow_bounce < <(panel_ink_trace 60)

# Where the ink starts below the text's y, taken from the top turn at y = -2.
ink_offset=$((UPPER + 2))
((BOTTOM - UPPER == 204)) \
    || fail "turning points at ink rows $UPPER and $BOTTOM, expected 204 px apart"
((LOW == UPPER && HIGH == BOTTOM)) \
    || fail "text left the range between its turning points (rows $LOW..$HIGH)"
still_y=$((still_top - ink_offset))
((still_y >= 2 && still_y % 2 == 0)) \
    || fail "before Start the text stood at y=$still_y, expected an even y of 2 or more"
((ink_x >= 40 && ink_x <= 41)) || fail "the text's ink begins at x=$ink_x, expected x=40"
((SINGLE >= 100)) || fail "only $SINGLE moves seen paint by paint, too few to judge"

echo "ok: still at y=$still_y (ink row $still_top, x=$ink_x) before Start;" \
    "turned at y=$((BOTTOM - ink_offset)) and y=$((UPPER - ink_offset));" \
    "$SINGLE single-paint moves of 2 px;" \
    "about $((STEPS * 1000 / SPAN_MS)) paints/s over $SPAN_MS ms"

app_request_close
app_wait_exit
[[ $APP_STATUS == 0 ]] || fail "exit status $APP_STATUS after a close request, expected 0"
