#!/usr/bin/env bash
# One commit, one .exe, one MSI, one .zip: two builds of this tree in two
# fresh folders, at different moments, give the same bytes, and every date
# inside the packages is the chosen time, not the moment of the build.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
: "${SOURCE_DIR:?}" "${ZENDRIK_WX_MSW_PREFIX:?}" "${BUILD_TYPE:?}" "${ZENDRIK_VERSION:?}"

# Tue, 22 Dec 2026 12:00:00 UTC.
export SOURCE_DATE_EPOCH=1797940800
build() {
    cmake -S "$SOURCE_DIR" -B "$1" -DCMAKE_TOOLCHAIN_FILE="$SOURCE_DIR/cmake/mingw-w64.cmake" \
        -DZENDRIK_WX_MSW_PREFIX="$ZENDRIK_WX_MSW_PREFIX" -DCMAKE_BUILD_TYPE="$BUILD_TYPE" \
        -DZENDRIK_BUILD_TESTS=OFF >"$1.log" 2>&1 &&
        cmake --build "$1" -j 3 >>"$1.log" 2>&1 || { cat "$1.log" >&2; fail "the build in $1 failed"; }
}
packages=(zendrik.exe "zendrik-$ZENDRIK_VERSION-x64.msi" "zendrik-$ZENDRIK_VERSION-windows-x64.zip")
build "$WIN_TMP/first"
# A build that took the time of day into its output would now differ.
started=$(date +%s)
clock_moved() { (($(date +%s) > started)); }
poll 5 clock_moved
build "$WIN_TMP/second"
for package in "${packages[@]}"; do
    [[ -f $WIN_TMP/first/$package ]] || fail "the build made no $package"
    cmp "$WIN_TMP/first/$package" "$WIN_TMP/second/$package" || fail "two builds of $package differ"
done

msi=$WIN_TMP/first/${packages[1]}
for field in Created 'Last saved'; do
    dated=$(TZ=UTC msiinfo suminfo "$msi" | sed -n "s/^$field: //p")
    [[ $dated == 'Tue Dec 22 12:00:00 2026' ]] || fail "the MSI's '$field' is '$dated'"
done
other=$(TZ=UTC zipinfo -T "$WIN_TMP/first/${packages[2]}" | awk '$NF ~ /^zendrik-/ && $(NF-1) != "20261222.120000"')
[[ -z $other ]] || fail "members of the .zip not dated 2026-12-22 12:00:00:"$'\n'"$other"
echo "ok: two builds of ${packages[*]} are identical, the packages dated 2026-12-22 12:00 UTC"
