#!/usr/bin/env bash
# Every icon is an image of the kind and size its name and folder claim, in
# each size desktops look up.
set -euo pipefail
: "${PACKAGING_SOURCE_DIR:?}" "${PACKAGING_BUILD_DIR:?}"

status=0
check() {
    local file=$1 expected=$2 actual
    if [[ ! -f $file ]]; then
        echo "FAIL: $file is missing" >&2
        status=1
        return
    fi
    actual=$(identify -format '%m %wx%h\n' "$file" 2>&1 | head -n 1) || true
    if [[ $actual != "$expected" ]]; then
        echo "FAIL: $file is '$actual', expected '$expected'" >&2
        status=1
    fi
}

for size in 16 32 48 64 128 256; do
    check "$PACKAGING_BUILD_DIR/icons/${size}x${size}/zendrik.png" "PNG ${size}x${size}"
done
# The scalable icon renders, at its own size, on a square canvas. It goes
# through rsvg-convert, which draws the PNGs, because ImageMagick reads SVG
# only with an optional coder package.
svg=$PACKAGING_SOURCE_DIR/zendrik.svg
rendered=$(mktemp "${TMPDIR:-/tmp}/zendrik-icon.XXXXXX")
trap 'rm -f "$rendered"' EXIT
if rsvg-convert --format png --output "$rendered" "$svg"; then
    check "$rendered" "PNG 128x128"
else
    echo "FAIL: $svg does not render" >&2
    status=1
fi

((status == 0)) && echo "ok: the SVG and its six PNG sizes are what they claim"
exit "$status"
