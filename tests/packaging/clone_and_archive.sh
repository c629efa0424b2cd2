#!/usr/bin/env bash
# One commit, the same packages from every form of its source: a git clone of
# the last commit and a `git archive` of it, unpacked, each built as a user
# builds it, give the same bytes: the Debian package (`make package`), or the
# Windows .exe, MSI and .zip (the plain CMake build of the README).
#   clone_and_archive.sh deb|windows
# (The commit, not the working tree: changes not yet committed are in neither.)
set -euo pipefail
kind=${1:?usage: clone_and_archive.sh deb|windows}
: "${SOURCE_DIR:?}" "${ZENDRIK_VERSION:?}"
work=$(mktemp -d "${TMPDIR:-/tmp}/zendrik-forms.XXXXXX")
trap 'rm -rf "$work"' EXIT
fail() {
    echo "FAIL: $*" >&2
    exit 1
}
# As a user builds, with no time of the caller's.
unset SOURCE_DATE_EPOCH

commit=$(git -C "$SOURCE_DIR" rev-parse HEAD)
git clone -q --no-checkout "$SOURCE_DIR" "$work/clone"
git -C "$work/clone" checkout -q --detach "$commit"
mkdir "$work/archive"
git -C "$SOURCE_DIR" archive --format=tar "$commit" | tar -x -C "$work/archive"

# Builds the packages of the source in $work/FORM into $work/build-FORM and
# prints their paths.
build() {
    local source=$work/$1 build=$work/build-$1
    case $kind in
        deb)
            make -C "$source" package BUILD_DIR="$build" JOBS=3 >"$build.log" 2>&1 \
                || { tail -n 30 "$build.log" >&2; fail "make package failed in the $1"; }
            echo "$build/zendrik_${ZENDRIK_VERSION}_$(dpkg --print-architecture).deb"
            ;;
        windows)
            : "${ZENDRIK_WX_MSW_PREFIX:?}" "${BUILD_TYPE:?}"
            { cmake -S "$source" -B "$build" -DCMAKE_TOOLCHAIN_FILE="$source/cmake/mingw-w64.cmake" \
                -DZENDRIK_WX_MSW_PREFIX="$ZENDRIK_WX_MSW_PREFIX" -DCMAKE_BUILD_TYPE="$BUILD_TYPE" \
                -DZENDRIK_BUILD_TESTS=OFF && cmake --build "$build" -j 3; } >"$build.log" 2>&1 \
                || { tail -n 30 "$build.log" >&2; fail "the Windows build failed in the $1"; }
            printf '%s\n' "$build/zendrik.exe" "$build/zendrik-$ZENDRIK_VERSION-x64.msi" \
                "$build/zendrik-$ZENDRIK_VERSION-windows-x64.zip"
            ;;
        *) fail "no such kind of package: $kind" ;;
    esac
}
mapfile -t from_clone < <(build clone)
mapfile -t from_archive < <(build archive)
((${#from_clone[@]} > 0)) || fail "the clone's build gave no package"
for i in "${!from_clone[@]}"; do
    name=$(basename "${from_clone[i]}")
    [[ -f ${from_clone[i]} ]] || fail "the clone's build made no $name"
    [[ -f ${from_archive[i]} ]] || fail "the archive's build made no $name"
    cmp "${from_clone[i]}" "${from_archive[i]}" || fail "$name differs between the clone and the archive"
    echo "ok: $name is the same from the clone and from the archive of ${commit:0:12}"
done
