#!/usr/bin/env bash
# `cmake --install` into a scratch DESTDIR puts exactly the program's files
# under the prefix, the desktop files hang together, every language's
# catalogue is there and the entry translated, and the installed binary
# starts and shows its window, in German from the installed catalogue too.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
: "${BUILD_DIR:?}" "${CMAKE:?}"

prefix=/opt/zendrik
root=$E2E_TMP/root
DESTDIR=$root "$CMAKE" --install "$BUILD_DIR" --prefix "$prefix" >"$E2E_TMP/install.log" 2>&1 \
    || { cat "$E2E_TMP/install.log" >&2; fail "cmake --install failed"; }

outside=$(find "$root" ! -type d ! -path "$root$prefix/*")
[[ -z $outside ]] || fail "the install wrote outside $prefix: $outside"
check_file_list "$root$prefix"
check_desktop_links "$root$prefix"
appstreamcli validate-tree --no-net "$root$prefix" >"$E2E_TMP/tree.log" 2>&1 \
    || { cat "$E2E_TMP/tree.log" >&2; fail "appstreamcli rejects the installed tree"; }

check_catalogues "$root$prefix"
check_translated_entry "$root$prefix/share/applications/io.github.zendrik.Zendrik.desktop"

run_installed "$root$prefix/bin/zendrik" "$root$prefix/share/applications/io.github.zendrik.Zendrik.desktop"
run_in_german "$root$prefix/bin/zendrik"
echo "ok: installed into a scratch prefix; the installed program starts and closes, in German too"
