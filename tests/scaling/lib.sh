# shellcheck shell=bash disable=SC2034,SC2154  # sets variables for the scripts that source it, and reads their button box (bx by bw bh)
# Shared steps for the scaling tests, on top of the end-to-end tests'
# (tests/support/e2e.sh) and their bounce judge (tests/support/bounce.bash):
# the layout that those steps look for, scaled as the user's settings ask.
#
# LAYOUT_PERCENT is how much larger than at the standard settings the
# window must be laid out, in percent; DISPLAY_SCALE the whole-number scale
# of GTK's or the compositor's beneath the program (1 under Wine).

# shellcheck source=../support/e2e.sh
source "$(dirname "${BASH_SOURCE[0]}")/../support/e2e.sh"
# shellcheck source=../support/bounce.bash
source "$(dirname "${BASH_SOURCE[0]}")/../support/bounce.bash"

: "${LAYOUT_PERCENT:?expected scale of the layout, in percent}"

# Under Wine the display's DPI, as Windows' display scale sets it: read by
# Wine when it starts, so set before the program is.
if on_wine && [[ -n ${LOG_PIXELS:-} ]]; then
    wine_reg_add "set LogPixels in the prefix" 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$LOG_PIXELS"
    wineserver -k 2>/dev/null || true
    wineserver -w
fi

# What the end-to-end steps look for, on the screen: the panel's size and
# place, at the layout's scale in percent (LAYOUT_PERCENT by default; a test
# whose scale changes while the program runs gives the new one).
# shellcheck disable=SC2120 # LAYOUT_PERCENT unless another is given
scaled_layout() {
    LAYOUT_PERCENT=${1:-$LAYOUT_PERCENT}
    layout_on_screen 392
    PANEL_W=$PX
    layout_on_screen 264
    PANEL_H=$PX
    layout_on_screen 8
    PANEL_OFFSET_Y=$PX
    layout_on_screen 264
    BUTTON_X=$PX
    layout_on_screen 304
    BUTTON_Y=$PX
    layout_on_screen 400
    CLIENT_W=$PX
    layout_on_screen 40
    TEXT_X=$PX
}
scaled_layout

shot=$E2E_TMP/window.png
# Ink bounds ("X Y W H", in the window) of a region of the window as the
# last snapshot shows it: snapshot_ink_in_window X Y W H, in the window's
# coordinates; nothing if it is clear. The snapshot: grab_window "$shot".
snapshot_ink_in_window() {
    local box
    box=$(ink_bounds "$shot" "$3x$4+$1+$2")
    [[ -n $box ]] || return 0
    read -r x y w h <<<"$box"
    echo "$(($1 + x)) $(($2 + y)) $w $h"
}

# The button's label, read inside its frame and the focus drawn round the
# label, which put the OCR off: button_reads WORD. Expects the button's ink
# box, bx by bw bh, in the window; sets label to what was read.
button_reads() {
    local inset crop=$E2E_TMP/button.png
    layout_on_screen 4
    inset=$PX
    grab_window "$shot"
    convert "$shot" -crop "$((bw - 2 * inset))x$((bh - 2 * inset))+$((bx + inset))+$((by + inset))" +repage "$crop"
    label=$(ocr_line "$crop")
    [[ $label == "$1" ]]
}

# The button's label whole, as the last snapshot shows it: its ink clear of
# the button's frame, which does not grow with the text, and read as WORD
# (label_whole WORD; the focus is elsewhere). Read alone, on a margin of
# the button's own colour, as OCR reads a label best. Expects the button's
# ink box, bx by bw bh, in the window; sets label to what was read.
label_whole() {
    local inset=$((3 * DISPLAY_SCALE)) crop=$E2E_TMP/label.png ink
    convert "$shot" -crop "$((bw - 2 * inset))x$((bh - 2 * inset))+$((bx + inset))+$((by + inset))" +repage "$crop"
    ink=$(ink_bounds "$crop" "$((bw - 2 * inset))x$((bh - 2 * inset))+0+0")
    label="(nothing)"
    [[ -n $ink ]] || return 1
    read -r lx ly lw lh <<<"$ink"
    label="(touching the frame at $lx,$ly ${lw}x$lh)"
    ((lx > 0 && ly > 0 && lx + lw < bw - 2 * inset && ly + lh < bh - 2 * inset)) || return 1
    convert "$crop" -crop "${lw}x$lh+$lx+$ly" +repage -bordercolor white -border 10 "$crop"
    label=$(ocr_line "$crop")
    [[ $label == "$1" ]]
}

# Where click_start aims: the middle of the button at its natural size on
# GTK, which the text scale widens; under Windows the whole button scales.
if on_wine; then
    layout_on_screen "$BUTTON_W"
    BUTTON_W=$PX
    layout_on_screen "$BUTTON_H"
    BUTTON_H=$PX
else
    BUTTON_W=$((BUTTON_W * DISPLAY_SCALE))
    BUTTON_H=$((BUTTON_H * DISPLAY_SCALE))
fi
