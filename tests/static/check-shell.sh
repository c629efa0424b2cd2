#!/usr/bin/env bash
# Fails if shellcheck finds anything in a shell script of ours: every .sh
# and .bash file under tests/, the display wrappers in tests/support and the
# scripts in scripts/, bench/ and po/. A script's sourced files are checked
# as it sources them, found through its source directives (.shellcheckrc).
#   check-shell.sh SOURCE_DIR
set -euo pipefail
cd "${1:?usage: check-shell.sh SOURCE_DIR}"
command -v shellcheck >/dev/null || { echo "shellcheck is not installed (scripts/install-deps test)" >&2; exit 1; }
# The bounce judge reads first_paint and ink_offset, which the scripts that
# source it set, and its follow_bounce declares last_top= without a value:
# those two findings stand until its rewrite, every other one counts.
judge=tests/support/bounce.bash
mapfile -t files < <(find tests -type f \( -name '*.sh' -o -name '*.bash' \) ! -path "$judge" | LC_ALL=C sort)
files+=(tests/support/xvfb-exec tests/support/wayland-exec tests/support/wine-exec
    scripts/* bench/run-bench bench/run-bench-wayland bench/wayland-watch po/extract)
status=0
shellcheck "${files[@]}" || status=1
shellcheck --exclude=SC2154,SC1007 "$judge" || status=1
((status == 0)) || exit 1
echo "ok: shellcheck found nothing in $((${#files[@]} + 1)) files"
