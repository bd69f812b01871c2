"""Checks the program's accessible tree on every page and popup a harness walk shoots.

    a11y-walk.py <output folder> <variant> <walk command...>

Runs the walk command (tests/walk/run-walk.sh with its arguments) with the harness holding at each shot: the
harness writes the shot's name to <output folder>/hold and waits; this script reads the tree through AT-SPI,
writes it to <output folder>-trees/<shot>.txt, removes the hold file and the walk goes on. Every showing node that
acts (has an action, or a role that acts) must have a role and a name with a letter or digit that does not begin
with an emoji or symbol, and no two such nodes of one view may share a name; a view the program does not build
(UNCHECKED_VIEWS) is written but not checked. Prints each finding and exits non-zero on any, or when the walk
fails.
"""

import fnmatch
import os
import shutil
import signal
import subprocess
import sys
import time
import unicodedata
import warnings

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, Gio, GLib  # noqa: E402

# libatspi 2.46 marks its action-name call deprecated, but its replacement clashes with the node's own name and
# is not reachable from Python.
warnings.filterwarnings("ignore", message="Atspi.Action.get_action_name is deprecated")

# Names two controls of one view may share because they act on the same thing, or because the walk's own data
# gives two things one title: (shot pattern, name pattern, reason).
SHARED_NAMES = [
    ("signin*", "Sign in", "the form's tab and its send button: a tab and a button, and the tab only shows the form"),
    ("signin*", "Create account", "the form's tab and its send button, as above"),
    ("budget-*", "Sign in", "the walk lays the budget views over the login page: its tab and send button, as above"),
    ("*", "Open spaces", "the dashboard's latest-activity and your-spaces cards both open the spaces page"),
    ("*", "Dark mode", "the sidebar's switch and the settings page's appearance row turn the same setting"),
    ("*", "Close", "a dialog's header ✕ and its footer's Close both close it"),
    ("*", "Clear search", "the search field's clear button and the no-match note's button both empty the search"),
    ("*", "+ Add expense", "an empty budget's own button and the header's both open the new-expense form"),
    ("*", "Add person", "the share dialog's send button, once no account has the email, and the lookup's button both "
                        "add that email as a person"),
    ("blocks_*", "Rain jacket", "the walk lays the blocks over the dashboard, whose open tasks are the checklist's"),
    ("blocks_*", "Adapter plug", "as above"),
    ("blocks_*", "Camera charger", "as above"),
    ("notes_*", "*Flat house rules", "the sample notes hold one of this title and the walk writes a second"),
    ("budget-*", "More options for Holiday", "the walk makes two budgets of this title in two currencies; their "
                                             "cards tell them apart by their totals"),
]

# Views the program does not build: (shot pattern, reason). None today: the restore's file picker is our own.
UNCHECKED_VIEWS = []

ACTING_ROLES = {
    Atspi.Role.PUSH_BUTTON, Atspi.Role.TOGGLE_BUTTON, Atspi.Role.CHECK_BOX, Atspi.Role.RADIO_BUTTON,
    Atspi.Role.MENU_ITEM, Atspi.Role.CHECK_MENU_ITEM, Atspi.Role.RADIO_MENU_ITEM, Atspi.Role.LINK,
    Atspi.Role.ENTRY, Atspi.Role.PASSWORD_TEXT, Atspi.Role.COMBO_BOX, Atspi.Role.SLIDER, Atspi.Role.SPIN_BUTTON,
    Atspi.Role.PAGE_TAB,
}
# The modal popups: the design system's dialogs and the pop-up menus.
POPUP_ROLES = {Atspi.Role.DIALOG, Atspi.Role.POPUP_MENU}
NO_ROLES = {Atspi.Role.INVALID, Atspi.Role.UNKNOWN, Atspi.Role.FILLER}
# Qt Quick offers every static text the focus action, whether or not it takes the focus: that alone is no act.
TEXT_ROLES = {Atspi.Role.LABEL, Atspi.Role.STATIC}
FOCUS_ACTION = "SetFocus"
# Arrows are math symbols to Unicode and dots are punctuation, but a screen reader reads them aloud as a
# pictograph.
READ_ALOUD = set(range(0x2190, 0x2200)) | {0x00B7, 0x2022}

HOLD_POLL_S = 0.05
# The program registers on the bus while it starts; the first shot may come a moment before.
FIND_APP_S = 10


class Node:
    """What the check needs of one visible node, read once."""

    def __init__(self, role, name, showing, actions, path):
        self.role = role
        self.name = name
        self.showing = showing
        self.actions = actions
        self.path = path

    def acting(self):
        if self.role in TEXT_ROLES:
            return any(action != FOCUS_ACTION for action in self.actions)
        return bool(self.actions) or self.role in ACTING_ROLES

    def describe(self):
        return f"{Atspi.role_get_name(self.role)} \"{self.name}\""


def enable_accessibility():
    """Turns the bus's accessibility switch on, as a desktop does when a screen reader starts."""
    bus = Gio.bus_get_sync(Gio.BusType.SESSION, None)
    bus.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.freedesktop.DBus.Properties", "Set",
                  GLib.Variant("(ssv)", ("org.a11y.Status", "IsEnabled", GLib.Variant("b", True))),
                  None, Gio.DBusCallFlags.NONE, 5000, None)


def find_application():
    """The program on the bus; the private bus of the run holds no other application of that name."""
    deadline = time.monotonic() + FIND_APP_S
    while True:
        desktop = Atspi.get_desktop(0)
        for index in range(desktop.get_child_count()):
            app = desktop.get_child_at_index(index)
            if app is not None and app.get_name() == "Quillhaven":
                return app
        if time.monotonic() > deadline:
            return None
        time.sleep(HOLD_POLL_S)


def read_tree(node, path, nodes):
    """Appends the visible nodes under node, depth first; a hidden node hides its subtree."""
    try:
        states = node.get_state_set()
        if not states.contains(Atspi.StateType.VISIBLE):
            return
        actions = []
        if "Action" in node.get_interfaces():
            actions = [Atspi.Action.get_action_name(node, i) for i in range(Atspi.Action.get_n_actions(node))]
        role = node.get_role()
        name = node.get_name() or ""
        if role == Atspi.Role.PASSWORD_TEXT and not name:
            # Qt 6.4 reports no name for a text field in password mode, whatever it was given; the field's
            # description says what it asks for.
            name = node.get_description() or ""
        read = Node(role, name, states.contains(Atspi.StateType.SHOWING), actions, path)
        nodes.append(read)
        for index in range(node.get_child_count()):
            child = node.get_child_at_index(index)
            if child is not None:
                read_tree(child, path + [read], nodes)
    except GLib.Error:
        # A node that went while it was read: the view changed under the walk; what remains is still checked.
        return


def read_windows(app):
    nodes = []
    for index in range(app.get_child_count()):
        window = app.get_child_at_index(index)
        if window is not None:
            read_tree(window, [], nodes)
    return nodes


def write_tree(nodes, file):
    with open(file, "w") as out:
        for node in nodes:
            flags = ("" if node.showing else " offscreen") + (f" [{', '.join(node.actions)}]" if node.actions else "")
            out.write(f"{'  ' * len(node.path)}{node.describe()}{flags}\n")


def name_problem(name):
    text = name.strip()
    if not any(ch.isalnum() for ch in text):
        return "no name" if not text else "a name without a letter or digit"
    first = text[0]
    if unicodedata.category(first) == "So" or ord(first) in READ_ALOUD:
        return "a name that begins with an emoji or symbol"
    return None


def view_of(nodes):
    """What a person can reach: the topmost open popup when one is up, else the whole window.

    Dialogs and menus are modal: a popup goes to the end of the window's overlay when it opens, so the last one
    read is the topmost (a menu opened from a dialog comes after the dialog). A menu's entries are its controls.
    """
    popups = [node for node in nodes if node.role in POPUP_ROLES and node.showing]
    if not popups:
        return nodes
    top = popups[-1]
    return [node for node in nodes if node is top or top in node.path]


def check(shot, nodes, shared):
    if not nodes:
        return [f"{shot}: the window's tree could not be read"], 0
    findings = []
    view = [node for node in view_of(nodes) if node.showing and node.acting()]
    by_name = {}
    for node in view:
        where = " > ".join(parent.describe() for parent in node.path if parent.name) or "the window"
        if node.role in NO_ROLES:
            findings.append(f"{shot}: a control without a role: {node.describe()} in {where}")
        problem = name_problem(node.name)
        if problem:
            findings.append(f"{shot}: {problem}: {node.describe()} in {where}")
            continue
        by_name.setdefault(node.name.strip().casefold(), []).append((node, where))
    for key, same in by_name.items():
        if len(same) < 2 or any(fnmatch.fnmatch(shot, pattern) and fnmatch.fnmatchcase(key, allowed.casefold())
                                for pattern, allowed, _ in shared):
            continue
        places = "; ".join(f"{Atspi.role_get_name(node.role)} in {where}" for node, where in same)
        findings.append(f"{shot}: {len(same)} controls named \"{same[0][0].name}\": {places}")
    return findings, len(view)


def main():
    out, variant, command = sys.argv[1], sys.argv[2], sys.argv[3:]
    hold = os.path.join(out, "hold")
    if os.path.exists(hold):
        os.remove(hold)
    # Beside the walk's folder, which the walk empties when it starts.
    trees = out.rstrip("/") + "-trees"
    shutil.rmtree(trees, ignore_errors=True)
    os.makedirs(trees)
    enable_accessibility()
    # A busy program answers late; a call that gives up would drop a subtree from the check.
    Atspi.set_timeout(10000, 15000)
    findings = []
    views = 0
    app = None
    started = time.monotonic()
    # A group of its own, so that a failed check also ends the program and the stand-in the walk started.
    walk = subprocess.Popen(command, start_new_session=True)
    try:
        while walk.poll() is None:
            if not os.path.exists(hold):
                time.sleep(HOLD_POLL_S)
                continue
            shot = open(hold).read().strip()
            if app is None:
                app = find_application()
            if app is None:
                findings.append(f"{shot}: the program is not on the accessibility bus")
            else:
                nodes = read_windows(app)
                write_tree(nodes, os.path.join(trees, shot + ".txt"))
                if any(fnmatch.fnmatch(shot, pattern) for pattern, _ in UNCHECKED_VIEWS):
                    print(f"a11y {variant} {shot}: not checked, not the program's own", flush=True)
                else:
                    found, count = check(shot, nodes, SHARED_NAMES)
                    findings.extend(found)
                    views += 1
                    print(f"a11y {variant} {shot}: {count} controls, {len(found)} findings", flush=True)
            os.remove(hold)
    finally:
        if walk.poll() is None:
            os.killpg(walk.pid, signal.SIGTERM)
            walk.wait()
    for finding in findings:
        print(f"a11y {variant}: {finding}")
    print(f"a11y {variant}: {views} views, {len(findings)} findings, {time.monotonic() - started:.1f} s")
    if walk.returncode != 0:
        print(f"a11y {variant}: the walk failed with {walk.returncode}", file=sys.stderr)
        return 1
    if views == 0:
        print(f"a11y {variant}: the walk shot nothing to check", file=sys.stderr)
        return 1
    return 1 if findings else 0


if __name__ == "__main__":
    sys.exit(main())
