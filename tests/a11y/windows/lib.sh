# shellcheck shell=bash
# Shared steps for the tests of what screen readers on Windows read, on top
# of the end-to-end tests' (tests/support/e2e.sh, whose Wine backend starts,
# finds, drives and closes the program): the program under Wine (the test
# runs under tests/support/wine-exec) and our MSAA client
# (tests/support/msaa-client.cpp) reading it from another process, as a
# screen reader does. Sourced by the scripts here.

# shellcheck source=../../support/e2e.sh
source "$(dirname "${BASH_SOURCE[0]}")/../../support/e2e.sh"

: "${MSAA_CLIENT:?msaa-client.exe, our MSAA client}"
on_wine || fail "run under wine-exec"

# Alt+F4, as a user ends the program; it must end with status 0, and
# nothing printed.
app_close() {
    press_alt_f4
    app_ends_cleanly Alt+F4
}

# F1 in the main window; the About box (ABOUT_TITLE) must open.
open_about_box() {
    pointer_into_window
    press_keys F1
    wait_for_about
}

msaa() {
    wine "$MSAA_CLIENT" "$@" 2> >(grep -v 'wine32' >&2)
}

# The accessibility tree of the program's COUNT (default 1) windows, with
# the lines of the client's output as the client prints them.
# shellcheck disable=SC2120 # COUNT is optional
read_tree() {
    msaa tree zendrik.exe "${1:-1}" | tr -d '\r'
}

# The top-level window of the tree named NAME, with its children.
window_named() {
    local tree=$1 name=$2
    awk -v head="] '$name'" '
        /^\[/ { inside = index($0, head) > 0 }
        inside' <<<"$tree"
}

# The direct children of the top-level window in TREE, one per line.
children_of() {
    grep -E '^  \[' <<<"$1" | sed 's/^  //'
}

# What LINE says of the object itself: without its indentation and without
# what its window's object answered.
object_of() {
    sed -E 's/^ *//; s/ window=<[^>]*>$//' <<<"$1"
}

# One part of a line: role, name or KEY (description, action, shortcut).
part_of() {
    local line=$1 key=$2
    case $key in
        role) sed -E "s/^ *\[([^]]*)\].*/\1/" <<<"$line" ;;
        name) sed -E "s/^ *\[[^]]*\] '([^']*)'.*/\1/" <<<"$line" ;;
        *) grep -oE " $key=('[^']*'|<[^>]*>)" <<<"$line" | sed -E "s/^ $key=//; s/^'(.*)'$/\1/" || true ;;
    esac
}

# Checks LINE for WHAT (a control, said in words): its role and default
# action as Windows' own proxies give them. Wine's standard objects give
# every control the role "client" and no default action: then that part is
# named as not checkable here; any other answer is a failure, so that a Wine
# that answers is checked for the real answer.
check_role_and_action() {
    local what=$1 line=$2 role=$3 action=$4
    local got_role got_action
    got_role=$(part_of "$line" role)
    got_action=$(part_of "$line" action)
    if [[ $got_role == "$role" ]]; then
        echo "ok: $what: role '$role'"
    elif [[ $got_role == client ]]; then
        echo "not checkable under Wine: $what's role (Wine's standard object says 'client'; Windows' proxy gives '$role')"
    else
        fail "$what: role '$got_role', expected '$role'"
    fi
    if [[ -z $action ]]; then
        [[ -z $got_action ]] || fail "$what: default action '$got_action', expected none"
    elif [[ $got_action == "$action" ]]; then
        echo "ok: $what: default action '$action'"
    elif [[ $got_role == client && ( -z $got_action || $got_action == "<not implemented>" ) ]]; then
        echo "not checkable under Wine: $what's default action (Wine gives none; Windows' proxy gives '$action')"
    else
        fail "$what: default action '$got_action', expected '$action'"
    fi
}

# The window object of a top-level window holds its title bar and menu bar.
# Wine's is empty (the client says window=...): then they are named as not
# checkable; else every name in NAMES must be in the window's tree.
check_window_object() {
    local what=$1 tree=$2
    shift 2
    local head
    head=$(head -n 1 <<<"$tree")
    if [[ $head == *" window=<"* ]]; then
        echo "not checkable under Wine: $what's window object, with its title bar and any menu bar (Wine answers ${head##* window=})"
        return 0
    fi
    local name
    for name in "$@"; do
        grep -qF "] '$name'" <<<"$tree" || fail "$what: no '$name' in the window object's tree:
$tree"
        echo "ok: $what: '$name' in the window object's tree"
    done
}
