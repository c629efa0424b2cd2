#!/usr/bin/env bash
# One commit, one package: the time that `make package` gives the package
# comes from the caller, else the changelog's top entry, in a git checkout
# as in a tarball, whatever the last commit's time; and two packages built with it, at different moments and in
# different folders, are the same byte for byte.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
: "${BUILD_DIR:?}" "${CPACK:?}" "${ZENDRIK_VERSION:?}" "${PACKAGING_SOURCE_DIR:?}"
epoch_of=$PACKAGING_SOURCE_DIR/../scripts/source-date-epoch

# Where the time comes from, in a project folder of its own holding only a
# changelog signed on 22 Dec 2026 at 12:00 UTC (1797940800).
changelog_project() {
    mkdir -p "$1/packaging"
    printf '%s\n' 'zendrik (9.9.9) unstable; urgency=medium' '' '  * An entry.' '' \
        ' -- Someone <someone@example.org>  Tue, 22 Dec 2026 12:00:00 +0000' >"$1/packaging/changelog"
}
commit_at() {
    git -C "$1" init -q
    git -C "$1" add .
    GIT_COMMITTER_DATE="$2" GIT_AUTHOR_DATE="$2" git -C "$1" -c user.name=t -c user.email=t@t \
        commit -qm entry
}
changelog_project "$E2E_TMP/tarball"
changelog_project "$E2E_TMP/checkout"
commit_at "$E2E_TMP/checkout" "2027-01-05T08:30:00Z"
# A tarball unpacked inside some other repository is still a tarball.
changelog_project "$E2E_TMP/outer/tarball"
commit_at "$E2E_TMP/outer" "2027-03-01T00:00:00Z"

while read -r caller folder expected why; do
    [[ $caller == - ]] && caller=
    actual=$(SOURCE_DATE_EPOCH=$caller "$epoch_of" "$E2E_TMP/$folder") \
        || fail "source-date-epoch failed for $why"
    [[ $actual == "$expected" ]] || fail "$why: time $actual, expected $expected"
done <<'CASES'
1700000000 checkout      1700000000 the caller's value stands
-          checkout      1797940800 a checkout takes the changelog's date, not its last commit's
-          tarball       1797940800 a tarball takes the changelog's date
-          outer/tarball 1797940800 a tarball inside another repository takes the changelog's date
CASES

epoch=$("$epoch_of")
build_deb() {
    SOURCE_DATE_EPOCH=$epoch "$CPACK" -G DEB --config "$BUILD_DIR/CPackConfig.cmake" -B "$1" \
        >"$1.log" 2>&1 || { cat "$1.log" >&2; fail "cpack failed"; }
    DEB=$1/zendrik_${ZENDRIK_VERSION}_$(dpkg --print-architecture).deb
    [[ -f $DEB ]] || fail "no $(basename "$DEB") among: $(ls "$1")"
}
build_deb "$E2E_TMP/first"
first=$DEB
# A package that carried the time of its build would now differ.
started=$(date +%s)
clock_moved() { (($(date +%s) > started)); }
poll 5 clock_moved
build_deb "$E2E_TMP/second"
if ! cmp "$first" "$DEB"; then
    ar tv "$first" >&2
    ar tv "$DEB" >&2
    fail "two packages of one build differ"
fi
# Every member and file carries the chosen time, none the time of the build.
stamp=$(date -u -d "@$epoch" '+%Y-%m-%d %H:%M')
other=$(TZ=UTC dpkg-deb -c "$first" | awk -v d="${stamp% *}" -v t="${stamp#* }" '$4 != d || $5 != t')
[[ -z $other ]] || fail "files not dated $stamp (UTC):"$'\n'"$other"
echo "ok: two builds of $(basename "$first") are identical, every file dated $stamp UTC"
