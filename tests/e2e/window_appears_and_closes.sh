#!/usr/bin/env bash
# One window with an empty title appears; a close request ends the program
# with status 0.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

app_start
app_wait_window

windows=$(xdotool search --onlyvisible --pid "$APP_PID" | wc -l)
[[ $windows == 1 ]] || fail "expected one visible window, found $windows"
title=$(xdotool getwindowname "$APP_WINDOW")
[[ -z $title ]] || fail "expected an empty title, got '$title'"

app_request_close
app_wait_exit 10
[[ $APP_STATUS == 0 ]] || fail "exit status $APP_STATUS after a close request, expected 0"
echo "ok: one untitled window; close request ends it with status 0"
