#!/usr/bin/env bash
# The program from the keyboard alone, with real key presses: Tab moves the
# focus between the drawing panel and Start, and Space presses Start; F10
# opens the menu bar, where the arrow keys and Return choose About and Quit
# and Escape closes it; Return and Escape dismiss the About box; F1 and
# Alt+F4 work wherever the focus is. The focus is read through the
# accessibility tree, what the keys do from the screen; Space on Start has
# the panel announce its animated state.
# shellcheck source=lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

PANEL_NODE=(animation 'Moving word "Testing"')
BUTTON_NODE=("push button" Start)

# Without a window manager (X11), and under the tests' compositor (Wayland),
# the keyboard focus follows the pointer, and the About box opens elsewhere:
# back into the window before every key.
keys() {
    pointer_into_window
    press_keys "$@"
}

wait_for_focus() {
    atspi_ask focused "$@" || fail "the focus did not reach the $1 '$2'"
}

# One Tab, unless the node has the focus already: the panel and Start take
# turns.
tab_to() {
    atspi_ask focused "$@" 0 2>/dev/null && return 0
    keys Tab
    wait_for_focus "$@"
}

declare -A WHERE=([panel]="with the focus on the panel" [button]="with the focus on Start"
    [after_about]="after the About box was dismissed")

# Where the focus is before an accelerator: focus_on panel|button|after_about.
focus_on() {
    case $1 in
        panel) tab_to "${PANEL_NODE[@]}" ;;
        button) tab_to "${BUTTON_NODE[@]}" ;;
        after_about)
            keys F1
            wait_for_about
            dismiss_about_with Return
            ;;
    esac
}

dismiss_about_with() {
    pointer_into_window "$ABOUT_WINDOW"
    press_keys "$1"
    poll 20 about_gone || fail "$1 did not dismiss the About box"
    [[ $(app_visible_windows) == "$APP_WINDOW" ]] || fail "after $1 the main window is not shown alone"
}

# Starts the program for one part of the test, the focus where it starts.
start() {
    app_start
    app_wait_window
    atspi_session_start
    pointer_into_window
    wait_for_focus "${PANEL_NODE[@]}"
}

a11y_bus_start
start

keys Tab
wait_for_focus "${BUTTON_NODE[@]}"
atspi_ask listen object:state-changed:animated
keys space
wait_for_motion
echo "ok: Tab took the focus from the panel to Start, and Space pressed it"
# A screen reader learns that the word now moves.
atspi_ask heard object:state-changed:animated "${PANEL_NODE[@]}" 1 \
    || fail "the panel did not announce that it is animated"
echo "ok: the panel announced its animated state"

# F1 from each place, the box dismissed by each of its keys in turn.
dismiss_keys=(Return Escape)
i=0
for where in panel button after_about; do
    focus_on "$where"
    keys F1
    wait_for_about
    key=${dismiss_keys[i++ % 2]}
    dismiss_about_with "$key"
    echo "ok: F1 ${WHERE[$where]} showed the About box, $key dismissed it"
done

# F10 opens the first menu, File.
menu_expect File Quit
keys F10
poll 20 menu_found || fail "F10 did not open the menu bar"
keys Escape
poll 20 menu_closed || fail "Escape did not close the menu"
app_ended && fail "the program ended on Escape"
echo "ok: F10 opened the menu bar, Escape closed it"

# Each item chosen by the keys a user presses after F10, told apart by the
# help text that the highlighted item shows in the status bar.
keys F10
poll 20 menu_found || fail "F10 did not open the menu bar"
keys Right Down
wait_for_status "Show info about this application"
keys Return
wait_for_about
dismiss_about_with Return
echo "ok: F10, Right, Down and Return chose About"

keys F10
poll 20 menu_found || fail "F10 did not open the menu bar"
keys Down
wait_for_status "Quit the application"
keys Return
app_ends_cleanly "File > Quit from the keys"
echo "ok: F10, Down and Return chose Quit, which ended the program with status 0"

for where in panel button after_about; do
    start
    focus_on "$where"
    press_alt_f4
    app_ends_cleanly "Alt+F4 ${WHERE[$where]}"
    echo "ok: Alt+F4 ${WHERE[$where]} ended the program with status 0"
done
