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
trace_began_us=${EPOCHREALTIME/./}
read -r _ _ top paints <&"$trace" || fail "no trace of the text"
first_paint=$(((top - TEXT_INK_OFFSET) / 2 - paints))
((first_paint >= 1 && first_paint <= 101)) || fail "the text stands at ink row $top before Start"
click_start

# Reads the trace until PAINTS has reached the first count and as many moves
# as the second have been seen paint by paint in samples taken from the
# third on (milliseconds of the trace), judging every sample; sets PAINTS and
# SINGLE. A starved reader sees fewer frames, so it may take longer.
follow_to() {
    local ms top paints prev=$PAINTS n
    SINGLE=0
    while ((PAINTS < $1 || SINGLE < $2)); do
        read -r ms _ top paints <&"$trace" \
            || fail "the trace ended at paint $PAINTS with $SINGLE moves seen paint by paint"
        kill -0 "$APP_PID" 2>/dev/null || fail "the program ended at $ms ms"
        ((top >= 0)) || fail "the text vanished at $ms ms"
        n=$((first_paint + paints))
        path_y "$n"
        ((top == PATH_Y + TEXT_INK_OFFSET)) \
            || fail "paint $n drew the text at y=$((top - TEXT_INK_OFFSET)), expected y=$PATH_Y ($ms ms)"
        ((paints == prev + 1 && ms >= ${3:-0})) && SINGLE=$((SINGLE + 1))
        prev=$paints PAINTS=$paints
    done
}
PAINTS=$paints
follow_to 25 0

for stopped in "X server:$XVFB_PID" "program:$APP_PID"; do
    what=${stopped%%:*}
    kill -STOP "${stopped#*:}"
    # The stall itself, not a wait for the program.
    sleep "$stall_seconds"
    kill -CONT "${stopped#*:}"
    # The trace's clock began a little after this one: later samples are
    # surely from after the stop.
    continued_ms=$(((${EPOCHREALTIME/./} - trace_began_us) / 1000))
    before=$PAINTS
    follow_to $((PAINTS + 50)) 10 "$continued_ms"
    echo "$what stopped for ${stall_seconds}s: paints $before to $PAINTS on the path," \
        "$SINGLE seen one by one after the stop"
done
exec {trace}<&-

press_alt_f4
app_ends_cleanly Alt+F4
echo "ok: survived both stops, the text went on along its path and Alt+F4 ended it with status 0"
