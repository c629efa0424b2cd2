# Shared steps for the reliability tests: those of the end-to-end tests plus
# finding the drawing panel on the screen at any scale, clicking Start,
# reading where the text is, and the About and Quit keys. Sourced by the
# scripts in this folder.

# shellcheck source=../e2e/lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/../e2e/lib.sh"

# Where the panel and the button lie in the frame's client area, in
# unscaled pixels (the button's size is GTK's default for "Start").
PANEL_CLIENT_Y=8
PANEL_W1=392
PANEL_H1=264
BUTTON_CENTRE_X1=$((264 + 42))
BUTTON_CENTRE_Y1=$((304 + 17))

# Finds the drawing panel from its white, which nothing else in the frame
# has in such a run: sets PANEL_X PANEL_Y PANEL_W PANEL_H (window
# coordinates) and SCALE (1, or 2 under GDK_SCALE=2).
find_panel() {
    local image=$E2E_TMP/panel.png run
    grab_window "$image"
    # Column 10 lies left of the text: the longest white run there is the
    # panel's height. Its bottom row holds no text, so its white run from the
    # left edge is the panel's width.
    run=$(convert "$image" -crop "1x${WIN_H}+10+0" +repage txt:- | white_runs | sort -k2 -n | tail -n 1)
    [[ -n $run ]] || fail "no white panel in the window"
    PANEL_Y=${run% *}
    PANEL_H=${run#* }
    PANEL_X=0
    PANEL_W=$(convert "$image" -crop "${WIN_W}x1+0+$((PANEL_Y + PANEL_H - 1))" +repage txt:- \
        | white_runs | awk '$1 == 0 {print $2}')
    SCALE=$(((PANEL_H + PANEL_H1 / 2) / PANEL_H1))
    ((SCALE >= 1)) || fail "panel of ${PANEL_W}x${PANEL_H} is too small"
}

# Reads ImageMagick's txt: format of a one-pixel-wide or one-pixel-high
# strip and prints each run of pure white as "START LENGTH".
white_runs() {
    awk 'NR > 1 {
            # One of the two coordinates is always 0 in a strip.
            split($1, xy, "[,:]"); pos = xy[1] + xy[2]
            if ($3 == "#FFFFFF") { if (start < 0) start = pos; len++ }
            else { if (start >= 0) print start, len; start = -1; len = 0 }
        }
        BEGIN { start = -1; len = 0 }
        END { if (start >= 0) print start, len }'
}

# A real click on the Start button, found from the panel's place and scale.
click_start() {
    find_panel
    local client_y=$((PANEL_Y - PANEL_CLIENT_Y * SCALE))
    xdotool mousemove $((WIN_X + PANEL_X + BUTTON_CENTRE_X1 * SCALE)) \
        $((WIN_Y + client_y + BUTTON_CENTRE_Y1 * SCALE)) click 1
}

# Prints "X Y W H" of the non-white pixels in a region of an image
# ("WxH+X+Y"), relative to the region, or nothing if it is all white.
# ('%@' measures the box without trimming: after -trim it would read 0,0.)
ink_box() {
    local box
    box=$(convert "$1" -crop "$2" +repage -fuzz 10% -format '%@' info: 2>/dev/null)
    [[ $box =~ ^([0-9]+)x([0-9]+)\+(-?[0-9]+)\+(-?[0-9]+)$ ]] || return 0
    # An all-white region measures as 0x0 (or 1x1 at -1 in some releases).
    ((BASH_REMATCH[1] > 1 && BASH_REMATCH[3] >= 0)) || return 0
    echo "${BASH_REMATCH[3]} ${BASH_REMATCH[4]} ${BASH_REMATCH[1]} ${BASH_REMATCH[2]}"
}

# Prints "X Y W H" of the ink on the panel (panel coordinates), or nothing.
text_bounds() {
    local image=$E2E_TMP/text.png
    grab_window "$image"
    ink_box "$image" "${PANEL_W}x${PANEL_H}+${PANEL_X}+${PANEL_Y}"
}

# Samples the text's top edge COUNT times, INTERVAL seconds apart, and prints
# how many different positions were seen.
distinct_text_positions() {
    local count=$1 interval=$2 i bounds
    for ((i = 0; i < count; i++)); do
        bounds=$(text_bounds)
        [[ -n $bounds ]] && echo "$bounds" | awk '{print $2}'
        sleep "$interval"
    done | sort -u | wc -l
}

# The ids of the program's visible windows, one a line.
app_windows() {
    xdotool search --onlyvisible --pid "$APP_PID" 2>/dev/null || true
}

# F1, then Return in the box that it opened; fails if the box does not
# come or does not go.
about_and_dismiss() {
    local waited box=
    pointer_into_window
    xdotool key F1
    for ((waited = 0; waited < 100; waited++)); do
        box=$(app_windows | grep -vx "$APP_WINDOW" | head -n 1 || true)
        [[ -n $box ]] && break
        sleep 0.1
    done
    [[ -n $box ]] || fail "F1 opened no window"
    # Keyboard focus follows the pointer: into the box, then Return.
    local info x y w h
    info=$(xwininfo -id "$box")
    x=$(awk '/Absolute upper-left X/ {print $NF}' <<<"$info")
    y=$(awk '/Absolute upper-left Y/ {print $NF}' <<<"$info")
    w=$(awk '/Width:/ {print $NF}' <<<"$info")
    h=$(awk '/Height:/ {print $NF}' <<<"$info")
    xdotool mousemove $((x + w / 2)) $((y + h / 2))
    sleep 0.3
    xdotool key Return
    for ((waited = 0; waited < 100; waited++)); do
        app_windows | grep -qx "$box" || return 0
        sleep 0.1
    done
    fail "the About box did not go away on Return"
}

# Alt+F4 as the accelerator sees it (the bare chord is sometimes lost).
quit_with_alt_f4() {
    pointer_into_window
    xdotool keydown Alt_L key F4 keyup Alt_L
}
