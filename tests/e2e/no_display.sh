#!/usr/bin/env bash
# Without an X server to talk to, the program ends at once with a message
# that names the display and a non-zero status, not by a signal.
# shellcheck source=../support/e2e.sh
source "$(dirname "${BASH_SOURCE[0]}")/../support/e2e.sh"

# A display number with no server behind it.
missing=90
while DISPLAY=:$missing xdpyinfo >/dev/null 2>&1; do
    missing=$((missing + 1))
done

cases=(unset ":$missing")

for display in "${cases[@]}"; do
    if [[ $display == unset ]]; then
        launch=(env -u DISPLAY)
    else
        launch=(env DISPLAY="$display")
    fi
    status=0
    # A hang would end in timeout's own status, 124.
    timeout --kill-after=5 30 "${launch[@]}" ${ZENDRIK_RUNNER:+"$ZENDRIK_RUNNER"} "$ZENDRIK" \
        >"$E2E_TMP/stdout" 2>"$E2E_TMP/stderr" || status=$?
    ((status != 0 && status != 124)) || fail "DISPLAY $display: exit status $status"
    # 128 + a signal's number means it was killed.
    ((status <= 128 || status > 128 + 64)) || fail "DISPLAY $display: killed by signal $((status - 128))"
    grep -q DISPLAY "$E2E_TMP/stderr" || fail "DISPLAY $display: no message naming the display"
    echo "ok: DISPLAY $display: status $status, said: $(head -n 1 "$E2E_TMP/stderr")"
done
