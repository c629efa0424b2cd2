#!/usr/bin/env bash
# The Debian package installed the way a user installs it, with apt on this
# system, which must resolve its Depends from the release's own archive; the
# program from /usr/bin starts, its window tied to the installed desktop
# entry, in German from the installed catalogue too, and ends with status 0;
# then the package is purged again. It changes the system, so it is not one
# of the suite's tests: scripts/test-debian runs it in a release's root.
#   apt_install.sh BUILD_DIR
set -euo pipefail
build=$(cd "${1:?usage: apt_install.sh BUILD_DIR}" && pwd)
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
debs=("$build"/zendrik_*.deb)
[[ ${#debs[@]} -eq 1 && -f ${debs[0]} ]] || { echo "apt_install: not one package in $build: ${debs[*]}" >&2; exit 1; }

export DEBIAN_FRONTEND=noninteractive
apt-get -qq -o DPkg::Lock::Timeout=600 install -y --no-install-recommends "${debs[0]}"
trap 'apt-get -qq -o DPkg::Lock::Timeout=600 purge -y zendrik' EXIT

# shellcheck disable=SC2016  # expanded by the inner shell
"$here/../support/xvfb-exec" env ZENDRIK=/usr/bin/zendrik LINGUAS="$here/../../po/LINGUAS" \
    X_CLOSE_REQUEST="$build/tests/support/x-close-request" X_KEYS="$build/tests/support/x-keys" X_INK_TRACE="$build/tests/support/x-ink-trace" \
    bash -c 'source "$1/lib.sh"
        run_installed /usr/bin/zendrik /usr/share/applications/io.github.zendrik.Zendrik.desktop
        run_in_german /usr/bin/zendrik' apt_install "$here"
echo "ok: $(basename "${debs[0]}") installs with apt, starts from /usr/bin, in German too, and ends with 0"
