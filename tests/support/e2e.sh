# shellcheck shell=bash
# Shared steps for end-to-end tests: start the real binary on the test's own
# display server, find its window, read its pixels and text and drive it with
# real input. Sourced by the test scripts.
#
# Two display servers: an X server (tests/support/xvfb-exec) or a Wayland
# compositor (tests/support/wayland-exec); each wrapper sets GDK_BACKEND, on
# which the steps that talk to the display server choose their tools. Screen
# coordinates are the screen's pixels on both, whatever a Wayland output's
# scale. A third backend is the Windows build under Wine
# (tests/support/wine-exec, which sets UNDER_WINE): Wine's windows are X
# windows on an X server with a window manager, so the X11 steps drive and
# read them, started through `wine`, laid out with the Windows controls'
# sizes and drawn with Wine's own fonts.
#
# Expects ZENDRIK (the binary), X_CLOSE_REQUEST (the close-request tool),
# X_KEYS (the typing tool), X_INK_TRACE (the fast pixel reader) and WX_VERSION (the toolkit release the
# binary was built against, such as 3.2.2); on Wayland also WL_INPUT (the
# input tool) and WL_INK_TRACE (the pixel reader there). ZENDRIK_RUNNER, if
# set, starts the binary, such as an emulator for another architecture's
# build; it must exec the binary so that its pid stays the program's (so
# does `wine`, the runner under Wine).
#
# Nothing here sleeps for a fixed time to let the program catch up: every
# wait polls for what it needs, with a timeout generous enough for a loaded
# machine.
#
# The steps are in the files beside this one, by their job, sourced here in
# order: a test script sources this file alone.

set -euo pipefail

: "${ZENDRIK:?path of the zendrik binary}"
: "${X_CLOSE_REQUEST:?path of x-close-request}"
: "${X_KEYS:?path of x-keys}"
: "${X_INK_TRACE:?path of x-ink-trace}"

here_e2e=$(dirname "${BASH_SOURCE[0]}")
# The source directives name the parts from the top of the tree, where the
# static check runs: in a file that another sources, a relative one is read
# from the folder of the script that is checked.
# shellcheck source=tests/support/e2e-program.sh
source "$here_e2e/e2e-program.sh"
if on_wayland; then
    : "${WL_INPUT:?path of wl-input}"
    : "${WL_INK_TRACE:?path of wl-ink-trace}"
fi
# shellcheck source=tests/support/e2e-screen.sh
source "$here_e2e/e2e-screen.sh"
# shellcheck source=tests/support/e2e-input.sh
source "$here_e2e/e2e-input.sh"
# shellcheck source=tests/support/e2e-menus-about.sh
source "$here_e2e/e2e-menus-about.sh"
# shellcheck source=tests/support/e2e-window-manager.sh
source "$here_e2e/e2e-window-manager.sh"
# shellcheck source=tests/support/bounce-path.sh
source "$here_e2e/bounce-path.sh"
unset here_e2e
