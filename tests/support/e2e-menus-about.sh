# shellcheck shell=bash disable=SC2034  # sets variables for the scripts that source it
# The end-to-end steps for the menus and the About box (see e2e.sh): the
# menu bar's titles and the button's caption read, a menu opened, found,
# measured and left, the About box found, read and dismissed.

# The About box's title, as the program's language has it.
ABOUT_TITLE=${ABOUT_TITLE:-Welcome to...}

# Waits until the menu bar shows each of the given words.
wait_for_menu_titles() {
    local title
    window_geometry
    for title in "$@"; do
        wait_for_word "$title" "$WIN_X" "$WIN_Y" "$WIN_W" $((CLIENT_Y - WIN_Y))
    done
}

# Waits until the Start button shows the given word, read up to the window's
# edge: a longer caption widens the button to the right.
wait_for_button_word() {
    window_geometry
    wait_for_word "$1" $((CLIENT_X + BUTTON_X)) $((CLIENT_Y + BUTTON_Y)) \
        $((WIN_X + WIN_W - CLIENT_X - BUTTON_X)) "$BUTTON_H"
}

# The menu that has dropped down, a window of its own; sets MENU_WINDOW.
# On Wayland a menu is a popup that the compositor does not list: found by
# its item (MENU_ITEM), read where open_menu expects its first row
# (MENU_AREA, "X Y W H").
menu_found() {
    if on_wayland; then
        [[ -n ${MENU_AREA:-} ]] || fail "no menu to look for: open_menu or menu_expect first"
        # shellcheck disable=SC2086  # MENU_AREA is four numbers
        screen_word "$MENU_ITEM" $MENU_AREA | grep -q .
        return
    fi
    MENU_WINDOW=$(app_visible_windows | grep -vx "$APP_WINDOW" | head -n 1 || true)
    [[ -n $MENU_WINDOW ]]
}

# On Wayland, where menu_found looks for the menu that drops down from the
# title whose centre is at TITLE_X on the screen: wayland_menu_area TITLE_X
# ITEM. The popup hangs from the title's menu-bar item, which begins a few
# pixels left of the title's text, and covers the panel's corner. Only its
# first row is read, inside its frame. Expects WIN_X of the main window.
wayland_menu_area() {
    local scale left
    sway_scale
    scale=$OUTPUT_SCALE
    left=$(($1 - 18 * scale))
    ((left > WIN_X)) || left=$((WIN_X + scale))
    MENU_ITEM=$2
    MENU_AREA="$left $((CLIENT_Y + 2 * scale)) $((105 * scale)) $((22 * scale))"
}

# Has menu_found find the menu under the given title, whose first item is
# ITEM, when the keys open it rather than open_menu: menu_expect TITLE ITEM.
# On X11 any menu of the program's is found without it.
menu_expect() {
    on_wayland || return 0
    window_geometry
    wait_for_word "$1" "$WIN_X" "$WIN_Y" "$WIN_W" $((CLIENT_Y - WIN_Y))
    wayland_menu_area "$WORD_X" "$2"
}

# Opens a menu by a click on its title in the menu bar, then waits until the
# given item is shown: open_menu TITLE ITEM. Sets WORD_X WORD_Y to the item.
open_menu() {
    window_geometry
    wait_for_word "$1" "$WIN_X" "$WIN_Y" "$WIN_W" $((CLIENT_Y - WIN_Y))
    click_at "$WORD_X" "$WORD_Y"
    local opened_at=${EPOCHREALTIME/./}
    if on_wayland; then
        # The compositor draws the pointer into the pixels that are read:
        # up to the top of the title, out of the popup's way.
        sway_scale
        pointer_to "$WORD_X" $((WIN_Y + OUTPUT_SCALE))
        wayland_menu_area "$WORD_X" "$2"
        # shellcheck disable=SC2086  # MENU_AREA is four numbers
        wait_for_word "$2" $MENU_AREA
    else
        poll 20 menu_found || fail "menu $1 did not drop down"
        menu_geometry
        wait_for_word "$2" "$MENU_X" "$MENU_Y" "$MENU_W" "$MENU_H"
    fi
    # GTK takes a click that comes within half a second of the one that
    # opened the menu (by the events' time stamps) for the end of that one,
    # and chooses nothing: measured on Wayland, where reading the menu is
    # quick enough to fall inside. A user's second click is that slow.
    local now=${EPOCHREALTIME/./}
    if ((now - opened_at < 600000)); then
        sleep "0.$(printf '%06d' $((600000 - (now - opened_at))))"
    fi
}

menu_closed() {
    ! menu_found
}

# Escape closes the menu that has dropped down. On Windows the menu bar then
# stays selected, its title highlighted, until a second Escape leaves it
# (under Wine a click on another title only leaves it too).
leave_menu() {
    press_keys Escape
    poll 20 menu_closed || return 1
    if on_wine; then
        press_keys Escape
    fi
}

# Length of the run of one colour that begins a one-pixel line of an image:
# ground_run IMAGE GEOMETRY. Nothing if the line is of one colour throughout.
ground_run() {
    # awk reads to the end: convert would otherwise fail on a closed pipe.
    convert "$1" -crop "$2" +repage -depth 8 txt:- | awk '
        NR == 1 || length(run) { next }
        NR == 2 { ground = $3 }
        $3 != ground { run = NR - 2 }
        END { if (length(run)) print run }'
}

# The menu that has dropped down, inside its frame, whose lines put the OCR
# off: sets MENU_X MENU_Y MENU_W MENU_H. On Wayland it is measured on the
# screen from inside its first row (MENU_AREA), down and to the right as far
# as its ground goes before the frame.
menu_geometry() {
    if on_wayland; then
        local shot=$E2E_TMP/menu.png x y
        read -r MENU_X MENU_Y _ _ <<<"$MENU_AREA"
        window_geometry
        grab_window "$shot"
        x=$((MENU_X - WIN_X))
        y=$((MENU_Y - WIN_Y))
        MENU_H=$(ground_run "$shot" "1x$((WIN_H - y))+$x+$y")
        [[ -n $MENU_H ]] || fail "no menu frame below ($MENU_X, $MENU_Y)"
        # Along the bottom row inside the frame, where no item's text is.
        MENU_W=$(ground_run "$shot" "$((WIN_W - x))x1+$x+$((y + MENU_H - 1))")
        [[ -n $MENU_W ]] || fail "no menu frame right of ($MENU_X, $((MENU_Y + MENU_H - 1)))"
        return
    fi
    window_geometry "$MENU_WINDOW"
    MENU_X=$((WIN_X + 1))
    MENU_Y=$((WIN_Y + 1))
    MENU_W=$((WIN_W - 2))
    MENU_H=$((WIN_H - 2))
}

# The About box, found by its title (ABOUT_TITLE); sets ABOUT_WINDOW.
about_found() {
    if on_wayland; then
        ABOUT_WINDOW=$(swaymsg -t get_tree | jq -r --argjson pid "$APP_PID" \
            --arg title "$ABOUT_TITLE" \
            '.. | objects | select(.pid? == $pid and .visible == true and .name == $title) | .id' | head -n 1)
        [[ -n $ABOUT_WINDOW ]]
        return
    fi
    if on_wine; then
        # Wine gives a title beyond Latin-1 as question marks in WM_NAME,
        # which xdotool matches; the real one is in _NET_WM_NAME, which
        # xprop prints with octal escapes for the bytes beyond ASCII.
        local window raw
        ABOUT_WINDOW=
        for window in $(xdotool search --onlyvisible --classname zendrik.exe 2>/dev/null); do
            raw=$(xprop -id "$window" -notype _NET_WM_NAME 2>/dev/null | sed -n 's/^_NET_WM_NAME = "\(.*\)"$/\1/p')
            # shellcheck disable=SC2001 # only the escapes of three octal digits
            if [[ $(printf '%b' "$(sed 's/\\\([0-7]\{3\}\)/\\0\1/g' <<<"$raw")") == "$ABOUT_TITLE" ]]; then
                ABOUT_WINDOW=$window
                break
            fi
        done
        [[ -n $ABOUT_WINDOW ]]
        return
    fi
    local pattern
    # shellcheck disable=SC2001 # each special character escaped, which bash before 5.2 cannot name
    pattern=$(sed 's/[][\.*^$+?(){}|]/\\&/g' <<<"$ABOUT_TITLE")
    ABOUT_WINDOW=$(xdotool search --onlyvisible --name "^$pattern\$" 2>/dev/null | head -n 1 || true)
    [[ -n $ABOUT_WINDOW ]]
}
wait_for_about() {
    poll 20 about_found || fail "no window titled '$ABOUT_TITLE' appeared"
}
about_gone() {
    ! about_found
}

# Under Wine the About box's OK button is the one dark thing in the lower
# half of the box (WIN_X WIN_Y WIN_W WIN_H): its frame and, round its label,
# the dotted rectangle of its focus, which puts the OCR off. The label is
# read inside them and added to `text`; false unless it reads OK. Sets
# WORD_X WORD_Y to the label's middle, on the button.
ok_button_reads() {
    local shot=$E2E_TMP/ok.png x=$((WIN_X + 4)) y=$((WIN_Y + WIN_H / 2)) left right top bottom label
    grab_screen "$x" "$y" "$((WIN_W - 8))" "$((WIN_H - WIN_H / 2 - 4))" "$shot"
    read -r left right top bottom < <(convert "$shot" -colorspace gray -depth 8 txt:- | awk -F'[,: ()]+' '
        NR > 1 && $3 < 64 {
            if (left == "" || $1 < left) left = $1; if ($1 > right) right = $1
            if (top == "" || $2 < top) top = $2; if ($2 > bottom) bottom = $2 }
        END { print left, right, top, bottom }')
    if [[ -z $left ]] || ((right - left <= 10 || bottom - top <= 8)); then
        text+=" (no button in the box's lower half)"
        return 1
    fi
    convert "$shot" -crop "$((right - left - 5))x$((bottom - top - 5))+$((left + 3))+$((top + 3))" +repage "$shot"
    label=$(ocr_line "$shot")
    [[ $label == OK ]] || { text+=" (button: '$label')"; return 1; }
    text+=" $label"
    WORD_X=$((x + (left + right) / 2)) WORD_Y=$((y + (top + bottom) / 2))
}

# Return in the About box, where focus follows the pointer; false if the box
# does not go.
dismiss_about() {
    pointer_into_window "$ABOUT_WINDOW"
    press_keys Return
    poll 20 about_gone
}
