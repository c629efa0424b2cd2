#!/usr/bin/env bash
# A screen reader on Windows finds every control of the window with the name
# the user sees, the window under the program's name though its title is
# empty, and the drawing panel as an animation with what it shows, animated
# once Start is clicked: read from another process through MSAA, as one does.
# shellcheck source=lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

app_start
app_wait_window
tree=$(read_tree) || fail "no window read through MSAA"
echo "the tree as an MSAA client reads it:"
echo "$tree"

main=$(window_named "$tree" "Zendrik")
[[ -n $main ]] || fail "no main window named 'Zendrik' (its title is empty, its accessible name the program's) in the tree"
check_window_object "the main window" "$main" "File" "Help" "Quit" "About"

# Where the window object gives nothing, the controls are the client area's
# children, in the order the window made them.
children=$(children_of "$main")
mapfile -t parts <<<"$children"

button=$(grep -F "] 'Start'" <<<"$main") || fail "no control named 'Start'"
check_role_and_action "the Start button" "$button" "push button" "Press"

expected_panel="[animation] 'Moving word \"Testing\"' description='Shows the word \"Testing\" moving up and down once Start is pressed'"
panel=$(grep -F "] 'Moving word \"Testing\"'" <<<"$main") || fail "no part named 'Moving word \"Testing\"'"
[[ $(object_of "$panel") == "$expected_panel" ]] || fail "the panel reads otherwise:
  expected: $expected_panel
  got:      $panel"
echo "ok: the panel: $expected_panel"

status_bar=$(grep -F "[status bar]" <<<"$main" || true)
if [[ -z $status_bar ]]; then
    ((${#parts[@]} == 3)) || fail "the client area holds ${#parts[@]} parts, expected the button, the panel and the status bar:
$children"
    [[ ${parts[0]} == "$(object_of "$button")"* && ${parts[1]} == "$(object_of "$panel")"* ]] || fail "the client area's parts are not in the order button, panel, status bar:
$children"
    status_bar=${parts[2]}
fi
check_role_and_action "the status bar" "$status_bar" "status bar" ""

panel_state() {
    read_tree | grep -F "] 'Moving word \"Testing\"'" | grep -qF " state=animated"
}
! panel_state || fail "the panel is animated before Start was clicked"
click_start
poll 20 panel_state || fail "the panel is not animated after Start was clicked"
echo "ok: the panel is animated once Start was clicked"

app_close
echo "ok: the program ended with status 0"
