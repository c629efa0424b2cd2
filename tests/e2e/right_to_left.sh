#!/usr/bin/env bash
# In Arabic and in Hebrew, written right to left, the window is mirrored as
# the platform mirrors its own programs, read from the screen: the panel
# stands at the window's right edge, the button 264 px from it, the menu
# titles from the right with File first, on the right, and the status bar's
# help text from the right. In the menu bar Left goes from File to Help, on
# its left, and Right back; F1 opens the About box, Return dismisses it;
# Alt+F4 ends the program with status 0, which has said nothing. Where the
# text shown is written left to right, the window stays as it is, though
# the desktop's formats are written right to left: Persian, for which no
# catalogue ships (under Wine a Persian Windows, its formats Persian), and
# on Linux the character set or the numbers (LC_CTYPE, LC_NUMERIC) in
# Hebrew under English or German. Prints what it measured, a line a case.
# shellcheck source=../support/e2e.sh
source "$(dirname "${BASH_SOURCE[0]}")/../support/e2e.sh"

# The captions are read through the accessibility tree (a11y.translated):
# OCR here reads neither script.
shot=$E2E_TMP/window.png
# Ink bounds ("X Y W H") of a region of the window as it shows now, from the
# region's corner: ink_in_region_now X Y W H, in the window's coordinates.
ink_in_region_now() {
    grab_window "$shot"
    ink_bounds "$shot" "$3x$4+$1+$2"
}

# The menu bar, above its bottom line, saved to the given file.
grab_menu_bar() {
    window_geometry
    grab_screen "$WIN_X" "$WIN_Y" "$WIN_W" $((CLIENT_Y - WIN_Y - 2)) "$1"
}

# The title that a key has highlighted, in the selection's colour (a blue,
# in GTK's theme and in Windows' colours alike): its bounds ("X W") in the
# menu bar; nothing while none is.
highlighted() {
    grab_menu_bar "$E2E_TMP/now.png"
    convert "$E2E_TMP/now.png" -depth 8 txt:- | awk -F'[,: ()]+' '
        NR > 1 && $5 - $3 > 60 { if (left == "" || $1 < left) left = $1; if ($1 > right) right = $1 }
        END { if (left != "") print left, right - left + 1 }' | grep .
}
highlight_moved() {
    read -r LIT_X LIT_W < <(highlighted) || return 1
    [[ "$LIT_X $LIT_W" != "$1" ]]
}

# The status bar's text, as "LEFT RIGHT": its gaps to the window's edges.
status_gaps() {
    local box
    box=$(ink_in_region_now 0 $((WIN_H - STATUS_BAR_H)) "$WIN_W" "$STATUS_BAR_H")
    [[ -n $box ]] || return 1
    read -r x _ w _ <<<"$box"
    echo "$x $((WIN_W - x - w))"
}
status_shown() {
    read -r STATUS_LEFT STATUS_RIGHT < <(status_gaps)
}

# Escape, and under Wine a second one, until no title is highlighted.
nothing_highlighted() {
    ! highlighted >/dev/null
}
leave_menu_bar() {
    press_keys Escape
    poll 5 nothing_highlighted && return 0
    press_keys Escape
    poll 20 nothing_highlighted
}

# Language or case | what the window must be | the About box's title.
cases=("ar|mirrored|مرحبًا بك في..." "he|mirrored|ברוכים הבאים אל..."
    "persian|as written|Welcome to...")
if ! on_wine; then
    cases+=("hebrew-characters|as written|Welcome to..." "hebrew-numbers|as written|Willkommen bei...")
    # The Hebrew locale, built for the test: a fresh machine has only C.UTF-8.
    mkdir -p "$E2E_TMP/locales"
    localedef -i he_IL -f UTF-8 "$E2E_TMP/locales/he_IL.UTF-8" 2>"$E2E_TMP/localedef.log" \
        || [[ -f $E2E_TMP/locales/he_IL.UTF-8/LC_CTYPE ]] \
        || fail "no Hebrew locale: $(cat "$E2E_TMP/localedef.log")"
fi

desktop() {
    case $1 in
        persian)
            # Written right to left, but no catalogue ships: the text as
            # written, left to right. Under Wine a Persian Windows, its
            # formats Persian too; on Linux GTK alone would mirror its own
            # parts from its Persian catalogue.
            RIGHT_TO_LEFT=0
            APP_ENV=(LANG=C.UTF-8 LANGUAGE=fa)
            if on_wine; then
                APP_ENV=(LC_ALL=fa_IR.UTF-8)
            fi
            ;;
        hebrew-characters)
            RIGHT_TO_LEFT=0
            APP_ENV=("LOCPATH=$E2E_TMP/locales" LANG=C.UTF-8 LC_CTYPE=he_IL.UTF-8)
            ;;
        hebrew-numbers)
            RIGHT_TO_LEFT=0
            APP_ENV=("LOCPATH=$E2E_TMP/locales" LANG=C.UTF-8 LC_NUMERIC=he_IL.UTF-8 LANGUAGE=de)
            ;;
        *) use_language "$1" ;;
    esac
}

printf '%-18s %-10s %-12s %-18s %-12s %s\n' case panel "button x,w" "menu titles x,w" "status gaps" "highlight: F10, to Help, back"
for entry in "${cases[@]}"; do
    IFS='|' read -r case expected ABOUT_TITLE <<<"$entry"
    desktop "$case"
    app_start
    app_wait_window
    window_geometry
    client_y=$((CLIENT_Y - WIN_Y))
    mirrored=0
    [[ $expected == mirrored ]] && mirrored=1
    ((RIGHT_TO_LEFT == mirrored)) || fail "$case: the test's own table is wrong"

    # The panel: 392 wide at the client area's start, its left or its right.
    panel_left=$((PANEL_X - WIN_X))
    panel_right=$((WIN_X + WIN_W - PANEL_X - PANEL_W))
    if ((mirrored)); then
        ((panel_right == 0)) || fail "$case: the panel ends $panel_right px from the window's right edge, expected 0"
    else
        ((panel_left == 0)) || fail "$case: the panel begins $panel_left px from the window's left edge, expected 0"
    fi

    # The button, 264 px from the client area's start and 304 below it, at
    # its natural height; its caption's width is the language's.
    margin=4
    read -r x y w h < <(ink_in_region_now 0 $((client_y + BUTTON_Y - margin)) "$WIN_W" $((BUTTON_H + 2 * margin)))
    [[ -n ${h:-} ]] || fail "$case: no button on the screen"
    ((y == margin && h == BUTTON_H)) \
        || fail "$case: the button stands at y=$((BUTTON_Y + y - margin)), $h high; expected y=$BUTTON_Y, $BUTTON_H high"
    if ((mirrored)); then
        ((WIN_W - x - w == BUTTON_X)) \
            || fail "$case: the button ends $((WIN_W - x - w)) px from the window's right edge, expected $BUTTON_X"
        ((x > 0)) || fail "$case: the button reaches the window's left edge"
    else
        ((x == BUTTON_X)) || fail "$case: the button begins at x=$x, expected $BUTTON_X"
    fi

    # The menu titles: from the right edge, as far as the left edge is from
    # them as written (within 4 px), and in the right half.
    read -r titles_x _ titles_w _ < <(ink_in_region_now 0 0 "$WIN_W" $((client_y - 2)))
    [[ -n ${titles_w:-} ]] || fail "$case: no menu titles on the screen"
    if ((mirrored)); then
        ((WIN_W - titles_x - titles_w <= 12 && titles_x >= WIN_W / 2)) \
            || fail "$case: the menu titles span x=$titles_x..$((titles_x + titles_w)) of $WIN_W, expected at the right edge"
    else
        ((titles_x <= 12 && titles_x + titles_w <= WIN_W / 2)) \
            || fail "$case: the menu titles span x=$titles_x..$((titles_x + titles_w)) of $WIN_W, expected at the left edge"
    fi

    # From the keyboard: F10 highlights File, the first title; the arrow
    # towards the other title (Left if mirrored) goes to Help, the other one
    # back, each moving the highlight its own way.
    towards_help=Right back=Left
    ((mirrored)) && towards_help=Left back=Right
    # Wine's menus keep the keys' meaning in a mirrored menu bar: Right goes
    # to the next title, there the one on the left.
    on_wine && towards_help=Right back=Left
    pointer_into_window
    press_keys F10
    LIT_X=
    poll 20 highlight_moved "" || fail "$case: F10 highlighted nothing in the menu bar"
    file_lit="$LIT_X $LIT_W"
    press_keys "$towards_help"
    poll 20 highlight_moved "$file_lit" || fail "$case: $towards_help did not move the highlight"
    help_lit="$LIT_X $LIT_W"
    press_keys "$back"
    poll 20 highlight_moved "$help_lit" || fail "$case: $back did not move the highlight"
    back_lit="$LIT_X $LIT_W"
    read -r file_x _ <<<"$file_lit"
    read -r help_x _ <<<"$help_lit"
    read -r back_x _ <<<"$back_lit"
    if ((mirrored)); then
        ((help_x < file_x && back_x > help_x)) \
            || fail "$case: the highlight went from x=$file_x by $towards_help to x=$help_x, by $back to x=$back_x"
    else
        ((help_x > file_x && back_x < help_x)) \
            || fail "$case: the highlight went from x=$file_x by Right to x=$help_x, by Left to x=$back_x"
    fi
    leave_menu_bar || fail "$case: Escape did not leave the menu bar"

    # Quit's help text in the status bar, from the right edge if mirrored.
    press_keys F10 Down
    poll 20 status_shown || fail "$case: no help text in the status bar after F10 Down"
    if ((mirrored)); then
        ((STATUS_RIGHT < STATUS_LEFT && STATUS_RIGHT <= 16)) \
            || fail "$case: the help text stands $STATUS_LEFT px from the left edge and $STATUS_RIGHT from the right, expected at the right"
    else
        ((STATUS_LEFT < STATUS_RIGHT && STATUS_LEFT <= 16)) \
            || fail "$case: the help text stands $STATUS_LEFT px from the left edge and $STATUS_RIGHT from the right, expected at the left"
    fi
    leave_menu_bar || fail "$case: Escape did not leave the menu bar"

    printf '%-18s %-10s %-12s %-18s %-12s %s\n' "$case" "$panel_left,$panel_right" "$x,$w" \
        "$titles_x,$titles_w" "$STATUS_LEFT,$STATUS_RIGHT" "$file_x, $help_x, $back_x"

    pointer_into_window
    press_keys F1
    wait_for_about
    # Windows mirrors a message box of a right-to-left program: its OK
    # button on the left, where it stands on the right as written. (GTK's
    # box is symmetrical: its message centred, its button across it.)
    if on_wine; then
        window_geometry "$ABOUT_WINDOW"
        text=
        poll 20 ok_button_reads || fail "$case: no OK button in the About box:$text"
        ok_at=$((WORD_X - WIN_X))
        if ((mirrored)); then
            ((ok_at < WIN_W / 2)) || fail "$case: About's OK stands at x=$ok_at of $WIN_W, expected in its left half"
        else
            ((ok_at > WIN_W / 2)) || fail "$case: About's OK stands at x=$ok_at of $WIN_W, expected in its right half"
        fi
    fi
    dismiss_about || fail "$case: Return did not dismiss the About box"

    press_alt_f4
    app_ends_cleanly Alt+F4 "$case"
done
wine_cannot_show "right-to-left formats under a left-to-right display language: Wine takes both" \
    "from LC_MESSAGES (the Persian Windows stands for it, and the in-process table for the choice)"
wine_cannot_show "Left and Right mirrored in a mirrored menu bar: Wine's Right goes to the next" \
    "title, on the left there, and Left back"
echo "ok: mirrored in Arabic and Hebrew, as it is in English or German with right-to-left formats;" \
    "About by F1 and Return, Alt+F4 with status 0 and nothing printed, in every case"
