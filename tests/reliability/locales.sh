#!/usr/bin/env bash
# A locale that is not installed, through LANG or LC_ALL, and LANG=C: the
# program starts, and the menu bar and the button show the labels as written,
# pixel for pixel the same as under the installed C.UTF-8 locale.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

missing=xx_YY.UTF-8
locale -a | grep -qix "$missing" && fail "locale $missing is installed here; pick another"

# Grabs the labelled parts of the window: the menu bar and the strip of the
# client area below the panel, where the button is.
grab_labels() {
    local out=$1
    shift
    unset LANG LC_ALL LANGUAGE
    env "$@" "$binary" >"$E2E_TMP/stdout" 2>"$E2E_TMP/stderr" &
    APP_PID=$!
    app_wait_window
    sleep 0.5
    find_panel
    convert "$E2E_TMP/panel.png" -crop "${WIN_W}x$((PANEL_Y - PANEL_CLIENT_Y * SCALE))+0+0" +repage \
        "$out-menu.png"
    convert "$E2E_TMP/panel.png" -crop "${WIN_W}x60+0+$((PANEL_Y + PANEL_H))" +repage "$out-button.png"
    app_request_close
    app_wait_exit 10
    [[ $APP_STATUS == 0 ]] || fail "$*: exit status $APP_STATUS"
}

binary=$ZENDRIK
grab_labels "$E2E_TMP/reference" LANG=C.UTF-8
for part in menu button; do
    [[ -n $(ink_box "$E2E_TMP/reference-$part.png" "${WIN_W}x60+0+0") ]] \
        || fail "no label in the $part under C.UTF-8"
done
cases=("LANG=$missing" "LC_ALL=$missing" "LANG=$missing LC_ALL=$missing" "LANG=C")
for case in "${cases[@]}"; do
    # shellcheck disable=SC2086 # a case is a list of assignments
    grab_labels "$E2E_TMP/case" $case
    for part in menu button; do
        differing=$(compare -metric AE "$E2E_TMP/reference-$part.png" "$E2E_TMP/case-$part.png" \
            null: 2>&1 || true)
        [[ $differing == 0 ]] || fail "$case: the $part differs from C.UTF-8's in $differing pixels"
    done
    echo "$case: started, status 0, labels as under C.UTF-8"
done
echo "ok: missing locales and LANG=C start with the labels as written"
