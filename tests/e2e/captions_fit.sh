#!/usr/bin/env bash
# In every shipped language, and as written, the captions fit the 400x400
# window, read from the screen: the button still stands at (264, 304) with
# the default height, grown to the right only and inside the window; the
# menu titles end before the window's edge; so do both help texts in the
# status bar, each shown by its item highlighted from the keyboard (F10 and
# the arrow keys). In the mirrored window (Arabic, Hebrew) all of it counts
# from the right edge, the button grown to the left. Prints what it
# measured, a line a language.
# shellcheck source=../support/e2e.sh
source "$(dirname "${BASH_SOURCE[0]}")/../support/e2e.sh"

WINDOW_W=400
mapfile -t shipped < <(grep -v '^#' "$(dirname "${BASH_SOURCE[0]}")/../../po/LINGUAS")
languages=(en "${shipped[@]}")
((${#languages[@]} > 1)) || fail "no languages in po/LINGUAS"

shot=$E2E_TMP/window.png
# Ink bounds ("X Y W H") of a region of the window as it shows now, from the
# region's corner: ink_in_region_now X Y W H, in the window's coordinates.
ink_in_region_now() {
    grab_window "$shot"
    ink_bounds "$shot" "$3x$4+$1+$2"
}

# How far from the window's start edge ink that spans X to X+W ends: its
# right edge, or in a mirrored window its distance from the right edge to
# its left one: far_end X W.
far_end() {
    if ((RIGHT_TO_LEFT)); then
        echo $((WIN_W - $1))
    else
        echo $(($1 + $2))
    fi
}

# The far end of the status bar's text, in the window; nothing if empty.
status_right() {
    local box
    box=$(ink_in_region_now 0 $((WIN_H - STATUS_BAR_H)) "$WIN_W" "$STATUS_BAR_H")
    [[ -n $box ]] || return 1
    read -r x _ w _ <<<"$box"
    STATUS_RIGHT=$(far_end "$x" "$w")
}

# Highlights an item from the keyboard and waits for its help text; sets
# STATUS_RIGHT.
help_shown_after() {
    pointer_into_window
    press_keys "$@"
    STATUS_RIGHT=
    poll 20 status_right || fail "$language: no help text after $*"
}

printf '%-6s %-22s %-14s %s\n' language "button (x,y wxh)" "titles end" "help texts end"
for language in "${languages[@]}"; do
    use_language "$language"
    app_start
    app_wait_window
    window_geometry
    ((WIN_W == WINDOW_W)) || fail "$language: the window is $WIN_W wide, expected $WINDOW_W"
    client_x=$((CLIENT_X - WIN_X))
    client_y=$((CLIENT_Y - WIN_Y))

    # Around the button, from a little before and above where it must start
    # to the window's far edge (mirrored, from the right to the left edge).
    margin=4
    region_x=$((client_x + BUTTON_X - margin))
    ((RIGHT_TO_LEFT)) && region_x=0
    read -r x y button_w h < <(ink_in_region_now "$region_x" $((client_y + BUTTON_Y - margin)) \
        $((WIN_W - client_x - BUTTON_X + margin)) $((BUTTON_H + 2 * margin)))
    [[ -n ${h:-} ]] || fail "$language: no button on the screen"
    # Where it starts, counted from the region's start edge.
    ((RIGHT_TO_LEFT)) && x=$((WIN_W - client_x - BUTTON_X + margin - x - button_w))
    ((x == margin && y == margin)) \
        || fail "$language: the button starts at ($((BUTTON_X + x - margin)), $((BUTTON_Y + y - margin))), expected (264, 304)"
    ((h == BUTTON_H)) || fail "$language: the button is $h high, expected $BUTTON_H"
    ((button_w >= BUTTON_W)) || fail "$language: the button is $button_w wide, narrower than the $BUTTON_W as written"
    button_right=$((BUTTON_X + button_w))
    ((button_right < WINDOW_W)) || fail "$language: the button reaches x=$button_right, the window ends at $WINDOW_W"

    # The menu bar above its bottom line.
    read -r x _ w _ < <(ink_in_region_now 0 0 "$WIN_W" $((client_y - 2)))
    [[ -n ${w:-} ]] || fail "$language: no menu titles on the screen"
    titles_right=$(far_end "$x" "$w")
    ((titles_right < WINDOW_W - 4)) || fail "$language: the menu titles reach x=$titles_right of $WINDOW_W"

    help_shown_after F10 Down
    quit_right=$STATUS_RIGHT
    status_empty() { ! status_right; }
    press_keys Escape Escape
    poll 20 status_empty || fail "$language: the help text stayed after the menu closed"
    help_shown_after F10 Right Down
    about_right=$STATUS_RIGHT
    press_keys Escape Escape
    for right in "$quit_right" "$about_right"; do
        ((right < WINDOW_W - 4)) || fail "$language: a help text reaches x=$right of $WINDOW_W"
    done

    printf '%-6s %-22s %-14s %s\n' "$language" "264,304 ${button_w}x$h" "$titles_right" "$quit_right, $about_right"
    app_close_cleanly "$language"
done
echo "ok: in every language the button, the menu titles and the help texts fit the window"
