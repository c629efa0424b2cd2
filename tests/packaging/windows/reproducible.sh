#!/usr/bin/env bash
# One commit, one .exe, one MSI, one .zip: two builds of this tree in two
# fresh folders, at different moments, give the same bytes, and every date
# inside the packages is the chosen time, not the moment of the build.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
: "${SOURCE_DIR:?}" "${ZENDRIK_WX_MSW_PREFIX:?}" "${BUILD_TYPE:?}" "${ZENDRIK_VERSION:?}"

# As `make windows` builds: with no SOURCE_DATE_EPOCH, which the linker
# would take for the .exe's time stamp, the packages take the time that
# scripts/source-date-epoch gives (the changelog's; its cases are
# checked by packaging.reproducible on the native build).
unset SOURCE_DATE_EPOCH
epoch=$("$SOURCE_DIR/scripts/source-date-epoch")
build() {
    if ! cmake -S "$SOURCE_DIR" -B "$1" -DCMAKE_TOOLCHAIN_FILE="$SOURCE_DIR/cmake/mingw-w64.cmake" \
        -DZENDRIK_WX_MSW_PREFIX="$ZENDRIK_WX_MSW_PREFIX" -DCMAKE_BUILD_TYPE="$BUILD_TYPE" \
        -DZENDRIK_BUILD_TESTS=OFF >"$1.log" 2>&1 ||
        ! cmake --build "$1" -j 3 >>"$1.log" 2>&1; then
        cat "$1.log" >&2
        fail "the build in $1 failed"
    fi
}
packages=(zendrik.exe "zendrik-$ZENDRIK_VERSION-x64.msi" "zendrik-$ZENDRIK_VERSION-windows-x64.zip")
build "$E2E_TMP/first"
# A build that took the time of day into its output would now differ.
started=$(date +%s)
clock_moved() { (($(date +%s) > started)); }
poll 5 clock_moved
build "$E2E_TMP/second"
for package in "${packages[@]}"; do
    [[ -f $E2E_TMP/first/$package ]] || fail "the build made no $package"
    cmp "$E2E_TMP/first/$package" "$E2E_TMP/second/$package" || fail "two builds of $package differ"
done

msi=$E2E_TMP/first/${packages[1]}
for field in Created 'Last saved'; do
    dated=$(TZ=UTC msiinfo suminfo "$msi" | sed -n "s/^$field: //p")
    [[ $dated == "$(TZ=UTC date -d "@$epoch" '+%a %b %e %H:%M:%S %Y')" ]] || fail "the MSI's '$field' is '$dated'"
done
# A zip's (DOS) times count in steps of 2 s.
stamp=$(TZ=UTC date -d "@$((epoch - epoch % 2))" +%Y%m%d.%H%M%S)
other=$(TZ=UTC zipinfo -T "$E2E_TMP/first/${packages[2]}" | awk -v t="$stamp" '$NF ~ /^zendrik-/ && $(NF-1) != t')
[[ -z $other ]] || fail "members of the .zip not dated $stamp:"$'\n'"$other"
echo "ok: two builds of ${packages[*]} are identical, the packages dated $stamp UTC"
