#!/usr/bin/env bash
# What a screen reader's user does through the accessibility tree alone:
# Start's action sets the text moving; About's action (and F1) opens the box,
# whose caption, message and OK button can be read while it is open, and
# whose OK closes it; Quit's action ends the program with status 0. All of it
# through one client, as a screen reader is one.
# shellcheck source=lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

: "${WX_VERSION:?toolkit release the binary was built against}"

# The box as a screen reader reads it: its caption, the message, the button.
# On Wayland the box draws its caption itself, as a label above the rest.
drawn_title=
if on_wayland; then
    drawn_title="
  [filler] ''
    [label] 'Welcome to...'"
fi
expected_box="[alert] 'Welcome to...'$drawn_title
  [filler] ''
    [filler] ''
      [filler] ''
        [label] 'wxWidgets $WX_VERSION-Linux-Unicode build'
        [label] ''
    [filler] ''
      [filler] ''
        [push button] 'OK' action=click mnemonic=<Alt>o"

open_by_action() {
    atspi_ask press "menu item" About || fail "About's action failed"
}
open_by_f1() {
    pointer_into_window
    press_keys F1
}

a11y_app_start
atspi_session_start

atspi_ask press "push button" Start || fail "Start's action failed"
wait_for_motion
echo "ok: Start's action set the text moving"

for case in action f1; do
    "open_by_$case"
    box=$(atspi_ask show alert "Welcome to...") \
        || fail "$case: the About box cannot be read through the accessibility tree"
    [[ $box == "$expected_box" ]] || fail "$case: the box reads otherwise:
$(diff <(echo "$expected_box") <(echo "$box"))"
    # The display server may show it a moment after the tree holds it (on
    # Wayland the compositor maps it once the box has drawn its first frame).
    poll 20 about_found || fail "$case: the box is in the tree but not on the screen"
    atspi_ask press "push button" OK || fail "$case: OK's action failed"
    poll 20 about_gone || fail "$case: OK's action did not close the box"
    atspi_ask gone alert "Welcome to..." || fail "$case: the box stayed in the tree"
    echo "ok: $case: the box read through the tree, its OK pressed through it"
done

atspi_ask press "menu item" Quit || fail "Quit's action failed"
app_wait_exit
[[ $APP_STATUS == 0 ]] || fail "exit status $APP_STATUS after Quit's action, expected 0"
echo "ok: Quit's action ended the program with status 0"
