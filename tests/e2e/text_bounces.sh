#!/usr/bin/env bash
# "Testing" stands still until Start is clicked; from then on every paint
# moves it by 2 px, down to y = 202 of the panel, back up to y = -2 and down
# again. Counted from program start, paint n draws at y = 2n up to 202 at
# paint 101, then back up to -2 at paint 203, and so on every 204 paints.
# Every sample of the screen is judged against that path (bounce.bash): a
# sampler that a loaded machine starves sees fewer frames, never wrong ones.
# With E2E_LANGUAGE set, in that language: in Arabic and Hebrew the window
# and the drawing are mirrored, and the path is the same.
# shellcheck source=../support/e2e.sh
source "$(dirname "${BASH_SOURCE[0]}")/../support/e2e.sh"
# shellcheck source=../support/bounce.bash
source "$(dirname "${BASH_SOURCE[0]}")/../support/bounce.bash"

ink_offset=$TEXT_INK_OFFSET

app_start
app_wait_window

wait_until_still
still_top=$STILL_TOP
((still_top >= 0)) || fail "the panel shows no text"
read -r ink_x ink_top ink_w ink_h < <(panel_ink_bounds)
# The word's one descender, the g's, ends it on the right: its letters read
# left to right, in a mirrored window too (a mirrored drawing of the glyphs
# would put it first). A grey pixel's first value is read: ImageMagick 6
# writes it three times, 7 once.
descender_at=$(convert "$E2E_TMP/panel.png" -crop "${ink_w}x1+$ink_x+$((ink_top + ink_h - 1))" +repage \
    -colorspace gray -depth 8 txt:- | awk -F'[,: ()]+' 'NR > 1 && $3 < 128 { sum += $1; n++ } END { if (n) print int(sum / n) }')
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

bounce_after_start

echo "ok: still at y=$still_y (ink row $still_top, x=$ink_x) before Start;" \
    "on the path of the table up to paint $((first_paint + PAINTS)), both turns seen;" \
    "$SINGLE single-paint moves of 2 px;" \
    "about $((PAINTS * 1000 / (SPAN_MS > 0 ? SPAN_MS : 1))) paints/s over $SPAN_MS ms"

wine_cannot_show "the system timer's 15.625 ms tick, to which Windows rounds a 20 ms timer (about" \
    "31 ms) unless the program asks for a finer one: Wine's timers keep their period"

app_close_cleanly
