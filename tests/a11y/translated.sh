#!/usr/bin/env bash
# On a German, a Japanese, an Arabic and a Hebrew desktop (LANGUAGE over the
# installed C.UTF-8 locale) a screen reader finds the menus, their items
# with their keys, the button and the drawing panel under their names in that language, and the
# About box, opened with F1, under its translated title with the build
# description as written; Return dismisses it. The tree and the box are read
# in two runs of the program: once the whole tree has been read, GTK's
# accessible menu items leak the key bindings they built (in any language,
# as in a11y.tree), which the sanitizer build reports as the exit status;
# the run that reads the box checks it. (Alt+F4 in every one of them:
# e2e.in_german, e2e.in_japanese, e2e.right_to_left.)
# shellcheck source=lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

: "${WX_VERSION:?toolkit release the binary was built against}"

tree_of() {
    local file=$1 help=$2 quit=$3 about=$4 button=$5 name=$6 description=$7 mnemonic=$8
    local quit_help=$9 about_help=${10}
    cat <<TREE
[application] 'zendrik'
  [frame] 'Zendrik'
    [filler] ''
      [menu bar] ''
        [menu] '$file' action=click mnemonic=<Alt>$mnemonic
          [menu item] '$quit' description='$quit_help' action=click accelerator=<Alt>F4
        [menu] '$help' action=click
          [menu item] '$about' description='$about_help' action=click accelerator=F1
      [panel] ''
        [push button] '$button' action=click
        [animation] '$name' description='$description'
      [status bar] ''
TREE
}

declare -A expected_tree expected_title
expected_tree[de]=$(tree_of Datei Hilfe Beenden "Über" Starten 'Bewegtes Wort „Testing“' \
    'Zeigt das Wort „Testing“, das sich nach einem Klick auf Starten auf und ab bewegt' d \
    'Das Programm beenden' 'Informationen über dieses Programm anzeigen')
expected_title[de]="Willkommen bei..."
expected_tree[ja]=$(tree_of "ファイル(F)" "ヘルプ" "終了" "バージョン情報" "開始" "動く単語「Testing」" \
    "「開始」を押すと単語「Testing」が上下に動きます" f "アプリケーションを終了します" "このアプリケーションの情報を表示します")
expected_title[ja]="ようこそ..."
# Written right to left, in a mirrored window: the same tree, in the same order.
expected_tree[ar]=$(tree_of "ملف" "تعليمات" "خروج" "حول" "ابدأ" "الكلمة المتحركة «Testing»" \
    "يعرض الكلمة «Testing» تتحرك صعودًا ونزولًا بعد الضغط على ابدأ" Arabic_meem "إنهاء البرنامج" \
    "عرض معلومات عن هذا البرنامج")
expected_title[ar]="مرحبًا بك في..."
expected_tree[he]=$(tree_of "קובץ" "עזרה" "יציאה" "אודות" "התחל" 'המילה הנעה "Testing"' \
    'מציג את המילה "Testing" נעה למעלה ולמטה לאחר לחיצה על התחל' hebrew_kuf "יציאה מהתוכנית" \
    "הצגת מידע על תוכנית זו")
expected_title[he]="ברוכים הבאים אל..."
message="[label] 'wxWidgets $WX_VERSION-Linux-Unicode build'"

a11y_bus_start
bridge_env=("${APP_ENV[@]}")
for language in de ja ar he; do
    use_language "$language"
    APP_ENV=("${bridge_env[@]}" "${APP_ENV[@]}")
    ABOUT_TITLE=${expected_title[$language]}
    app_start
    app_wait_window

    tree=$(atspi tree) || fail "$language: no tree"
    [[ $tree == "${expected_tree[$language]}" ]] || fail "$language: the tree differs from the expected one:
$(diff <(echo "${expected_tree[$language]}") <(echo "$tree"))"
    echo "ok: $language: the tree as a screen reader sees it:"
    echo "$tree"
    # Only the end, not its status: GTK's accessible menu items leak the
    # key bindings' strings that the tree asked for (the sanitizer build
    # reports them at exit). After the About box alone, all is checked.
    app_request_close
    app_wait_exit

    app_start
    app_wait_window

    pointer_into_window
    press_keys F1
    box=$(atspi show alert "$ABOUT_TITLE") || fail "$language: no About box '$ABOUT_TITLE' in the tree"
    grep -qxF "        $message" <<<"$box" || fail "$language: the box holds no $message:
$box"
    wait_for_about
    dismiss_about || fail "$language: Return did not dismiss the box"
    echo "ok: $language: F1 opened '$ABOUT_TITLE', which holds $message"

    app_close_cleanly "$language, after the box"
done
