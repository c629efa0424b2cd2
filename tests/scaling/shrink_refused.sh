#!/usr/bin/env bash
# The window resized by hand through the window manager, with the pointer as
# a user does it (on X openbox's Alt and right-button drag, on Wayland sway's
# Super and right-button drag of the floating window): first larger, which
# it follows, then toward 100 x 100, where it stops at the smallest window
# that holds the panel and Start with their margins and the bars. There the
# panel is whole, Start whole at its place with its label, a help text in
# the status bar below it, and a click on Start sets the word moving.
# Prints what it measured.
# shellcheck source=lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

start_window_manager
# sway's own binding for it, which its default configuration sets.
! on_wayland || swaymsg floating_modifier Mod4 normal >/dev/null

# A drag with the window manager's modifier and the right button from
# (X, Y) to (X2, Y2) on the screen: resize_drag X Y X2 Y2. On Wayland in one
# motion: GTK under sway keeps the size of the first of several configures
# that come faster than it draws, so that a window dragged in quick steps
# ends at the first step's size (a plain GTK window as well). openbox
# follows a hand's steps, each waited for.
resize_drag() {
    if on_wayland; then
        "$WL_INPUT" move $(($1 - 1)) $(($2 - 1)) move "$1" "$2" keydown super buttondown right \
            move "$3" "$4" buttonup right keyup super
        return
    fi
    local steps=4 i
    pointer_to "$1" "$2"
    xdotool keydown Alt_L mousedown 3
    for ((i = 1; i <= steps; i++)); do
        xdotool mousemove --sync $(($1 + ($3 - $1) * i / steps)) $(($2 + ($4 - $2) * i / steps))
    done
    xdotool mouseup 3 keyup Alt_L
}

# Start, the one thing between the panel and the window's bottom, in the
# window: sets bx by bw bh from a snapshot of the window.
read_start() {
    panel_locate || return 1
    shot=$E2E_TMP/locate.png
    client_x=$((CLIENT_X - WIN_X)) client_y=$((CLIENT_Y - WIN_Y))
    panel_bottom=$((client_y + PANEL_OFFSET_Y + PANEL_H))
    bh=
    read -r bx by bw bh < <(snapshot_ink_in_window 0 "$panel_bottom" "$WIN_W" $((WIN_H - panel_bottom)))
    [[ -n $bh ]]
}
# The window's size as the window manager left it after a drag: once it is
# wider or narrower than it was (the wanted sign of WIN_W - WIDTH).
resized() {
    window_geometry
    (($1 * (WIN_W - $2) > 0))
}
# A drag from the window's bottom right corner to (X, Y) on the screen, and
# whether the window manager then made it wider or narrower, as SIGN asks:
# drag_resizes SIGN X Y. sway 1.10 at times starts no resize for a drag that
# follows the one before within a second or so: as a hand does, the test
# drags again.
drag_resizes() {
    local before
    window_geometry
    before=$WIN_W
    resize_drag $((WIN_X + WIN_W - 10)) $((WIN_Y + WIN_H - 10)) "$2" "$3"
    poll 2 resized "$1" "$before"
}
# Once the window is the given width, with its panel and Start on it.
settled_at() {
    window_geometry
    ((WIN_W == $1)) && read_start
}

app_start
app_wait_window
window_geometry
first="${WIN_W}x$WIN_H"
read_start || fail "no Start on the screen"
start_at="$((bx - client_x)),$((by - client_y)) ${bw}x$bh"

# Larger: the window manager's resize reaches the program.
layout_on_screen 100
poll 20 drag_resizes 1 $((WIN_X + WIN_W - 10 + PX)) $((WIN_Y + WIN_H - 10 + PX)) \
    || fail "the window stayed $first after drags to make it larger"
grown_w=$WIN_W
poll 20 settled_at "$grown_w" || fail "no panel or Start in the window made larger"
grown="${WIN_W}x$WIN_H"

# Toward 100 x 100: the smallest window keeps the panel's margin of 8 units
# right of it, and Start where it was.
poll 20 drag_resizes -1 $((WIN_X + 100)) $((WIN_Y + 100)) \
    || fail "the window stayed $grown after drags to make it smaller"
poll 20 settled_at "$CLIENT_W" \
    || fail "after a drag toward 100 x 100 the window is ${WIN_W}x$WIN_H, Start at" \
        "${bx:-?},${by:-?} ${bw:-?}x${bh:-?}: the panel and Start need $CLIENT_W px across"
smallest="${WIN_W}x$WIN_H"
start_now="$((bx - client_x)),$((by - client_y)) ${bw}x$bh"
[[ $start_now == "$start_at" ]] \
    || fail "in the smallest window ($smallest) Start is $start_now, it was $start_at"
label=
poll 20 button_reads Start || fail "in the smallest window Start reads '$label'"

# Below Start, with the margin of 8 units under it, the status bar: a help
# text shown there is whole, below that margin and inside the window.
layout_on_screen 8
margin=$PX
help_shown() {
    grab_window "$shot"
    HELP_BOX=$(snapshot_ink_in_window 3 $((by + bh + 1)) $((WIN_W - 6)) $((WIN_H - by - bh - 1)))
    [[ -n $HELP_BOX ]]
}
pointer_into_window
press_keys F10 Down
poll 20 help_shown || fail "in the smallest window no help text below Start after F10 Down"
read -r _ hy _ hh <<<"$HELP_BOX"
((hy >= by + bh + margin && hy + hh < WIN_H)) \
    || fail "in the smallest window ($smallest) the help text is at y $hy..$((hy + hh)), Start ends at" \
        "$((by + bh)): the status bar is not below Start's margin, inside the window"
press_keys Escape Escape
printf '%-10s %-10s %-10s %-18s %s\n' first larger smallest "Start (x,y wxh)" "help text (y..y)"
printf '%-10s %-10s %-10s %-18s %s\n' "$first" "$grown" "$smallest" "$start_now" "$hy..$((hy + hh))"

pointer_to 0 0
click_start
wait_for_motion
app_close_cleanly
echo "ok: the window manager's resize stops at $smallest, where Start is whole and works"
