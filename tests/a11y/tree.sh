#!/usr/bin/env bash
# A screen reader finds every part of the window with the name the user sees:
# the window under the program's name, the menus and their items with their
# accelerators and help texts, the Start button, the drawing panel with what
# it shows, and the status bar as one.
# shellcheck source=lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

a11y_app_start

expected=$(cat <<'TREE'
[application] 'zendrik'
  [frame] 'Zendrik'
    [filler] ''
      [menu bar] ''
        [menu] 'File' action=click mnemonic=<Alt>f
          [menu item] 'Quit' description='Quit the application' action=click accelerator=<Alt>F4
        [menu] 'Help' action=click
          [menu item] 'About' description='Show info about this application' action=click accelerator=F1
      [panel] ''
        [push button] 'Start' action=click
        [animation] 'Moving word "Testing"' description='Shows the word "Testing" moving up and down once Start is pressed'
      [status bar] ''
TREE
)
tree=$(atspi tree) || fail "no tree"
[[ $tree == "$expected" ]] || fail "the tree differs from the expected one:
$(diff <(echo "$expected") <(echo "$tree"))"
echo "ok: the tree as a screen reader sees it:"
echo "$tree"

# Only the end, not its status: GTK's accessible menu items build their key
# bindings' strings anew for each reader's question and never free them,
# which the sanitizer build reports as leaks at exit.
app_request_close
app_wait_exit
