#!/usr/bin/env bash
# The desktop's text made larger while the program runs, in Polish, read off
# the screen as a person sees it: the DPI alone, the font alone, and the DPI
# and the font in one update, as GNOME's and KDE's settings daemons send them. After each
# change the window is what a fresh start with the same settings shows (its
# size, the menu bar's height, Start's place and size with its whole label,
# the still word's ink), and back at the first settings what it was at
# first. Then Start is clicked and the word seen moving. Prints what it
# read, a line a state.
#
# On X11 the settings come from a real XSETTINGS daemon (xsettingsd: its
# file rewritten, then SIGHUP); on Wayland GTK reads GNOME's interface
# settings, here from GSettings' keyfile backend, whose file the test
# rewrites in one rename, so that the scaling and the font arrive together.
# shellcheck source=lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

# The standard GUI font that a scale is counted from: GTK's default on X,
# GNOME's on Wayland (README, Scaling).
font_family=Sans font_points=10
if on_wayland; then
    font_family=Cantarell font_points=11
fi
# Each case: the DPI, the font's size over the standard one, and the
# layout's scale that the two ask for together, in percent.
cases=(
    "192 1 200"
    "96 2 200"
    "144 1.5 225"
)
first_dpi=96

# --- The desktop's settings -------------------------------------------------
settings_dir=$E2E_TMP/settings
mkdir -p "$settings_dir"
font_at() {
    echo "$font_family $(awk -v p="$font_points" -v f="$1" 'BEGIN { print p * f }')"
}

if on_wayland; then
    keyfile=$settings_dir/glib-2.0/settings/keyfile
    mkdir -p "$(dirname "$keyfile")"
    # settings_to DPI FONT: both in one rename, read by the program's
    # backend in one go.
    settings_to() {
        local scaling
        scaling=$(awk -v d="$1" 'BEGIN { print d / 96 }')
        printf "[org/gnome/desktop/interface]\ntext-scaling-factor=%s\nfont-name='%s'\n" "$scaling" "$2" \
            >"$keyfile.new"
        mv "$keyfile.new" "$keyfile"
    }
    settings_to "$first_dpi" "$(font_at 1)"
    settings_env=(GSETTINGS_BACKEND=keyfile "XDG_CONFIG_HOME=$settings_dir")
else
    settings_file=$settings_dir/xsettingsd.conf
    settings_served=0
    write_settings() {
        printf 'Xft/DPI %d\nGtk/FontName "%s"\n' $(($1 * 1024)) "$2" >"$settings_file"
        settings_served=$((settings_served + 1))
    }
    write_settings "$first_dpi" "$(font_at 1)"
    xsettingsd -c "$settings_file" 2>"$settings_dir/log" &
    settings_pid=$!
    # The serial of the settings the daemon has put on its window (the
    # fifth to eighth bytes of the property), one for each file it read.
    serves_latest() {
        kill -0 "$settings_pid" 2>/dev/null || fail "xsettingsd ended: $(cat "$settings_dir/log")"
        local window values
        window=$(sed -n 's/.*Created window \(0x[0-9a-f]*\).*/\1/p' "$settings_dir/log")
        [[ -n $window ]] || return 1
        IFS=', ' read -ra values < <(xprop -id "$window" -notype _XSETTINGS_SETTINGS 2>/dev/null | sed 's/.*= //')
        ((${#values[@]} > 8)) || return 1
        (((values[4] | values[5] << 8 | values[6] << 16 | values[7] << 24) == settings_served))
    }
    # A SIGHUP that reaches xsettingsd before it has read its first file
    # ends it: every change waits until the last one is served.
    poll 20 serves_latest || fail "xsettingsd never served its settings: $(cat "$settings_dir/log")"
    settings_to() {
        write_settings "$@"
        kill -HUP "$settings_pid"
        poll 20 serves_latest || fail "xsettingsd never served $1 DPI, $2: $(cat "$settings_dir/log")"
    }
    stop_settings() {
        kill "$settings_pid" 2>/dev/null || true
        wait "$settings_pid" 2>/dev/null || true
    }
    trap 'stop_settings; e2e_cleanup' EXIT
    settings_env=()
fi

# --- What the window shows ------------------------------------------------
shot=$E2E_TMP/locate.png
# Reads the window at the layout's scale in percent into SEEN, from one
# screenshot: returns 1 while the panel of that scale is not on it. Start
# is the one thing between the panel and the status bar; the word is the
# ink in the panel.
read_window() {
    scaled_layout "$1"
    panel_locate || return 1
    local client_x=$((CLIENT_X - WIN_X)) client_y=$((CLIENT_Y - WIN_Y)) panel_bottom iw ih
    panel_bottom=$((client_y + PANEL_OFFSET_Y + PANEL_H))
    read -r bx by bw bh < <(snapshot_ink_in_window 0 "$panel_bottom" "$WIN_W" $((WIN_H - panel_bottom)))
    [[ -n ${bh:-} ]] || return 1
    read -r _ _ iw ih < <(snapshot_ink_in_window $((PANEL_X - WIN_X)) $((PANEL_Y - WIN_Y)) "$PANEL_W" "$PANEL_H")
    [[ -n ${ih:-} ]] || return 1
    SEEN="window ${WIN_W}x$WIN_H, menu bar $client_y high, Start $((bx - client_x)),$((by - client_y)) ${bw}x$bh, word ${iw}x$ih"
}
label=
# Whether the window reads as WANTED (a SEEN; anything if none is given) at
# the given scale, with Start's label whole.
reads_as() {
    read_window "$1" && [[ -z ${2:-} || $SEEN == "$2" ]] && label_whole Rozpocznij
}

use_language pl
base_env=("${APP_ENV[@]}" "${settings_env[@]}")
APP_ENV=("${base_env[@]}")
start_window_manager

# A fresh start at each case's settings, alone on the screen.
fresh=()
for case in "${cases[@]}"; do
    read -r dpi factor percent <<<"$case"
    settings_to "$dpi" "$(font_at "$factor")"
    scaled_layout "$percent"
    app_start
    app_wait_window
    pointer_to 0 0
    poll 20 reads_as "$percent" || fail "fresh at $dpi DPI, $(font_at "$factor"):" \
        "${SEEN:-no panel of ${percent} %}, Start reads '$label'"
    fresh+=("$SEEN")
    printf '%-26s %s\n' "fresh $dpi, $(font_at "$factor"):" "$SEEN"
    app_close_cleanly "fresh at $dpi DPI"
done

# One program through every change and back.
settings_to "$first_dpi" "$(font_at 1)"
scaled_layout 100
app_start
app_wait_window
pointer_to 0 0
poll 20 reads_as 100 || fail "at first: ${SEEN:-no panel of 100 %}, Start reads '$label'"
at_first=$SEEN
printf '%-26s %s\n' "first $first_dpi, $(font_at 1):" "$at_first"
for i in "${!cases[@]}"; do
    read -r dpi factor percent <<<"${cases[i]}"
    settings_to "$dpi" "$(font_at "$factor")"
    poll 20 reads_as "$percent" "${fresh[i]}" \
        || fail "after a change to $dpi DPI, $(font_at "$factor"): ${SEEN:-no panel of ${percent} %}," \
            "Start reads '$label'; a fresh start: ${fresh[i]}"
    printf '%-26s %s\n' "live $dpi, $(font_at "$factor"):" "$SEEN"
    settings_to "$first_dpi" "$(font_at 1)"
    poll 20 reads_as 100 "$at_first" \
        || fail "back at $first_dpi DPI, $(font_at 1) after $dpi DPI: ${SEEN:-no panel of 100 %}," \
            "Start reads '$label'; at first: $at_first"
    printf '%-26s %s\n' "back:" "$SEEN"
done

# Start still does what it did.
scaled_layout 100
pointer_into_window
click_start
wait_for_motion
app_close_cleanly
echo "ok: after each change the window is a fresh start's, and back the first one's"
