#!/usr/bin/env bash
# The desktop entry, as the build translated it, passes desktop-file-validate
# with nothing to say, not even a hint, and has a name and a comment in every
# shipped language.
set -euo pipefail
: "${DESKTOP_ENTRY:?path of the desktop entry}"

output=$(desktop-file-validate "$DESKTOP_ENTRY" 2>&1) || { echo "$output" >&2; echo "FAIL: desktop-file-validate rejects $DESKTOP_ENTRY" >&2; exit 1; }
[[ -z $output ]] || { echo "$output" >&2; echo "FAIL: desktop-file-validate has remarks" >&2; exit 1; }
: "${LINGUAS:?path of po/LINGUAS}"
mapfile -t languages < <(grep -v '^#' "$LINGUAS")
for language in "${languages[@]}"; do
    for key in Name Comment; do
        grep -q "^$key\[$language\]=." "$DESKTOP_ENTRY" \
            || { echo "FAIL: $(basename "$DESKTOP_ENTRY") has no ${key}[$language]" >&2; exit 1; }
    done
done
echo "ok: $(basename "$DESKTOP_ENTRY") is valid, with a name and a comment in every language"
