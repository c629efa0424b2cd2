#!/usr/bin/env bash
# The program's own Windows behaviour, seen from outside under the test's
# own Wine:
# - around the panel and behind the button the frame shows the ordinary
#   window background (the system's button face colour, which dialogs and
#   panels show), not the darker application workspace colour. (That it
#   follows the user's choice of another colour cannot be seen here: a
#   colour set with SetSysColors under Wine 8 changes for the process that
#   set it alone, though every window is told and repainted.)
# - the title bar and the task bar show the program's icon (Wine hands
#   the window's icons to X as _NET_WM_ICON);
# - the program, never started, never asks for the 1 ms system timer
#   (read from Wine's relay trace of winmm): it holds it only while the
#   text moves (tests/e2e/asleep_when_unseen.sh follows it there), since a
#   finer timer costs power. On Windows it keeps the 20 ms animation period
#   from being stretched to two 15.6 ms timer ticks; Wine's timers are not
#   tied to a tick, so the period itself cannot be seen to change here.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
: "${ZENDRIK_EXE:?}" "${ZENDRIK_SVG:?}"

colour() {
    wine reg query 'HKCU\Control Panel\Colors' /v "$1" 2>/dev/null | tr -d '\r' | awk -v n="$1" '$1 == n { print $3 "," $4 "," $5 }'
}
face=$(colour ButtonFace)
workspace=$(colour AppWorkSpace)
[[ -n $face && -n $workspace && $face != "$workspace" ]] \
    || fail "this prefix's colours do not tell the two apart: ButtonFace '$face', AppWorkSpace '$workspace'"

wine_reg_add "set up the relay trace" 'HKCU\Software\Wine\Debug' /v RelayInclude /t REG_SZ \
    /d 'winmm.timeBeginPeriod;winmm.timeEndPeriod'
ZENDRIK=$ZENDRIK_EXE
WINEDEBUG=+relay app_start
app_wait_window

# The free part of the client area: right of the panel (392 px wide, at
# the top) and below it, left of the Start button (at 264, 304). The first
# paint may come a moment after the window is mapped.
pixel() {
    import -window "$APP_WINDOW" "$E2E_TMP/window.png" 2>/dev/null &&
        convert "$E2E_TMP/window.png" -format "%[fx:int(255*p{$1,$2}.r)],%[fx:int(255*p{$1,$2}.g)],%[fx:int(255*p{$1,$2}.b)]" info:
}
background_painted() {
    [[ $(pixel 396 100) == "$face" && $(pixel 100 320) == "$face" ]]
}
poll 30 background_painted \
    || fail "the frame's free area is $(pixel 396 100) and $(pixel 100 320), expected ButtonFace $face (AppWorkSpace is $workspace)"

# _NET_WM_ICON: width, height and ARGB pixels, for each size. The 32x32
# one must be the program's icon, the SVG drawn at that size.
xprop -id "$APP_WINDOW" -notype 32c _NET_WM_ICON >"$E2E_TMP/icon.txt" || fail "no _NET_WM_ICON"
PYTHONPATH=$(dirname "${BASH_SOURCE[0]}") /usr/bin/python3 - "$E2E_TMP/icon.txt" "$ZENDRIK_SVG" <<'PYTHON' \
    || fail "the window's icon is not the program's"
import sys
import icon_reference
values = [int(v) for v in open(sys.argv[1]).read().split("=", 1)[1].replace(",", " ").split()]
icons = {}
while values:
    width, height = values[0], values[1]
    icons[(width, height)] = values[2 : 2 + width * height]
    values = values[2 + width * height :]
print("window icon sizes:", sorted(icons))
if (32, 32) not in icons:
    sys.exit("no 32x32 icon")
pixels = [((argb >> 16) & 255, (argb >> 8) & 255, argb & 255, argb >> 24) for argb in icons[(32, 32)]]
worst = icon_reference.largest_difference(pixels, sys.argv[2], 32)
print("largest difference from the SVG drawn at 32x32:", worst)
sys.exit(0 if worst <= 2 else 1)
PYTHON

app_close_with_alt_f4
app_wait_exit 30
[[ $APP_STATUS == 0 ]] || fail "the program ended with status $APP_STATUS"
calls=$(grep -oE '(Call|Ret) +winmm\.time(Begin|End)Period\([^)]*\)( retval=[0-9a-f]+)?' "$E2E_TMP/stderr" | tr -s ' ' || true)
[[ -z $calls ]] || fail "the program asked for a finer system timer without Start:"$'\n'"$calls"
echo "ok: window background $face (ButtonFace), the program's icon in its title bar, no fine system timer without Start"
