#!/usr/bin/env bash
# Soak: runs the animation for a while and prints, at intervals, the
# program's resident memory (VmRSS) and the paints achieved; fails if RSS
# grows by more than a bound after the warm-up, or if the text stops.
#   soak.sh [SECONDS]    (default $SOAK_SECONDS, else 180)
# Environment: SOAK_INTERVAL (seconds between lines), SOAK_WARMUP (seconds
# of animation before the reference RSS is taken), SOAK_RSS_BOUND_KB (the
# growth allowed after it). Run through tests/support/xvfb-exec with ZENDRIK
# and X_CLOSE_REQUEST set, as ctest does (or `make soak`).
#
# Paints are counted from outside, from where the text is: the screen is
# sampled every few paints (about 60 ms a sample) and the distance the text
# has travelled along its up-and-down path, at 2 pixels a paint, gives the
# paints. Turns that fall between two samples are reckoned from the extremes
# seen so far, so the count is an estimate, good to a few paints per turn.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

duration=${1:-${SOAK_SECONDS:-180}}
interval=${SOAK_INTERVAL:-$((duration >= 120 ? 30 : 5))}
warmup=${SOAK_WARMUP:-10}
# GTK and fontconfig fill caches in the first seconds; after that the
# program allocates nothing that lives on, so its RSS should stay flat.
bound_kb=${SOAK_RSS_BOUND_KB:-1024}
((duration > warmup)) || fail "run for longer than the warm-up (${warmup}s)"

rss_kb() {
    awk '/^VmRSS:/ {print $2}' "/proc/$APP_PID/status"
}

app_start
app_wait_window
find_panel
click_start

# The text's ink spans x 40 to about 85 (unscaled); a strip around it.
# Grabbing only the program's window keeps the X server's share of each
# sample small, so that sampling slows the animation down as little as it can.
strip="$((60 * SCALE))x${PANEL_H}+$((PANEL_X + 35 * SCALE))+${PANEL_Y}"
ink_top() {
    local box
    box=$(import -silent -window "$APP_WINDOW" -crop "$strip" +repage miff:- \
        | convert - -fuzz 10% -format '%@' info: 2>/dev/null)
    [[ $box =~ ^[0-9]+x[0-9]+\+-?[0-9]+\+(-?[0-9]+)$ ]] && echo "${BASH_REMATCH[1]}"
}

step=$((2 * SCALE))
paints=0 direction=0 previous= lowest= highest=
# Adds to $paints the travel from $previous to $1 along the path.
advance() {
    local y=$1 travel
    if [[ -z $previous ]]; then
        previous=$y lowest=$y highest=$y
        return
    fi
    ((y < lowest)) && lowest=$y
    ((y > highest)) && highest=$y
    if ((direction == 0)); then
        ((y > previous)) && direction=1
        ((y < previous)) && direction=-1
        travel=$(((y - previous) * (y > previous ? 1 : -1)))
    elif (((y - previous) * direction >= 0)); then
        travel=$(((y - previous) * direction))
    elif ((direction > 0)); then
        travel=$((2 * highest - previous - y)) direction=-1
    else
        travel=$((previous + y - 2 * lowest)) direction=1
    fi
    paints=$((paints + travel / step))
    previous=$y
}

now() { echo "${EPOCHREALTIME/./}"; } # microseconds
start=$(now)
end=$((start + duration * 1000000))
next_report=$((start + interval * 1000000))
reference_rss= peak_rss=0 last_paints=0 last_time=$start
printf '%8s %10s %10s %10s\n' "time_s" "rss_kB" "paints" "paints/s"
printf '%8d %10d %10d %10s\n' 0 "$(rss_kb)" 0 "-"
while (($(now) < end)); do
    kill -0 "$APP_PID" 2>/dev/null || fail "the program ended during the soak"
    y=$(ink_top) || true
    [[ -n $y ]] && advance "$y"
    t=$(now)
    if ((reference_rss == 0 && t - start >= warmup * 1000000)); then
        reference_rss=$(rss_kb)
        echo "warm-up over after ${warmup}s: reference RSS ${reference_rss} kB, bound +${bound_kb} kB"
    fi
    if ((t >= next_report)); then
        rss=$(rss_kb)
        rate=$(awk -v p=$((paints - last_paints)) -v us=$((t - last_time)) 'BEGIN {printf "%.1f", p * 1e6 / us}')
        printf '%8d %10d %10d %10s\n' $(((t - start) / 1000000)) "$rss" "$paints" "$rate"
        ((paints > last_paints)) || fail "no paint in the last ${interval}s"
        if ((reference_rss > 0)); then
            ((rss > peak_rss)) && peak_rss=$rss
            ((rss <= reference_rss + bound_kb)) \
                || fail "RSS ${rss} kB exceeds ${reference_rss} kB + ${bound_kb} kB after the warm-up"
        fi
        last_paints=$paints last_time=$t
        next_report=$((next_report + interval * 1000000))
    fi
done

quit_with_alt_f4
app_wait_exit 10
[[ $APP_STATUS == 0 ]] || fail "exit status $APP_STATUS after the soak"
growth=$((peak_rss > 0 ? peak_rss - reference_rss : 0))
echo "ok: ${duration}s, about ${paints} paints" \
    "($(awk -v p=$paints -v d=$duration 'BEGIN {printf "%.1f", p / d}')/s)," \
    "RSS after warm-up ${reference_rss} kB, peak ${peak_rss} kB (+${growth} kB, bound +${bound_kb} kB)"
