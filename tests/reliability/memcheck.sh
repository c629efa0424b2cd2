#!/usr/bin/env bash
# Runs the real program under valgrind's memcheck through start-up, Start, a
# few seconds of animation, About (dismissed with Return) and Quit (Alt+F4),
# driven through X. Fails on any invalid read or write, any use of
# uninitialised memory, and any definitely lost block that the suppressions
# do not cover; prints the error and lost-byte counts.
#   memcheck.sh        (through tests/support/xvfb-exec, with ZENDRIK and
#                       X_CLOSE_REQUEST set, as ctest runs it)
# MEMCHECK_LOG=FILE keeps valgrind's full report.
# shellcheck source=lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
glib_supp=/usr/share/glib-2.0/valgrind/glib.supp
gtk_supp=/usr/share/gtk-3.0/valgrind/gtk.supp
for supp in "$glib_supp" "$gtk_supp"; do
    [[ -r $supp ]] || fail "missing $supp (scripts/install-deps test installs it)"
done
command -v valgrind >/dev/null || fail "valgrind is not installed (scripts/install-deps test)"

log=${MEMCHECK_LOG:-$E2E_TMP/memcheck.log}
binary=$ZENDRIK
ZENDRIK="valgrind"
# Definite leaks count as errors; the toolkit's own are suppressed by name.
# GLib's slice allocator would hide frees from valgrind.
export G_SLICE=always-malloc G_DEBUG=gc-friendly
app_start --tool=memcheck --error-exitcode=99 --leak-check=full \
    --show-leak-kinds=definite --errors-for-leak-kinds=definite \
    --track-origins=yes --num-callers=40 --gen-suppressions=all \
    --suppressions="$glib_supp" --suppressions="$gtk_supp" \
    --suppressions="$here/valgrind.supp" --log-file="$log" "$binary"

app_wait_window 180
click_start
# Ten moves of the animation, however long valgrind takes to draw them.
moves=$(($(panel_ink_trace "$(patient 30)" | head -n 11 | wc -l) - 1)) || true
((moves > 1)) || fail "the text does not move after Start (under valgrind)"
about_and_dismiss
press_alt_f4
app_wait_exit 120

errors=$(awk '/ERROR SUMMARY:/ {print $4}' "$log" | tail -n 1)
definite=$(awk '/definitely lost:/ {gsub(",", "", $4); print $4}' "$log" | tail -n 1)
indirect=$(awk '/indirectly lost:/ {gsub(",", "", $4); print $4}' "$log" | tail -n 1)
possible=$(awk '/possibly lost:/ {gsub(",", "", $4); print $4}' "$log" | tail -n 1)
suppressed=$(awk '/suppressed:/ && /bytes/ {gsub(",", "", $3); print $3}' "$log" | tail -n 1)
echo "memcheck: status $APP_STATUS, errors ${errors:-?}, definitely lost ${definite:-0} bytes," \
    "indirectly lost ${indirect:-0}, possibly lost ${possible:-0}, suppressed ${suppressed:-0}" \
    "(the text moved $moves times)"
if [[ $APP_STATUS != 0 || ${errors:-1} != 0 ]]; then
    # Each finding with its stack, without the suggested suppressions.
    awk '/^==[0-9]+== (Invalid|Conditional|Use of|Syscall param|Mismatched|.*definitely lost in)/ {show = 1}
         show && /^==[0-9]+== *$/ {show = 0; print ""}
         show' "$log" | head -n 300 >&2
    fail "memcheck found errors (status $APP_STATUS)"
fi
echo "ok: no memory errors and no unsuppressed definite leak"
