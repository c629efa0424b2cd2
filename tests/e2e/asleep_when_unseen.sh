#!/usr/bin/env bash
# Out of sight the program sleeps: before Start, and while its window is
# minimised or on another workspace, its whole process wakes at most twice
# a second. Shown again, the text moves again. Under Wine the 1 ms system
# timer is asked for only while the text moves, as Wine's relay trace of
# the program's calls shows. On X11 under a window manager (minimised,
# another desktop), on Wayland with sway (another workspace), under Wine
# (minimised).
# shellcheck source=../support/e2e.sh
source "$(dirname "${BASH_SOURCE[0]}")/../support/e2e.sh"
# shellcheck source=../support/e2e-sight.sh
source "$(dirname "${BASH_SOURCE[0]}")/../support/e2e-sight.sh"

# Every call of the two, with its argument and what it returned, in order.
timer_calls() {
    grep -oE '(Call|Ret) +winmm\.time(Begin|End)Period\([^)]*\)( retval=[0-9a-f]+)?' "$E2E_TMP/stderr" \
        | tr -s ' ' || true
}
declare -A call=(
    [begin]="Call winmm.timeBeginPeriod(00000001)"$'\n'"Ret winmm.timeBeginPeriod() retval=00000000"
    [end]="Call winmm.timeEndPeriod(00000001)"$'\n'"Ret winmm.timeEndPeriod() retval=00000000")
# The calls so far must be these, one call and its return a step.
expect_timer_calls() {
    on_wine || return 0
    local step expected=''
    for step in "$@"; do
        expected+=${expected:+$'\n'}${call[$step]}
    done
    [[ $(timer_calls) == "$expected" ]] \
        || fail "$WHEN the program's timer resolution calls were:"$'\n'"$(timer_calls)"$'\n'"expected:"$'\n'"${expected:-none}"
}

start_window_manager
if on_wine; then
    wine_reg_add "set up the relay trace" 'HKCU\Software\Wine\Debug' /v RelayInclude /t REG_SZ \
        /d 'winmm.timeBeginPeriod;winmm.timeEndPeriod'
    WINEDEBUG=+relay app_start
else
    app_start
fi
app_wait_window
remember_place

WHEN="before Start"
wait_until_asleep 2 "$WHEN"
echo "before Start: $WAKEUPS wake-ups/s"
expect_timer_calls

click_start
wait_for_motion
count_wakeups 2
echo "moving: $WAKEUPS wake-ups/s"
WHEN="after Start"
expect_timer_calls begin

if ! on_wayland; then
    minimise_window
    WHEN="minimised"
    wait_until_asleep 2 "$WHEN"
    echo "minimised: $WAKEUPS wake-ups/s"
    expect_timer_calls begin end
    restore_window
    wait_until_back "restored,"
    wait_for_motion
    count_wakeups 2
    echo "restored: $WAKEUPS wake-ups/s"
    WHEN="restored"
    expect_timer_calls begin end begin
fi

# Wine keeps a window on another desktop painted, as Windows does one on
# another virtual desktop; there Windows cloaks it, which Wine cannot.
if ! on_wine; then
    to_other_workspace
    WHEN="on another workspace"
    wait_until_asleep 2 "$WHEN"
    echo "on another workspace: $WAKEUPS wake-ups/s"
    back_to_first_workspace
    wait_until_back "back on its workspace,"
    wait_for_motion
    count_wakeups 2
    echo "back on its workspace: $WAKEUPS wake-ups/s"
fi
wine_cannot_show "a window cloaked on another virtual desktop, where Windows keeps painting it"

if on_wine; then
    # The relay trace is on stderr: the status alone is checked.
    app_request_close
    app_wait_exit
    [[ $APP_STATUS == 0 ]] || fail "the program ended with status $APP_STATUS"
    WHEN="after the end"
    expect_timer_calls begin end begin end
else
    app_close_cleanly
fi
echo "ok: asleep before Start and out of sight, moving again when seen"
