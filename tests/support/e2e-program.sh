# shellcheck shell=bash disable=SC2034  # sets variables for the scripts that source it
# The end-to-end steps' ground (see e2e.sh): the backend the test runs on,
# its own temporary folder, emptied at its exit, its failure and its waits;
# and the program's life: started in a language, its window waited for,
# asked to close and its end read. Sourced first by e2e.sh, and alone by
# the tests that start other Windows programs (tests/packaging/windows).

set -euo pipefail

E2E_BACKEND=${GDK_BACKEND:-x11}
[[ -z ${UNDER_WINE:-} ]] || E2E_BACKEND=wine
on_wayland() {
    [[ $E2E_BACKEND == wayland ]]
}
on_wine() {
    [[ $E2E_BACKEND == wine ]]
}
if on_wine; then
    : "${ZENDRIK_RUNNER:=wine}"
fi

# Sets a value in the Wine prefix's registry, or fails the test with what
# Wine said: wine_reg_add "WHAT FOR" KEY [reg add options...]. Its output
# is kept, since a failure shows nothing else.
wine_reg_add() {
    local what=$1
    shift
    wine reg add "$@" /f >"$E2E_TMP/reg.log" 2>&1 \
        || fail "could not $what: reg add said: $(tr -d '\r' <"$E2E_TMP/reg.log")"
}

# Names, in the test's output, a behaviour that Windows has and Wine cannot
# show, so that what the test leaves out is said where it is run.
wine_cannot_show() {
    if on_wine; then
        echo "not shown under Wine: $*"
    fi
}

E2E_TMP=$(mktemp -d "${TMPDIR:-/tmp}/zendrik-e2e.XXXXXX")
APP_PID=
APP_WINDOW=
APP_STATUS=

e2e_cleanup() {
    if [[ -n $APP_PID ]] && kill -0 "$APP_PID" 2>/dev/null; then
        kill -KILL "$APP_PID" 2>/dev/null || true
    fi
    [[ -z ${WM_PID:-} ]] || kill "$WM_PID" 2>/dev/null || true
    rm -rf "$E2E_TMP"
}
trap e2e_cleanup EXIT

# What a failure shows of the program's stderr: all of it. A test whose
# runner writes there too shows less, by a function of its own.
show_program_stderr() {
    echo "--- program stderr:"
    cat "$E2E_TMP/stderr"
}

fail() {
    echo "FAIL: $*" >&2
    if [[ -s $E2E_TMP/stderr ]]; then
        show_program_stderr >&2
    fi
    exit 1
}

# Every bound a test gives is what an idle machine needs, with room. A test
# may share a busy 2-core machine with others and with twice as much work
# as it has cores, where each of its processes runs several times slower:
# every bound is stretched by TEST_PATIENCE (4 by default) before a wait
# fails. A passing test waits no longer for it.
: "${TEST_PATIENCE:=4}"
patient() {
    echo $(($1 * TEST_PATIENCE))
}

# Runs the command until it succeeds, every 0.1 s; returns 1 if it has not
# succeeded within the given number of seconds, stretched by TEST_PATIENCE.
poll() {
    local timeout
    timeout=$(patient "$1")
    shift
    local deadline=$((SECONDS + timeout))
    until "$@"; do
        ((SECONDS < deadline)) || return 1
        sleep 0.1
    done
}

# Starts the program with the given arguments; its output goes to
# $E2E_TMP/stdout and $E2E_TMP/stderr. APP_ENV (NAME=VALUE words) is set for
# the program alone.
APP_ENV=()

# Sets APP_ENV for a desktop in the language of a catalogue (de, pt_BR), or
# en for the text as written: on Linux the LANGUAGE list over the C.UTF-8
# locale, which is all a fresh machine has installed; Wine gives Windows the
# display language of the locale that LC_ALL names, installed or not.
# In a language written right to left (as the build listed them in
# RIGHT_TO_LEFT_LANGUAGES) the window is mirrored (RIGHT_TO_LEFT=1), and so
# are the places the screen steps expect.
RIGHT_TO_LEFT=0
use_language() {
    RIGHT_TO_LEFT=0
    [[ -r ${RIGHT_TO_LEFT_LANGUAGES:-} ]] || fail "no list of the languages written right to left"
    # "ar_EG": the base language's direction, as the program takes it.
    if grep -qxF -e "$1" -e "${1%%_*}" "$RIGHT_TO_LEFT_LANGUAGES"; then
        RIGHT_TO_LEFT=1
    fi
    if ! on_wine; then
        APP_ENV=(LANG=C.UTF-8)
        [[ $1 == en ]] || APP_ENV+=("LANGUAGE=$1")
        return
    fi
    local locale=$1
    case $1 in
        en) locale=en_US ;;
        ja) locale=ja_JP ;;
        ar) locale=ar_EG ;;
        he) locale=he_IL ;;
        *_*) ;;
        *) locale=$1_${1^^} ;;
    esac
    APP_ENV=("LC_ALL=$locale.UTF-8")
}
# A desktop in the language given by E2E_LANGUAGE, for a script that runs in
# any language (and as written without it).
[[ -z ${E2E_LANGUAGE:-} ]] || use_language "$E2E_LANGUAGE"
# shellcheck disable=SC2120 # the program's arguments, if any
app_start() {
    local launch=()
    ((${#APP_ENV[@]} == 0)) || launch=(env "${APP_ENV[@]}")
    "${launch[@]}" ${ZENDRIK_RUNNER:+"$ZENDRIK_RUNNER"} "$ZENDRIK" "$@" >"$E2E_TMP/stdout" 2>"$E2E_TMP/stderr" &
    APP_PID=$!
}

# On Wayland a window is the compositor's container, by its id; its menus
# are popups, which the compositor does not list.
sway_windows() {
    swaymsg -t get_tree | jq -r --argjson pid "$APP_PID" \
        '[.. | objects | select(.pid? == $pid and .visible == true)] | sort_by(.id) | .[].id'
}

app_visible_windows() {
    if on_wayland; then
        sway_windows
        return
    fi
    xdotool search --onlyvisible --pid "$APP_PID" 2>/dev/null || true
}

# What the program is doing, for a wait for its window that failed: its
# process state and, on X, its windows and their map states.
app_state() {
    local state id seen=()
    state=$(awk '/^State:/ { print $2, $3 }' "/proc/$APP_PID/status" 2>/dev/null || true)
    if ! on_wayland; then
        for id in $(xdotool search --pid "$APP_PID" 2>/dev/null || true); do
            seen+=("$id $(xwininfo -id "$id" 2>/dev/null | awk '/Map State:/ { print $3 }' || true)")
        done
    fi
    echo "the program ${state:-gone}; its windows: ${seen[*]:-none}"
}

app_window_found() {
    kill -0 "$APP_PID" 2>/dev/null || fail "the program ended before showing its window"
    APP_WINDOW=$(app_visible_windows | head -n 1)
    [[ -n $APP_WINDOW ]]
}

# Waits until the program's main window is mapped and painted; sets
# APP_WINDOW and, through panel_locate, the window's layout on the screen.
# shellcheck disable=SC2120 # its timeout is optional
app_wait_window() {
    local timeout=${1:-30}
    APP_WINDOW=
    poll "$timeout" app_window_found || fail "no window appeared within $(patient "$timeout") s ($(app_state))"
    poll "$timeout" panel_locate || fail "the drawing panel did not appear within $(patient "$timeout") s"
}

app_ended() {
    ! kill -0 "$APP_PID" 2>/dev/null
}

# Waits for the program to end and sets APP_STATUS to its exit status; fails
# after the timeout.
app_wait_exit() {
    local timeout=${1:-30}
    poll "$timeout" app_ended || fail "the program did not end within $(patient "$timeout") s"
    APP_STATUS=0
    wait "$APP_PID" || APP_STATUS=$?
    APP_PID=
}

# Sends the close request that a window manager's close button sends.
app_request_close() {
    if on_wayland; then
        swaymsg "[con_id=$APP_WINDOW] kill" >/dev/null
        return
    fi
    "$X_CLOSE_REQUEST" "$APP_WINDOW"
}

# Waits for the end that the user's last step asked for, said in words, and
# checks that the program ended well: status 0, and nothing on stdout or
# stderr. app_ends_cleanly [--within SECONDS] HOW [CASE]; CASE, if given,
# heads each failure.
app_ends_cleanly() {
    local within=30
    if [[ $1 == --within ]]; then
        within=$2
        shift 2
    fi
    local how=$1 case=${2:+$2: }
    app_wait_exit "$within"
    [[ $APP_STATUS == 0 ]] || fail "${case}exit status $APP_STATUS after $how, expected 0"
    [[ ! -s $E2E_TMP/stdout && ! -s $E2E_TMP/stderr ]] \
        || fail "${case}the program printed: $(cat "$E2E_TMP/stdout" "$E2E_TMP/stderr")"
}

# The close request, then the same checks as app_ends_cleanly:
# app_close_cleanly [--within SECONDS] [CASE].
# shellcheck disable=SC2120 # its timeout and CASE are optional
app_close_cleanly() {
    local within=()
    if [[ ${1:-} == --within ]]; then
        within=(--within "$2")
        shift 2
    fi
    app_request_close
    app_ends_cleanly "${within[@]}" "a close request" "$@"
}
