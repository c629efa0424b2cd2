#!/usr/bin/env bash
# Soak: runs the animation for a while and prints, at intervals, the
# program's resident memory (VmRSS) and the paints achieved; fails if RSS
# grows by more than a bound after the warm-up, or if the text stops.
#   soak.sh [SECONDS]    (default $SOAK_SECONDS, else 180)
# Environment: SOAK_INTERVAL (seconds between lines), SOAK_WARMUP (seconds
# of animation before the reference RSS is taken), SOAK_RSS_BOUND_KB (the
# growth allowed after it). Runs through tests/support/xvfb-exec with what
# tests/support/e2e.sh needs, as ctest does (or `make soak`).
#
# Paints are counted from outside: x-ink-trace follows the text's top edge
# every few milliseconds, and every paint moves it 2 pixels.
# shellcheck source=lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

duration=${1:-${SOAK_SECONDS:-180}}
interval=${SOAK_INTERVAL:-$((duration >= 120 ? 30 : 5))}
warmup=${SOAK_WARMUP:-10}
# GTK and fontconfig fill their caches in the first seconds.
bound_kb=${SOAK_RSS_BOUND_KB:-$RSS_GROWTH_BOUND_KB}
((duration > warmup)) || fail "run for longer than the warm-up (${warmup}s)"

# Paints so far: the distance the ink's top has travelled, 2 px a paint.
paints_so_far() {
    awk 'NR > 1 && $3 >= 0 && prev >= 0 { d = $3 - prev; travel += (d < 0 ? -d : d) }
         { prev = $3 } END { printf "%d\n", travel / 2 }' prev=-1 "$trace"
}

app_start
app_wait_window
click_start
trace=$E2E_TMP/trace
# It stops by itself when the soak is over.
panel_ink_trace "$duration" >"$trace" &
tracer=$!

start=$SECONDS
reference_rss=0 peak_rss=0 last_paints=0 last_t=0
printf '%8s %10s %10s %10s\n' "time_s" "rss_kB" "paints" "paints/s"
printf '%8d %10d %10d %10s\n' 0 "$(rss_kb)" 0 "-"
take_reference() {
    if ((reference_rss == 0 && SECONDS - start >= warmup)); then
        reference_rss=$(rss_kb)
        echo "warm-up over after ${warmup}s: reference RSS ${reference_rss} kB, bound +${bound_kb} kB"
    fi
}
for ((t = interval; ; t += interval)); do
    ((t < duration)) || t=$duration
    while ((SECONDS - start < t)); do
        kill -0 "$APP_PID" 2>/dev/null || fail "the program ended during the soak"
        take_reference
        sleep 0.2
    done
    take_reference
    rss=$(rss_kb)
    paints=$(paints_so_far)
    printf '%8d %10d %10d %10.1f\n' "$t" "$rss" "$paints" \
        "$(awk -v p=$((paints - last_paints)) -v s=$((t - last_t)) 'BEGIN {print p / s}')"
    ((paints > last_paints)) || fail "no paint in the last ${interval}s"
    if ((reference_rss > 0)); then
        ((rss > peak_rss)) && peak_rss=$rss
        ((rss <= reference_rss + bound_kb)) \
            || fail "RSS ${rss} kB exceeds ${reference_rss} kB + ${bound_kb} kB after the warm-up"
    fi
    last_paints=$paints last_t=$t
    ((t < duration)) || break
done
wait "$tracer" || fail "x-ink-trace failed"

press_alt_f4
app_ends_cleanly --within 10 "Alt+F4 after the soak"
echo "ok: ${duration}s, ${paints} paints" \
    "($(awk -v p="$paints" -v d="$duration" 'BEGIN {printf "%.1f", p / d}')/s)," \
    "RSS after warm-up ${reference_rss} kB, peak ${peak_rss} kB" \
    "(+$((peak_rss - reference_rss)) kB, bound +${bound_kb} kB)"
