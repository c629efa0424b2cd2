#!/usr/bin/env bash
# "Testing" stands still until Start is clicked; from then on every paint
# moves it by 2 px, down to y = 202 of the panel, back up to y = -2 and down
# again. Counted from program start, paint n draws at y = 2n up to 202 at
# paint 101, then back up to -2 at paint 203, and so on every 204 paints.
# Every sample of the screen is judged against that path for the number of
# paints that really happened before it, as the tracer counts them: so a
# sampler that a loaded machine starves sees fewer frames, never wrong ones.
# With E2E_LANGUAGE set, in that language: in Arabic and Hebrew the window
# and the drawing are mirrored, and the path is the same.
# shellcheck source=lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

ink_offset=$TEXT_INK_OFFSET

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
read -r ink_x ink_top ink_w ink_h < <(panel_ink_bounds)
# The word's one descender, the g's, ends it on the right: its letters read
# left to right, in a mirrored window too (a mirrored drawing of the glyphs
# would put it first).
descender_at=$(convert "$E2E_TMP/panel.png" -crop "${ink_w}x1+$ink_x+$((ink_top + ink_h - 1))" +repage \
    -colorspace gray -depth 8 txt:- | awk -F'[,: ()]+' 'NR > 1 && $4 < 128 { sum += $1; n++ } END { if (n) print int(sum / n) }')
((${descender_at:--1} > ink_w / 2)) \
    || fail "the lowest ink of the text is at ${descender_at:-no} x of its ${ink_w} px: its letters do not read left to right"
still_y=$((still_top - ink_offset))
# Every paint the window system asks for moves the text a step. A bare X
# server paints the new window twice: paint 2, y = 4. A Wayland compositor
# paints it as often but may configure a slowly starting window once or
# twice more, each time with a paint. Under Wine (with a window manager)
# the window is painted once: Wine keeps a copy of it and shows that again
# whenever the X server asks, without a paint of the program's.
if on_wine; then
    ((still_y == 2)) || fail "before Start the text stood at y=$still_y (ink row $still_top), expected y=2"
elif on_wayland; then
    ((still_y >= 4 && still_y <= 8 && still_y % 2 == 0)) \
        || fail "before Start the text stood at y=$still_y (ink row $still_top), expected y=4, 6 or 8"
else
    ((still_y == 4)) || fail "before Start the text stood at y=$still_y (ink row $still_top), expected y=4"
fi
# Mirrored, the whole text is: 40 px from the panel's right edge, its
# letters still read left to right (the bounce is up and down, the same).
# Its ink ends up to 2 px short of that, where the g's advance goes past
# its ink (1 px in GTK's font, 2 in Wine's).
if ((RIGHT_TO_LEFT)); then
    ink_x=$((PANEL_W - ink_x - ink_w))
    ((ink_x >= 40 && ink_x <= 42)) || fail "the text's ink ends $ink_x px from the panel's right edge, expected 40 to 42"
else
    ((ink_x >= 40 && ink_x <= 41)) || fail "the text's ink begins at x=$ink_x, expected x=40"
fi
first_paint=$((still_y / 2))

# Where the text goes next on the table's path, after paint N: the fewest
# further paints (at least one) that bring it to y = Y; sets MISSED to them.
paints_to_reach() {
    local n=$1 y=$2
    for ((MISSED = 1; MISSED <= 204; MISSED++)); do
        path_y $((n + MISSED))
        ((PATH_Y == y)) && return 0
    done
    return 1
}

# Under Wine, whether the text at Y is where paint N - d drew it, for the
# fewest d from 1 up to COPIES: copies_behind N COPIES Y; sets BEHIND to d.
copies_behind() {
    local n=$1 copies=$2 y=$3
    for ((BEHIND = 1; BEHIND <= copies; BEHIND++)); do
        path_y $((n - BEHIND))
        ((PATH_Y == y)) && return 0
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
        path_y "$n"
        off_path=$((top != PATH_Y + ink_offset))
        if ((off_path)) && on_wayland && ((gap > 10)) \
            && paints_to_reach "$((n - 1))" $((top - ink_offset)); then
            missed=$((missed + MISSED - 1)) n=$((n + MISSED - 1)) prev_paints=-1
        elif ((off_path)) && on_wine && ((paints > last_paints)) \
            && paints_to_reach "$((n - 1))" $((top - ink_offset)) \
            && (((MISSED - 1) * 20 <= ms - last_ms + last_gap + 10)); then
            missed=$((missed + MISSED - 1)) n=$((n + MISSED - 1)) prev_paints=-1
            CARRIED=$((CARRIED + 1))
        elif ((off_path)) && on_wine && ((paints > last_paints)); then
            copies_behind "$n" $((paints - last_paints)) $((top - ink_offset)) \
                && missed=$((missed - BEHIND)) n=$((n - BEHIND)) prev_paints=-1 RECOPIED=$((RECOPIED + BEHIND))
        fi
        # The searches above leave PATH_Y at what they tried last.
        path_y "$n"
        ((top == PATH_Y + ink_offset)) \
            || fail "paint $n drew the text at y=$((top - ink_offset)), expected y=$PATH_Y ($ms ms;" \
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

# Begun before the click, so that the count starts from the still text.
exec {trace}< <(panel_ink_trace --paints 120)
read -r _ _ top paints <&"$trace" || fail "no trace of the text"
((top == still_top && paints == 0)) || fail "the text moved before Start (row $top, $paints paints)"
click_start
follow_bounce <&"$trace"
exec {trace}<&-

echo "ok: still at y=$still_y (ink row $still_top, x=$ink_x) before Start;" \
    "on the path of the table up to paint $((first_paint + PAINTS)), both turns seen;" \
    "$SINGLE single-paint moves of 2 px;" \
    "$CARRIED copies to the X server that carried more than one paint, $RECOPIED that carried none;" \
    "about $((PAINTS * 1000 / (SPAN_MS > 0 ? SPAN_MS : 1))) paints/s over $SPAN_MS ms"

wine_cannot_show "the system timer's 15.625 ms tick, to which Windows rounds a 20 ms timer (about" \
    "31 ms) unless the program asks for a finer one: Wine's timers keep their period"

app_request_close
app_wait_exit
[[ $APP_STATUS == 0 ]] || fail "exit status $APP_STATUS after a close request, expected 0"
