#!/usr/bin/env bash
# The About box opened by F1, read by a screen reader on Windows while it is
# open: its caption, its message and its OK button; Return dismisses it.
# shellcheck source=lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

caption="Welcome to..."
message="wxWidgets 3.2.2-Windows-Unicode build"

app_start
app_wait_window
open_about_box
tree=$(read_tree 2) || fail "no About box after F1"
box=$(window_named "$tree" "$caption")
[[ -n $box ]] || fail "no window named '$caption' in the tree:
$tree"
echo "the About box as an MSAA client reads it:"
echo "$box"

check_window_object "the About box" "$box" "$caption"
check_role_and_action "the About box" "$(head -n 1 <<<"$box")" "dialog" ""
text=$(grep -F "] '$message'" <<<"$box") || fail "no part reads '$message'"
check_role_and_action "the message" "$text" "text" ""
ok=$(grep -F "] 'OK'" <<<"$box") || fail "no part named 'OK'"
check_role_and_action "the OK button" "$ok" "push button" "Press"

# The box is read from outside while it is open: so the program still
# answers while the box's modal loop runs, and the box still goes.
dismiss_about || fail "Return did not dismiss the About box"
tree=$(read_tree) || fail "the main window went with the box"
[[ -z $(window_named "$tree" "$caption") ]] || fail "the box is still in the tree"
echo "ok: Return dismissed the box, which left the tree"

app_close
echo "ok: the program ended with status 0"
