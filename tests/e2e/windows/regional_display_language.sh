#!/usr/bin/env bash
# A Windows whose display language has a region, Brazilian Portuguese or
# Simplified Chinese (which Windows names pt-BR and zh-CN), shows the
# program's catalogue for it (pt_BR, zh_CN): F1 opens the box titled as that
# language has it. Both as Windows 7 gives the display language (Wine's
# default) and as Windows 10 does, as a list of preferred languages.
# shellcheck source=../../support/e2e.sh
source "$(dirname "${BASH_SOURCE[0]}")/../../support/e2e.sh"

on_wine || fail "a test of the Windows build under Wine"

# Windows version | display language | About's title in it.
cases=(
    "win7|pt_BR|Bem-vindo ao..."
    "win7|zh_CN|欢迎使用..."
    "win10|pt_BR|Bem-vindo ao..."
    "win10|zh_CN|欢迎使用..."
)
for case in "${cases[@]}"; do
    IFS='|' read -r version language title <<<"$case"
    wine_reg_add "make Wine say it is $version" 'HKCU\Software\Wine' /v Version /d "$version"
    use_language "$language"
    ABOUT_TITLE=$title
    app_start
    app_wait_window
    pointer_into_window
    press_keys F1
    wait_for_about
    dismiss_about || fail "$version, $language: Return did not dismiss the box"
    press_alt_f4
    app_ends_cleanly Alt+F4 "$version, $language"
    echo "ok: $version, display language $language: F1 opened '$title'"
done
