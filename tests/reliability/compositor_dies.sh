#!/usr/bin/env bash
# The Wayland compositor goes away while the text bounces: the program ends
# by itself within a few seconds, with a non-zero status and one line that
# says why, and not by a signal.
# shellcheck source=lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
: "${COMPOSITOR_PID:?run through tests/support/wayland-exec}"

cd "$E2E_TMP" || exit 1
app_start
app_wait_window
click_start
wait_for_motion

kill -KILL "$COMPOSITOR_PID"
app_wait_exit 10
echo "exit status after the compositor died: $APP_STATUS"
((APP_STATUS != 0)) || fail "status 0 after losing the display"
((APP_STATUS < 128)) || fail "ended by signal $((APP_STATUS - 128))"
said=$(<"$E2E_TMP/stderr")
[[ $said == "zendrik: lost the connection to the Wayland compositor" ]] \
    || fail "expected one line about the lost compositor on stderr, got: $said"
if compgen -G "core*" >/dev/null; then
    fail "a core file was written"
fi
echo "ok: ended with status $APP_STATUS and: $said"
