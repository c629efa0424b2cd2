#!/usr/bin/env bash
# The X server stopped for a few seconds while the text bounces, and then the
# program itself (as a shell's Ctrl+Z and fg do): after each the program
# goes on, the text moves on paint by paint along its path, and Alt+F4 still
# ends the program with status 0. Every sample of the panel is judged against
# the table of paints for the paints that happened before it.
# shellcheck source=lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
: "${XVFB_PID:?run through tests/support/xvfb-exec}"

stall_seconds=3

app_start
app_wait_window

# One trace across everything: the server's pause holds its reads back, and
# the paints are counted all the same. Begun before Start, so that the text's
# position tells which paint of the program this is.
exec {trace}< <(panel_ink_trace --paints 170)
read -r _ _ top paints <&"$trace" || fail "no trace of the text"
first_paint=$(((top - TEXT_INK_OFFSET) / 2 - paints))
((first_paint >= 1 && first_paint <= 101)) || fail "the text stands at ink row $top before Start"
click_start

# Reads the trace until PAINTS reaches the given count, judging every sample;
# sets PAINTS and SINGLE (moves seen paint by paint on the way).
follow_to() {
    local ms top paints prev=$PAINTS n
    SINGLE=0
    while ((PAINTS < $1)); do
        read -r ms _ top paints <&"$trace" || fail "the trace ended at paint $PAINTS"
        kill -0 "$APP_PID" 2>/dev/null || fail "the program ended at $ms ms"
        ((top >= 0)) || fail "the text vanished at $ms ms"
        n=$((first_paint + paints))
        path_y "$n"
        ((top == PATH_Y + TEXT_INK_OFFSET)) \
            || fail "paint $n drew the text at y=$((top - TEXT_INK_OFFSET)), expected y=$PATH_Y ($ms ms)"
        ((paints == prev + 1)) && SINGLE=$((SINGLE + 1))
        prev=$paints PAINTS=$paints
    done
}
PAINTS=$paints
follow_to 25

for stopped in "X server:$XVFB_PID" "program:$APP_PID"; do
    what=${stopped%%:*}
    kill -STOP "${stopped#*:}"
    # The stall itself, not a wait for the program.
    sleep "$stall_seconds"
    kill -CONT "${stopped#*:}"
    before=$PAINTS
    follow_to $((PAINTS + 50))
    ((SINGLE >= 10)) || fail "after the $what's stop only $SINGLE moves seen paint by paint"
    echo "$what stopped for ${stall_seconds}s: then paints $before to $PAINTS on the path," \
        "$SINGLE of them seen one by one"
done
exec {trace}<&-

press_alt_f4
app_wait_exit
((APP_STATUS == 0)) || fail "exit status $APP_STATUS after Alt+F4, expected 0"
echo "ok: survived both stops, the text went on along its path and Alt+F4 ended it with status 0"
