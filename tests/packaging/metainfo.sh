#!/usr/bin/env bash
# The AppStream metainfo, as the build translated it, passes appstreamcli's
# validator: no error, no warning, no info (pedantic hints are shown, not
# counted); its summary and both paragraphs of its description are there in
# every shipped language.
set -euo pipefail
: "${METAINFO:?path of the configured metainfo file}"

appstreamcli validate --no-net --strict --pedantic "$METAINFO" \
    || { echo "FAIL: appstreamcli rejects $METAINFO" >&2; exit 1; }
for language in $(grep -v '^#' "${LINGUAS:?path of po/LINGUAS}"); do
    for element in summary p; do
        count=$(grep -c "<$element xml:lang=\"$language\">" "$METAINFO" || true)
        expected=1
        [[ $element == p ]] && expected=2
        ((count == expected)) \
            || { echo "FAIL: $count <$element> in $language, expected $expected" >&2; exit 1; }
    done
done
echo "ok: $(basename "$METAINFO") is valid, translated into every language"
