# shellcheck shell=bash disable=SC2034  # sets variables for the scripts that source it
# The end-to-end steps that read the screen (see e2e.sh): the program's
# layout as it must be seen, its windows' titles and places, screenshots,
# the panel found by its white, the ink in it and its motion, and text read
# back with OCR, the status bar's among it.

# The drawing panel, as the program lays it out: white, 392x264, at (0, 8)
# of the client area, which begins below the menu bar.
PANEL_W=392
PANEL_H=264
PANEL_OFFSET_Y=8
# The Start button at (264, 304) of the client area, at its natural size:
# GTK's, or the Windows default push button's.
BUTTON_X=264
BUTTON_Y=304
BUTTON_W=85
BUTTON_H=34
STATUS_BAR_H=22
# The languages OCR reads the screen in (tesseract's names, such as deu+eng).
OCR_LANGS=${OCR_LANGS:-eng}
# One thread per OCR: tesseract's OpenMP threads wait for each other at every
# step of its recogniser, and on a machine with more work than cores each
# wait costs a time slice; one call then took 16 s instead of 0.5 s. With one
# thread a call costs its CPU time, which grows only as the load does.
export OMP_THREAD_LIMIT=1
if on_wine; then
    BUTTON_W=75
    BUTTON_H=23
    STATUS_BAR_H=20
fi

# The output's scale: the compositor lays windows out in units of it. Asked
# once and kept in OUTPUT_SCALE, since screenshots and geometry need it in
# every poll; whatever changes the scale empties it.
OUTPUT_SCALE=
sway_scale() {
    [[ -n $OUTPUT_SCALE ]] || OUTPUT_SCALE=$(swaymsg -t get_outputs | jq -r '.[0].scale | floor')
}

# The title of a window (the main window by default).
# shellcheck disable=SC2120 # the main window unless another is named
window_title() {
    if on_wayland; then
        swaymsg -t get_tree | jq -r --argjson id "${1:-$APP_WINDOW}" '.. | objects | select(.id? == $id) | .name'
        return
    fi
    xdotool getwindowname "${1:-$APP_WINDOW}"
}

# The name by which a desktop ties the main window to its desktop entry: on
# Wayland its app id, on X11 the instance part of its WM_CLASS.
window_class() {
    if on_wayland; then
        swaymsg -t get_tree | jq -r --argjson id "$APP_WINDOW" '.. | objects | select(.id? == $id) | .app_id'
        return
    fi
    # WM_CLASS(STRING) = "instance", "Class"
    xprop -id "$APP_WINDOW" WM_CLASS | sed -n 's/^WM_CLASS(STRING) = "\([^"]*\)".*/\1/p'
}

# Geometry of a window on the screen (the main window by default): sets
# WIN_X WIN_Y WIN_W WIN_H.
# shellcheck disable=SC2120 # the main window unless another is named
window_geometry() {
    local info
    if on_wayland; then
        local scale
        sway_scale
        scale=$OUTPUT_SCALE
        read -r WIN_X WIN_Y WIN_W WIN_H < <(swaymsg -t get_tree \
            | jq -r --argjson id "${1:-$APP_WINDOW}" --argjson s "$scale" \
                '.. | objects | select(.id? == $id) | .rect | "\(.x * $s) \(.y * $s) \(.width * $s) \(.height * $s)"')
        return
    fi
    info=$(xwininfo -id "${1:-$APP_WINDOW}")
    WIN_X=$(awk '/Absolute upper-left X/ {print $NF}' <<<"$info")
    WIN_Y=$(awk '/Absolute upper-left Y/ {print $NF}' <<<"$info")
    WIN_W=$(awk '/Width:/ {print $NF}' <<<"$info")
    WIN_H=$(awk '/Height:/ {print $NF}' <<<"$info")
}

# Saves a screenshot of a region of the screen: grab_screen X Y W H FILE.
grab_screen() {
    if on_wayland; then
        # grim takes the region in the output's units and gives its pixels.
        local scale
        sway_scale
        scale=$OUTPUT_SCALE
        grim -l 0 -g "$(($1 / scale)),$(($2 / scale)) $(($3 / scale))x$(($4 / scale))" "$5"
        return
    fi
    import -silent -window root -crop "$3x$4+$1+$2" +repage "$5"
}

# Saves a screenshot of the program's window to the given file.
grab_window() {
    window_geometry
    grab_screen "$WIN_X" "$WIN_Y" "$WIN_W" "$WIN_H" "$1"
}

# How many pixels differ between two pictures: differing_pixels A B. It is
# the first word of compare's answer in every release (ImageMagick 7.1.2
# adds the normalised figure in brackets: "0 (0)"); a word that is no
# number if they cannot be compared.
differing_pixels() {
    local answer
    answer=$(compare -metric AE "$1" "$2" null: 2>&1 || true)
    echo "${answer%% *}"
}

# Offsets of the runs of pure white pixels in a one-pixel line of an image,
# as "START LENGTH" lines: white_runs IMAGE GEOMETRY.
white_runs() {
    convert "$1" -crop "$2" +repage -depth 8 txt:- | awk '
        BEGIN { start = -1 }
        NR == 1 { next }
        # "X,Y: ..." where one coordinate is 0 on a one-pixel line.
        { split($1, at, /[,:]/); i = at[1] + at[2] }
        /#FFFFFF/ { if (start < 0) start = i; next }
        start >= 0 { print start, i - start; start = -1 }
        END { if (start >= 0) print start, i + 1 - start }'
}

# Finds the drawing panel on the screen, the one white rectangle of its size
# in the window; sets PANEL_X PANEL_Y and the client area's origin CLIENT_X
# CLIENT_Y (screen coordinates), and its right edge CLIENT_RIGHT. Returns 1
# while it is not there.
panel_locate() {
    local shot=$E2E_TMP/locate.png column=2 column_run row_run
    grab_window "$shot"
    # Before the text, a column of the panel is white from top to bottom:
    # near the left edge, or in a mirrored window near the right one.
    ((RIGHT_TO_LEFT)) && column=$((WIN_W - 3))
    column_run=$(white_runs "$shot" "1x${WIN_H}+$column+0" | awk -v h="$PANEL_H" '$2 == h {print $1; exit}')
    [[ -n $column_run ]] || return 1
    row_run=$(white_runs "$shot" "${WIN_W}x1+0+$((column_run + PANEL_H - 1))" \
        | awk -v w="$PANEL_W" '$2 == w {print $1; exit}')
    [[ -n $row_run ]] || return 1
    PANEL_X=$((WIN_X + row_run))
    PANEL_Y=$((WIN_Y + column_run))
    CLIENT_X=$PANEL_X
    CLIENT_Y=$((PANEL_Y - PANEL_OFFSET_Y))
    CLIENT_RIGHT=$((WIN_X + WIN_W))
    # Mirrored, the panel stands at the client area's right edge instead.
    if ((RIGHT_TO_LEFT)); then
        CLIENT_RIGHT=$((PANEL_X + PANEL_W))
        CLIENT_X=$((CLIENT_RIGHT - WIN_W))
    fi
}

# Where a point of the client area, x pixels from its start, is on the
# screen: from the left edge, or from the right one in a mirrored window.
client_x() {
    if ((RIGHT_TO_LEFT)); then
        echo $((CLIENT_RIGHT - $1))
    else
        echo $((CLIENT_X + $1))
    fi
}

# Bounding box of the non-white pixels inside the given region of an image,
# printed as "X Y W H" relative to the region, or nothing if it is all white.
ink_bounds() {
    local image=$1 region=$2 box
    # %@ is the box that -trim would keep; -trim itself would move the
    # origin to the box and report it at +0+0.
    box=$(convert "$image" -crop "$region" +repage -fuzz 10% -format '%@' info: 2>/dev/null)
    [[ $box =~ ^([0-9]+)x([0-9]+)\+([0-9]+)\+([0-9]+)$ ]] || return 0
    # A region with no ink has an empty box.
    ((BASH_REMATCH[1] > 0 && BASH_REMATCH[2] > 0)) || return 0
    echo "${BASH_REMATCH[3]} ${BASH_REMATCH[4]} ${BASH_REMATCH[1]} ${BASH_REMATCH[2]}"
}

# Ink bounds of what the panel shows now, relative to the panel.
panel_ink_bounds() {
    local shot=$E2E_TMP/panel.png
    grab_screen "$PANEL_X" "$PANEL_Y" "$PANEL_W" "$PANEL_H" "$shot"
    ink_bounds "$shot" "${PANEL_W}x${PANEL_H}+0+0"
}

# Follows the top of the ink in the panel for at most the given seconds,
# printing "MS GAP TOP" whenever it moves (see tests/support/x-ink-trace);
# with --paints first, "MS GAP TOP PAINTS", PAINTS counting the panel's
# paints since the trace began. A reader may stop reading at any time.
panel_ink_trace() {
    local options=()
    [[ $1 == --paints ]] && { options=(--paints); shift; }
    if on_wayland; then
        "$WL_INK_TRACE" "${options[@]}" 0 "$PANEL_X" "$PANEL_Y" "$PANEL_W" "$PANEL_H" "$1"
        return
    fi
    "$X_INK_TRACE" "${options[@]}" "$APP_WINDOW" $((PANEL_X - WIN_X)) $((PANEL_Y - WIN_Y)) \
        "$PANEL_W" "$PANEL_H" "$1"
}

# The default font (DejaVu Sans) puts the top of the T of "Testing" this many
# pixels below the point the text is drawn at; under Wine the toolkit's
# default font for Windows, as Wine's own fonts draw it, two.
TEXT_INK_OFFSET=3
if on_wine; then
    TEXT_INK_OFFSET=2
fi

# Waits until the text in the panel has moved twice, within the given
# seconds (30), stretched by TEST_PATIENCE.
# shellcheck disable=SC2120 # its timeout is optional
wait_for_motion() {
    local moves
    moves=$(panel_ink_trace "$(patient "${1:-30}")" | head -n 3 | wc -l) || true
    ((moves == 3)) || fail "the text did not move"
}

# The toolkit's text is read back with OCR. It is small, so it is enlarged
# first; its rendering is the same on every run, so the reading is too.
ocr_prepare() {
    convert "$1" -colorspace gray -resize 300% "$1.ocr.png"
}

# One line of text, such as a button's label, read from an image file:
# ocr_line IMAGE.
ocr_line() {
    ocr_prepare "$1"
    tesseract "$1.ocr.png" - --psm 7 2>/dev/null
}

# Text in a region of the screen, lines joined by single spaces:
# screen_text X Y W H. (Tesseract 4 ends the page with a form feed.)
screen_text() {
    local shot=$E2E_TMP/text.png
    grab_screen "$@" "$shot"
    ocr_prepare "$shot"
    tesseract "$shot.ocr.png" - -l "$OCR_LANGS" --psm 6 2>/dev/null | tr -s ' \n\f' ' ' | sed 's/^ //; s/ $//'
}

# Centre of a word shown in a region of the screen, printed as "X Y" in
# screen coordinates; nothing if it is not there: screen_word WORD X Y W H.
screen_word() {
    local word=$1 x=$2 y=$3 shot=$E2E_TMP/word.png
    grab_screen "$x" "$y" "$4" "$5" "$shot"
    ocr_prepare "$shot"
    # Read as one block: the sparse-text mode misses a dropped-down menu.
    tesseract "$shot.ocr.png" - -l "$OCR_LANGS" --psm 6 tsv 2>/dev/null | awk -F'\t' -v word="$word" -v x="$x" -v y="$y" '
        $12 == word { printf "%d %d\n", x + ($7 + $9 / 2) / 3, y + ($8 + $10 / 2) / 3; exit }'
}

# Waits until the word is shown in the region and sets WORD_X WORD_Y to its
# centre: wait_for_word WORD X Y W H.
word_found() {
    read -r WORD_X WORD_Y < <(screen_word "$@") || true
    [[ -n ${WORD_X:-} ]]
}
wait_for_word() {
    WORD_X=
    poll 20 word_found "$@" || fail "'$1' did not appear on the screen"
}

# What the status bar shows.
status_text() {
    window_geometry
    screen_text "$WIN_X" $((WIN_Y + WIN_H - STATUS_BAR_H)) "$WIN_W" "$STATUS_BAR_H"
}

status_reads() {
    STATUS_SEEN=$(status_text)
    [[ $STATUS_SEEN == "$1" ]]
}

# Waits until the status bar shows the given text.
wait_for_status() {
    STATUS_SEEN=
    poll 20 status_reads "$1" || fail "status bar shows '$STATUS_SEEN', expected '$1'"
}
