"""What a screen reader sees of the program, through the accessibility bus.

    atspi-client.py bus-ready              wait until the accessibility bus is there
    atspi-client.py tree                   the program's whole tree, one node a line
    atspi-client.py show ROLE NAME         the subtree of the first such node, once there
    atspi-client.py gone ROLE NAME         wait until no such node is left
    atspi-client.py press ROLE NAME        the node's first action ("click"), once there
    atspi-client.py focused ROLE NAME [S]  wait until that node has the keyboard focus
                                           (at most S seconds)
    atspi-client.py listen EVENT           from now on, note every such event (an AT-SPI
                                           event type: object:state-changed:animated)
    atspi-client.py heard EVENT ROLE NAME DETAIL
                                           wait until such an event came from that node
                                           with that detail (1: the state set, 0: unset)
    atspi-client.py session                the same commands, one a line on stdin (words
                                           separated by tabs), each answer followed by
                                           a line ".ok" or ".error MESSAGE"

A session is one client, as a screen reader is: the program answers each
client on a connection of its own, so a connection that the program stops
serving shows only to the client on it.

A line reads: indentation, [role] 'name', then, where they are set, the
description, the actions and the key bindings (mnemonic, accelerator) that
the action interface exposes. Every wait polls with a timeout and ends with
status 1 and a message saying what it waited for. Run with Debian's own
python3, for which python3-pyatspi is built.
"""

import os
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, Gio, GLib  # noqa: E402

import pyatspi  # noqa: E402

APP_NAME = "zendrik"
# Every wait's bound, stretched for a loaded machine as the shell steps'
# bounds are (TEST_PATIENCE, 4 by default: 40 s).
TIMEOUT_S = 10 * max(1, int(os.environ.get("TEST_PATIENCE") or 4))
POLL_S = 0.1

# A program that has stopped answering must fail a call soon, not after
# D-Bus's 25 s, so that a wait can poll until its own deadline; a loaded
# machine still answers well within this.
Atspi.set_timeout(5000, 10000)


class Timeout(Exception):
    pass


def poll(what, found, timeout=TIMEOUT_S):
    """Calls found() until it returns something other than None."""
    deadline = time.monotonic() + timeout
    while True:
        try:
            result = found()
        except GLib.Error:
            result = None  # the program did not answer this time
        if result is not None:
            return result
        if time.monotonic() > deadline:
            raise Timeout(f"{what} within {timeout}s")
        time.sleep(POLL_S)


def bus_ready():
    bus = Gio.bus_get_sync(Gio.BusType.SESSION, None)

    def owned():
        reply = bus.call_sync("org.freedesktop.DBus", "/org/freedesktop/DBus",
                              "org.freedesktop.DBus", "NameHasOwner",
                              GLib.Variant("(s)", ("org.a11y.Bus",)), None,
                              Gio.DBusCallFlags.NONE, -1, None)
        return True if reply.unpack()[0] else None

    poll("no accessibility bus", owned)


def application():
    """The program's node on the bus, or None while it is not (or no longer) listed."""
    desktop = pyatspi.Registry.getDesktop(0)
    for app in desktop:
        if app is not None and app.name == APP_NAME:
            return app
    return None


def wait_application():
    return poll(f"'{APP_NAME}' did not appear on the accessibility bus", application)


def role_name(node):
    """The node's role as pyatspi names it, "push button" for ROLE_PUSH_BUTTON.

    The role is a number on the bus; the library's own name for it changed
    ("push button" became "button" in at-spi2-core 2.5x), pyatspi's did not.
    """
    return str(pyatspi.Role(node.getRole())).removeprefix("ROLE_").lower().replace("_", " ")


def find(node, role, name):
    if role_name(node) == role and node.name == name:
        return node
    for child in node:
        if child is not None:
            hit = find(child, role, name)
            if hit is not None:
                return hit
    return None


def find_in_application(role, name):
    app = application()
    return find(app, role, name) if app is not None else None


def focused(node):
    if node.getState().contains(pyatspi.STATE_FOCUSED):
        return node
    for child in node:
        if child is not None:
            hit = focused(child)
            if hit is not None:
                return hit
    return None


# The events noted since "listen", as (type, role, name, detail).
heard_events = []


def note_event(event):
    try:
        heard_events.append((event.type, role_name(event.source), event.source.name,
                             str(event.detail1)))
    except GLib.Error:
        pass  # the program is gone; its event tells nothing any more


def heard(event_type, role, name, detail):
    # Events reach the client only while its main loop turns.
    context = GLib.MainContext.default()
    while context.iteration(False):
        pass
    return True if (event_type, role, name, detail) in heard_events else None


def describe(node):
    line = f"[{role_name(node)}] '{node.name}'"
    if node.description:
        line += f" description='{node.description}'"
    try:
        action = node.queryAction()
    except NotImplementedError:
        return line
    for i in range(action.nActions):
        line += f" action={action.getName(i)}"
        # GTK's form: "mnemonic;key sequence;accelerator".
        keys = (action.getKeyBinding(i).split(";") + ["", "", ""])[:3]
        if keys[0]:
            line += f" mnemonic={keys[0]}"
        if keys[2]:
            line += f" accelerator={keys[2]}"
    return line


def dump(node, depth=0):
    lines = ["  " * depth + describe(node)]
    for child in node:
        if child is not None:
            lines += dump(child, depth + 1)
    return lines


def run(command, args):
    if command == "bus-ready":
        bus_ready()
    elif command == "tree":
        wait_application()

        def tree():
            app = application()
            return dump(app) if app is not None else None

        print("\n".join(poll("the tree could not be read", tree)))
    elif command == "show":
        role, name = args

        def subtree():
            node = find_in_application(role, name)
            return dump(node) if node is not None else None

        print("\n".join(poll(f"no {role} '{name}' in the tree", subtree)))
    elif command == "gone":
        role, name = args
        poll(f"the {role} '{name}' is still in the tree",
             lambda: True if application() is not None and
             find_in_application(role, name) is None else None)
    elif command == "focused":
        role, name = args[:2]
        timeout = float(args[2]) if len(args) > 2 else TIMEOUT_S
        seen = []

        def has_focus():
            app = application()
            node = focused(app) if app is not None else None
            seen[:] = [describe(node) if node is not None else "nothing"]
            return True if node is not None and role_name(node) == role and \
                node.name == name else None

        try:
            poll(f"the {role} '{name}' did not get the keyboard focus", has_focus, timeout)
        except Timeout as problem:
            raise Timeout(f"{problem}; the focus is on {seen[0] if seen else 'nothing'}")
    elif command == "press":
        role, name = args
        node = poll(f"no {role} '{name}' in the tree", lambda: find_in_application(role, name))
        if not node.queryAction().doAction(0):
            raise Timeout(f"the {role} '{name}' refused its action")
    elif command == "listen":
        pyatspi.Registry.registerEventListener(note_event, args[0])
    elif command == "heard":
        event_type, role, name, detail = args
        poll(f"no {event_type} ({detail}) from the {role} '{name}'; heard {heard_events}",
             lambda: heard(event_type, role, name, detail))
    else:
        raise ValueError(f"unknown command {command}")


def session():
    for line in sys.stdin:
        command, *args = line.rstrip("\n").split("\t")
        try:
            run(command, args)
            print(".ok", flush=True)
        except (Timeout, ValueError, GLib.Error) as problem:
            print(f".error {problem}", flush=True)


def main(argv):
    if len(argv) < 2:
        print(__doc__, file=sys.stderr)
        return 2
    if argv[1] == "session":
        session()
        return 0
    try:
        run(argv[1], argv[2:])
    except Timeout as problem:
        print(f"atspi-client: {problem}", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
