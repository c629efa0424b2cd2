#!/usr/bin/env bash
# In German and in Japanese a screen reader on Windows names the drawing
# panel, the Start button and the About box's caption in that language, and
# reads the box's message as written: the program's catalogues (po/LL.po, compiled as
# they are installed, beside the .exe in locale/LL/LC_MESSAGES/zendrik.mo)
# under a Windows whose language is that one (Wine takes it from LC_ALL).
# shellcheck source=lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

: "${PO_DIR:?the folder of the catalogues (po/)}"

# Language | Wine's locale | the panel's name as a speaker of it reads it
# (with the language's own quotation marks) | the button | About's caption.
# shellcheck disable=SC1111
cases=(
    "de|de_DE.UTF-8|Bewegtes Wort „Testing“|Starten|Willkommen bei..."
    "ja|ja_JP.UTF-8|動く単語「Testing」|開始|ようこそ..."
)
message="wxWidgets 3.2.2-Windows-Unicode build"

app_dir=$TMP_DIR/app
mkdir -p "$app_dir"
cp "$ZENDRIK" "$app_dir/"
APP_EXE=$app_dir/$(basename "$ZENDRIK")
for case in "${cases[@]}"; do
    IFS='|' read -r language _ <<<"$case"
    mkdir -p "$app_dir/locale/$language/LC_MESSAGES"
    msgfmt --check -o "$app_dir/locale/$language/LC_MESSAGES/zendrik.mo" "$PO_DIR/$language.po" \
        || fail "$language.po does not compile"
done

for case in "${cases[@]}"; do
    IFS='|' read -r language locale name button caption <<<"$case"
    app_start "LC_ALL=$locale"
    tree=$(read_tree) || fail "$language: no window read through MSAA"
    panel=$(grep -F "] '$name'" <<<"$tree") || fail "$language: no part named '$name' in the tree:
$tree"
    [[ $(part_of "$panel" role) == animation ]] || fail "$language: the panel reads otherwise: $panel"
    echo "ok: $language: $(object_of "$panel")"
    grep -qF "] '$button'" <<<"$tree" || fail "$language: no button named '$button' in the tree:
$tree"
    echo "ok: $language: the button reads '$button'"

    press_keys F1
    tree=$(read_tree 2) || fail "$language: no About box after F1"
    box=$(window_named "$tree" "$caption")
    [[ -n $box ]] || fail "$language: no window named '$caption' in the tree:
$tree"
    grep -qF "] '$message'" <<<"$box" || fail "$language: the box's message is not '$message':
$box"
    echo "ok: $language: About's caption reads '$caption', its message '$message'"
    press_keys Return
    poll 20 eval '[[ -z $(xdotool search --name "^$caption\$" 2>/dev/null) ]]' \
        || fail "$language: Return did not dismiss the About box"
    app_close
done
