#!/usr/bin/env bash
# A locale that is not installed, through LANG or LC_ALL, and LANG=C: the
# program starts, and the menu bar and the button show the labels as written,
# pixel for pixel as under the installed C.UTF-8 locale, where they are read
# back as "File", "Help" and "Start".
# shellcheck source=lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

missing=xx_YY.UTF-8
if locale -a | grep -qix "$missing"; then
    fail "locale $missing is installed here; pick another"
fi

# Starts the program with the given assignments (and no other locale
# variable), saves its menu bar and button as PREFIX-menu.png and
# PREFIX-button.png, and closes it.
grab_labels() {
    local prefix=$1
    shift
    ZENDRIK="env"
    app_start -u LANG -u LC_ALL -u LANGUAGE "$@" "$binary"
    app_wait_window
    window_geometry
    MENU_REGION=("$WIN_X" "$WIN_Y" "$WIN_W" $((CLIENT_Y - WIN_Y)))
    BUTTON_REGION=($((CLIENT_X + BUTTON_X)) $((CLIENT_Y + BUTTON_Y)) "$BUTTON_W" "$BUTTON_H")
    grab_screen "${MENU_REGION[@]}" "$prefix-menu.png"
    grab_screen "${BUTTON_REGION[@]}" "$prefix-button.png"
}

binary=$ZENDRIK
grab_labels "$E2E_TMP/reference" LANG=C.UTF-8
for word in File Help; do
    wait_for_word "$word" "${MENU_REGION[@]}"
done
wait_for_word Start "${BUTTON_REGION[@]}"
app_close_cleanly --within 10 "C.UTF-8"

cases=("LANG=$missing" "LC_ALL=$missing" "LANG=$missing LC_ALL=$missing" "LANG=C")
for case in "${cases[@]}"; do
    # shellcheck disable=SC2086 # a case is a list of assignments
    grab_labels "$E2E_TMP/case" $case
    for part in menu button; do
        differing=$(differing_pixels "$E2E_TMP/reference-$part.png" "$E2E_TMP/case-$part.png")
        [[ $differing == 0 ]] || fail "$case: the $part differs from C.UTF-8's in $differing pixels"
    done
    app_close_cleanly --within 10 "$case"
    echo "$case: started, labels as under C.UTF-8, exit status $APP_STATUS"
done
echo "ok: missing locales and LANG=C start with the labels as written"
