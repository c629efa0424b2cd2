#!/usr/bin/env bash
# In German, Japanese, Arabic and Hebrew (the last two in a mirrored window)
# a screen reader on Windows names the drawing panel, the Start button, the
# menus and their items (where the window object holds them: not under
# Wine) and the About box's caption in that language, and reads the box's
# message as written: the program's catalogues, beside the
# .exe in the build tree (locale/LL/LC_MESSAGES/zendrik.mo) as in its
# packages, under a Windows whose display language is that one.
# shellcheck source=lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

# Language | the panel's name as a speaker of it reads it (with the
# language's own quotation marks) | the button | About's caption | the menu
# titles and items, File, Help, Quit, About.
# shellcheck disable=SC1111
cases=(
    "de|Bewegtes Wort „Testing“|Starten|Willkommen bei...|Datei|Hilfe|Beenden|Über"
    "ja|動く単語「Testing」|開始|ようこそ...|ファイル(F)|ヘルプ|終了|バージョン情報"
    "ar|الكلمة المتحركة «Testing»|ابدأ|مرحبًا بك في...|ملف|تعليمات|خروج|حول"
    'he|המילה הנעה "Testing"|התחל|ברוכים הבאים אל...|קובץ|עזרה|יציאה|אודות'
)
message="wxWidgets 3.2.2-Windows-Unicode build"

for case in "${cases[@]}"; do
    IFS='|' read -r language name button caption file help quit about <<<"$case"
    use_language "$language"
    ABOUT_TITLE=$caption
    app_start
    app_wait_window
    tree=$(read_tree) || fail "$language: no window read through MSAA"
    panel=$(grep -F "] '$name'" <<<"$tree") || fail "$language: no part named '$name' in the tree:
$tree"
    [[ $(part_of "$panel" role) == animation ]] || fail "$language: the panel reads otherwise: $panel"
    echo "ok: $language: $(object_of "$panel")"
    grep -qF "] '$button'" <<<"$tree" || fail "$language: no button named '$button' in the tree:
$tree"
    echo "ok: $language: the button reads '$button'"
    check_window_object "$language: the main window" "$(window_named "$tree" "Zendrik")" \
        "$file" "$help" "$quit" "$about"

    open_about_box
    tree=$(read_tree 2) || fail "$language: no About box after F1"
    box=$(window_named "$tree" "$caption")
    [[ -n $box ]] || fail "$language: no window named '$caption' in the tree:
$tree"
    grep -qF "] '$message'" <<<"$box" || fail "$language: the box's message is not '$message':
$box"
    echo "ok: $language: About's caption reads '$caption', its message '$message'"
    dismiss_about || fail "$language: Return did not dismiss the About box"
    app_close
done
