#!/usr/bin/env bash
# Under each high-contrast theme that GTK ships, light and inverse, the
# menus, their items and the Start button read as they should, and the panel
# stays white with "Testing" dark on it.
# shellcheck source=lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

# Text read back from the screen: the menu bar, each dropped-down menu (its
# items with their accelerators) and the button.
expected_bar="File Help"
expected_file="Quit Alt+F4"
expected_help="About F1"
expected_button="Start"

# OCR reads dark text on light ground; light text on a dark theme's ground
# is turned round first.
readable_text() {
    local shot=$E2E_TMP/text.png
    grab_screen "$@" "$shot"
    if (($(brightness "$shot" "$3x$4+0+0" mean) < 128)); then
        convert "$shot" -negate "$shot"
    fi
    ocr_prepare "$shot"
    tesseract "$shot.ocr.png" - --psm 6 2>/dev/null | tr -s ' \n' ' ' | sed 's/^ //; s/ $//'
}

# The OCR reads the digit 1 of this font as the letter l under every theme,
# the usual one too: the two count as one character here.
expect_text() {
    local what=$1 expected=$2 seen
    shift 2
    seen=$(readable_text "$@")
    [[ ${seen//l/1} == "${expected//l/1}" ]] || fail "$THEME: the $what reads '$seen', expected '$expected'"
}

# The menu's items, read inside its frame while it is dropped down.
expect_menu() {
    open_menu "$1" "$2"
    menu_geometry
    expect_text "$1 menu" "$3" "$MENU_X" "$MENU_Y" "$MENU_W" "$MENU_H"
    pointer_into_window
    press_keys Escape
    poll 20 menu_closed || fail "$THEME: the $1 menu did not close"
}

# Each theme with how its frame's ground looks: near-white or dark.
cases=("HighContrast light" "HighContrastInverse dark")
for case in "${cases[@]}"; do
    read -r THEME ground <<<"$case"
    GTK_THEME=$THEME app_start
    app_wait_window

    grab_window "$E2E_TMP/window.png"
    frame=$(brightness "$E2E_TMP/window.png" "4x20+$((PANEL_X - WIN_X + PANEL_W + 1))+$((CLIENT_Y - WIN_Y))" mean)
    # Without this the test would prove nothing: the theme must have applied.
    case $ground in
        light) ((frame > 250)) || fail "$THEME: the frame's ground is not near-white ($frame of 255)" ;;
        dark) ((frame < 128)) || fail "$THEME: the frame's ground is not dark ($frame of 255)" ;;
    esac

    read -r tx ty tw th < <(panel_ink_bounds) || fail "$THEME: no text on the panel"
    darkest=$(brightness "$E2E_TMP/panel.png" "${tw}x${th}+${tx}+${ty}" minima)
    ((darkest < 64)) || fail "$THEME: the text is not dark (darkest pixel $darkest of 255)"

    window_geometry
    expect_text "menu bar" "$expected_bar" "$WIN_X" "$WIN_Y" "$WIN_W" $((CLIENT_Y - WIN_Y))
    # Inside the button's frame, whose lines put the OCR off.
    expect_text "button" "$expected_button" $((CLIENT_X + BUTTON_X + 2)) $((CLIENT_Y + BUTTON_Y + 2)) \
        $((BUTTON_W - 4)) $((BUTTON_H - 4))
    expect_menu File Quit "$expected_file"
    expect_menu Help About "$expected_help"

    app_close_cleanly --within 10 "$THEME"
    echo "ok: $THEME: frame brightness $frame, darkest text pixel $darkest on the white panel;" \
        "menus, items and button read as expected"
done
