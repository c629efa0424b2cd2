#!/usr/bin/env bash
# A German desktop whose locale is not installed, as on a fresh machine that
# has only C.UTF-8 (LANG=de_DE.UTF-8, with or without LANGUAGE=de): GTK's own
# texts are then as written, although its German catalogue is there, and so
# are the program's, although its German catalogue is there too: the menu
# titles, a help text in the status bar, the button and the About box's
# title (Help > About). Nothing is printed, and Alt+F4 ends the program with
# status 0.
# shellcheck source=../support/e2e.sh
source "$(dirname "${BASH_SOURCE[0]}")/../support/e2e.sh"

locale=de_DE.UTF-8
# Where this machine has the locale, the C library is pointed at an empty
# folder of locales, as a fresh machine's would be for it.
if locale -a | grep -qix 'de_DE\.utf-\?8'; then
    mkdir "$E2E_TMP/no-locales"
    export LOCPATH=$E2E_TMP/no-locales
fi

# GTK's own "_Cancel" under these variables, through gettext as GTK reads it;
# its German catalogue has "_Abbrechen" for it.
gtk_cancel() {
    env -u LC_ALL -u LC_MESSAGES -u LANGUAGE "$@" gettext -d gtk30 _Cancel
}
gtk_german=/usr/share/locale/de/LC_MESSAGES/gtk30.mo
[[ $(msgunfmt "$gtk_german" | sed -n '/^msgid "_Cancel"$/{n;p;q}') == 'msgstr "_Abbrechen"' ]] \
    || fail "GTK's German catalogue ($gtk_german) does not have _Cancel as _Abbrechen"

cases=("LANG=$locale" "LANG=$locale LANGUAGE=de")
for case in "${cases[@]}"; do
    read -ra assignments <<<"$case"
    gtk=$(gtk_cancel "${assignments[@]}")
    [[ $gtk == _Cancel ]] || fail "$case: GTK's own '_Cancel' reads '$gtk'; is $locale installed?"

    APP_ENV=(-u LC_ALL -u LC_MESSAGES -u LANGUAGE "${assignments[@]}")
    app_start
    app_wait_window
    wait_for_menu_titles File Help
    wait_for_button_word Start
    open_menu File Quit
    pointer_to "$WORD_X" "$WORD_Y"
    wait_for_status "Quit the application"
    leave_menu || fail "$case: the File menu did not close"
    open_menu Help About
    click_at "$WORD_X" "$WORD_Y"
    wait_for_about
    dismiss_about || fail "$case: Return did not dismiss the box"
    press_alt_f4
    app_ends_cleanly Alt+F4 "$case"
    echo "ok: $case: GTK's '$gtk', the program's File, Help, Start, 'Quit the application' and '$ABOUT_TITLE'; nothing printed"
done
