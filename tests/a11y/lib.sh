# shellcheck shell=bash
# Shared steps for the tests through the accessibility tree, on top of the
# end-to-end tests' (tests/support/e2e.sh): the accessibility bus of the test's
# own session bus (the test runs under dbus-run-session), the program started
# with its accessibility bridge on, and the AT-SPI client. Sourced by the
# scripts here.

# shellcheck source=../support/e2e.sh
source "$(dirname "${BASH_SOURCE[0]}")/../support/e2e.sh"

: "${DBUS_SESSION_BUS_ADDRESS:?run under dbus-run-session, on a session bus of its own}"
ATSPI_CLIENT=$(dirname "${BASH_SOURCE[0]}")/atspi-client.py
BUS_LAUNCHER=/usr/libexec/at-spi-bus-launcher
BUS_LAUNCHER_PID=

atspi_session_stop() {
    if [[ -n ${ATSPI_SESSION_PID:-} ]]; then
        kill "$ATSPI_SESSION_PID" 2>/dev/null || true
        wait "$ATSPI_SESSION_PID" 2>/dev/null || true
    fi
}

a11y_cleanup() {
    e2e_cleanup
    atspi_session_stop
    if [[ -n $BUS_LAUNCHER_PID ]]; then
        kill "$BUS_LAUNCHER_PID" 2>/dev/null || true
        wait "$BUS_LAUNCHER_PID" 2>/dev/null || true
    fi
}
trap a11y_cleanup EXIT

# Runs the AT-SPI client (see atspi-client.py) with Debian's own python3,
# for which python3-pyatspi is built.
atspi() {
    /usr/bin/python3 "$ATSPI_CLIENT" "$@"
}

# One client for the whole test, as a screen reader is one: the steps that
# follow go to it through atspi_ask.
atspi_session_start() {
    atspi_session_stop
    coproc ATSPI_SESSION { atspi session; }
}

# Sends one command (see atspi-client.py) to the session and prints its
# answer; returns 1, with the client's message on stderr, if it failed.
atspi_ask() {
    local line IFS=$'\t'
    printf '%s\n' "$*" >&"${ATSPI_SESSION[1]}"
    while IFS= read -r -t 90 line <&"${ATSPI_SESSION[0]}"; do
        case $line in
            .ok) return 0 ;;
            .error\ *)
                echo "atspi-client: ${line#.error }" >&2
                return 1
                ;;
            *) printf '%s\n' "$line" ;;
        esac
    done
    echo "atspi-client: no answer" >&2
    return 1
}

# Starts the accessibility bus, and has every program started from here on
# run with its accessibility bridge on (the display wrappers switch it off
# for every other test).
a11y_bus_start() {
    # Its output, and that of the bus and registry it starts, stays out of
    # the test's: they would otherwise hold the test's output open.
    "$BUS_LAUNCHER" --launch-immediately >"$E2E_TMP/bus.log" 2>&1 &
    BUS_LAUNCHER_PID=$!
    atspi bus-ready || fail "the accessibility bus did not start"
    unset NO_AT_BRIDGE
    # In the sanitizer build: full stacks, through the bridge's libraries
    # that are built without frame pointers, so that a leak of theirs is told
    # from one of ours (see tests/sanitizers/lsan.supp). For the program
    # alone: the test's own input and read-back tools load no bridge, and
    # each of their runs would take several times as long.
    if [[ -n ${ASAN_OPTIONS:-} ]]; then
        APP_ENV+=("ASAN_OPTIONS=$ASAN_OPTIONS:fast_unwind_on_malloc=0")
    fi
}

# The accessibility bus, then the program with its window shown.
a11y_app_start() {
    a11y_bus_start
    app_start
    app_wait_window
}
