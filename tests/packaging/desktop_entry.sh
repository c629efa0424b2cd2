#!/usr/bin/env bash
# The desktop entry passes desktop-file-validate with nothing to say, not even
# a hint.
set -euo pipefail
: "${DESKTOP_ENTRY:?path of the desktop entry}"

output=$(desktop-file-validate "$DESKTOP_ENTRY" 2>&1) || { echo "$output" >&2; echo "FAIL: desktop-file-validate rejects $DESKTOP_ENTRY" >&2; exit 1; }
[[ -z $output ]] || { echo "$output" >&2; echo "FAIL: desktop-file-validate has remarks" >&2; exit 1; }
echo "ok: $(basename "$DESKTOP_ENTRY") is valid"
