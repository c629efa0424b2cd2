#!/usr/bin/env bash
# Fails if shellcheck finds anything in a shell script of ours: every .sh
# and .bash file under tests/, the display wrappers in tests/support and the
# scripts in scripts/, bench/ and po/. A script's sourced files are checked
# as it sources them, found through its source directives (.shellcheckrc).
#   check-shell.sh SOURCE_DIR
set -euo pipefail
cd "${1:?usage: check-shell.sh SOURCE_DIR}"
command -v shellcheck >/dev/null || { echo "shellcheck is not installed (scripts/install-deps test)" >&2; exit 1; }
mapfile -t files < <(find tests -type f \( -name '*.sh' -o -name '*.bash' \) | LC_ALL=C sort)
files+=(tests/support/xvfb-exec tests/support/wayland-exec tests/support/wine-exec
    scripts/* bench/run-bench bench/run-bench-wayland bench/wayland-watch po/extract)
shellcheck "${files[@]}"
echo "ok: shellcheck found nothing in ${#files[@]} files"
