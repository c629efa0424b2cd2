#!/usr/bin/env bash
# Whatever it is started with, the program opens its one untitled window and
# says nothing about options; a close request (what a window manager's close
# button sends) ends it with status 0.
# shellcheck source=../support/e2e.sh
source "$(dirname "${BASH_SOURCE[0]}")/../support/e2e.sh"

# One argument per case; the first case has none.
cases=("" --help --bogus $'\xff\xfe')
# Printed by the toolkit for an argument that is not valid text, before any
# of the program's code runs.
toolkit_warning="Warning: Command line argument [0-9]+ couldn't be converted to Unicode"

for arg in "${cases[@]}"; do
    name=${arg:-"no argument"}
    name=${name@Q}
    args=()
    [[ -n $arg ]] && args=("$arg")
    app_start "${args[@]}"
    app_wait_window

    windows=$(app_visible_windows | wc -l)
    ((windows == 1)) || fail "$name: expected one visible window, found $windows"
    title=$(window_title)
    [[ -z $title ]] || fail "$name: expected an empty title, got '$title'"

    app_request_close
    app_wait_exit
    [[ $APP_STATUS == 0 ]] || fail "$name: exit status $APP_STATUS after a close request, expected 0"
    [[ ! -s $E2E_TMP/stdout ]] || fail "$name: printed on stdout: $(cat "$E2E_TMP/stdout")"
    said=$(grep -Ev "$toolkit_warning" "$E2E_TMP/stderr" || true)
    [[ -z $said ]] || fail "$name: printed on stderr: $said"
    echo "ok: $name: one untitled window, silent, status 0 after a close request"
done
