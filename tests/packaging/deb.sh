#!/usr/bin/env bash
# CPack builds the Debian package from the install rules: it holds exactly
# the program's files under /usr with every language's catalogue and the
# translated desktop entry, its control fields are set, Depends comes from
# the binary (so it names the toolkit's run-time library) and it recommends
# the toolkit's catalogues, the binary unpacked from it starts, in German
# too, and lintian finds neither error nor warning; the binary is built with
# the protections Debian builds every package with.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
: "${BUILD_DIR:?}" "${CPACK:?}" "${ZENDRIK_VERSION:?}"

# -B keeps CPack's work folder (_CPack_Packages) and the package out of the
# build tree, so this test never collides with `make package` or itself.
out=$E2E_TMP/cpack
"$CPACK" -G DEB --config "$BUILD_DIR/CPackConfig.cmake" -B "$out" >"$E2E_TMP/cpack.log" 2>&1 \
    || { cat "$E2E_TMP/cpack.log" >&2; fail "cpack failed"; }
# A cross build's package is for its target (DEB_ARCH).
arch=${DEB_ARCH:-$(dpkg --print-architecture)}
deb=$out/zendrik_${ZENDRIK_VERSION}_$arch.deb
[[ -f $deb ]] || fail "no $(basename "$deb") among: $(ls "$out")"

field() { dpkg-deb -f "$deb" "$1"; }
[[ $(field Package) == zendrik ]] || fail "Package is '$(field Package)'"
[[ $(field Version) == "$ZENDRIK_VERSION" ]] || fail "Version is '$(field Version)', the project is $ZENDRIK_VERSION"
[[ $(field Architecture) == "$arch" ]] || fail "Architecture is '$(field Architecture)', expected $arch"
for name in Maintainer Section Priority; do
    [[ -n $(field "$name") ]] || fail "no $name field"
done
# A synopsis line and an extended description under it.
(($(field Description | wc -l) > 1)) || fail "the description has no extended part"
depends=$(field Depends)
# The toolkit's run-time library is in the package that the release names
# for it (libwxgtk3.2-1, libwxgtk3.2-1t64 since Debian 13's 64-bit time_t):
# dpkg says which one holds it here.
multiarch=$(dpkg-architecture -a "$arch" -q DEB_HOST_MULTIARCH 2>/dev/null)
wx_library=/usr/lib/$multiarch/libwx_gtk3u_core-3.2.so.0
wx_package=$(dpkg-query -S "$wx_library" | cut -d: -f1) || fail "no package holds $wx_library"
[[ ", $depends," =~ ,\ ${wx_package//./\\.}[\ ,] ]] || fail "Depends does not name $wx_package: $depends"
[[ ", $depends," =~ ,\ libc6[\ ,] ]] || fail "Depends was not computed from the binary: $depends"

# Everything lives under /usr, and the files are exactly the installed ones.
dpkg-deb -c "$deb" >"$E2E_TMP/contents"
outside=$(awk '{print $6}' "$E2E_TMP/contents" | grep -v -e '^\./$' -e '^\./usr/' || true)
[[ -z $outside ]] || fail "the package holds paths outside /usr: $outside"
dpkg-deb -x "$deb" "$E2E_TMP/unpacked"
check_file_list "$E2E_TMP/unpacked/usr"
check_catalogues "$E2E_TMP/unpacked/usr"
check_translated_entry "$E2E_TMP/unpacked/usr/share/applications/io.github.zendrik.Zendrik.desktop"
recommends=$(field Recommends)
[[ $recommends == wx3.2-i18n ]] || fail "Recommends is '$recommends', expected the toolkit's catalogues, wx3.2-i18n"

# The sanitizers' build is built for finding faults, not as it ships.
if [[ -n ${HARDENING_CHECK:-} ]]; then
    check_hardening "$E2E_TMP/unpacked/usr/bin/zendrik" "$arch"
fi

run_installed "$E2E_TMP/unpacked/usr/bin/zendrik" \
    "$E2E_TMP/unpacked/usr/share/applications/io.github.zendrik.Zendrik.desktop"
run_in_german "$E2E_TMP/unpacked/usr/bin/zendrik"

# lintian refuses nothing here, but says it would rather not run as root.
lintian --fail-on error,warning --tag-display-limit 0 "$deb" >"$E2E_TMP/lintian.log" 2>&1 \
    || { cat "$E2E_TMP/lintian.log" >&2; fail "lintian reports errors or warnings"; }
cat "$E2E_TMP/lintian.log"
echo "ok: $(basename "$deb") holds the program's files, Depends: $depends; lintian is clean"
