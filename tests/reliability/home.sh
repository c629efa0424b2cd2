#!/usr/bin/env bash
# The program writes nothing: with HOME, the XDG folders and the working
# folder fresh and empty, a run through Start, About and Quit leaves them
# empty. With HOME unset, or read-only, it starts and quits as usual.
# shellcheck source=lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

# Start, a little animation, About, Quit; the status must be 0, and
# nothing printed.
full_run() {
    app_wait_window
    click_start
    wait_for_motion
    about_and_dismiss
    press_alt_f4
    app_ends_cleanly --within 10 Alt+F4 "$1"
    echo "$1: exit status $APP_STATUS"
}

sandbox=$E2E_TMP/sandbox
mkdir -p "$sandbox"/{home,config,data,cache,state,runtime,work}
chmod 700 "$sandbox/runtime"
binary=$ZENDRIK
# env starts the program with each case's environment and replaces itself
# with it (as unshare and bash's exec do), so APP_PID is the program's.
ZENDRIK="env"

app_start -C "$sandbox/work" HOME="$sandbox/home" XDG_CONFIG_HOME="$sandbox/config" \
    XDG_DATA_HOME="$sandbox/data" XDG_CACHE_HOME="$sandbox/cache" XDG_STATE_HOME="$sandbox/state" \
    XDG_RUNTIME_DIR="$sandbox/runtime" "$binary"
full_run "fresh HOME"
left=$(find "$sandbox" -mindepth 2)
[[ -z $left ]] || fail "the run left files behind:"$'\n'"$left"

app_start -u HOME "$binary"
full_run "HOME unset"

# Root writes through permissions, so for root the read-only HOME is a
# read-only mount in a mount namespace of the program's own.
readonly_home=$E2E_TMP/readonly-home
mkdir "$readonly_home"
if ((EUID == 0)); then
    unshare --mount true 2>/dev/null || fail "cannot make a mount namespace for the read-only HOME"
    # shellcheck disable=SC2016 # expanded by the inner shell
    app_start HOME="$readonly_home" unshare --mount bash -c \
        'mount --bind "$HOME" "$HOME" && mount -o remount,bind,ro "$HOME" && exec "$0"' "$binary"
else
    chmod a-w "$readonly_home"
    app_start HOME="$readonly_home" "$binary"
fi
full_run "read-only HOME"
echo "ok: nothing written; starts with HOME unset or read-only"
