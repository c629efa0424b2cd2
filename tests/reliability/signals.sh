#!/usr/bin/env bash
# SIGTERM and SIGINT while the text bounces: the program ends promptly, by
# the signal's default action (the toolkit installs no handler for them).
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

# A shell starts background jobs with SIGINT ignored, and the program would
# inherit that: env restores the default before it runs the program.
binary=$ZENDRIK
ZENDRIK=env

for signal in TERM INT; do
    app_start --default-signal=INT "$binary"
    app_wait_window
    click_start
    sleep 0.5
    (($(distinct_text_positions 3 0.1) > 1)) || fail "SIG$signal: the text does not move after Start"
    kill -s "$signal" "$APP_PID"
    app_wait_exit 5
    expected=$((128 + $(kill -l "$signal")))
    echo "SIG$signal: exit status $APP_STATUS"
    ((APP_STATUS == expected)) || fail "SIG$signal: exit status $APP_STATUS, expected $expected"
done
echo "ok: SIGTERM and SIGINT end the animating program at once"
