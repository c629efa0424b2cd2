#!/usr/bin/env bash
# The display server (the X server, or the Wayland compositor) goes away
# while the text bounces: the program ends by itself within a few seconds,
# with a non-zero status and one line of its own that says why, not by a
# signal and without a core dump.
# shellcheck source=lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

if on_wayland; then
    server_pid=${COMPOSITOR_PID:?run through tests/support/wayland-exec}
    expected="zendrik: lost the connection to the Wayland compositor"
else
    server_pid=${XVFB_PID:?run through tests/support/xvfb-exec}
    expected="zendrik: lost the connection to the X server"
fi

cd "$E2E_TMP" || exit 1
app_start
app_wait_window
click_start
wait_for_motion

kill -KILL "$server_pid"
app_wait_exit 10
echo "exit status after the display server died: $APP_STATUS"
((APP_STATUS != 0)) || fail "status 0 after losing the display"
((APP_STATUS < 128)) || fail "ended by signal $((APP_STATUS - 128))"
said=$(<"$E2E_TMP/stderr")
[[ $said == "$expected" ]] || fail "expected the one line '$expected' on stderr, got: $said"
if compgen -G "core*" >/dev/null; then
    fail "a core file was written"
fi
echo "ok: ended with status $APP_STATUS and: $said"
