# shellcheck shell=bash
# Shared steps for the Windows package tests: start a Windows program under
# the test's own Wine (tests/support/wine-exec), find its window, close it
# as a user does and read its exit status. Every wait polls, with timeouts
# generous enough for a loaded machine.
set -euo pipefail

WIN_TMP=$(mktemp -d "${TMPDIR:-/tmp}/zendrik-windows.XXXXXX")
APP_PID=
APP_WINDOW=
APP_STATUS=

win_cleanup() {
    if [[ -n $APP_PID ]] && kill -0 "$APP_PID" 2>/dev/null; then
        kill -KILL "$APP_PID" 2>/dev/null || true
    fi
    rm -rf "$WIN_TMP"
}
trap win_cleanup EXIT

fail() {
    echo "FAIL: $*" >&2
    if [[ -s $WIN_TMP/stderr ]]; then
        echo "--- program stderr (less Wine's notice about wine32):" >&2
        grep -v -e wine32 -e ':Call ' -e ':Ret ' "$WIN_TMP/stderr" | tail -n 40 >&2 || true
    fi
    exit 1
}

# Runs the command until it succeeds, every 0.1 s; returns 1 if it has not
# within the given number of seconds, stretched by TEST_PATIENCE (4 by
# default) for a busy machine, as the end-to-end tests' bounds are.
poll() {
    local timeout=$(($1 * ${TEST_PATIENCE:-4})) deadline
    shift
    deadline=$((SECONDS + timeout))
    until "$@"; do
        ((SECONDS < deadline)) || return 1
        sleep 0.1
    done
}

# Starts a Windows command line under Wine in the background: `wine ARGS...`.
app_start() {
    wine "$@" >"$WIN_TMP/stdout" 2>"$WIN_TMP/stderr" &
    APP_PID=$!
}

# The program's main window: a mapped window of the class Wine gives every
# window of zendrik.exe (its title is empty, the About box has one).
find_window() {
    local id
    for id in $(xdotool search --onlyvisible --class '^zendrik\.exe$' 2>/dev/null); do
        if [[ -z $(xdotool getwindowname "$id" 2>/dev/null) ]]; then
            APP_WINDOW=$id
            return 0
        fi
    done
    return 1
}
app_wait_window() {
    poll 60 find_window || fail "no window of zendrik.exe appeared within $((60 * ${TEST_PATIENCE:-4})) s"
}

# Alt+F4 on the focused window, as a user ends the program; then its status.
app_close_with_alt_f4() {
    xdotool windowactivate --sync "$APP_WINDOW" key --clearmodifiers alt+F4 \
        || fail "could not send Alt+F4 to the window"
}
app_exited() {
    ! kill -0 "$APP_PID" 2>/dev/null
}
app_wait_exit() {
    poll "${1:-30}" app_exited || fail "the program did not end within ${1:-30} s"
    set +e
    wait "$APP_PID"
    APP_STATUS=$?
    set -e
    APP_PID=
}

# The Windows command line of the window's process, as Wine names it.
window_command_line() {
    local pid
    pid=$(xprop -id "$APP_WINDOW" _NET_WM_PID | sed -n 's/.* = //p')
    [[ -n $pid ]] || fail "the window names no process"
    tr '\0' ' ' <"/proc/$pid/cmdline"
}
