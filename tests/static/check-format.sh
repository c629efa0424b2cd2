#!/usr/bin/env bash
# Fails if a C++ file of ours differs from the layout in .clang-format.
#   check-format.sh SOURCE_DIR
set -euo pipefail
cd "${1:?usage: check-format.sh SOURCE_DIR}"
command -v clang-format >/dev/null || { echo "clang-format is not installed (scripts/install-deps test)" >&2; exit 1; }
mapfile -t files < <(find app frame animation tests -name '*.cpp' -o -name '*.h' | sort)
clang-format --dry-run -Werror "${files[@]}"
echo "ok: ${#files[@]} files follow .clang-format"
