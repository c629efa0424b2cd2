#!/usr/bin/env bash
# The program unpacked into a folder that others can write to, a Downloads
# folder, into which DLLs named as the system DLLs the program and the
# toolkit use were downloaded beside it, and the toolkit's own catalogues
# (wxstd) where the toolkit's loader looks for them, with no strings. Wine is
# told to prefer a DLL it finds over its own, as Windows does. Started on a
# German Windows, the program runs none of the planted DLLs and reads none
# of the catalogues: its window shows the German captions, Start sets the
# text bouncing, F1 opens the box, a screen reader reads the window (the
# DLLs it needs for that are loaded only then), Alt+F4 ends it with status 0
# and nothing printed.
# shellcheck source=../../support/e2e.sh
source "$(dirname "${BASH_SOURCE[0]}")/../../support/e2e.sh"
# shellcheck source=../../support/bounce.bash
source "$(dirname "${BASH_SOURCE[0]}")/../../support/bounce.bash"

on_wine || fail "a test of the Windows build under Wine"
: "${PLANTED_DLL:?planted-dll.dll, which leaves NAME.dll.ran beside itself when loaded}"
: "${MSAA_CLIENT:?msaa-client.exe, our MSAA client}"

folder=$WINEPREFIX/drive_c/users/Public/Downloads/zendrik
mkdir -p "$folder"
cp "$ZENDRIK" "$folder/"
cp -r "$(dirname "$ZENDRIK")/locale" "$folder/"
ZENDRIK=$folder/$(basename "$ZENDRIK")

# The DLLs the program imports that are not among Windows' KnownDLLs (which
# Windows takes from System32 alone), and one the toolkit loads by name.
# Wine is told to prefer the planted one only for those that no DLL of
# Wine's own loads before the program runs or behind its back: Wine's user32
# imports VERSION and loads UxTheme by name while it starts, and Wine's
# UxTheme delay-loads MSIMG32 (Windows' do none of this); for these Wine's
# own loader takes the planted DLL, whatever the program does. That the
# program's own imports of them are delayed is checked in the .exe
# (tests/packaging/windows/exe.py).
native_first=(oleacc winmm)
dlls=("${native_first[@]}" uxtheme version msimg32)
for dll in "${dlls[@]}"; do
    cp "$PLANTED_DLL" "$folder/$dll.dll"
done
# No strings, and the header's translation 4 GB away: the toolkit read
# entry 0 all the same and crashed.
for catalogue in de/wxstd.mo de/LC_MESSAGES/wxstd-3.2.mo; do
    mkdir -p "$(dirname "$folder/$catalogue")"
    printf '%b' '\xde\x12\x04\x95\0\0\0\0\0\0\0\0\x1c\0\0\0\x24\0\0\0\0\0\0\0' \
        '\x2c\0\0\0\0\0\0\0\x2c\0\0\0\0\0\0\0\xf0\xff\xff\xff\0' >"$folder/$catalogue"
done

use_language de
OCR_LANGS=deu+eng
ABOUT_TITLE="Willkommen bei..."
overrides=$(IFS=,; echo "${native_first[*]}")
APP_ENV+=("WINEDLLOVERRIDES=${WINEDLLOVERRIDES:+$WINEDLLOVERRIDES;}$overrides=n,b")

planted_ran() {
    local ran
    ran=$(find "$folder" -maxdepth 1 -name '*.ran' -printf '%f ')
    [[ -z $ran ]] || fail "$1: planted DLLs ran as the program: $ran"
}

# A planted DLL that ran may leave the program hanging: told at once.
window_or_planted() {
    planted_ran "at start"
    app_window_found
}

app_start
poll 30 window_or_planted || fail "no window appeared within $(patient 30) s ($(app_state))"
app_wait_window
wait_for_button_word Starten
wait_until_still
click_start
wait_for_motion
echo "ok: the German captions; Start set the text moving"

pointer_into_window
press_keys F1
wait_for_about
dismiss_about || fail "Return did not dismiss the box"
tree=$(wine "$MSAA_CLIENT" tree zendrik.exe 1 2> >(grep -v wine32 >&2) | tr -d '\r') \
    || fail "no window read through MSAA"
grep -qF "'Starten'" <<<"$tree" || fail "the screen reader's tree has no 'Starten':"$'\n'"$tree"
echo "ok: F1 opened '$ABOUT_TITLE'; the window read through MSAA"

press_alt_f4
app_ends_cleanly Alt+F4
planted_ran "by the end"
echo "ok: none of ${dlls[*]} planted beside the program ran, no catalogue planted was read"
