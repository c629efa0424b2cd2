#!/usr/bin/env bash
# The program's own entry and factory, run through the probe that is linked
# with them (EntryProbe.cpp): the factory makes a ZendrikApp, wxGetApp() is
# that object, start-up opened the main window, and the value that ends the
# main loop is what the process exits with.
#   entry.sh [EMULATOR...] PROBE
set -euo pipefail

expected="application object: ZendrikApp
wxGetApp(): the running object
top window: ZendrikFrame"

status=0
output=$(timeout 60 "$@") || status=$?
# A Windows program's text-mode output ends its lines with CR LF.
output=${output//$'\r'/}
if [[ $output != "$expected" ]]; then
    printf 'FAIL: the probe reported\n%s\nexpected\n%s\n' "$output" "$expected" >&2
    exit 1
fi
if ((status != 3)); then
    echo "FAIL: exit status $status, expected 3, the value the main loop ended with" >&2
    exit 1
fi
echo "ok: $output" | tr '\n' ';'
echo
