#!/usr/bin/env bash
# A copy of the program with a broken German catalogue beside it, started on
# a German desktop: the window comes up with the captions as written, no box
# opens, the program says so in one line on stderr (nothing at all when the
# language's folder is unusable, as for a language with no catalogue) and
# Alt+F4 ends it with status 0. The toolkit's own catalogue beside the
# program's is checked alike: one with no strings crashed the program.
# shellcheck source=../support/e2e.sh
source "$(dirname "${BASH_SOURCE[0]}")/../support/e2e.sh"

shipped=$(dirname "$ZENDRIK")/locale/de/LC_MESSAGES/zendrik.mo
[[ -s $shipped ]] || fail "no German catalogue at $shipped"
program=$E2E_TMP/program
catalogue=$program/locale/de/LC_MESSAGES/zendrik.mo
mkdir -p "$program"
cp "$ZENDRIK" "$program/"
ZENDRIK=$program/$(basename "$ZENDRIK")
use_language de
# The line names the file as the program sees it: a Windows path under Wine.

# Each puts something broken where the catalogue belongs.
break_truncated() { head -c 60 "$shipped" >"$catalogue"; }
break_garbage() { printf 'msgid "Start"\nmsgstr "Starten"\n' >"$catalogue"; }
break_folder() { mkdir "$catalogue"; }
break_language_folder() { rm -rf "$program/locale/de/LC_MESSAGES"; echo x >"$program/locale/de/LC_MESSAGES"; }
# The program's catalogue whole, the toolkit's with no strings (under both
# names the toolkit's releases ask for) and its header's translation 4 GB
# away, which the toolkit read all the same.
break_toolkits() {
    cp "$shipped" "$catalogue"
    local name
    for name in wxstd-3.2 wxstd; do
        printf '%b' '\xde\x12\x04\x95\0\0\0\0\0\0\0\0\x1c\0\0\0\x24\0\0\0\0\0\0\0' \
            '\x2c\0\0\0\0\0\0\0\x2c\0\0\0\0\0\0\0\xf0\xff\xff\xff\0' >"$(dirname "$catalogue")/$name.mo"
    done
    named=${named%zendrik.mo}wxstd
}

# "CASE LINES": what is broken, and how many lines the program prints.
cases=("truncated 1" "garbage 1" "folder 0" "language_folder 0" "toolkits 1")
for case in "${cases[@]}"; do
    read -r name lines <<<"$case"
    rm -rf "$program/locale"
    mkdir -p "$(dirname "$catalogue")"
    named=$catalogue
    on_wine && named=$(winepath -w "$catalogue" 2>/dev/null)
    "break_$name"

    app_start
    app_wait_window
    wait_for_menu_titles File Help
    wait_for_button_word Start
    [[ $(app_visible_windows) == "$APP_WINDOW" ]] || fail "$name: another window opened beside the main one"
    press_alt_f4
    app_wait_exit
    [[ $APP_STATUS == 0 ]] || fail "$name: exit status $APP_STATUS after Alt+F4, expected 0"
    [[ ! -s $E2E_TMP/stdout ]] || fail "$name: printed on stdout: $(cat "$E2E_TMP/stdout")"
    printed=$(wc -l <"$E2E_TMP/stderr")
    ((printed == lines)) || fail "$name: $printed lines on stderr, expected $lines"
    if ((lines > 0)); then
        grep -qF "$named" "$E2E_TMP/stderr" || fail "$name: the line does not name $named"
    fi
    echo "ok: $name: the captions as written, no box; stderr: $(cat "$E2E_TMP/stderr")"
done
