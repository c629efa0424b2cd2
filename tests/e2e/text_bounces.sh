#!/usr/bin/env bash
# "Testing" stands still until Start is clicked; from then on every paint
# moves it by 2 px, down to y = 202 of the panel, back up to y = -2 and down
# again. The ink's top edge lies a fixed distance below the text's y, so the
# two turning points are 204 px apart on the screen.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

# A paint needs a tick, and ticks are at least 20 ms apart: two samples
# taken closer together than this can differ by one step at most.
one_paint_ms=10

app_start
app_wait_window

still=$(panel_ink_trace 1.5)
(($(wc -l <<<"$still") == 1)) || fail "the text moved before Start:"$'\n'"$still"
read -r _ _ still_top <<<"$still"
((still_top >= 0)) || fail "the panel shows no text"
read -r ink_x _ _ _ < <(panel_ink_bounds)

click_start

# Reads the trace until it has seen both turning points exactly (with no
# paint missed around them), then stops. Prints the findings, then one line
# per move that was not a single step.
findings=$(panel_ink_trace 60 | awk -v one_paint="$one_paint_ms" '
    NR == 1 { first_ms = $1; prev = $3; prev_gap = 1e9; low = high = $3; next }
    {
        ms = $1; gap = $2; top = $3
        if (top < 0) { print "bad: the text vanished at " ms " ms"; exit }
        step = top - prev
        if (gap < one_paint) {
            single++
            if (step != 2 && step != -2) print "bad: moved " step " px in one paint at " ms " ms"
        } else if (step % 2 != 0) {
            print "bad: moved an odd " step " px at " ms " ms"
        }
        steps += (step > 0 ? step : -step) / 2
        if (top < low) low = top
        if (top > high) high = top
        exact = prev_gap < one_paint && gap < one_paint
        if (down && step < 0 && exact) bottom = prev
        if (!down && step > 0 && exact && bottom != "") { upper = prev; stop = 1 }
        down = step > 0; prev = top; prev_gap = gap
        if (stop) {
            printf "seen bottom=%d top=%d low=%d high=%d single=%d steps=%d ms=%d\n",
                bottom, upper, low, high, single, steps, ms - first_ms
            exit
        }
    }' || true)

grep '^bad:' <<<"$findings" && fail "the text did not move one step per paint"
seen=$(grep '^seen ' <<<"$findings") || fail "no full bounce seen within 60 s"
declare -A f
for pair in ${seen#seen }; do f[${pair%=*}]=${pair#*=}; done

# Where the ink starts below the text's y, taken from the top turn at y = -2.
ink_offset=$((f[top] + 2))
((f[bottom] - f[top] == 204)) \
    || fail "turning points at ink rows ${f[top]} and ${f[bottom]}, expected 204 px apart"
((f[low] == f[top] && f[high] == f[bottom])) \
    || fail "text left the range between its turning points (rows ${f[low]}..${f[high]})"
still_y=$((still_top - ink_offset))
((still_y >= 2 && still_y % 2 == 0)) \
    || fail "before Start the text stood at y=$still_y, expected an even y of 2 or more"
((ink_x >= 40 && ink_x <= 41)) || fail "the text's ink begins at x=$ink_x, expected x=40"
((f[single] >= 100)) || fail "only ${f[single]} moves seen paint by paint, too few to judge"

echo "ok: still at y=$still_y (ink row $still_top, x=$ink_x) before Start;" \
    "turned at y=$((f[bottom] - ink_offset)) and y=$((f[top] - ink_offset));" \
    "${f[single]} single-paint moves of 2 px;" \
    "about $((f[steps] * 1000 / f[ms])) paints/s over ${f[ms]} ms"

app_request_close
app_wait_exit
[[ $APP_STATUS == 0 ]] || fail "exit status $APP_STATUS after a close request, expected 0"
