# shellcheck shell=bash
# Shared steps for the install and package tests: compare an installed tree
# with the expected file list and start the program from it. Builds on the
# end-to-end helpers; the binary they start is set per test.
ZENDRIK=${ZENDRIK:-not-installed-yet}
# shellcheck source=../support/e2e.sh
source "$(dirname "${BASH_SOURCE[0]}")/../support/e2e.sh"

EXPECTED_FILES=$(dirname "${BASH_SOURCE[0]}")/installed-files.txt

# The files of installed-files.txt, its line with @LANGUAGE@ once for each
# shipped language (po/LINGUAS), in the order of find's list below.
expected_files() {
    local line language
    while IFS= read -r line; do
        if [[ $line != *@LANGUAGE@* ]]; then
            echo "$line"
            continue
        fi
        for language in "${LANGUAGES[@]}"; do
            echo "${line//@LANGUAGE@/$language}"
        done
    done <"$EXPECTED_FILES" | LC_ALL=C sort
}

# Fails unless the files (and symlinks) under the given prefix are exactly
# those that expected_files lists.
check_file_list() {
    local prefix=$1 actual
    actual=$(cd "$prefix" && find . \( -type f -o -type l \) -printf '%P\n' | LC_ALL=C sort)
    if ! diff -u <(expected_files) - <<<"$actual" >"$E2E_TMP/files.diff"; then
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
# class (WM_CLASS on X11, the app id on Wayland) names the installed desktop
# entry, by its file name or its StartupWMClass, so that a desktop ties the
# window to the entry and its icon; then closes it: status 0.
run_installed() {
    local binary=$1 entry=$2 class startup id
    ZENDRIK=$binary
    app_start
    app_wait_window
    class=$(window_class)
    startup=$(sed -n 's/^StartupWMClass=//p' "$entry")
    id=$(basename "$entry" .desktop)
    [[ -n $class && ($class == "$startup" || $class == "$id") ]] \
        || fail "window class is '$class', the desktop entry is $id with StartupWMClass=$startup"
    app_close_cleanly --within 10 "$binary"
}

# The shipped languages, from po/LINGUAS.
: "${LINGUAS:?path of po/LINGUAS}"
mapfile -t LANGUAGES < <(grep -v '^#' "$LINGUAS")

# Every language's catalogue is installed under the prefix and holds the
# translation of the button's caption.
check_catalogues() {
    local prefix=$1 language mo
    for language in "${LANGUAGES[@]}"; do
        mo=$prefix/share/locale/$language/LC_MESSAGES/zendrik.mo
        [[ -f $mo ]] || fail "no catalogue for $language at $mo"
        msgunfmt "$mo" 2>/dev/null | grep -qx 'msgid "Start"' || fail "$mo does not translate Start"
    done
}

# The desktop entry under the prefix names and describes the program in
# every shipped language.
check_translated_entry() {
    local entry=$1 language key
    for language in "${LANGUAGES[@]}"; do
        for key in Name Comment; do
            grep -q "^$key\[$language\]=." "$entry" || fail "$(basename "$entry") has no ${key}[$language]"
        done
    done
}

# Starts the given binary on a German desktop and reads its German captions
# from the screen: it finds the catalogue installed beside it. Then closes it.
run_in_german() {
    ZENDRIK=$1
    APP_ENV=(LANGUAGE=de LANG=C.UTF-8)
    local OCR_LANGS=deu+eng
    app_start
    app_wait_window
    wait_for_menu_titles Datei
    wait_for_button_word Starten
    APP_ENV=()
    app_close_cleanly --within 10 "$1 in German"
}

# The protections Debian 13 builds every package with, in BINARY, built for
# the Debian architecture ARCH. hardening-check reads PIE, the stack
# protector, RELRO and immediate binding, and on amd64 the notes that say
# every part of the program has Intel CET's landing pads and shadow stack
# (where the C library's start files carry them, as from Debian 13 on: a
# program linked with Debian 12's has none, whatever it was built with).
# Its fortify check always fails here (the only unprotected functions it
# finds are the C library's own). The code itself shows what it cannot tell:
# the landing pad at every function's start (endbr64 on amd64; paciasp or
# bti on arm64), of which the C runtime's start files bring a handful, and
# on amd64 the stack probe of -fstack-clash-protection in the catalogue
# reader, whose 4 kB buffer makes its frame larger than the guard page
# (arm64's guard is 64 kB, larger than any frame of the program's).
check_hardening() {
    local binary=$1 arch=$2 options=(--nofortify) multiarch objdump=objdump pads probes
    multiarch=$(dpkg-architecture -a "$arch" -q DEB_HOST_MULTIARCH 2>/dev/null)
    if [[ $arch != amd64 ]] || ! readelf -n "/usr/lib/$multiarch/Scrt1.o" 2>/dev/null | grep -q 'x86 feature: IBT, SHSTK'; then
        options+=(--nocfprotection)
    fi
    # Branch protection is arm64's (-mbranch-protection); Debian 13's
    # hardening-check looks for it on every architecture.
    if [[ $arch != arm64 && $(hardening-check --help 2>&1 || true) == *--nobranchprotection* ]]; then
        options+=(--nobranchprotection)
    fi
    hardening-check "${options[@]}" "$binary" >"$E2E_TMP/hardening.log" 2>&1 \
        || { cat "$E2E_TMP/hardening.log" >&2; fail "hardening-check ${options[*]} fails $binary"; }
    [[ $arch == amd64 ]] || objdump=$multiarch-objdump
    "$objdump" -d --no-show-raw-insn "$binary" >"$E2E_TMP/code.txt" || fail "$objdump cannot read $binary"
    case $arch in
        amd64)
            pads=$(grep -c $'\tendbr64' "$E2E_TMP/code.txt" || true)
            probes=$(grep -cE $'\tor[q]? +\\$0x0,\\(%rsp\\)' "$E2E_TMP/code.txt" || true)
            ;;
        arm64)
            pads=$(grep -cE $'\t(paciasp|bti)' "$E2E_TMP/code.txt" || true)
            probes=none
            ;;
        *)
            echo "ok: hardening-check ${options[*]} passes $(basename "$binary") ($arch has no landing pads nor probes to look for)"
            return
            ;;
    esac
    ((pads > 100)) || fail "$pads landing pads in $binary: not built with control-flow protection"
    [[ $probes == none ]] || ((probes > 0)) || fail "no stack probe in $binary: not built with -fstack-clash-protection"
    echo "ok: hardening-check ${options[*]} passes $(basename "$binary"); $pads landing pads, stack probes: $probes"
}
