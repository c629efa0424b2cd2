#!/usr/bin/env bash
# The X server goes away while the text bounces: the program ends by itself
# within a few seconds, with a non-zero status and a short message, and
# without a core dump (an end by signal).
# shellcheck source=lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
: "${XVFB_PID:?run through tests/support/xvfb-exec}"

cd "$E2E_TMP"
app_start
app_wait_window
click_start
wait_for_motion

kill -KILL "$XVFB_PID"
app_wait_exit 10
echo "exit status after the X server died: $APP_STATUS"
((APP_STATUS != 0)) || fail "status 0 after losing the display"
((APP_STATUS < 128)) || fail "ended by signal $((APP_STATUS - 128))"
grep -q "lost the connection to the X server" "$E2E_TMP/stderr" \
    || fail "no message about the lost display on stderr"
lines=$(wc -l <"$E2E_TMP/stderr")
((lines <= 3)) || fail "expected a short message, got $lines lines"
if compgen -G "core*" >/dev/null; then
    fail "a core file was written"
fi
echo "ok: ended with status $APP_STATUS and: $(head -n 1 "$E2E_TMP/stderr")"
