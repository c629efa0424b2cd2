#!/usr/bin/env bash
# Runs clang-tidy (checks in .clang-tidy) on every translation unit of ours
# in the build's compile_commands.json; any finding fails.
#   check-tidy.sh SOURCE_DIR BUILD_DIR
set -euo pipefail
source_dir=$(cd "${1:?usage: check-tidy.sh SOURCE_DIR BUILD_DIR}" && pwd)
build_dir=$(cd "${2:?usage: check-tidy.sh SOURCE_DIR BUILD_DIR}" && pwd)
command -v clang-tidy >/dev/null || { echo "clang-tidy is not installed (scripts/install-deps test)" >&2; exit 1; }
[[ -r $build_dir/compile_commands.json ]] || { echo "no compile_commands.json in $build_dir" >&2; exit 1; }

mapfile -t files < <(sed -n 's/^ *"file": "\(.*\)",\{0,1\}$/\1/p' "$build_dir/compile_commands.json" \
    | grep -E "^$source_dir/(app|frame|animation|tests)/" | sort -u)
((${#files[@]} > 0)) || { echo "no sources of ours in compile_commands.json" >&2; exit 1; }
# gcc's default language level already is the C++17 that the targets ask
# for, so CMake writes no -std flag; clang's default is older.
printf '%s\0' "${files[@]}" \
    | xargs -0 -n 1 -P "$(nproc)" clang-tidy -p "$build_dir" --quiet --warnings-as-errors='*' \
        --extra-arg-before=-std=gnu++17
echo "ok: clang-tidy found nothing in ${#files[@]} files"
