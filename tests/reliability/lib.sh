# shellcheck shell=bash
# Shared steps for the reliability tests, on top of the end-to-end tests'
# (tests/e2e/lib.sh): the layout at another GDK_SCALE, About dismissed and
# Quit by their keys, and a brightness reading. Sourced by the scripts here.

# shellcheck source=../e2e/lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/../e2e/lib.sh"

# Under GDK_SCALE the toolkit lays the window out in unscaled pixels and GTK
# draws every one of them as SCALE x SCALE: multiplies the layout that
# lib.sh looks for. Call before app_wait_window.
layout_scale() {
    local scale=$1 name
    for name in PANEL_W PANEL_H PANEL_OFFSET_Y BUTTON_X BUTTON_Y BUTTON_W BUTTON_H STATUS_BAR_H; do
        printf -v "$name" '%d' $((${!name} * scale))
    done
}

# F1, then Return in the box it opened; fails if the box does not come or go.
about_and_dismiss() {
    pointer_into_window
    xdotool key F1
    wait_for_about
    # Keyboard focus follows the pointer: into the box, then Return.
    pointer_into_window "$ABOUT_WINDOW"
    xdotool key Return
    poll 20 about_gone || fail "Return did not dismiss the About box"
}

# Alt+F4 as the accelerator sees it (the bare chord is at times lost).
quit_with_alt_f4() {
    pointer_into_window
    xdotool keydown Alt_L key F4 keyup Alt_L
}

# Brightness of a region of an image, 0 (black) to 255 (white):
# brightness IMAGE GEOMETRY mean|minima.
brightness() {
    convert "$1" -crop "$2" +repage -colorspace Gray -format "%[fx:int(255*$3)]" info:
}
