# shellcheck shell=bash disable=SC2034  # sets variables for the scripts that source it
# Shared steps for the reliability tests, on top of the end-to-end tests'
# (tests/support/e2e.sh): the layout at another GDK_SCALE, About shown and
# dismissed by its keys, a brightness reading and the program's memory.
# Sourced by the scripts here.

# shellcheck source=../support/e2e.sh
source "$(dirname "${BASH_SOURCE[0]}")/../support/e2e.sh"

# Under GDK_SCALE the toolkit lays the window out in unscaled pixels and GTK
# draws every one of them as SCALE x SCALE: multiplies the layout that
# the end-to-end steps look for. Call before app_wait_window.
layout_scale() {
    local scale=$1 name
    for name in PANEL_W PANEL_H PANEL_OFFSET_Y BUTTON_X BUTTON_Y BUTTON_W BUTTON_H STATUS_BAR_H; do
        printf -v "$name" '%d' $((${!name} * scale))
    done
}

# Draws the window at a whole-number scale from now on: GDK_SCALE for the
# programs started later on X; on Wayland the output's scale, which the
# compositor hands to the running program too.
display_scale() {
    if on_wayland; then
        swaymsg output '*' scale "$1" >/dev/null
        OUTPUT_SCALE=
        return
    fi
    export GDK_SCALE=$1
}

# F1, then Return in the box it opened; fails if the box does not come or go.
about_and_dismiss() {
    pointer_into_window
    press_keys F1
    wait_for_about
    dismiss_about || fail "Return did not dismiss the About box"
}

# Brightness of a region of an image, 0 (black) to 255 (white):
# brightness IMAGE GEOMETRY mean|minima.
brightness() {
    convert "$1" -crop "$2" +repage -colorspace Gray -format "%[fx:int(255*$3)]" info:
}

# The program's resident memory, in kB.
rss_kb() {
    awk '/^VmRSS:/ {print $2}' "/proc/$APP_PID/status"
}

# How much the resident memory may grow once GTK and fontconfig have filled
# their caches: after that the program allocates nothing that lives on.
RSS_GROWTH_BOUND_KB=1024
