#!/usr/bin/env bash
# No language falls behind: the template extracted afresh from the sources,
# the desktop entry and the metainfo holds the same texts as po/zendrik.pot,
# and every language's catalogue translates each of them (none missing,
# empty or fuzzy) and holds no other. po/LINGUAS lists exactly the .po files.
set -euo pipefail
: "${PO_DIR:?the po folder}" "${METAINFO_UNTRANSLATED:?the configured metainfo}"
tmp=$(mktemp -d "${TMPDIR:-/tmp}/zendrik-po.XXXXXX")
trap 'rm -rf "$tmp"' EXIT
failed=0
fail() {
    echo "FAIL: $*" >&2
    failed=1
}

"$PO_DIR/extract" "$tmp/fresh.pot" "$METAINFO_UNTRANSLATED"
# Both ways: a new text, and one that is gone.
msgcmp --use-untranslated "$PO_DIR/zendrik.pot" "$tmp/fresh.pot" 2>"$tmp/log" \
    || { cat "$tmp/log" >&2; fail "po/zendrik.pot lacks texts of the sources: update it (see the README)"; }
msgcmp --use-untranslated "$tmp/fresh.pot" "$PO_DIR/zendrik.pot" 2>"$tmp/log" \
    || { cat "$tmp/log" >&2; fail "po/zendrik.pot holds texts the sources no longer have"; }

mapfile -t languages < <(grep -v '^#' "$PO_DIR/LINGUAS")
mapfile -t files < <(cd "$PO_DIR" && printf '%s\n' *.po | sed 's/\.po$//')
[[ "${languages[*]}" == "${files[*]}" ]] \
    || fail "po/LINGUAS lists '${languages[*]}', po/ holds '${files[*]}'"

for language in "${languages[@]}"; do
    po=$PO_DIR/$language.po
    msgcmp "$po" "$tmp/fresh.pot" 2>"$tmp/log" \
        || { cat "$tmp/log" >&2; fail "$language.po leaves texts untranslated"; }
    msgcmp --use-untranslated --use-fuzzy "$tmp/fresh.pot" "$po" 2>"$tmp/log" \
        || { cat "$tmp/log" >&2; fail "$language.po holds texts the sources no longer have"; }
done
((failed == 0)) || exit 1
echo "ok: ${#languages[@]} languages (${languages[*]}) translate every text of the template"
