# shellcheck shell=bash disable=SC2034  # sets ORCA_SAID and ORCA_HEARD for the script that sources it
# A real screen reader for the tests, on top of lib.sh: Debian's Orca, whose
# speech goes through a speech-dispatcher of the test's own into a file,
# nothing played. Sourced by orca.sh after lib.sh.
#   orca_start          speech server and Orca, up to Orca's "Startup complete"
#   orca_say WORDS KEYS...
#                       presses the keys and waits until Orca has said the
#                       words (lines) and gone quiet; ORCA_SAID then holds what
#                       it spoke, one utterance a line, and ORCA_HEARD what
#                       Orca noted in its log meanwhile

ORCA_DIR=$E2E_TMP/orca
ORCA_SPEECH=$ORCA_DIR/speech
ORCA_LOG=$ORCA_DIR/debug.log
ORCA_PID=
SPEECHD_PID=
ORCA_SAID=
orca_spoken_lines=0
orca_log_lines=0

orca_stop() {
    # unshare passes nothing on but its own end (--kill-child).
    [[ -z $ORCA_PID ]] || kill -KILL "$ORCA_PID" 2>/dev/null || true
    [[ -z $SPEECHD_PID ]] || kill "$SPEECHD_PID" 2>/dev/null || true
    [[ -z $ORCA_PID ]] || wait "$ORCA_PID" 2>/dev/null || true
    [[ -z $SPEECHD_PID ]] || wait "$SPEECHD_PID" 2>/dev/null || true
    ORCA_PID=
    SPEECHD_PID=
}

orca_cleanup() {
    orca_stop
    a11y_cleanup
}
trap orca_cleanup EXIT

# speech-dispatcher's generic module appends each utterance, one a line, to
# the speech file; its audio goes to libao's null driver, since the module
# will not start without an audio method.
speechd_start() {
    local conf=$ORCA_DIR/config/speech-dispatcher
    mkdir -p "$conf/modules" "$ORCA_DIR/run" "$ORCA_DIR/home"
    : >"$ORCA_SPEECH"
    echo default_driver=null >"$ORCA_DIR/home/.libao"
    cat >"$conf/modules/to-file.conf" <<CONF
GenericExecuteSynth "echo \\'\$DATA\\' >> $ORCA_SPEECH"
GenericStripPunctChars ""
AddVoice "en" "MALE1" "default"
GenericLanguage "en" "en" "utf-8"
GenericLanguage "en-US" "en" "utf-8"
GenericLanguage "en-us" "en" "utf-8"
CONF
    cat >"$conf/speechd.conf" <<CONF
AddModule "to-file" "sd_generic" "to-file.conf"
DefaultModule to-file
DisableAutoSpawn
AudioOutputMethod "libao"
LogLevel 3
LogDir "$ORCA_DIR"
CONF
    SPEECHD_ADDRESS=unix_socket:$ORCA_DIR/run/speechd.sock
    export SPEECHD_ADDRESS
    HOME=$ORCA_DIR/home XDG_CONFIG_HOME=$ORCA_DIR/config \
        speech-dispatcher --run-single --socket-path "$ORCA_DIR/run/speechd.sock" \
        --timeout 0 --config-dir "$conf" >"$ORCA_DIR/speechd.out" 2>&1 &
    SPEECHD_PID=$!
    poll 30 test -S "$ORCA_DIR/run/speechd.sock" || fail "speech-dispatcher did not start"
}

# Orca's own hook file: its log written line by line, so that a wait can
# follow it, and no braille or sounds.
orca_prefs() {
    mkdir -p "$ORCA_DIR/prefs"
    cat >"$ORCA_DIR/prefs/orca-customizations.py" <<'PY'
import orca.debug
import orca.settings

orca.debug.debugFile = open(orca.debug.debugFile.name, "a", buffering=1)
orca.settings.enableBraille = False
orca.settings.enableSound = False
PY
}

orca_log_has() {
    grep -qF -- "$1" "$ORCA_LOG" 2>/dev/null
}

# Orca 43 (Debian 12) says its start-up is complete; from 46 on (Debian 13
# has 48) it says only that it enters its event loop, last.
orca_started() {
    orca_log_has "Startup complete" || orca_log_has "ORCA: Starting Atspi main event loop"
}

# Orca looks for other Orcas among the processes it sees and replaces
# them: in a namespace of processes of its own it sees none, and tests that
# run side by side leave each other alone.
orca_start() {
    mkdir -p "$ORCA_DIR"
    # Orca follows the window manager's focus events on X11.
    start_window_manager
    speechd_start
    orca_prefs
    local isolate=(unshare --pid --fork --kill-child --mount-proc)
    ((EUID == 0)) || isolate=(unshare --user --map-current-user --pid --fork --kill-child --mount-proc)
    # Orca 43 sets its own key up through the X server's keymap, even on
    # Wayland, where a desktop's Xwayland serves it: here an X server of its
    # own does. Keys reach Orca from the program, through the bus.
    on_wayland && isolate+=("$(dirname "${BASH_SOURCE[0]}")/../support/xvfb-exec")
    HOME=$ORCA_DIR/home XDG_CONFIG_HOME=$ORCA_DIR/config XDG_DATA_HOME=$ORCA_DIR/data \
        "${isolate[@]}" orca --user-prefs "$ORCA_DIR/prefs" --debug-file "$ORCA_LOG" \
        >"$ORCA_DIR/orca.out" 2>&1 &
    ORCA_PID=$!
    poll 60 orca_started || fail "Orca did not start:
$(tail -n 30 "$ORCA_LOG" 2>/dev/null; cat "$ORCA_DIR/orca.out")"
    orca_mark
}

# From here on, what is said is new.
orca_mark() {
    orca_spoken_lines=$(wc -l <"$ORCA_SPEECH")
    orca_log_lines=$(wc -l <"$ORCA_LOG")
}

orca_new_speech() {
    tail -n +$((orca_spoken_lines + 1)) "$ORCA_SPEECH"
}

# Quiet: no new word for a while. (Orca's log never goes quiet while the
# word moves: it notes every event the program sends.)
orca_quiet() {
    local before
    before=$(wc -l <"$ORCA_SPEECH")
    sleep 0.75
    [[ $before == "$(wc -l <"$ORCA_SPEECH")" ]]
}

# Orca has taken the event in and has been quiet twice in a row since.
orca_done() {
    [[ $(wc -l <"$ORCA_LOG") -gt $orca_log_lines ]] && orca_quiet && orca_quiet
}

# Every line of the words has been said since the mark.
orca_said_all() {
    local line said
    said=$(orca_new_speech)
    while IFS= read -r line; do
        [[ -z $line ]] || grep -qF -- "$line" <<<"$said" || return 1
    done <<<"$1"
}

# Waits until Orca has said the words (lines; none for nothing in
# particular), which on a loaded machine may come after a pause (a window
# still opening), then until it has said all it says: ORCA_SAID is that.
orca_wait_words() {
    poll 20 orca_said_all "${1:-}" || true
    poll 20 orca_done || fail "Orca took nothing in: $(tail -n 20 "$ORCA_LOG")"
    ORCA_SAID=$(orca_new_speech)
    ORCA_HEARD=$(tail -n +$((orca_log_lines + 1)) "$ORCA_LOG")
    orca_mark
}

# orca_say WORDS KEYS...: the keys, then Orca's words about them.
orca_say() {
    local words=$1
    shift
    press_keys "$@"
    orca_wait_words "$words"
}
