#!/usr/bin/env bash
# On a 1024 x 768 screen with the text 2.5 and 3 times its standard size,
# where the layout at that scale would not fit: the window steps its layout
# down until it does, and shows Start whole, on the screen and clear of the
# status bar, which a click reaches. At 2 the window would be 800 x 800,
# too high for 768 px; at 1.75 it is 700 x 700 and fits, so the layout is
# 1.75 times the standard (LAYOUT_PERCENT 175) in both cases. Prints what it measured, a line a case.
# shellcheck source=lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

screen_w=1024 screen_h=768
base_env=("${APP_ENV[@]}")

printf '%-5s %-22s %-10s %s\n' text "window (x,y wxh)" client "Start (x,y wxh)"
for text in 2.5 3; do
    APP_ENV=("${base_env[@]}" "GDK_DPI_SCALE=$text")
    app_start
    app_wait_window
    window_geometry
    ((WIN_X >= 0 && WIN_Y >= 0 && WIN_X + WIN_W <= screen_w && WIN_Y + WIN_H <= screen_h)) \
        || fail "text $text: the window at $WIN_X,$WIN_Y ${WIN_W}x$WIN_H is not inside the ${screen_w}x$screen_h screen"
    client_x=$((CLIENT_X - WIN_X)) client_y=$((CLIENT_Y - WIN_Y))
    ((WIN_W - client_x == CLIENT_W)) \
        || fail "text $text: the client area is $((WIN_W - client_x)) wide, expected $CLIENT_W"

    # Start, the one thing between the panel and the status bar, whole.
    grab_window "$shot"
    panel_bottom=$((client_y + PANEL_OFFSET_Y + PANEL_H))
    box=$(snapshot_ink_in_window 2 "$panel_bottom" 3 $((WIN_H - panel_bottom)))
    status_top=$WIN_H
    [[ -z $box ]] || read -r _ status_top _ _ <<<"$box"
    read -r bx by bw bh < <(snapshot_ink_in_window 0 "$panel_bottom" "$WIN_W" $((status_top - panel_bottom)))
    [[ -n ${bh:-} ]] || fail "text $text: no Start on the screen"
    ((bx - client_x == BUTTON_X && by - client_y == BUTTON_Y)) \
        || fail "text $text: Start begins at ($((bx - client_x)), $((by - client_y))), expected ($BUTTON_X, $BUTTON_Y)"
    ((bx + bw < WIN_W && by + bh < status_top)) \
        || fail "text $text: Start ends at ($((bx + bw)), $((by + bh))), past the window's edge at x=$WIN_W or the status bar at y=$status_top"
    printf '%-5s %-22s %-10s %s\n' "$text" "$WIN_X,$WIN_Y ${WIN_W}x$WIN_H" "$((WIN_W - client_x))x$((WIN_H - client_y))" \
        "$((bx - client_x)),$((by - client_y)) ${bw}x$bh"

    # The mouse reaches it.
    pointer_into_window
    click_start
    wait_for_motion
    app_close_cleanly "text $text"
done
echo "ok: on a ${screen_w}x$screen_h screen the window fits, Start whole and reachable"
