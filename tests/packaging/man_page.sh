#!/usr/bin/env bash
# The manual page, as installed (compressed), renders without a single
# warning from man or groff, and has the sections a reader looks for.
set -euo pipefail
: "${PACKAGING_BUILD_DIR:?}" "${ZENDRIK_VERSION:?}"
page=$PACKAGING_BUILD_DIR/compressed/zendrik.1.gz

export LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80
warnings=$(man --warnings -l "$page" 2>&1 >/dev/null) || true
[[ -z $warnings ]] || { echo "$warnings" >&2; echo "FAIL: man warns about $page" >&2; exit 1; }

text=$(man -l "$page" 2>/dev/null)
for heading in NAME SYNOPSIS DESCRIPTION OPTIONS "EXIT STATUS"; do
    grep -qx "$heading" <<<"$text" || { echo "FAIL: no $heading section" >&2; exit 1; }
done
grep -q "zendrik $ZENDRIK_VERSION" <<<"$text" || { echo "FAIL: the page does not name version $ZENDRIK_VERSION" >&2; exit 1; }
echo "ok: zendrik.1 renders cleanly"
