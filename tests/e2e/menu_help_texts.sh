#!/usr/bin/env bash
# While a menu item is highlighted, the status bar shows its help text.
# shellcheck source=../support/e2e.sh
source "$(dirname "${BASH_SOURCE[0]}")/../support/e2e.sh"

# "MENU|ITEM|HELP TEXT"
cases=(
    "File|Quit|Quit the application"
    "Help|About|Show info about this application"
)

app_start
app_wait_window

for case in "${cases[@]}"; do
    IFS='|' read -r menu item help <<<"$case"
    open_menu "$menu" "$item"
    pointer_to "$WORD_X" "$WORD_Y"
    wait_for_status "$help"

    leave_menu || fail "$menu menu did not close"
    echo "ok: $menu > $item highlighted: status bar reads '$STATUS_SEEN'"
done

app_close_cleanly
