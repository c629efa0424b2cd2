#!/usr/bin/env bash
# The signing step as a maintainer runs it, offline: a throwaway code-signing
# certificate and a time-stamping authority of the test's own (a root that
# issued both), the packages signed through packaging/windows/sign.cmake
# with the authority's URL, both signatures verified, the time stamp there,
# the unsigned packages untouched; then a byte changed in each signed file
# must fail the verification.
set -euo pipefail
: "${ZENDRIK_EXE:?}" "${ZENDRIK_MSI:?}" "${ZENDRIK_VERSION:?}" "${WINDOWS_PACKAGING_SETTINGS:?}" "${SIGN_SCRIPT:?}"
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
work=$(mktemp -d "${TMPDIR:-/tmp}/sign.XXXXXX")
server=
# shellcheck disable=SC2317 # run by the trap
cleanup() {
    [[ -z $server ]] || kill "$server" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
fail() {
    echo "FAIL: $*" >&2
    exit 1
}
cd "$work"

# The root, and the two certificates it issues: one for signing code, one
# for time stamps, each with only its own use.
quiet() { "$@" >>openssl.log 2>&1 || { cat openssl.log >&2; fail "$1 $2 failed"; }; }
quiet openssl req -x509 -newkey rsa:2048 -nodes -keyout root.key -out root.crt -days 2 \
    -subj "/CN=Zendrik test root" -addext basicConstraints=critical,CA:true -addext keyUsage=critical,keyCertSign
issue() {
    local name=$1 use=$2
    quiet openssl req -newkey rsa:2048 -nodes -keyout "$name.key" -out "$name.csr" -subj "/CN=Zendrik test $name"
    printf 'basicConstraints=CA:false\nkeyUsage=critical,digitalSignature\nextendedKeyUsage=critical,%s\n' "$use" >"$name.ext"
    quiet openssl x509 -req -in "$name.csr" -CA root.crt -CAkey root.key -CAcreateserial -days 2 \
        -extfile "$name.ext" -out "$name.crt"
}
issue signer codeSigning
issue tsa timeStamping
# The maintainer's form: a PKCS#12 file with its password in a file.
echo 'a throwaway password' >pass.txt
quiet openssl pkcs12 -export -inkey signer.key -in signer.crt -certfile root.crt -passout file:pass.txt -out signer.p12

cat >tsa.cnf <<CNF
[ tsa ]
default_tsa = authority
[ authority ]
dir = $work
serial = $work/tsa.serial
signer_cert = $work/tsa.crt
certs = $work/root.crt
signer_key = $work/tsa.key
signer_digest = sha256
default_policy = 1.3.6.1.4.1.99999.1
digests = sha256
accuracy = secs:1
ess_cert_id_alg = sha256
CNF
echo 01 >tsa.serial
coproc authority { exec python3 "$here/timestamp-server.py" "$work/tsa.cnf" "$work" 2>"$work/tsa.log"; }
# shellcheck disable=SC2154 # set by coproc
server=$authority_PID
read -r -t 30 url <&"${authority[0]}" || fail "the time-stamping authority did not start: $(cat tsa.log)"

before=$(sha256sum "$ZENDRIK_EXE" "$ZENDRIK_MSI")
cmake -D "SETTINGS=$WINDOWS_PACKAGING_SETTINGS" -D OUT_DIR=signed -D PKCS12=signer.p12 -D PASS_FILE=pass.txt \
    -D "TIMESTAMP_URL=$url" -D CA_FILE=root.crt -D TSA_CA_FILE=root.crt -P "$SIGN_SCRIPT" >sign.log 2>&1 \
    || { cat sign.log tsa.log >&2; fail "signing failed"; }
[[ $(sha256sum "$ZENDRIK_EXE" "$ZENDRIK_MSI") == "$before" ]] || fail "signing changed the unsigned packages"
exe=signed/zendrik.exe
msi=signed/zendrik-$ZENDRIK_VERSION-x64.msi
zip=signed/zendrik-$ZENDRIK_VERSION-windows-x64.zip
[[ -f $zip ]] || fail "no .zip beside the signed packages"
unzip -p "$zip" "zendrik-$ZENDRIK_VERSION/zendrik.exe" | cmp -s - "$exe" || fail "the .zip does not hold the signed program"

# What a user's Windows checks: the signer, the hash, the time stamp.
verify() {
    osslsigncode verify -CAfile root.crt -TSA-CAfile root.crt -in "$1" >"$work/verify.log" 2>&1
}
for file in "$exe" "$msi"; do
    verify "$file" || { cat verify.log >&2; fail "$file does not verify"; }
    grep -q 'Zendrik test signer' verify.log || fail "$file names another signer: $(grep -i subject verify.log)"
    grep -q '^Message digest algorithm *: SHA256' verify.log || fail "$file is not signed with SHA-256"
    # Only the test's root vouches for a time-stamping authority here.
    grep -q '^Timestamp Server Signature verification: ok' verify.log \
        || fail "$file carries no time stamp of the test's authority"
done
# The MSI holds the signed program, so Windows finds it signed once installed.
msiextract -C extracted "$msi" >/dev/null || fail "could not unpack $msi"
cmp -s "$(find extracted -name zendrik.exe)" "$exe" || fail "the MSI does not hold the signed program"
# The manifest beside them names them by their own hashes.
for file in "$msi" "$zip"; do
    hash=$(sha256sum "$file" | cut -d' ' -f1)
    grep -qi "InstallerSha256: $hash" signed/winget/Zendrik.Zendrik.installer.yaml \
        || fail "the signed packages' winget manifest has not the SHA-256 of $file"
done
echo "ok: zendrik.exe and the MSI signed with SHA-256 and time-stamped by $url, both verify; the unsigned ones unchanged"

# One byte changed inside what each signature covers: the program's code,
# and the cabinet inside the MSI.
tamper() {
    local file=$1 offset=$2
    cp "$file" tampered
    printf '\xff' | cmp -s - <(dd if=tampered bs=1 skip="$offset" count=1 2>/dev/null) && fail "byte $offset is already 0xff"
    printf '\xff' | dd of=tampered bs=1 seek="$offset" conv=notrunc 2>/dev/null
    if verify tampered; then
        fail "$file with byte $offset changed still verifies"
    fi
}
tamper "$exe" 4096
cabinet=$(grep -obUaP 'MSCF\x00\x00\x00\x00' "$msi" | head -n 1 | cut -d: -f1)
[[ -n $cabinet ]] || fail "no cabinet in $msi"
tamper "$msi" $((cabinet + 4096))
echo "ok: a byte changed in the program's code, or in the MSI's cabinet, fails the verification"
