#!/usr/bin/env bash
# The portable .zip: one folder holding the program, its licence and its
# translation catalogues in the folder beside it where it looks; the
# program started from where it was unpacked, under the test's own Wine,
# shows its window, and Alt+F4 ends it with status 0.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
: "${ZENDRIK_ZIP:?}" "${ZENDRIK_VERSION:?}"

top=zendrik-$ZENDRIK_VERSION
expected=$(printf '%s\n' "$top/LICENSE.txt" "$(catalogues_in "$top/")" "$top/zendrik.exe")
members=$(unzip -Z1 "$ZENDRIK_ZIP" | LC_ALL=C sort)
[[ $members == "$expected" ]] || fail "the .zip holds:"$'\n'"$members"

unpacked=$WINEPREFIX/drive_c/users/Public/Downloads
mkdir -p "$unpacked"
unzip -q "$ZENDRIK_ZIP" -d "$unpacked" || fail "could not unpack the .zip"
grep -q 'Permission is hereby granted' "$unpacked/$top/LICENSE.txt" || fail "LICENSE.txt holds no licence"
# Windows' Notepad before 2018 shows a file with Unix line ends as one line.
grep -q $'\r$' "$unpacked/$top/LICENSE.txt" || fail "LICENSE.txt has no Windows line ends"

ZENDRIK=$unpacked/$top/zendrik.exe
app_start
app_wait_window
app_close_with_alt_f4
app_ends_cleanly Alt+F4 "the unpacked program"
echo "ok: $(basename "$ZENDRIK_ZIP") unpacked, its program started and ended with status 0"
