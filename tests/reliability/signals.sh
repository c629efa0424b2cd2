#!/usr/bin/env bash
# SIGTERM and SIGINT while the text bounces: the program ends promptly, by
# the signal's default action (the toolkit installs no handler for them).
# shellcheck source=lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

# A shell starts background jobs with SIGINT ignored, and the program would
# inherit that: env restores the default before it runs the program (and
# replaces itself with it, so APP_PID is the program's).
binary=$ZENDRIK
ZENDRIK="env"

for signal in TERM INT; do
    app_start --default-signal=INT "$binary"
    app_wait_window
    click_start
    wait_for_motion
    kill -s "$signal" "$APP_PID"
    app_wait_exit 5
    expected=$((128 + $(kill -l "$signal")))
    echo "SIG$signal: exit status $APP_STATUS"
    ((APP_STATUS == expected)) || fail "SIG$signal: exit status $APP_STATUS, expected $expected"
done
echo "ok: SIGTERM and SIGINT end the animating program at once"
