#!/usr/bin/env bash
# The program from the keyboard alone, as Windows' keyboard model has it,
# with real key presses: the focus is on Start, and Space presses it; Alt or F10 selects the menu bar, the arrow
# keys move along it and drop a menu down, Return chooses the highlighted
# item, Escape closes the menu and a second one leaves the menu bar; Return
# and Escape dismiss the About box. The item that the keys highlight is told
# by its help text in the status bar, the focus by the dotted rectangle that
# Windows draws inside the button that has it.
# shellcheck source=../../support/e2e.sh
source "$(dirname "${BASH_SOURCE[0]}")/../../support/e2e.sh"

# The focus waited for (see pointer_into_window) before every key.
keys() {
    pointer_into_window
    press_keys "$@"
}

# The row of the focus rectangle inside Start, 3 px below its top edge: a
# dotted line across the button, or the button's plain face.
start_focused() {
    local shot=$E2E_TMP/focus.png marks
    grab_screen $((CLIENT_X + BUTTON_X + 4)) $((CLIENT_Y + BUTTON_Y + 3)) $((BUTTON_W - 8)) 1 "$shot"
    marks=$(convert "$shot" -colorspace gray -depth 8 txt:- \
        | awk -F'[,: ()]+' 'NR > 1 && $3 < 128 { n++ } END { print n + 0 }')
    ((marks > (BUTTON_W - 8) / 3))
}
start_unfocused() {
    ! start_focused
}

dismiss_about_with() {
    pointer_into_window "$ABOUT_WINDOW"
    press_keys "$1"
    poll 20 about_gone || fail "$1 did not dismiss the About box"
    [[ $(app_visible_windows) == "$APP_WINDOW" ]] || fail "after $1 the main window is not shown alone"
}

app_start
app_wait_window
pointer_into_window
wine_cannot_show "keyboard cues: Windows hides focus rectangles and menu underlines until a" \
    "key is pressed (its default), where Wine draws the rectangle at once, as read here"

# Windows gives the focus to the first control that takes it: Start. Tab
# keeps it there: on Windows the toolkit moves the focus with Tab only
# inside a window made for it (a panel or dialog with tab traversal), and
# the frame is none, so the drawing panel is not reached (GTK moves the focus
# there and back).
poll 20 start_focused || fail "Start does not show the focus when the window opens"
keys Tab
poll 20 start_focused || fail "Tab took the focus from Start"
echo "ok: Start had the focus from the start, and kept it on Tab (the panel is not a tab stop here)"

# Alt alone selects the menu bar: Down then drops the first menu, File, with
# its item highlighted.
keys Alt_L
keys Down
poll 20 menu_found || fail "Alt and Down did not drop the File menu"
wait_for_status "Quit the application"
keys Escape
poll 20 menu_closed || fail "Escape did not close the menu"
keys Escape
# Out of the menu bar the keys reach Start again.
poll 20 start_focused || fail "Start lost the focus in the menus"
keys space
wait_for_motion
app_ended && fail "the program ended in the menus"
echo "ok: Alt and Down dropped File with Quit highlighted; Escape twice left the menus;" \
    "Space pressed Start"

keys Alt_L
keys Right Down
poll 20 menu_found || fail "Alt, Right and Down did not drop the Help menu"
wait_for_status "Show info about this application"
keys Return
wait_for_about
dismiss_about_with Return
echo "ok: Alt, Right, Down and Return chose About; Return dismissed the box"

keys F1
wait_for_about
dismiss_about_with Escape
echo "ok: F1 showed the About box, Escape dismissed it"

# F10 selects the menu bar as Alt does.
keys F10
keys Down
poll 20 menu_found || fail "F10 and Down did not drop the File menu"
wait_for_status "Quit the application"
keys Return
app_ends_cleanly "File > Quit from the keys"
echo "ok: F10, Down and Return chose Quit, which ended the program with status 0"
