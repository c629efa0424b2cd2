#!/usr/bin/env bash
# On a Japanese desktop (LANGUAGE=ja over the installed C.UTF-8 locale;
# under Wine a Japanese Windows) the
# keys work as written: F1 opens the box titled "ようこそ...", Return
# dismisses it, Alt+F4 ends the program with status 0, which has said
# nothing. (Its captions are read through the accessibility tree, in
# a11y.translated: OCR here has no Japanese.)
# shellcheck source=../support/e2e.sh
source "$(dirname "${BASH_SOURCE[0]}")/../support/e2e.sh"

use_language ja
ABOUT_TITLE="ようこそ..."

app_start
app_wait_window
pointer_into_window
press_keys F1
wait_for_about
dismiss_about || fail "Return did not dismiss the box"
echo "ok: F1 opened '$ABOUT_TITLE', Return dismissed it"

press_alt_f4
app_ends_cleanly Alt+F4
echo "ok: Alt+F4 ended it with status 0, and it printed nothing"
