#!/usr/bin/env bash
# The AppStream metainfo, as the build translated it, passes appstreamcli's
# validator: no error, no warning, no info (pedantic hints are shown, not
# counted); its summary and both paragraphs of its description are there in
# every shipped language.
set -euo pipefail
: "${METAINFO:?path of the configured metainfo file}"

appstreamcli validate --no-net --strict --pedantic "$METAINFO" \
    || { echo "FAIL: appstreamcli rejects $METAINFO" >&2; exit 1; }
# Each element's language as its catalogue is named: gettext 0.22 and later
# write the BCP 47 tag (pt-BR, zh-Hans-CN) where older releases write that
# name (pt_BR, zh_CN), so the script subtag is dropped and the region joined
# with an underscore.
languages_of() {
    sed -nE "s/.*<$1 xml:lang=\"([^\"]*)\">.*/\1/p" "$METAINFO" \
        | sed -E 's/^([a-z]+)-[A-Z][a-z]{3}(-|$)/\1\2/; s/-/_/'
}
mapfile -t languages < <(grep -v '^#' "${LINGUAS:?path of po/LINGUAS}")
for language in "${languages[@]}"; do
    for element in summary p; do
        count=$(languages_of "$element" | grep -cx "$language" || true)
        expected=1
        [[ $element == p ]] && expected=2
        ((count == expected)) \
            || { echo "FAIL: $count <$element> in $language, expected $expected" >&2; exit 1; }
    done
done
echo "ok: $(basename "$METAINFO") is valid, translated into every language"
