#!/usr/bin/env bash
# The stack protector of the Windows build, through a probe built as
# zendrik.exe is, with the program's own seeding of the guard
# (tests/support/stack-guard-probe.cpp):
# - the guard is seeded anew for each process, not left at zero or at the
#   fixed value MinGW's runtime falls back to, and without the CryptoAPI,
#   whose DLLs (bcrypt, crypt32, rsaenh) cost every start milliseconds;
# - a stack buffer overrun ends the process at the function's return: the
#   check traps (an illegal instruction, 0xC000001D), and the function
#   never returns to its caller.
#   stack_guard.sh PROBE
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
probe=${1:?usage: stack_guard.sh PROBE}
# Wine would start its debugger for an unhandled exception, which waits on
# a box; without it the process ends with the exception's code.
export WINEDLLOVERRIDES="$WINEDLLOVERRIDES;winedbg.exe=d"

# Wine names each DLL it loads in its loaddll trace, on stderr.
guards=()
for run in 1 2; do
    WINEDEBUG=+loaddll wine "$probe" >"$E2E_TMP/out" 2>"$E2E_TMP/stderr" \
        || fail "the probe failed in run $run"
    guard=$(tr -d '\r' <"$E2E_TMP/out" | sed -n 's/^guard \([0-9a-f]\{16\}\)$/\1/p')
    [[ -n $guard ]] || fail "the probe printed no guard: $(cat "$E2E_TMP/out")"
    [[ $guard != 0000000000000000 && $guard != ff0a000000000000 ]] \
        || fail "the guard is $guard, a value that is not seeded"
    crypto=$(grep -io 'Loaded L"[^"]*\\\(bcrypt\|crypt32\|rsaenh\)\.dll"' "$E2E_TMP/stderr" || true)
    [[ -z $crypto ]] || fail "seeding the guard loaded the CryptoAPI: $crypto"
    guards+=("$guard")
done
[[ ${guards[0]} != "${guards[1]}" ]] || fail "two processes had the same guard, ${guards[0]}"
echo "ok: guards ${guards[*]}, seeded without the CryptoAPI"

# 16 bytes fill the buffer; 32 also fill the 16 bytes above it, where the
# compiler keeps the guard's copy (after 8 bytes of alignment here).
status=0
wine "$probe" overrun 16 >"$E2E_TMP/out" 2>"$E2E_TMP/stderr" || status=$?
if ((status != 0)) || ! grep -q '^returned' "$E2E_TMP/out"; then
    fail "a write within the buffer ended the probe (status $status)"
fi
status=0
wine "$probe" overrun 32 >"$E2E_TMP/out" 2>"$E2E_TMP/stderr" || status=$?
! grep -q '^returned' "$E2E_TMP/out" || fail "the function that overran its buffer returned"
# Wine hands back the low byte of the exception that ended the process.
((status == 0x1d)) || fail "the overrun probe ended with status $status, expected 29 (0xC000001D, the check's trap)"
echo "ok: an overrun of a stack buffer ended the process by the stack check"
