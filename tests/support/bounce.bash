# shellcheck shell=bash disable=SC2034  # sets variables for the scripts that source it
# The judge of the bouncing text, for the scripts that follow it on the
# screen (sourced after lib.sh): every sample of the panel's ink, as
# panel_ink_trace --paints gives it, against the table's path (path_y) for
# the number of paints that really happened before it.
#
# The path is in layout units; on the screen it is scaled as the program
# scales its layout, by LAYOUT_PERCENT (the layout's scale in percent, 100
# by default), each value to the nearest pixel with halves away from zero,
# and then by DISPLAY_SCALE (a whole number, 1 by default: GDK_SCALE or a
# Wayland output's scale beneath the program). Expects first_paint (the
# paint that drew the still text before Start) and ink_offset (how far
# below the point it is drawn at the text's ink begins, on the screen).

: "${LAYOUT_PERCENT:=100}"
: "${DISPLAY_SCALE:=1}"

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

# Where the text goes next on the table's path, after paint N: the fewest
# further paints (at least one) that bring its ink's top to row TOP; sets
# MISSED to them.
paints_to_reach() {
    local n=$1 top=$2
    for ((MISSED = 1; MISSED <= 204; MISSED++)); do
        path_on_screen $((n + MISSED))
        ((PATH_TOP == top)) && return 0
    done
    return 1
}

# Under Wine, whether the text's ink at row TOP is where paint N - d drew
# it, for the fewest d from 1 up to COPIES: copies_behind N COPIES TOP; sets
# BEHIND to d.
copies_behind() {
    local n=$1 copies=$2 top=$3
    for ((BEHIND = 1; BEHIND <= copies; BEHIND++)); do
        path_on_screen $((n - BEHIND))
        ((PATH_TOP == top)) && return 0
    done
    return 1
}

# Judges every sample until both turning frames (y = 202 and y = -2) have
# been seen and enough moves paint by paint; sets SINGLE (moves seen paint by
# paint), PAINTS (counted since the trace began) and SPAN_MS. Fails at the
# first sample off the path.
#
# On X the tracer counts every paint. On Wayland no client sees another's
# paints: the tracer counts the moves it sees, one paint each, which holds
# only while it copies the screen in time for every paint (about 20 ms
# apart). A copy that came late (its GAP over half of that) may follow more
# paints than one; there, and only there, the paints it missed are the
# fewest that bring the text to where it is seen, and that move is not one
# judged paint by paint.
#
# Under Wine the program paints into Wine's copy of the window, which goes
# to the X server, where the tracer counts it, when the program next waits
# for a message. A program that a loaded machine starves finds its next
# tick already due and does not wait: one copy then carries two paints or
# more. There, and only there, the paints that one copy carried are the
# fewest that bring the text to where it is seen, and no more than the 20 ms
# timer can have asked for since the copy the sample before showed: k paints
# in d copies take k - d periods after it (10 ms more allowed for jitter).
# Wine also copies its unchanged picture to the X server again at times,
# under load: a sample that shows the text as many paints behind as copies
# came since the sample before had those copies carry no paint.
follow_bounce() {
    local ms gap top paints prev_paints=-1 missed=0 n seen_bottom=0 seen_top=0 first_ms=''
    local last_ms=0 last_gap=0 last_paints=0 last_top= off_path
    SINGLE=0 CARRIED=0 RECOPIED=0
    while read -r ms gap top paints; do
        ((top >= 0)) || fail "the text vanished at $ms ms"
        n=$((first_paint + paints + missed))
        path_on_screen "$n"
        off_path=$((top != PATH_TOP))
        if ((off_path)) && on_wayland && ((gap > 10)) \
            && paints_to_reach "$((n - 1))" "$top"; then
            missed=$((missed + MISSED - 1)) n=$((n + MISSED - 1)) prev_paints=-1
        elif ((off_path)) && on_wine && ((paints > last_paints)) \
            && paints_to_reach "$((n - 1))" "$top" \
            && (((MISSED - 1) * 20 <= ms - last_ms + last_gap + 10)); then
            missed=$((missed + MISSED - 1)) n=$((n + MISSED - 1)) prev_paints=-1
            CARRIED=$((CARRIED + 1))
        elif ((off_path)) && on_wine && ((paints > last_paints)); then
            copies_behind "$n" $((paints - last_paints)) "$top" \
                && missed=$((missed - BEHIND)) n=$((n - BEHIND)) prev_paints=-1 RECOPIED=$((RECOPIED + BEHIND))
        fi
        # The searches above leave PATH_Y at what they tried last.
        path_on_screen "$n"
        ((top == PATH_TOP)) \
            || fail "paint $n drew the text at y=$((top - ink_offset)), expected y=$PATH_PX ($ms ms;" \
                "trace line '$ms $gap $top $paints' after '$last_ms $last_gap ${last_top:-} $last_paints')"
        ((paints == prev_paints + 1)) && SINGLE=$((SINGLE + 1))
        ((PATH_Y == 202)) && seen_bottom=1
        ((PATH_Y == -2)) && seen_top=1
        : "${first_ms:=$ms}"
        if ((seen_bottom && seen_top && SINGLE >= 100)); then
            PAINTS=$((paints + missed)) SPAN_MS=$((ms - first_ms))
            return 0
        fi
        prev_paints=$paints last_paints=$paints last_ms=$ms last_gap=$gap last_top=$top
    done
    fail "within the trace: turn at 202 seen: $seen_bottom, at -2: $seen_top;" \
        "$SINGLE moves seen paint by paint"
}

