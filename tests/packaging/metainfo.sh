#!/usr/bin/env bash
# The AppStream metainfo passes appstreamcli's validator: no error, no
# warning, no info (pedantic hints are shown, not counted).
set -euo pipefail
: "${METAINFO:?path of the configured metainfo file}"

appstreamcli validate --no-net --strict --pedantic "$METAINFO" \
    || { echo "FAIL: appstreamcli rejects $METAINFO" >&2; exit 1; }
echo "ok: $(basename "$METAINFO") is valid"
