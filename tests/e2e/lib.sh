# Shared steps for end-to-end tests: start the real binary on the test's own
# X server (see tests/support/xvfb-exec), find its window, read its pixels and
# drive it with real X input. Sourced by the test scripts.
#
# Expects ZENDRIK (the binary) and X_CLOSE_REQUEST (the close-request tool).

set -euo pipefail

: "${ZENDRIK:?path of the zendrik binary}"
: "${X_CLOSE_REQUEST:?path of x-close-request}"

E2E_TMP=$(mktemp -d "${TMPDIR:-/tmp}/zendrik-e2e.XXXXXX")
APP_PID=
APP_WINDOW=
APP_STATUS=

e2e_cleanup() {
    if [[ -n $APP_PID ]] && kill -0 "$APP_PID" 2>/dev/null; then
        kill -KILL "$APP_PID" 2>/dev/null || true
    fi
    rm -rf "$E2E_TMP"
}
trap e2e_cleanup EXIT

fail() {
    echo "FAIL: $*" >&2
    if [[ -s $E2E_TMP/stderr ]]; then
        echo "--- program stderr:" >&2
        cat "$E2E_TMP/stderr" >&2
    fi
    exit 1
}

# Starts the program with the given arguments; its output goes to
# $E2E_TMP/stdout and $E2E_TMP/stderr.
app_start() {
    "$ZENDRIK" "$@" >"$E2E_TMP/stdout" 2>"$E2E_TMP/stderr" &
    APP_PID=$!
}

# Waits until the program's main window is mapped; sets APP_WINDOW.
app_wait_window() {
    local timeout=${1:-20} waited=0
    APP_WINDOW=
    while ((waited < timeout * 10)); do
        kill -0 "$APP_PID" 2>/dev/null || fail "the program ended before showing its window"
        APP_WINDOW=$(xdotool search --onlyvisible --pid "$APP_PID" 2>/dev/null | head -n 1 || true)
        [[ -n $APP_WINDOW ]] && return 0
        sleep 0.1
        waited=$((waited + 1))
    done
    fail "no window appeared within ${timeout}s"
}

# Waits for the program to end and sets APP_STATUS to its exit status; fails
# after the timeout.
app_wait_exit() {
    local timeout=${1:-10} waited=0
    while kill -0 "$APP_PID" 2>/dev/null; do
        ((waited < timeout * 10)) || fail "the program did not end within ${timeout}s"
        sleep 0.1
        waited=$((waited + 1))
    done
    APP_STATUS=0
    wait "$APP_PID" || APP_STATUS=$?
    APP_PID=
}

# Sends the close request that a window manager's close button sends.
app_request_close() {
    "$X_CLOSE_REQUEST" "$APP_WINDOW"
}

# Window geometry on the screen: sets WIN_X WIN_Y WIN_W WIN_H.
window_geometry() {
    local info
    info=$(xwininfo -id "$APP_WINDOW")
    WIN_X=$(awk '/Absolute upper-left X/ {print $NF}' <<<"$info")
    WIN_Y=$(awk '/Absolute upper-left Y/ {print $NF}' <<<"$info")
    WIN_W=$(awk '/Width:/ {print $NF}' <<<"$info")
    WIN_H=$(awk '/Height:/ {print $NF}' <<<"$info")
}

# Saves a screenshot of the program's window to the given file.
grab_window() {
    window_geometry
    import -silent -window root -crop "${WIN_W}x${WIN_H}+${WIN_X}+${WIN_Y}" +repage "$1"
}

# Bounding box of the non-white pixels inside the given region of an image,
# printed as "X Y W H" relative to the region, or nothing if it is all white.
ink_bounds() {
    local image=$1 region=$2 box
    box=$(convert "$image" -crop "$region" +repage -fuzz 10% -trim -format '%@' info: 2>/dev/null)
    # A region with no ink trims to nothing, which ImageMagick reports as 1x1 at -1.
    [[ $box =~ ^([0-9]+)x([0-9]+)\+([0-9]+)\+([0-9]+)$ ]] || return 0
    [[ ${BASH_REMATCH[1]}x${BASH_REMATCH[2]} == 1x1 ]] && return 0
    echo "${BASH_REMATCH[3]} ${BASH_REMATCH[4]} ${BASH_REMATCH[1]} ${BASH_REMATCH[2]}"
}

# Without a window manager keyboard focus follows the pointer.
pointer_into_window() {
    window_geometry
    xdotool mousemove $((WIN_X + WIN_W / 2)) $((WIN_Y + WIN_H / 2))
    sleep 0.2
}
