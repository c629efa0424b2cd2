#!/usr/bin/env bash
# Every way of ending the program ends it with status 0 and without a word,
# whether the text stands still or the timer is running.
# shellcheck source=../support/e2e.sh
source "$(dirname "${BASH_SOURCE[0]}")/../support/e2e.sh"

end_by_close_request() {
    app_request_close
}

end_by_alt_f4() {
    press_alt_f4
}

end_by_file_quit() {
    open_menu File Quit
    click_at "$WORD_X" "$WORD_Y"
}

# "WAY STATE": how it is ended, and whether Start was clicked before.
cases=(
    "close_request still" "close_request running"
    "alt_f4 still" "alt_f4 running"
    "file_quit still" "file_quit running"
)

for case in "${cases[@]}"; do
    read -r way state <<<"$case"
    app_start
    app_wait_window
    if [[ $state == running ]]; then
        click_start
        wait_for_motion
    fi

    "end_by_$way"
    app_ends_cleanly "${way//_/ }" "$case"
    echo "ok: $case: status 0, nothing printed"
done
