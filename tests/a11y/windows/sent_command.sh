#!/usr/bin/env bash
# About asked for by another program with a sent message, as an assistive
# tool's proxy for the menu item may ask: the sender waits for the answer,
# so the program answers at once and opens the box just after, instead of
# keeping the tool waiting for as long as the box is open. The box can then
# be read and dismissed as usual.
# shellcheck source=lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

caption="Welcome to..."

app_start
app_wait_window

status=0
answer=$(msaa send-command zendrik.exe Help About) || status=$?
if ((status == 3)); then
    # Wine keeps a menu inside its process: another process cannot read
    # the menu bar. The identifiers of the window's parts are numbered from
    # 100 in the order the frame declares them (button 100, panel 101, Quit,
    # About, status bar 104); those of the controls can be read from outside,
    # and About's is the one before the status bar's.
    echo "not checkable under Wine: the menu bar read from another process (About's command taken by its number)"
    status=0
    answer=$(msaa send-command zendrik.exe 103) || status=$?
fi
((status == 0)) || fail "the command could not be sent (status $status)"
answer=${answer%$'\r'}
# Kept waiting, the sender would get its answer only once the box is gone,
# and the test dismisses it only further down.
[[ $answer == answered\ in\ * ]] || fail "the sender was kept waiting: $answer"
echo "ok: the program $answer"

tree=$(read_tree 2) || fail "no About box after the sent command"
box=$(window_named "$tree" "$caption")
[[ -n $box ]] || fail "no window named '$caption' in the tree:
$tree"
grep -qF "] 'OK'" <<<"$box" || fail "the box has no OK:
$box"
echo "ok: the box opened after the answer, and reads from outside:"
echo "$box"

wait_for_about
dismiss_about || fail "Return did not dismiss the About box"
app_close
echo "ok: the program ended with status 0"
