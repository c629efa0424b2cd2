#!/usr/bin/env bash
# On a German desktop (LANGUAGE=de over the installed C.UTF-8 locale; under
# Wine a German Windows) the screen shows the German captions from the program's catalogue in the
# build tree: the menu titles, the items, a help text in the status bar and
# the button; F1 and Help > Über open the box titled "Willkommen bei...",
# whose message is the build description as written; Alt+F4 still ends the
# program, which has said nothing.
# shellcheck source=../support/e2e.sh
source "$(dirname "${BASH_SOURCE[0]}")/../support/e2e.sh"

: "${WX_VERSION:?toolkit release the binary was built against}"
use_language de
OCR_LANGS=deu+eng
ABOUT_TITLE="Willkommen bei..."
# The message as written, then the OK button, in German as well.
platform=Linux
on_wine && platform=Windows
expected="wxWidgets $WX_VERSION-$platform-Unicode build OK"
if on_wayland; then
    expected="$ABOUT_TITLE $expected"
fi

about_reads() {
    window_geometry "$ABOUT_WINDOW"
    text=$(screen_text "$WIN_X" "$WIN_Y" "$WIN_W" "$WIN_H")
    if on_wine; then
        # The box's icon is read as a stray mark or two, and its OK button
        # apart; German OCR reads Wine's "wxWidgets" as two words at times.
        local want squeezed=${text// /}
        want=$(tr -d ' ' <<<"${expected% OK}")
        [[ $squeezed == *"$want" ]] && ((${#squeezed} <= ${#want} + 3)) && ok_button_reads
        return
    fi
    # In German OCR reads the bold title's W that Wayland's box draws as a
    # small one at times: the first letter in either case.
    [[ ${text,} == "${expected,}" ]]
}

app_start
app_wait_window

wait_for_menu_titles Datei Hilfe
wait_for_button_word Starten
echo "ok: the menu bar reads Datei and Hilfe, the button Starten"

open_menu Datei Beenden
pointer_to "$WORD_X" "$WORD_Y"
wait_for_status "Das Programm beenden"
leave_menu || fail "the Datei menu did not close"
echo "ok: Datei > Beenden, and its help text in the status bar"

show_by_f1() {
    pointer_into_window
    press_keys F1
}
show_by_menu() {
    # In Wine's menu font OCR reads the Ü without its dots.
    local item="Über"
    on_wine && item="Uber"
    open_menu Hilfe "$item"
    click_at "$WORD_X" "$WORD_Y"
}
for case in f1 menu; do
    "show_by_$case"
    wait_for_about
    poll 20 about_reads || fail "$case: the box reads '$text', expected '$expected'"
    dismiss_about || fail "$case: Return did not dismiss the box"
    echo "ok: $case: '$ABOUT_TITLE' read '$text'"
done

press_alt_f4
app_ends_cleanly Alt+F4
echo "ok: Alt+F4 ended it with status 0, and it printed nothing"
