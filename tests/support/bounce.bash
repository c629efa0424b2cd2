# shellcheck shell=bash disable=SC2034,SC2154  # sets variables for its sourcers, and reads first_paint and ink_offset of theirs
# The judge of the bouncing text, for the scripts that follow it on the
# screen (sourced after e2e.sh): every sample of the panel's ink, as
# panel_ink_trace --paints gives it, against the table's path (path_y).
#
# The path is in layout units; on the screen it is scaled as the program
# scales its layout, by LAYOUT_PERCENT (the layout's scale in percent, 100
# by default), each value to the nearest pixel with halves away from zero,
# and then by DISPLAY_SCALE (a whole number, 1 by default: GDK_SCALE or a
# Wayland output's scale beneath the program). Expects first_paint (the
# paint that drew the still text before Start) and ink_offset (how far
# below the point it is drawn at the text's ink begins, on the screen).
#
# It judges the program, not the machine: a sampler that a loaded machine
# starves sees fewer frames, or two paints in one, never a wrong one. What
# fails it is a position that is off the path at the layout's scale, a move
# that no whole number of paints along the path explains, no turn seen at
# either end, and text that stands still while the timer runs.

: "${LAYOUT_PERCENT:=100}"
: "${DISPLAY_SCALE:=1}"
# Samples the judge must have judged before it is satisfied, besides both
# turns. Where paints cannot be counted they must be moves of one paint: a
# program whose every paint moved the text two steps would otherwise pass,
# as the fewest paints that explain each move.
: "${BOUNCE_MOVES:=20}"

# A layout value on the screen: layout_on_screen UNITS; sets PX.
layout_on_screen() {
    local magnitude=$(((${1#-} * LAYOUT_PERCENT * 2 + 100) / 200))
    ((${1} >= 0)) || magnitude=$((-magnitude))
    PX=$((magnitude * DISPLAY_SCALE))
}

# Where paint n draws the text, on the screen: path_on_screen N; sets
# PATH_Y (in layout units), PATH_PX and PATH_TOP, the top row of its ink in
# the panel, which cuts off what lies above its edge.
path_on_screen() {
    path_y "$1"
    layout_on_screen "$PATH_Y"
    PATH_PX=$PX
    PATH_TOP=$((PX + ink_offset > 0 ? PX + ink_offset : 0))
}

# The fewest paints after paint N, from FEWEST (0 or 1) up to one whole
# cycle, that bring the ink's top to row TOP: paints_to_reach N FEWEST TOP;
# sets MISSED to them, and fails if none does (the row is off the path).
paints_to_reach() {
    local n=$1 top=$3
    for ((MISSED = $2; MISSED <= 204; MISSED++)); do
        path_on_screen $((n + MISSED))
        ((PATH_TOP == top)) && return 0
    done
    return 1
}

# Judges every sample until both turning frames (y = 202 and y = -2) have
# been seen and BOUNCE_MOVES samples judged; sets SINGLE (the moves of one
# paint), PAINTS (since the trace began) and SPAN_MS. A slow machine only
# makes it read longer, up to the trace's end. Fails at the first sample
# that no paint along the path explains.
#
# On X the tracer counts every paint, with X DAMAGE, however late it reads
# the pixels: each sample is where the path puts that many paints, exactly,
# and a turn is seen when the count passes it with the text on the path on
# both sides. A sampler that reads a large panel too slowly to catch a paint
# alone is still judged exactly, sample by sample.
#
# On Wayland no client sees another's paints, and under Wine the tracer
# counts the copies of Wine's picture of the window to the X server, not
# the program's paints: a copy may carry two paints or more (a starved
# program finds its next tick due and does not wait in between) or none (an
# unchanged picture copied again). There the paints between two samples are
# the fewest that bring the text from where it was to where it is seen (at
# least one on Wayland, where a sample is a move): the path's shape decides,
# not the time between samples. A turn then counts only when the text is
# seen at it, and a move of one paint only when one paint explains it (and,
# under Wine, one copy carried it).
follow_bounce() {
    local ms gap top paints last_paints=0 counted n=$first_paint fewest=0 exact=1 still_for status judged=0
    path_on_screen "$n"
    local seen_bottom=0 seen_top=0 first_ms='' moved_ms='' last_ms=0 last_gap=0 last_top=''
    # Text that moves on every 20 ms tick cannot stand still this long on
    # any machine that still runs the timer.
    local still_s
    still_s=$(patient 10)
    local still_limit_ms=$((still_s * 1000))
    on_wayland && fewest=1
    { on_wayland || on_wine; } && exact=0
    SINGLE=0
    while :; do
        status=0
        read -r -t "$still_s" ms gap top paints || status=$?
        # Past 128: no line within the time, while the tracer still runs.
        ((status <= 128)) || fail "the text stood still at y=$PATH_PX for $still_s s after paint $n" \
            "while the timer ran"
        ((status == 0)) || break
        ((top >= 0)) || fail "the text vanished at $ms ms"
        : "${first_ms:=$ms}" "${moved_ms:=$ms}"
        counted=$((paints - last_paints))
        if ((exact)); then
            MISSED=$counted
        elif ! paints_to_reach "$n" "$fewest" "$top"; then
            fail "the text's ink at row $top, y=$((top - ink_offset)), is on no paint of the path after paint $n" \
                "($ms ms; trace line '$ms $gap $top $paints' after '$last_ms $last_gap ${last_top:-} $last_paints')"
        fi
        # Turns that the count passed, where the count is exact: the sample
        # after is judged against the path just below.
        if ((exact && MISSED > 0)); then
            turns_passed "$n" $((n + MISSED))
            ((TURNED_BOTTOM)) && seen_bottom=1
            ((TURNED_TOP)) && seen_top=1
        fi
        n=$((n + MISSED))
        path_on_screen "$n"
        ((top == PATH_TOP)) \
            || fail "paint $n drew the text at y=$((top - ink_offset)), expected y=$PATH_PX ($ms ms;" \
                "trace line '$ms $gap $top $paints' after '$last_ms $last_gap ${last_top:-} $last_paints')"
        ((MISSED == 1 && counted == 1)) && SINGLE=$((SINGLE + 1))
        judged=$((judged + 1))
        ((PATH_Y == 202)) && seen_bottom=1
        ((PATH_Y == -2)) && seen_top=1
        [[ $top == "${last_top:-}" ]] || moved_ms=$ms
        still_for=$((ms - moved_ms))
        ((still_for <= still_limit_ms)) \
            || fail "the text stood still at y=$PATH_PX for $still_for ms while the timer ran"
        if ((seen_bottom && seen_top && (exact ? judged : SINGLE) >= BOUNCE_MOVES)); then
            PAINTS=$((n - first_paint)) SPAN_MS=$((ms - first_ms))
            return 0
        fi
        last_paints=$paints last_ms=$ms last_gap=$gap last_top=$top
    done
    fail "the trace ended at paint $n, $((last_ms - ${first_ms:-0})) ms after Start, with the turn at 202" \
        "seen: $seen_bottom, at -2: $seen_top; $judged samples judged, $SINGLE of them moves of one paint," \
        "$BOUNCE_MOVES needed"
}

# Whether the paints after FROM up to TO pass a turning frame, the text at
# 202 or at -2: turns_passed FROM TO; sets TURNED_BOTTOM and TURNED_TOP.
turns_passed() {
    local p
    TURNED_BOTTOM=0 TURNED_TOP=0
    for ((p = $1 + 1; p <= $2 && p <= $1 + 204; p++)); do
        path_y "$p"
        ((PATH_Y == 202)) && TURNED_BOTTOM=1
        ((PATH_Y == -2)) && TURNED_TOP=1
    done
    return 0
}

# Waits until the text stands still before Start: one line of the trace in
# 1.5 s (the window system may still paint the new window once more, which
# moves it a step). Sets STILL_TOP to its ink's top row.
text_stands_still() {
    still=$(panel_ink_trace 1.5)
    (($(wc -l <<<"$still") == 1))
}
wait_until_still() {
    poll 20 text_stands_still || fail "the text kept moving before Start:"$'\n'"$still"
    read -r _ _ STILL_TOP <<<"$still"
}

# Clicks Start with the trace begun at the still text, whose ink's top is
# at row STILL_TOP, and judges the bounce that follows (follow_bounce).
bounce_after_start() {
    local trace top paints
    # Begun before the click, so that the count starts from the still text.
    exec {trace}< <(panel_ink_trace --paints "$(patient 25)")
    read -r _ _ top paints <&"$trace" || fail "no trace of the text"
    ((top == STILL_TOP && paints == 0)) || fail "the text moved before Start (row $top, $paints paints)"
    click_start
    follow_bounce <&"$trace"
    exec {trace}<&-
}
