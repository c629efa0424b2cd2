# shellcheck shell=bash disable=SC2034  # sets variables for the scripts that source it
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

set -euo pipefail

: "${ZENDRIK:?path of the zendrik binary}"
: "${X_CLOSE_REQUEST:?path of x-close-request}"
: "${X_KEYS:?path of x-keys}"
: "${X_INK_TRACE:?path of x-ink-trace}"

E2E_BACKEND=${GDK_BACKEND:-x11}
[[ -z ${UNDER_WINE:-} ]] || E2E_BACKEND=wine
on_wayland() {
    [[ $E2E_BACKEND == wayland ]]
}
on_wine() {
    [[ $E2E_BACKEND == wine ]]
}
if on_wine; then
    : "${ZENDRIK_RUNNER:=wine}"
fi

# Names, in the test's output, a behaviour that Windows has and Wine cannot
# show, so that what the test leaves out is said where it is run.
wine_cannot_show() {
    if on_wine; then
        echo "not shown under Wine: $*"
    fi
}
if on_wayland; then
    : "${WL_INPUT:?path of wl-input}"
    : "${WL_INK_TRACE:?path of wl-ink-trace}"
fi

E2E_TMP=$(mktemp -d "${TMPDIR:-/tmp}/zendrik-e2e.XXXXXX")
APP_PID=
APP_WINDOW=
APP_STATUS=

# The drawing panel, as the program lays it out: white, 392x264, at (0, 8)
# of the client area, which begins below the menu bar.
PANEL_W=392
PANEL_H=264
PANEL_OFFSET_Y=8
# The Start button at (264, 304) of the client area, at its natural size:
# GTK's, or the Windows default push button's.
BUTTON_X=264
BUTTON_Y=304
BUTTON_W=85
BUTTON_H=34
STATUS_BAR_H=22
# The About box's title, as the program's language has it.
ABOUT_TITLE=${ABOUT_TITLE:-Welcome to...}
# The languages OCR reads the screen in (tesseract's names, such as deu+eng).
OCR_LANGS=${OCR_LANGS:-eng}
# One thread per OCR: tesseract's OpenMP threads wait for each other at every
# step of its recogniser, and on a machine with more work than cores each
# wait costs a time slice; one call then took 16 s instead of 0.5 s. With one
# thread a call costs its CPU time, which grows only as the load does.
export OMP_THREAD_LIMIT=1
if on_wine; then
    BUTTON_W=75
    BUTTON_H=23
    STATUS_BAR_H=20
fi

e2e_cleanup() {
    if [[ -n $APP_PID ]] && kill -0 "$APP_PID" 2>/dev/null; then
        kill -KILL "$APP_PID" 2>/dev/null || true
    fi
    rm -rf "$E2E_TMP"
}
trap e2e_cleanup EXIT

fail() {
    echo "FAIL: $*" >&2
    if [[ -s $E2E_TMP/stderr ]]; then
        echo "--- program stderr:" >&2
        cat "$E2E_TMP/stderr" >&2
    fi
    exit 1
}

# Every bound a test gives is what an idle machine needs, with room. A test
# may share a busy 2-core machine with others and with twice as much work
# as it has cores, where each of its processes runs several times slower:
# every bound is stretched by TEST_PATIENCE (4 by default) before a wait
# fails. A passing test waits no longer for it.
: "${TEST_PATIENCE:=4}"
patient() {
    echo $(($1 * TEST_PATIENCE))
}

# Runs the command until it succeeds, every 0.1 s; returns 1 if it has not
# succeeded within the given number of seconds, stretched by TEST_PATIENCE.
poll() {
    local timeout
    timeout=$(patient "$1")
    shift
    local deadline=$((SECONDS + timeout))
    until "$@"; do
        ((SECONDS < deadline)) || return 1
        sleep 0.1
    done
}

# Starts the program with the given arguments; its output goes to
# $E2E_TMP/stdout and $E2E_TMP/stderr. APP_ENV (NAME=VALUE words) is set for
# the program alone.
APP_ENV=()

# Sets APP_ENV for a desktop in the language of a catalogue (de, pt_BR), or
# en for the text as written: on Linux the LANGUAGE list over the C.UTF-8
# locale, which is all a fresh machine has installed; Wine gives Windows the
# display language of the locale that LC_ALL names, installed or not.
# Arabic and Hebrew are written right to left: there the window is
# mirrored (RIGHT_TO_LEFT=1), and so are the places the steps below expect.
RIGHT_TO_LEFT=0
use_language() {
    RIGHT_TO_LEFT=0
    case $1 in
        ar* | he*) RIGHT_TO_LEFT=1 ;;
    esac
    if ! on_wine; then
        APP_ENV=(LANG=C.UTF-8)
        [[ $1 == en ]] || APP_ENV+=("LANGUAGE=$1")
        return
    fi
    local locale=$1
    case $1 in
        en) locale=en_US ;;
        ja) locale=ja_JP ;;
        ar) locale=ar_EG ;;
        he) locale=he_IL ;;
        *_*) ;;
        *) locale=$1_${1^^} ;;
    esac
    APP_ENV=("LC_ALL=$locale.UTF-8")
}
# A desktop in the language given by E2E_LANGUAGE, for a script that runs in
# any language (and as written without it).
[[ -z ${E2E_LANGUAGE:-} ]] || use_language "$E2E_LANGUAGE"
app_start() {
    local launch=()
    ((${#APP_ENV[@]} == 0)) || launch=(env "${APP_ENV[@]}")
    "${launch[@]}" ${ZENDRIK_RUNNER:+"$ZENDRIK_RUNNER"} "$ZENDRIK" "$@" >"$E2E_TMP/stdout" 2>"$E2E_TMP/stderr" &
    APP_PID=$!
}

# On Wayland a window is the compositor's container, by its id; its menus
# are popups, which the compositor does not list.
sway_windows() {
    swaymsg -t get_tree | jq -r --argjson pid "$APP_PID" \
        '[.. | objects | select(.pid? == $pid and .visible == true)] | sort_by(.id) | .[].id'
}

# The output's scale: the compositor lays windows out in units of it. Asked
# once and kept in OUTPUT_SCALE, since screenshots and geometry need it in
# every poll; whatever changes the scale empties it.
OUTPUT_SCALE=
sway_scale() {
    [[ -n $OUTPUT_SCALE ]] || OUTPUT_SCALE=$(swaymsg -t get_outputs | jq -r '.[0].scale | floor')
}

app_visible_windows() {
    if on_wayland; then
        sway_windows
        return
    fi
    xdotool search --onlyvisible --pid "$APP_PID" 2>/dev/null || true
}

app_window_found() {
    kill -0 "$APP_PID" 2>/dev/null || fail "the program ended before showing its window"
    APP_WINDOW=$(app_visible_windows | head -n 1)
    [[ -n $APP_WINDOW ]]
}

# Waits until the program's main window is mapped and painted; sets
# APP_WINDOW and, through panel_locate, the window's layout on the screen.
app_wait_window() {
    local timeout=${1:-30}
    APP_WINDOW=
    poll "$timeout" app_window_found || fail "no window appeared within $(patient "$timeout") s"
    poll "$timeout" panel_locate || fail "the drawing panel did not appear within $(patient "$timeout") s"
}

app_ended() {
    ! kill -0 "$APP_PID" 2>/dev/null
}

# Waits for the program to end and sets APP_STATUS to its exit status; fails
# after the timeout.
app_wait_exit() {
    local timeout=${1:-30}
    poll "$timeout" app_ended || fail "the program did not end within $(patient "$timeout") s"
    APP_STATUS=0
    wait "$APP_PID" || APP_STATUS=$?
    APP_PID=
}

# Sends the close request that a window manager's close button sends.
app_request_close() {
    if on_wayland; then
        swaymsg "[con_id=$APP_WINDOW] kill" >/dev/null
        return
    fi
    "$X_CLOSE_REQUEST" "$APP_WINDOW"
}

# The title of a window (the main window by default).
window_title() {
    if on_wayland; then
        swaymsg -t get_tree | jq -r --argjson id "${1:-$APP_WINDOW}" '.. | objects | select(.id? == $id) | .name'
        return
    fi
    xdotool getwindowname "${1:-$APP_WINDOW}"
}

# The name by which a desktop ties the main window to its desktop entry: on
# Wayland its app id, on X11 the instance part of its WM_CLASS.
window_class() {
    if on_wayland; then
        swaymsg -t get_tree | jq -r --argjson id "$APP_WINDOW" '.. | objects | select(.id? == $id) | .app_id'
        return
    fi
    # WM_CLASS(STRING) = "instance", "Class"
    xprop -id "$APP_WINDOW" WM_CLASS | sed -n 's/^WM_CLASS(STRING) = "\([^"]*\)".*/\1/p'
}

# Geometry of a window on the screen (the main window by default): sets
# WIN_X WIN_Y WIN_W WIN_H.
window_geometry() {
    local info
    if on_wayland; then
        local scale
        sway_scale
        scale=$OUTPUT_SCALE
        read -r WIN_X WIN_Y WIN_W WIN_H < <(swaymsg -t get_tree \
            | jq -r --argjson id "${1:-$APP_WINDOW}" --argjson s "$scale" \
                '.. | objects | select(.id? == $id) | .rect | "\(.x * $s) \(.y * $s) \(.width * $s) \(.height * $s)"')
        return
    fi
    info=$(xwininfo -id "${1:-$APP_WINDOW}")
    WIN_X=$(awk '/Absolute upper-left X/ {print $NF}' <<<"$info")
    WIN_Y=$(awk '/Absolute upper-left Y/ {print $NF}' <<<"$info")
    WIN_W=$(awk '/Width:/ {print $NF}' <<<"$info")
    WIN_H=$(awk '/Height:/ {print $NF}' <<<"$info")
}

# Saves a screenshot of a region of the screen: grab_screen X Y W H FILE.
grab_screen() {
    if on_wayland; then
        # grim takes the region in the output's units and gives its pixels.
        local scale
        sway_scale
        scale=$OUTPUT_SCALE
        grim -l 0 -g "$(($1 / scale)),$(($2 / scale)) $(($3 / scale))x$(($4 / scale))" "$5"
        return
    fi
    import -silent -window root -crop "$3x$4+$1+$2" +repage "$5"
}

# Saves a screenshot of the program's window to the given file.
grab_window() {
    window_geometry
    grab_screen "$WIN_X" "$WIN_Y" "$WIN_W" "$WIN_H" "$1"
}

# How many pixels differ between two pictures: differing_pixels A B. It is
# the first word of compare's answer in every release (ImageMagick 7.1.2
# adds the normalised figure in brackets: "0 (0)"); a word that is no
# number if they cannot be compared.
differing_pixels() {
    local answer
    answer=$(compare -metric AE "$1" "$2" null: 2>&1 || true)
    echo "${answer%% *}"
}

# Offsets of the runs of pure white pixels in a one-pixel line of an image,
# as "START LENGTH" lines: white_runs IMAGE GEOMETRY.
white_runs() {
    convert "$1" -crop "$2" +repage -depth 8 txt:- | awk '
        BEGIN { start = -1 }
        NR == 1 { next }
        # "X,Y: ..." where one coordinate is 0 on a one-pixel line.
        { split($1, at, /[,:]/); i = at[1] + at[2] }
        /#FFFFFF/ { if (start < 0) start = i; next }
        start >= 0 { print start, i - start; start = -1 }
        END { if (start >= 0) print start, i + 1 - start }'
}

# Finds the drawing panel on the screen, the one white rectangle of its size
# in the window; sets PANEL_X PANEL_Y and the client area's origin CLIENT_X
# CLIENT_Y (screen coordinates), and its right edge CLIENT_RIGHT. Returns 1
# while it is not there.
panel_locate() {
    local shot=$E2E_TMP/locate.png column=2 column_run row_run
    grab_window "$shot"
    # Before the text, a column of the panel is white from top to bottom:
    # near the left edge, or in a mirrored window near the right one.
    ((RIGHT_TO_LEFT)) && column=$((WIN_W - 3))
    column_run=$(white_runs "$shot" "1x${WIN_H}+$column+0" | awk -v h="$PANEL_H" '$2 == h {print $1; exit}')
    [[ -n $column_run ]] || return 1
    row_run=$(white_runs "$shot" "${WIN_W}x1+0+$((column_run + PANEL_H - 1))" \
        | awk -v w="$PANEL_W" '$2 == w {print $1; exit}')
    [[ -n $row_run ]] || return 1
    PANEL_X=$((WIN_X + row_run))
    PANEL_Y=$((WIN_Y + column_run))
    CLIENT_X=$PANEL_X
    CLIENT_Y=$((PANEL_Y - PANEL_OFFSET_Y))
    CLIENT_RIGHT=$((WIN_X + WIN_W))
    # Mirrored, the panel stands at the client area's right edge instead.
    if ((RIGHT_TO_LEFT)); then
        CLIENT_RIGHT=$((PANEL_X + PANEL_W))
        CLIENT_X=$((CLIENT_RIGHT - WIN_W))
    fi
}

# Where a point of the client area, x pixels from its start, is on the
# screen: from the left edge, or from the right one in a mirrored window.
client_x() {
    if ((RIGHT_TO_LEFT)); then
        echo $((CLIENT_RIGHT - $1))
    else
        echo $((CLIENT_X + $1))
    fi
}

# Bounding box of the non-white pixels inside the given region of an image,
# printed as "X Y W H" relative to the region, or nothing if it is all white.
ink_bounds() {
    local image=$1 region=$2 box
    # %@ is the box that -trim would keep; -trim itself would move the
    # origin to the box and report it at +0+0.
    box=$(convert "$image" -crop "$region" +repage -fuzz 10% -format '%@' info: 2>/dev/null)
    [[ $box =~ ^([0-9]+)x([0-9]+)\+([0-9]+)\+([0-9]+)$ ]] || return 0
    # A region with no ink has an empty box.
    ((BASH_REMATCH[1] > 0 && BASH_REMATCH[2] > 0)) || return 0
    echo "${BASH_REMATCH[3]} ${BASH_REMATCH[4]} ${BASH_REMATCH[1]} ${BASH_REMATCH[2]}"
}

# Ink bounds of what the panel shows now, relative to the panel.
panel_ink_bounds() {
    local shot=$E2E_TMP/panel.png
    grab_screen "$PANEL_X" "$PANEL_Y" "$PANEL_W" "$PANEL_H" "$shot"
    ink_bounds "$shot" "${PANEL_W}x${PANEL_H}+0+0"
}

# Follows the top of the ink in the panel for at most the given seconds,
# printing "MS GAP TOP" whenever it moves (see tests/support/x-ink-trace);
# with --paints first, "MS GAP TOP PAINTS", PAINTS counting the panel's
# paints since the trace began. A reader may stop reading at any time.
panel_ink_trace() {
    local options=()
    [[ $1 == --paints ]] && { options=(--paints); shift; }
    if on_wayland; then
        "$WL_INK_TRACE" "${options[@]}" 0 "$PANEL_X" "$PANEL_Y" "$PANEL_W" "$PANEL_H" "$1"
        return
    fi
    "$X_INK_TRACE" "${options[@]}" "$APP_WINDOW" $((PANEL_X - WIN_X)) $((PANEL_Y - WIN_Y)) \
        "$PANEL_W" "$PANEL_H" "$1"
}

# The default font (DejaVu Sans) puts the top of the T of "Testing" this many
# pixels below the point the text is drawn at; under Wine the toolkit's
# default font for Windows, as Wine's own fonts draw it, two.
TEXT_INK_OFFSET=3
if on_wine; then
    TEXT_INK_OFFSET=2
fi

# Where paint n of the panel since program start draws the text, as the
# table of paints gives it: 2n up to 202 at paint 101, back up to -2 at
# paint 203, then down and up again every 204 paints. Sets PATH_Y.
path_y() {
    local n=$1 since_top
    if ((n <= 101)); then
        PATH_Y=$((2 * n))
    elif ((n <= 203)); then
        PATH_Y=$((404 - 2 * n))
    else
        since_top=$(((n - 203) % 204))
        PATH_Y=$((since_top <= 102 ? -2 + 2 * since_top : 406 - 2 * since_top))
    fi
}

# Waits until the text in the panel has moved twice.
wait_for_motion() {
    local moves
    moves=$(panel_ink_trace "${1:-30}" | head -n 3 | wc -l) || true
    ((moves == 3)) || fail "the text did not move"
}

# Moves the pointer and waits until it is there. `mousemove --sync` alone
# stalls for seconds when the pointer is already at the target.
pointer_to() {
    local location
    if on_wayland; then
        "$WL_INPUT" move "$1" "$2"
        return
    fi
    location=$(xdotool getmouselocation)
    [[ $location == "x:$1 y:$2 "* ]] || xdotool mousemove --sync "$1" "$2"
}

# Without a window manager keyboard focus follows the pointer. Under Wine,
# with one, a window that has just appeared gets the focus once Wine has
# taken it, later on a loaded machine: keys sent before that are lost.
pointer_into_window() {
    window_geometry "${1:-$APP_WINDOW}"
    pointer_to $((WIN_X + WIN_W / 2)) $((WIN_Y + WIN_H / 2))
    if on_wine; then
        poll 20 window_focused "${1:-$APP_WINDOW}" || fail "window ${1:-$APP_WINDOW} did not get the keyboard focus"
    fi
}

window_focused() {
    [[ $(xdotool getwindowfocus -f 2>/dev/null) == "$1" ]]
}

click_at() {
    if on_wayland; then
        "$WL_INPUT" move "$1" "$2" click
        return
    fi
    pointer_to "$1" "$2"
    xdotool click 1
}

click_start() {
    click_at "$(client_x $((BUTTON_X + BUTTON_W / 2)))" $((CLIENT_Y + BUTTON_Y + BUTTON_H / 2))
}

# The toolkit's text is read back with OCR. It is small, so it is enlarged
# first; its rendering is the same on every run, so the reading is too.
ocr_prepare() {
    convert "$1" -colorspace gray -resize 300% "$1.ocr.png"
}

# Text in a region of the screen, lines joined by single spaces:
# screen_text X Y W H. (Tesseract 4 ends the page with a form feed.)
screen_text() {
    local shot=$E2E_TMP/text.png
    grab_screen "$@" "$shot"
    ocr_prepare "$shot"
    tesseract "$shot.ocr.png" - -l "$OCR_LANGS" --psm 6 2>/dev/null | tr -s ' \n\f' ' ' | sed 's/^ //; s/ $//'
}

# Centre of a word shown in a region of the screen, printed as "X Y" in
# screen coordinates; nothing if it is not there: screen_word WORD X Y W H.
screen_word() {
    local word=$1 x=$2 y=$3 shot=$E2E_TMP/word.png
    grab_screen "$x" "$y" "$4" "$5" "$shot"
    ocr_prepare "$shot"
    # Read as one block: the sparse-text mode misses a dropped-down menu.
    tesseract "$shot.ocr.png" - -l "$OCR_LANGS" --psm 6 tsv 2>/dev/null | awk -F'\t' -v word="$word" -v x="$x" -v y="$y" '
        $12 == word { printf "%d %d\n", x + ($7 + $9 / 2) / 3, y + ($8 + $10 / 2) / 3; exit }'
}

# Waits until the word is shown in the region and sets WORD_X WORD_Y to its
# centre: wait_for_word WORD X Y W H.
word_found() {
    read -r WORD_X WORD_Y < <(screen_word "$@") || true
    [[ -n ${WORD_X:-} ]]
}
wait_for_word() {
    WORD_X=
    poll 20 word_found "$@" || fail "'$1' did not appear on the screen"
}

# Waits until the menu bar shows each of the given words.
wait_for_menu_titles() {
    local title
    window_geometry
    for title in "$@"; do
        wait_for_word "$title" "$WIN_X" "$WIN_Y" "$WIN_W" $((CLIENT_Y - WIN_Y))
    done
}

# Waits until the Start button shows the given word, read up to the window's
# edge: a longer caption widens the button to the right.
wait_for_button_word() {
    window_geometry
    wait_for_word "$1" $((CLIENT_X + BUTTON_X)) $((CLIENT_Y + BUTTON_Y)) \
        $((WIN_X + WIN_W - CLIENT_X - BUTTON_X)) "$BUTTON_H"
}

# The menu that has dropped down, a window of its own; sets MENU_WINDOW.
# On Wayland a menu is a popup that the compositor does not list: found by
# its item (MENU_ITEM), read where open_menu expects its first row
# (MENU_AREA, "X Y W H").
menu_found() {
    if on_wayland; then
        [[ -n ${MENU_AREA:-} ]] || fail "no menu to look for: open_menu or menu_expect first"
        # shellcheck disable=SC2086  # MENU_AREA is four numbers
        screen_word "$MENU_ITEM" $MENU_AREA | grep -q .
        return
    fi
    MENU_WINDOW=$(app_visible_windows | grep -vx "$APP_WINDOW" | head -n 1 || true)
    [[ -n $MENU_WINDOW ]]
}

# On Wayland, where menu_found looks for the menu that drops down from the
# title whose centre is at TITLE_X on the screen: wayland_menu_area TITLE_X
# ITEM. The popup hangs from the title's menu-bar item, which begins a few
# pixels left of the title's text, and covers the panel's corner. Only its
# first row is read, inside its frame. Expects WIN_X of the main window.
wayland_menu_area() {
    local scale left
    sway_scale
    scale=$OUTPUT_SCALE
    left=$(($1 - 18 * scale))
    ((left > WIN_X)) || left=$((WIN_X + scale))
    MENU_ITEM=$2
    MENU_AREA="$left $((CLIENT_Y + 2 * scale)) $((105 * scale)) $((22 * scale))"
}

# Has menu_found find the menu under the given title, whose first item is
# ITEM, when the keys open it rather than open_menu: menu_expect TITLE ITEM.
# On X11 any menu of the program's is found without it.
menu_expect() {
    on_wayland || return 0
    window_geometry
    wait_for_word "$1" "$WIN_X" "$WIN_Y" "$WIN_W" $((CLIENT_Y - WIN_Y))
    wayland_menu_area "$WORD_X" "$2"
}

# Opens a menu by a click on its title in the menu bar, then waits until the
# given item is shown: open_menu TITLE ITEM. Sets WORD_X WORD_Y to the item.
open_menu() {
    window_geometry
    wait_for_word "$1" "$WIN_X" "$WIN_Y" "$WIN_W" $((CLIENT_Y - WIN_Y))
    click_at "$WORD_X" "$WORD_Y"
    local opened_at=${EPOCHREALTIME/./}
    if on_wayland; then
        # The compositor draws the pointer into the pixels that are read:
        # up to the top of the title, out of the popup's way.
        sway_scale
        pointer_to "$WORD_X" $((WIN_Y + OUTPUT_SCALE))
        wayland_menu_area "$WORD_X" "$2"
        # shellcheck disable=SC2086  # MENU_AREA is four numbers
        wait_for_word "$2" $MENU_AREA
    else
        poll 20 menu_found || fail "menu $1 did not drop down"
        menu_geometry
        wait_for_word "$2" "$MENU_X" "$MENU_Y" "$MENU_W" "$MENU_H"
    fi
    # GTK takes a click that comes within half a second of the one that
    # opened the menu (by the events' time stamps) for the end of that one,
    # and chooses nothing: measured on Wayland, where reading the menu is
    # quick enough to fall inside. A user's second click is that slow.
    local now=${EPOCHREALTIME/./}
    if ((now - opened_at < 600000)); then
        sleep "0.$(printf '%06d' $((600000 - (now - opened_at))))"
    fi
}

menu_closed() {
    ! menu_found
}

# Escape closes the menu that has dropped down. On Windows the menu bar then
# stays selected, its title highlighted, until a second Escape leaves it
# (under Wine a click on another title only leaves it too).
leave_menu() {
    press_keys Escape
    poll 20 menu_closed || return 1
    if on_wine; then
        press_keys Escape
    fi
}

# Length of the run of one colour that begins a one-pixel line of an image:
# ground_run IMAGE GEOMETRY. Nothing if the line is of one colour throughout.
ground_run() {
    # awk reads to the end: convert would otherwise fail on a closed pipe.
    convert "$1" -crop "$2" +repage -depth 8 txt:- | awk '
        NR == 1 || length(run) { next }
        NR == 2 { ground = $3 }
        $3 != ground { run = NR - 2 }
        END { if (length(run)) print run }'
}

# The menu that has dropped down, inside its frame, whose lines put the OCR
# off: sets MENU_X MENU_Y MENU_W MENU_H. On Wayland it is measured on the
# screen from inside its first row (MENU_AREA), down and to the right as far
# as its ground goes before the frame.
menu_geometry() {
    if on_wayland; then
        local shot=$E2E_TMP/menu.png x y
        read -r MENU_X MENU_Y _ _ <<<"$MENU_AREA"
        window_geometry
        grab_window "$shot"
        x=$((MENU_X - WIN_X))
        y=$((MENU_Y - WIN_Y))
        MENU_H=$(ground_run "$shot" "1x$((WIN_H - y))+$x+$y")
        [[ -n $MENU_H ]] || fail "no menu frame below ($MENU_X, $MENU_Y)"
        # Along the bottom row inside the frame, where no item's text is.
        MENU_W=$(ground_run "$shot" "$((WIN_W - x))x1+$x+$((y + MENU_H - 1))")
        [[ -n $MENU_W ]] || fail "no menu frame right of ($MENU_X, $((MENU_Y + MENU_H - 1)))"
        return
    fi
    window_geometry "$MENU_WINDOW"
    MENU_X=$((WIN_X + 1))
    MENU_Y=$((WIN_Y + 1))
    MENU_W=$((WIN_W - 2))
    MENU_H=$((WIN_H - 2))
}

# What the status bar shows.
status_text() {
    window_geometry
    screen_text "$WIN_X" $((WIN_Y + WIN_H - STATUS_BAR_H)) "$WIN_W" "$STATUS_BAR_H"
}

status_reads() {
    STATUS_SEEN=$(status_text)
    [[ $STATUS_SEEN == "$1" ]]
}

# Waits until the status bar shows the given text.
wait_for_status() {
    STATUS_SEEN=
    poll 20 status_reads "$1" || fail "status bar shows '$STATUS_SEEN', expected '$1'"
}

# The About box, found by its title (ABOUT_TITLE); sets ABOUT_WINDOW.
about_found() {
    if on_wayland; then
        ABOUT_WINDOW=$(swaymsg -t get_tree | jq -r --argjson pid "$APP_PID" \
            --arg title "$ABOUT_TITLE" \
            '.. | objects | select(.pid? == $pid and .visible == true and .name == $title) | .id' | head -n 1)
        [[ -n $ABOUT_WINDOW ]]
        return
    fi
    if on_wine; then
        # Wine gives a title beyond Latin-1 as question marks in WM_NAME,
        # which xdotool matches; the real one is in _NET_WM_NAME, which
        # xprop prints with octal escapes for the bytes beyond ASCII.
        local window raw
        ABOUT_WINDOW=
        for window in $(xdotool search --onlyvisible --classname zendrik.exe 2>/dev/null); do
            raw=$(xprop -id "$window" -notype _NET_WM_NAME 2>/dev/null | sed -n 's/^_NET_WM_NAME = "\(.*\)"$/\1/p')
            if [[ $(printf '%b' "$(sed 's/\\\([0-7]\{3\}\)/\\0\1/g' <<<"$raw")") == "$ABOUT_TITLE" ]]; then
                ABOUT_WINDOW=$window
                break
            fi
        done
        [[ -n $ABOUT_WINDOW ]]
        return
    fi
    local pattern
    pattern=$(sed 's/[][\.*^$+?(){}|]/\\&/g' <<<"$ABOUT_TITLE")
    ABOUT_WINDOW=$(xdotool search --onlyvisible --name "^$pattern\$" 2>/dev/null | head -n 1 || true)
    [[ -n $ABOUT_WINDOW ]]
}
wait_for_about() {
    poll 20 about_found || fail "no window titled '$ABOUT_TITLE' appeared"
}
about_gone() {
    ! about_found
}

# Under Wine the About box's OK button is the one dark thing in the lower
# half of the box (WIN_X WIN_Y WIN_W WIN_H): its frame and, round its label,
# the dotted rectangle of its focus, which puts the OCR off. The label is
# read inside them and added to `text`; false unless it reads OK. Sets
# WORD_X WORD_Y to the label's middle, on the button.
ok_button_reads() {
    local shot=$E2E_TMP/ok.png x=$((WIN_X + 4)) y=$((WIN_Y + WIN_H / 2)) left right top bottom label
    grab_screen "$x" "$y" "$((WIN_W - 8))" "$((WIN_H - WIN_H / 2 - 4))" "$shot"
    read -r left right top bottom < <(convert "$shot" -colorspace gray -depth 8 txt:- | awk -F'[,: ()]+' '
        NR > 1 && $3 < 64 {
            if (left == "" || $1 < left) left = $1; if ($1 > right) right = $1
            if (top == "" || $2 < top) top = $2; if ($2 > bottom) bottom = $2 }
        END { print left, right, top, bottom }')
    if [[ -z $left ]] || ((right - left <= 10 || bottom - top <= 8)); then
        text+=" (no button in the box's lower half)"
        return 1
    fi
    convert "$shot" -crop "$((right - left - 5))x$((bottom - top - 5))+$((left + 3))+$((top + 3))" +repage "$shot"
    ocr_prepare "$shot"
    label=$(tesseract "$shot.ocr.png" - --psm 7 2>/dev/null)
    [[ $label == OK ]] || { text+=" (button: '$label')"; return 1; }
    text+=" $label"
    WORD_X=$((x + (left + right) / 2)) WORD_Y=$((y + (top + bottom) / 2))
}

# Return in the About box, where focus follows the pointer; false if the box
# does not go.
dismiss_about() {
    pointer_into_window "$ABOUT_WINDOW"
    press_keys Return
    poll 20 about_gone
}

# Presses and releases keys, by their X keysym names, in the window that has
# the keyboard focus: press_keys KEY... (a chord as one KEY, with modifiers
# held around the key, such as alt+F4).
press_keys() {
    if on_wayland; then
        local key actions=()
        for key in "$@"; do
            actions+=(key "$key")
        done
        "$WL_INPUT" "${actions[@]}"
        return
    fi
    "$X_KEYS" "$@"
}

# Alt+F4 as the accelerator sees it: the chord sent as one key is at times lost
# on a bare X server; this is not. Under Wine it is the other way round: Alt
# held around a key of its own is at times taken for Alt alone, which
# selects the menu bar, while the chord sent as one key always arrives.
press_alt_f4() {
    pointer_into_window
    if on_wayland || on_wine; then
        press_keys alt+F4
        return
    fi
    "$X_KEYS" keydown Alt_L F4 keyup Alt_L
}
