#!/usr/bin/env bash
# While a menu item is highlighted, the status bar shows its help text; the
# item shows its shortcut as the platform writes one ("Alt+F4", on Windows
# too, whose menus show the label's own text after the tab).
# shellcheck source=../support/e2e.sh
source "$(dirname "${BASH_SOURCE[0]}")/../support/e2e.sh"

# "MENU|ITEM|SHORTCUT|HELP TEXT"
cases=(
    "File|Quit|Alt+F4|Quit the application"
    "Help|About|F1|Show info about this application"
)

# The OCR reads the digit 1 of this font as the letter l, or I: the three
# count as one character here, while '+' and '-' stay apart.
same_text() {
    [[ ${1//[lI]/1} == "${2//[lI]/1}" ]]
}
menu_reads() {
    MENU_SEEN=$(screen_text "$MENU_X" "$MENU_Y" "$MENU_W" "$MENU_H")
    same_text "$MENU_SEEN" "$1"
}

app_start
app_wait_window

for case in "${cases[@]}"; do
    IFS='|' read -r menu item shortcut help <<<"$case"
    open_menu "$menu" "$item"
    item_x=$WORD_X item_y=$WORD_Y
    # The menu's one item, inside its frame.
    menu_geometry
    poll 20 menu_reads "$item $shortcut" || fail "$menu reads '$MENU_SEEN', expected '$item $shortcut'"
    pointer_to "$item_x" "$item_y"
    wait_for_status "$help"

    leave_menu || fail "$menu menu did not close"
    echo "ok: $menu reads '$MENU_SEEN'; $item highlighted, the status bar reads '$STATUS_SEEN'"
done

app_close_cleanly
