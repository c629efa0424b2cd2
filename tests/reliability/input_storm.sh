#!/usr/bin/env bash
# Random-input storm: under a real window manager (openbox), real X input
# chosen at random drives the program for a while: clicks and double clicks
# anywhere in its window, the Start button, keys (F1, F10, Return, Escape,
# Tab, Space, arrows), menus opened and closed, the About box opened and
# dismissed, the window moved, resized, minimised, restored and maximised.
# After every action the program must still answer a ping from its event
# loop; an About box must always go when dismissed; at the end the text must
# still move 2 px a paint, resident memory must not have grown by more than
# the soak's bound, and Alt+F4 must end the program with status 0.
#   input_storm.sh
# Environment: CHAOS_SECONDS is the storm's length (default 60), CHAOS_SEED replays a storm (the same seed gives the same
# actions in the same order; a fresh seed is drawn and printed otherwise),
# CHAOS_RSS_BOUND_KB is the growth allowed (default 1024; empty: memory is
# printed, not judged, as in the sanitizer build, whose figures are the
# sanitizer's), CHAOS_LOG a file to keep the actions in, X_PING the ping
# tool. Runs through tests/support/xvfb-exec
# with what tests/support/e2e.sh needs, as ctest does (or `make chaos`).
# shellcheck source=lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
# shellcheck source=../support/bounce.bash
source "$(dirname "${BASH_SOURCE[0]}")/../support/bounce.bash"
# Its window manager, openbox without key bindings, so that every key of the
# storm, and the Alt+F4 at its end, reaches the program.
# shellcheck source=../support/e2e-sight.sh
source "$(dirname "${BASH_SOURCE[0]}")/../support/e2e-sight.sh"

: "${X_PING:?path of x-ping}"
duration=${CHAOS_SECONDS:-60}
seed=${CHAOS_SEED:-$(($(od -An -N4 -tu4 /dev/urandom) % 2147483647))}
bound_kb=${CHAOS_RSS_BOUND_KB-$RSS_GROWTH_BOUND_KB}
# Seconds the program may take to answer a ping, or to react, on a loaded
# machine under the sanitizers.
answer_s=30
echo "storm: seed $seed, ${duration}s (replay with CHAOS_SEED=$seed)"

# A generator of our own, so that a seed means the same actions on any bash:
# sets R to a number from 0 to N-1. Never called in a subshell.
rng=$seed
next_random() {
    rng=$(((rng * 1103515245 + 12345) & 0x7fffffff))
    R=$(((rng >> 8) % $1))
}

# Every X command of the storm gives up after a while instead of hanging; a
# failed one (its window gone, a grab in the way) is part of the storm.
x() {
    timeout 10 "$@" >/dev/null 2>&1 || true
}

window_viewable() {
    xwininfo -id "$APP_WINDOW" 2>/dev/null | grep -q 'Map State: IsViewable'
}

has_focus() {
    [[ $(xdotool getwindowfocus 2>/dev/null) == "$1" ]]
}

# Asks the window manager to bring a window to the front with the keyboard's
# focus; false if it does not get the focus.
activate() {
    x wmctrl -i -a "$1"
    poll 3 has_focus "$1"
}

about_dismissed() {
    about_found || return 0
    activate "$ABOUT_WINDOW" || true
    x "$X_KEYS" Return
    poll 3 about_gone
}

# Return in the About box, as often as it takes; fails if the box stays.
dismiss_about_box() {
    poll "$answer_s" about_dismissed || storm_fail "the About box could not be dismissed"
}

menu_closed_by_escape() {
    menu_found || return 0
    x "$X_KEYS" Escape
    poll 3 menu_closed
}

# Leaves no About box and no open menu behind.
close_boxes_and_menus() {
    local round
    for ((round = 0; round < 10; ++round)); do
        if about_found; then
            dismiss_about_box
        elif menu_found; then
            poll "$answer_s" menu_closed_by_escape || fail "an open menu did not close on Escape"
        else
            return 0
        fi
    done
    fail "menus or About boxes kept opening"
}

# Sets PING to x-ping's status: 0 answered, 1 no answer in time, 3 the window
# is gone.
answers() {
    PING=0
    "$X_PING" "$APP_WINDOW" "$answer_s" 2>/dev/null || PING=$?
    ((PING == 0))
}

# A window that is gone belongs to a program that is ending: it must end.
program_ending() {
    poll "$answer_s" app_ended \
        || storm_fail "the window went at step $step ($ACTION) but the program did not end" \
            "($(grep '^State' "/proc/$APP_PID/status"))"
}

# Where the menu titles and the About item are, relative to the window, read
# once with OCR: the storm clicks them without reading the screen.
learn_menus() {
    local main_x main_y
    window_geometry
    main_x=$WIN_X main_y=$WIN_Y
    wait_for_word File "$WIN_X" "$WIN_Y" "$WIN_W" $((CLIENT_Y - WIN_Y))
    file_dx=$((WORD_X - main_x)) file_dy=$((WORD_Y - main_y))
    wait_for_word Help "$WIN_X" "$WIN_Y" "$WIN_W" $((CLIENT_Y - WIN_Y))
    help_dx=$((WORD_X - main_x)) help_dy=$((WORD_Y - main_y))
    open_menu Help About
    about_dx=$((WORD_X - main_x)) about_dy=$((WORD_Y - main_y))
    click_at "$WORD_X" "$WORD_Y"
    wait_for_about
    dismiss_about_box
}

normal_geometry() {
    window_viewable || return 1
    window_geometry
    ((WIN_W == normal_w && WIN_H == normal_h))
}

# Back to the size it started with, shown and in front.
restore_normal_window() {
    x wmctrl -i -r "$APP_WINDOW" -b remove,maximized_vert,maximized_horz
    x wmctrl -i -a "$APP_WINDOW"
    x xdotool windowsize "$APP_WINDOW" "$normal_w" "$normal_h"
    normal_geometry
}

# Each kind of action once, with the animation running, before memory is
# measured: GTK builds menus, dialogs and buffers on their first use.
warm_up() {
    click_start
    wait_for_motion
    learn_menus
    x "$X_KEYS" F1
    wait_for_about
    dismiss_about_box
    x wmctrl -i -r "$APP_WINDOW" -b add,maximized_vert,maximized_horz
    x xdotool windowminimize "$APP_WINDOW"
    poll "$answer_s" restore_normal_window || fail "the window did not come back to its size"
    poll 20 panel_locate || fail "the drawing panel is not back after the warm-up"
    wait_for_motion
}

start_program() {
    app_start
    app_wait_window
    window_geometry
    normal_w=$WIN_W normal_h=$WIN_H
    client_dx=$((CLIENT_X - WIN_X)) menu_bar_h=$((CLIENT_Y - WIN_Y))
    warm_up
    baseline_rss=$(rss_kb)
}

keys=(F1 F10 Return Escape Tab space Up Down Left Right)

# A click at a point of the window: press_at DX DY [TIMES]. `xdotool click`
# waits 100 ms after every click; mousedown and mouseup do not. Sets PRESSED.
press_at() {
    local clicks=(mousedown 1 mouseup 1)
    PRESSED=1
    ((${3:-1} == 1)) || clicks+=(sleep 0.06 mousedown 1 mouseup 1)
    x xdotool mousemove $((WIN_X + $1)) $((WIN_Y + $2)) "${clicks[@]}"
}

# One action from three random numbers: storm_action KIND A B. Sets ACTION
# to what it did, and PRESSED to 1 if it pressed the mouse.
storm_action() {
    local kind=$1 a=$2 b=$3 w h
    PRESSED=0
    # File > Quit at the step before may have taken the window away.
    WIN_W=
    window_geometry 2>/dev/null || true
    if [[ -z $WIN_W ]]; then
        ACTION="none (no window)"
        return 0
    fi
    if ((kind < 22)); then
        ACTION="click at +$((a % WIN_W))+$((b % WIN_H))"
        press_at $((a % WIN_W)) $((b % WIN_H))
    elif ((kind < 30)); then
        ACTION="double click at +$((a % WIN_W))+$((b % WIN_H))"
        press_at $((a % WIN_W)) $((b % WIN_H)) 2
    elif ((kind < 38)); then
        ACTION="click Start"
        press_at $((client_dx + BUTTON_X + BUTTON_W / 2)) $((menu_bar_h + BUTTON_Y + BUTTON_H / 2))
    elif ((kind < 64)); then
        ACTION="key ${keys[a % ${#keys[@]}]}"
        x "$X_KEYS" "${keys[a % ${#keys[@]}]}"
    elif ((kind < 70)); then
        if ((a % 2)); then
            ACTION="open File" && press_at "$file_dx" "$file_dy"
        else
            ACTION="open Help" && press_at "$help_dx" "$help_dy"
        fi
    elif ((kind < 74)); then
        ACTION="Help > About"
        press_at "$help_dx" "$help_dy"
        poll 2 menu_found || true
        press_at "$about_dx" "$about_dy"
    elif ((kind < 78)); then
        ACTION="dismiss About"
        if about_found; then
            dismiss_about_box
            ACTION="dismiss About (shown)"
        fi
    elif ((kind < 83)); then
        ACTION="move to $((a % 750)),$((b % 400))"
        x xdotool windowmove "$APP_WINDOW" $((a % 750)) $((b % 400))
    elif ((kind < 87)); then
        w=$((250 + a % 550)) h=$((200 + b % 500))
        ACTION="resize to ${w}x$h"
        x xdotool windowsize "$APP_WINDOW" "$w" "$h"
    elif ((kind < 89)); then
        ACTION="minimise"
        x xdotool windowminimize "$APP_WINDOW"
    elif ((kind < 95)); then
        ACTION="restore"
        x wmctrl -i -a "$APP_WINDOW"
    elif ((kind < 98)); then
        ACTION="maximise"
        x wmctrl -i -r "$APP_WINDOW" -b add,maximized_vert,maximized_horz
    else
        ACTION="unmaximise"
        x wmctrl -i -r "$APP_WINDOW" -b remove,maximized_vert,maximized_horz
    fi
}

storm_fail() {
    if [[ -s $E2E_TMP/actions ]]; then
        echo "--- last actions (seed $seed):" >&2
        tail -n 15 "$E2E_TMP/actions" >&2
    fi
    fail "$@"
}

# An action that may activate File > Quit: may_quit MENU_WAS_OPEN PRESSED
# ACTION. Any press may: a menu stays where it opened when its window is
# minimised or moved, so a press meant for a menu title, the About item or
# the window can land on Quit.
may_quit() {
    (($1)) && { (($2)) || [[ $3 =~ Return|space ]]; }
}

# The program ended during the storm. File > Quit, reached through an open
# menu, ends it with status 0: that is allowed, and a new one takes over.
# Anything else fails.
program_ended() {
    app_wait_exit "$answer_s"
    grep -E 'Sanitizer|runtime error' "$E2E_TMP/stderr" >&2 \
        && storm_fail "a sanitizer reported at step $step ($ACTION)"
    [[ $APP_STATUS == 0 ]] || storm_fail "the program ended with status $APP_STATUS at step $step ($ACTION)"
    # Quit takes effect when the program is next idle, which may come after
    # it has answered the ping of that step.
    if ! may_quit "$menu_open_before" "$PRESSED" "$ACTION" \
        && ! may_quit "$last_menu_open" "$last_pressed" "$last_action"; then
        storm_fail "the program ended at step $step ($ACTION) with no menu open"
    fi
    echo "step $step: File > Quit ended the program; starting it again"
    quits=$((quits + 1))
    start_program
}

# After each action: the program answers, or it has ended as allowed.
check_program() {
    if app_ended || ! answers; then
        ((PING != 3)) || program_ending
        app_ended || storm_fail "the program did not answer within ${answer_s}s after step $step" \
            "($ACTION; $(grep '^State' "/proc/$APP_PID/status"))"
        program_ended
    fi
}

start_window_manager
start_program
echo "warm-up done: RSS ${baseline_rss} kB with every action taken once"

: >"$E2E_TMP/actions"
step=0 quits=0 open_steps=0 PING=0 last_menu_open=0 last_pressed=0 last_action=
declare -A done_count=()
storm_start=$SECONDS
while ((SECONDS - storm_start < duration)); do
    step=$((step + 1))
    next_random 100
    kind=$R
    next_random 100000
    a=$R
    next_random 100000
    b=$R
    menu_open_before=0
    menu_found && menu_open_before=1 && open_steps=$((open_steps + 1))
    step_began=$EPOCHREALTIME
    storm_action "$kind" "$a" "$b"
    echo "$step $ACTION ($(awk -v a="$step_began" -v b="$EPOCHREALTIME" 'BEGIN {printf "%d", (b - a) * 1000}') ms)" \
        >>"$E2E_TMP/actions"
    done_count[${ACTION%% *}]=$((${done_count[${ACTION%% *}]:-0} + 1))
    check_program
    last_menu_open=$menu_open_before last_pressed=$PRESSED last_action=$ACTION
done
# A Quit of the last step may still be on its way.
check_program
[[ -z ${CHAOS_LOG:-} ]] || cp "$E2E_TMP/actions" "$CHAOS_LOG"
echo "storm over: $step actions in $((SECONDS - storm_start))s, $open_steps of them with a menu" \
    "or box open, $quits ended by File > Quit;" \
    "$(for k in "${!done_count[@]}"; do printf '%s %d, ' "$k" "${done_count[$k]}"; done)"

close_boxes_and_menus
poll "$answer_s" restore_normal_window || fail "the window did not come back to its size after the storm"
close_boxes_and_menus
poll 20 panel_locate || fail "the drawing panel is not shown after the storm"

# Every paint moves the text one step along its path, paint by paint: after
# the storm it may be anywhere on it, going either way, so every place of a
# cycle where the first sample puts it is followed, and each later sample,
# after at most as many paints as the tracer counted, must leave one of them
# on the path. At most: every paint of the panel is counted, but under a
# window manager, after the storm, the window is also drawn on for other
# reasons (seen under the sanitizers: two reports where the path allows
# fewer paints). Watched until five moves of one paint have been seen,
# however long a loaded machine takes, up to the trace's end. Sets SINGLE to
# those moves: judge_steps WHEN.
judge_steps() {
    local ms top paints last=0 k j n trace places=() last_top
    local -A next=()
    local ink_offset=$TEXT_INK_OFFSET
    wait_for_motion
    SINGLE=0
    exec {trace}< <(panel_ink_trace --paints "$(patient 10)")
    read -r _ _ top paints <&"$trace" || fail "no trace of the text $1"
    # One whole cycle, from the turn at -2.
    for ((n = 203; n < 407; n++)); do
        path_on_screen "$n"
        ((PATH_TOP != top)) || places+=("$n")
    done
    ((${#places[@]} > 0)) || fail "the text's ink at row $top is on no place of its path $1"
    last_top=$top
    while ((SINGLE < 5)); do
        read -r ms _ top paints <&"$trace" \
            || fail "the trace ended with $SINGLE moves of one paint seen $1"
        ((top >= 0)) || fail "the text vanished at $ms ms $1"
        k=$((paints - last)) last=$paints next=()
        for n in "${places[@]}"; do
            for ((j = 0; j <= k; j++)); do
                path_on_screen $((n + j))
                # Kept within the cycle that began at 203, once each.
                ((PATH_TOP != top)) || next[$((203 + (n + j - 203) % 204))]=1
            done
        done
        ((${#next[@]} > 0)) \
            || fail "the text's ink went from row $last_top to row $top in at most $k paints at $ms ms $1," \
                "off its path of 2 px a paint"
        places=("${!next[@]}")
        ((k != 1 || top == last_top)) || SINGLE=$((SINGLE + 1))
        last_top=$top
    done
    exec {trace}<&-
}
# Start was clicked before the storm; a click on it restarts the period and
# never stops the text.
judge_steps "after the storm"
single=$SINGLE
click_start
judge_steps "after the storm and one more click on Start"

rss=$(rss_kb)
if [[ -n $bound_kb ]]; then
    ((rss <= baseline_rss + bound_kb)) \
        || fail "RSS ${rss} kB after the storm exceeds ${baseline_rss} kB + ${bound_kb} kB"
fi

activate "$APP_WINDOW" || fail "the window did not get the focus back for Alt+F4"
press_alt_f4
app_wait_exit "$answer_s"
grep -E 'Sanitizer|runtime error' "$E2E_TMP/stderr" >&2 && fail "a sanitizer reported during the storm"
[[ $APP_STATUS == 0 ]] || fail "exit status $APP_STATUS on Alt+F4 after the storm"
echo "ok: seed $seed, $step actions in ${duration}s, $quits by File > Quit;" \
    "$single single-paint moves of 2 px at the end;" \
    "RSS ${baseline_rss} kB after the warm-up, ${rss} kB after the storm" \
    "($((rss - baseline_rss)) kB${bound_kb:+, bound +$bound_kb kB})"
