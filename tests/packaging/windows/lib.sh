# shellcheck shell=bash
# Shared steps for the Windows package tests: start a Windows program under
# the test's own Wine (tests/support/wine-exec), find its window, close it
# as a user does and read its exit status. The temporary folder, the
# failure, the waits and the program's start and end are the end-to-end
# tests' (tests/support/e2e-program.sh): app_start starts ZENDRIK, here a
# Windows command that the test names, through `wine`; every wait polls,
# with timeouts generous enough for a loaded machine.

# shellcheck source=../../support/e2e-program.sh
source "$(dirname "${BASH_SOURCE[0]}")/../../support/e2e-program.sh"

# The translation catalogues a package holds in the folder given (with its
# trailing slash, or "" for the top), one for each language of po/LINGUAS, sorted.
catalogues_in() {
    local language
    grep -v '^#' "$(dirname "${BASH_SOURCE[0]}")/../../../po/LINGUAS" | while read -r language; do
        echo "${1}locale/$language/LC_MESSAGES/zendrik.mo"
    done | LC_ALL=C sort
}

# Wine writes a notice about wine32 to the program's stderr and, under a
# relay trace, a line for every call traced: a failure shows the rest, the
# end of it.
show_program_stderr() {
    echo "--- program stderr (less Wine's notice about wine32):"
    grep -v -e wine32 -e ':Call ' -e ':Ret ' "$E2E_TMP/stderr" | tail -n 40 || true
}

# The program's main window: a mapped window of the class Wine gives every
# window of zendrik.exe (its title is empty, the About box has one).
find_window() {
    local id
    for id in $(xdotool search --onlyvisible --class '^zendrik\.exe$' 2>/dev/null); do
        if [[ -z $(xdotool getwindowname "$id" 2>/dev/null) ]]; then
            APP_WINDOW=$id
            return 0
        fi
    done
    return 1
}
# Not the end-to-end tests' own, which know the program by its pid and its
# window by the panel: a program started through Windows' start has another.
app_wait_window() {
    poll 60 find_window || fail "no window of zendrik.exe appeared within $(patient 60) s"
}

# Alt+F4 on the focused window, as a user ends the program.
app_close_with_alt_f4() {
    xdotool windowactivate --sync "$APP_WINDOW" key --clearmodifiers alt+F4 \
        || fail "could not send Alt+F4 to the window"
}

# The Windows command line of the window's process, as Wine names it.
window_command_line() {
    local pid
    pid=$(xprop -id "$APP_WINDOW" _NET_WM_PID | sed -n 's/.* = //p')
    [[ -n $pid ]] || fail "the window names no process"
    tr '\0' ' ' <"/proc/$pid/cmdline"
}
