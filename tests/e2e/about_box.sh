#!/usr/bin/env bash
# F1 and Help > About each show the box titled "Welcome to..." that names the
# toolkit build; Return dismisses it and leaves the main window open.
# shellcheck source=../support/e2e.sh
source "$(dirname "${BASH_SOURCE[0]}")/../support/e2e.sh"

: "${WX_VERSION:?toolkit release the binary was built against}"
# The message, then the OK button's label.
platform=Linux
on_wine && platform=Windows
expected="wxWidgets $WX_VERSION-$platform-Unicode build OK"
# On Wayland the box draws its title itself, above the message.
if on_wayland; then
    expected="Welcome to... $expected"
fi

show_by_f1() {
    pointer_into_window
    press_keys F1
}

show_by_menu() {
    open_menu Help About
    click_at "$WORD_X" "$WORD_Y"
}

about_reads() {
    window_geometry "$ABOUT_WINDOW"
    text=$(screen_text "$WIN_X" "$WIN_Y" "$WIN_W" "$WIN_H")
    if on_wine; then
        # Windows' box shows the information icon left of the message, read
        # as one stray mark, and its OK button as a bar of its own below,
        # which the OCR reads only apart from the rest.
        [[ $text =~ ^(. )?"${expected% OK}"$ ]] && ok_button_reads
        return
    fi
    [[ $text == "$expected" ]]
}

# Return, the default button's key; under Wine the OK button found on the
# screen is clicked, as most users of Windows would (the keys have their
# test in windows/keyboard.sh).
dismiss() {
    if on_wine; then
        click_at "$WORD_X" "$WORD_Y"
        poll 20 about_gone
        return
    fi
    dismiss_about
}

cases=(f1 menu)
dismissed_by=Return
on_wine && dismissed_by=OK

app_start
app_wait_window

for case in "${cases[@]}"; do
    "show_by_$case"
    wait_for_about
    # The box may be mapped before its first paint (slow under emulation),
    # so it is read until it shows its text.
    poll 20 about_reads || fail "$case: the box reads '$text', expected '$expected'"

    dismiss || fail "$case: $dismissed_by did not dismiss the box"
    kill -0 "$APP_PID" 2>/dev/null || fail "$case: the program ended with the box"
    [[ $(app_visible_windows) == "$APP_WINDOW" ]] || fail "$case: the main window is not shown alone"
    echo "ok: $case: 'Welcome to...' read '$text'; $dismissed_by dismissed it"
done

wine_cannot_show "the message box as Windows lays it out (an OK button of its own size at the" \
    "right): Wine's own box, its OK button across the box, is read here"

app_close_cleanly
