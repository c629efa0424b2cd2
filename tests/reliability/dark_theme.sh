#!/usr/bin/env bash
# Under a dark GTK theme the panel stays white and "Testing" is drawn dark
# on it (a theme's default text colour would be white there).
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

export GTK_THEME=Adwaita:dark
app_start
app_wait_window
sleep 0.5
find_panel
# Without this the test would prove nothing: the theme must have applied.
frame_grey=$(convert "$E2E_TMP/panel.png" -crop "10x$((PANEL_Y - 2))+$((PANEL_W + 2))+0" +repage \
    -colorspace Gray -format '%[fx:int(255*mean)]' info:)
((frame_grey < 128)) || fail "the dark theme did not apply (frame brightness $frame_grey of 255)"

bounds=$(text_bounds)
[[ -n $bounds ]] || fail "no text on the panel"
read -r tx ty tw th <<<"$bounds"
darkest=$(convert "$E2E_TMP/text.png" -crop "${tw}x${th}+$((PANEL_X + tx))+$((PANEL_Y + ty))" +repage \
    -colorspace Gray -format '%[fx:int(255*minima)]' info:)
echo "frame brightness $frame_grey, darkest text pixel $darkest (of 255), text at $tx,$ty ${tw}x${th}"
((darkest < 64)) || fail "the text is not dark (darkest pixel $darkest of 255)"
((tw > 20 && th > 5)) || fail "the ink (${tw}x${th}) is not the text"

app_request_close
app_wait_exit 10
[[ $APP_STATUS == 0 ]] || fail "exit status $APP_STATUS"
echo "ok: dark text on a white panel under Adwaita:dark"
