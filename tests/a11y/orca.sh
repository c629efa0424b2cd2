#!/usr/bin/env bash
# What a blind user hears: Debian's Orca reads the program, driven from the
# keyboard alone, in English, German and Hebrew. Each row of the table is
# keys and what Orca must say after them (each line of it, in any of its
# utterances); role names are Orca's and stay English. One Orca for the
# three languages: a user's screen reader outlives the programs it reads.
# On X11 and on Wayland.
# shellcheck source=lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
# shellcheck source=orca.bash
source "$(dirname "${BASH_SOURCE[0]}")/orca.bash"

: "${WX_VERSION:?toolkit release the binary was built against}"

# The words of each language, as a user of it reads them on the screen
# (the caption's three dots are spoken as words).
declare -A moving start quit quit_help welcome
moving[en]='Moving word "Testing"'
start[en]=Start
quit[en]=Quit
quit_help[en]='Quit the application'
welcome[en]='Welcome to'
moving[de]='Bewegtes Wort „Testing“'
start[de]=Starten
quit[de]=Beenden
quit_help[de]='Das Programm beenden'
welcome[de]='Willkommen bei'
moving[he]='המילה הנעה "Testing"'
start[he]=התחל
quit[he]=יציאה
quit_help[he]='יציאה מהתוכנית'
welcome[he]='ברוכים הבאים אל'

# Orca's own key: Insert, held around the keys (twice in a row: a double
# press of the command).
orca_key() {
    if on_wayland; then
        printf 'Insert+%s ' "$@"
        return
    fi
    echo keydown Insert "$@" keyup Insert
}

# The captions as written, which a translated program must not speak.
english=("${moving[en]}" "${start[en]} push button" "${quit_help[en]}" "${welcome[en]}")

# Checks that every line of the expected words was said.
expect_said() {
    local what=$1 expected=$2 line
    if [[ $language != en ]]; then
        for line in "${english[@]}"; do
            ! grep -qF -- "$line" <<<"$ORCA_SAID" || fail "$language: after $what Orca said '$line' in English:
$ORCA_SAID"
        done
    fi
    while IFS= read -r line; do
        [[ -z $line ]] || grep -qF -- "$line" <<<"$ORCA_SAID" \
            || fail "$language: after $what Orca did not say '$line'; it said:
$ORCA_SAID"
    done <<<"$expected"
    echo "ok: $language: $what: $(tr '\n' '|' <<<"$ORCA_SAID")"
}

# keys | what must be said (parts between semicolons) | a state Orca must have read of the focused
# object (Orca 43 has no words for the animated state: it reads it, and
# hands it on to braille and scripts, but says nothing)
read_rows() {
    local lang=$1
    cat <<ROWS
Tab|${start[$lang]} push button
space|
Tab|${moving[$lang]}|animated
F10|menu
Down|${quit[$lang]}
$(orca_key KP_Enter KP_Enter)|${quit_help[$lang]} statusbar
Escape Escape|
$(orca_key KP_Enter)|Zendrik
F1|alert ${welcome[$lang]};wxWidgets $WX_VERSION-Linux-Unicode build;push button
Return|Zendrik frame
ROWS
}

a11y_bus_start
bridge_env=("${APP_ENV[@]}")
orca_start
for language in en de he; do
    use_language "$language"
    APP_ENV=("${bridge_env[@]}" "${APP_ENV[@]}")
    app_start
    app_wait_window
    # The window by its name as the first thing Orca meets. A later window
    # of the same name and role Orca may take for the one it has left, and
    # then say only the focus (seen on Wayland); its name is asked for by
    # the title command and heard on Return in every language.
    first_words=${moving[$language]}
    [[ $language != en ]] || first_words="Zendrik frame
$first_words"
    orca_wait_words "$first_words"
    expect_said "the start" "$first_words"
    pointer_into_window
    while IFS='|' read -r keys words state; do
        words=${words//;/$'\n'}
        # shellcheck disable=SC2086 # the keys are words
        orca_say "$words" $keys
        expect_said "$keys" "$words"
        if [[ -n $state ]]; then
            grep -q "states='[^']*\b$state\b" <<<"$ORCA_HEARD" \
                || fail "$language: after $keys Orca read no state '$state' of the focused object"
            echo "ok: $language: $keys: Orca read the state '$state'"
        fi
    done < <(read_rows "$language")
    # Only the end, not its status: GTK's accessible menu items leak the key
    # bindings' strings that Orca asked for (see tree.sh).
    app_request_close
    app_wait_exit
    orca_wait_words
done
