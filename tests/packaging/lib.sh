# Shared steps for the install and package tests: compare an installed tree
# with the expected file list and start the program from it. Builds on the
# end-to-end helpers; the binary they start is set per test.
ZENDRIK=${ZENDRIK:-not-installed-yet}
source "$(dirname "${BASH_SOURCE[0]}")/../e2e/lib.sh"

EXPECTED_FILES=$(dirname "${BASH_SOURCE[0]}")/installed-files.txt

# Fails unless the files (and symlinks) under the given prefix are exactly
# those in installed-files.txt.
check_file_list() {
    local prefix=$1 actual
    actual=$(cd "$prefix" && find . \( -type f -o -type l \) -printf '%P\n' | LC_ALL=C sort)
    if ! diff -u "$EXPECTED_FILES" - <<<"$actual" >"$E2E_TMP/files.diff"; then
        cat "$E2E_TMP/files.diff" >&2
        fail "the files under $prefix differ from installed-files.txt"
    fi
}

# Checks that the desktop entry under the prefix points at what the prefix
# holds: its command in bin/, its icon in the theme folder.
check_desktop_links() {
    local prefix=$1 entry exec icon
    entry=$(echo "$prefix"/share/applications/*.desktop)
    exec=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$entry")
    icon=$(sed -n 's/^Icon=//p' "$entry")
    [[ -x $prefix/bin/$exec ]] || fail "Exec=$exec is not an installed program"
    [[ -f $prefix/share/icons/hicolor/scalable/apps/$icon.svg ]] || fail "Icon=$icon has no installed icon"
}

# Starts the given binary, waits for its window, checks that the window's
# WM_CLASS is what the desktop entry's StartupWMClass says (so that a desktop
# ties the window to the entry and its icon), then closes it: status 0.
run_installed() {
    local binary=$1 entry=$2 wm_class startup
    ZENDRIK=$binary
    app_start
    app_wait_window
    # WM_CLASS(STRING) = "instance", "Class"
    wm_class=$(xprop -id "$APP_WINDOW" WM_CLASS | sed -n 's/^WM_CLASS(STRING) = "\([^"]*\)".*/\1/p')
    startup=$(sed -n 's/^StartupWMClass=//p' "$entry")
    [[ -n $startup && $wm_class == "$startup" ]] \
        || fail "window WM_CLASS is '$wm_class', the desktop entry says StartupWMClass=$startup"
    app_request_close
    app_wait_exit 10
    [[ $APP_STATUS == 0 ]] || fail "$binary ended with status $APP_STATUS, expected 0"
}
