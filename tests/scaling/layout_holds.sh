#!/usr/bin/env bash
# With larger text, or on a display of higher DPI, the window is laid out
# that much larger (LAYOUT_PERCENT), read from the screen in every language
# of the table: the client area that much wider, the panel that much larger
# and lower, the button at its scaled place; each of the menu titles, the
# panel, the button and a status-bar help text whole, inside the window and
# clear of each other. In English the About box is shown, and after a click
# on Start the text bounces along the path at that scale. Prints what it
# measured, a line a language.
# shellcheck source=lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

# Hebrew and Arabic in the mirrored window, where every x counts from the
# right edge. SCALING_LANGUAGES, by hand: others, such as every one in
# po/LINGUAS.
read -ra languages <<<"${SCALING_LANGUAGES:-en pl fr de ja he ar}"

# Below the panel, left of where the button may be, a column that is clear
# on GTK; under Windows the status bar's top edge crosses it. Sets
# STATUS_TOP (in the window) to that edge, or to the window's height.
status_bar_top() {
    local box
    box=$(snapshot_ink_in_window 2 "$1" 3 $((WIN_H - $1)))
    STATUS_TOP=$WIN_H
    [[ -z $box ]] || read -r _ STATUS_TOP _ _ <<<"$box"
}

# The help text shown in the status bar, below the button (window
# coordinates): sets HELP_BOX ("X Y W H") once there is ink there.
help_shown() {
    grab_window "$shot"
    HELP_BOX=$(snapshot_ink_in_window 3 "$help_top" $((WIN_W - 6)) $((WIN_H - help_top - 1)))
    [[ -n $HELP_BOX ]]
}
help_gone() {
    ! help_shown
}

# The bounce, judged along the scaled path, from the still text before
# Start: where the window system's first paints left it (see
# e2e/text_bounces), which nothing may have disturbed yet.
judge_bounce() {
    # The compositor draws the pointer into what is read: off the window.
    pointer_to 0 0
    wait_until_still
    still_top=$STILL_TOP
    candidates=(4)
    on_wayland && candidates=(4 6 8)
    on_wine && candidates=(2)
    # How far below its drawing point the ink of "Testing" begins: 3 px at
    # the standard size, growing with the font; the paint that drew it is
    # the candidate that puts the offset nearest that.
    expected_offset=$(((3 * LAYOUT_PERCENT * DISPLAY_SCALE + 50) / 100))
    on_wine && expected_offset=$(((2 * LAYOUT_PERCENT + 50) / 100))
    best=
    for y in "${candidates[@]}"; do
        layout_on_screen "$y"
        offset=$((still_top - PX))
        distance=$((offset > expected_offset ? offset - expected_offset : expected_offset - offset))
        if [[ -z $best ]] || ((distance < best)); then
            best=$distance ink_offset=$offset still_y=$y
        fi
    done
    ((best <= DISPLAY_SCALE * 2)) \
        || fail "the still text's ink begins at row $still_top, no paint before Start explains it"
    first_paint=$((still_y / 2))
    bounce_after_start
    layout_on_screen -2
    high=$PX
    layout_on_screen 202
    echo "ok: the text bounced from y=$high to y=$PX on the screen, $SINGLE single-paint moves," \
        "ink $ink_offset px below the drawing point"
    pointer_to 0 0
}

printf '%-4s %-10s %-22s %-16s %-18s %s\n' lang client "button (x,y wxh)" "titles (x..x)" "help text (y..y)" "text h"
for language in "${languages[@]}"; do
    use_language "$language"
    app_start
    app_wait_window
    [[ $language != en && $language != he ]] || judge_bounce
    window_geometry
    client_x=$((CLIENT_X - WIN_X))
    client_y=$((CLIENT_Y - WIN_Y))
    ((WIN_W - client_x == CLIENT_W)) \
        || fail "$language: the client area is $((WIN_W - client_x)) wide, expected $CLIENT_W"

    grab_window "$shot"
    # The menu titles, above the client area, whole: clear of every edge.
    read -r tx ty tw th < <(snapshot_ink_in_window 0 0 "$WIN_W" $((client_y - 2)))
    [[ -n ${th:-} ]] || fail "$language: no menu titles on the screen"
    ((tx > 0 && ty > 0 && tx + tw < WIN_W - 4 && ty + th < client_y - 2)) \
        || fail "$language: the menu titles at $tx,$ty ${tw}x$th touch an edge of the bar above y=$client_y"

    # The panel: white all over but for the text, which starts at its x.
    read -r ix iy iw ih < <(panel_ink_bounds)
    [[ -n ${ih:-} ]] || fail "$language: the panel shows no text"
    # Mirrored: from the right edge, and further in by as much as the g's
    # advance goes past its ink, which grows with the font (2 px under Wine
    # at the standard size): up to 3 units.
    ink_slack=$((2 * DISPLAY_SCALE))
    if ((RIGHT_TO_LEFT)); then
        ix=$((PANEL_W - ix - iw))
        layout_on_screen 3
        ink_slack=$PX
    fi
    ((ix >= TEXT_X - DISPLAY_SCALE && ix <= TEXT_X + ink_slack && ix + iw < PANEL_W && iy + ih < PANEL_H)) \
        || fail "$language: ink in the panel at $ix,$iy ${iw}x$ih, expected the text alone at x=$TEXT_X"

    # The button, the one thing between the panel and the status bar.
    panel_bottom=$((client_y + PANEL_OFFSET_Y + PANEL_H))
    status_bar_top "$panel_bottom"
    read -r bx by bw bh < <(snapshot_ink_in_window 0 "$panel_bottom" "$WIN_W" $((STATUS_TOP - panel_bottom)))
    [[ -n ${bh:-} ]] || fail "$language: no button on the screen"
    button_x=$((bx - client_x)) button_end=$((bx + bw))
    if ((RIGHT_TO_LEFT)); then
        button_x=$((CLIENT_RIGHT - WIN_X - bx - bw)) button_end=$((WIN_W - bx))
    fi
    ((button_x == BUTTON_X && by - client_y == BUTTON_Y)) \
        || fail "$language: the button starts at ($button_x, $((by - client_y))), expected ($BUTTON_X, $BUTTON_Y)"
    ((button_end < WIN_W && by + bh < STATUS_TOP)) \
        || fail "$language: the button ends at ($((bx + bw)), $((by + bh))), past the window's edge at x=$WIN_W or the status bar at y=$STATUS_TOP"

    if [[ $language == en ]]; then
        poll 20 button_reads Start || fail "the button reads '$label', expected Start"
    fi

    # A help text in the status bar: whole, below the button, inside the window.
    # Inside the status bar's edge, where it has one.
    help_top=$((by + bh + 1))
    ((STATUS_TOP == WIN_H)) || help_top=$((STATUS_TOP + 2))
    help_gone || fail "$language: something is drawn below the button before any help text: $HELP_BOX"
    pointer_into_window
    press_keys F10 Down
    poll 20 help_shown || fail "$language: no help text below the button after F10 Down"
    read -r hx hy hw hh <<<"$HELP_BOX"
    help_end=$((hx + hw))
    ((RIGHT_TO_LEFT)) && help_end=$((WIN_W - hx))
    ((help_end < WIN_W - 4 && hy + hh < WIN_H - 1)) \
        || fail "$language: the help text at $hx,$hy ${hw}x$hh reaches the window's edge"
    if [[ $language == en ]]; then
        STATUS_BAR_H=$((WIN_H - help_top))
        wait_for_status "Quit the application"
    fi
    press_keys Escape Escape
    poll 20 help_gone || fail "$language: the help text stayed after the menu closed"

    printf '%-4s %-10s %-22s %-16s %-18s %s\n' "$language" "$((WIN_W - client_x))x$((WIN_H - client_y))" \
        "$BUTTON_X,$BUTTON_Y ${bw}x$bh" "$tx..$((tx + tw))" "$hy..$((hy + hh))" "$ih"

    if [[ $language != en ]]; then
        app_close_cleanly "$language"
        continue
    fi

    # About, whole on the screen.
    pointer_into_window
    press_keys F1
    wait_for_about
    # Found before it is drawn on a slow machine (under emulation): read
    # until it says what it must.
    about_reads() {
        window_geometry "$ABOUT_WINDOW"
        about_text=$(screen_text "$WIN_X" "$WIN_Y" "$WIN_W" "$WIN_H")
        [[ $about_text == *"wxWidgets $WX_VERSION"*"Unicode build"* ]]
    }
    poll 20 about_reads || fail "the About box reads '$about_text'"
    dismiss_about || fail "Return did not dismiss the About box"
    echo "ok: About read '$about_text'"

    app_close_cleanly "$language"
done
echo "ok: at ${LAYOUT_PERCENT} % (display scale $DISPLAY_SCALE) every control is whole and clear of the others"
wine_cannot_show "a move to a screen of another DPI: Wine has one DPI for all screens and sends no" \
    "WM_DPICHANGED (the re-layout is tested in-process, DpiChangeTest)"
