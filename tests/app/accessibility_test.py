#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The program as an assistive tool sees it: the real program in a private X server, with a
private D-Bus session and the accessibility bus, read and driven through AT-SPI (pyatspi).

Usage: accessibility_test.py SORTIE_MAKER MAKE_DEMO_GAME
Exit status 0 passed, 1 failed, 77 skipped (the session bus or the accessibility bus cannot
start here)."""

import os
import shutil
import subprocess
import sys
import tempfile
import time
import types

import accessibility_changes

SKIP = 77
TITLE = "Qex Sortie Maker"


def skip(reason):
    print("SKIPPED: " + reason)
    sys.exit(SKIP)


def in_private_session():
    """Runs this script again with an X server of its own and inside a private D-Bus session
    (whose services see that display); returns only inside it."""
    if os.environ.get("SORTIE_A11Y_SESSION") == "1":
        return
    runner = shutil.which("dbus-run-session")
    if runner is None:
        skip("dbus-run-session is missing: the session bus cannot start")
    x = XServer()
    env = dict(os.environ, SORTIE_A11Y_SESSION="1", DISPLAY=x.display)
    env.pop("DBUS_SESSION_BUS_ADDRESS", None)
    env.pop("AT_SPI_BUS_ADDRESS", None)
    try:
        result = subprocess.run([runner, "--", sys.executable] + sys.argv, env=env, timeout=150)
    except subprocess.TimeoutExpired:
        print("FAILED: no answer within 150 s")
        sys.exit(1)
    finally:
        x.stop()
    sys.exit(result.returncode)


class XServer:
    def __init__(self):
        # Xvfb picks a free display itself and tells its number on standard output.
        self.process = subprocess.Popen(
            ["Xvfb", "-displayfd", "1", "-screen", "0", "1280x1024x24", "-dpi", "96",
             "-nolisten", "tcp", "-noreset"], stdout=subprocess.PIPE, text=True)
        self.display = ":" + self.process.stdout.readline().strip()

    def stop(self):
        self.process.terminate()
        self.process.wait(10)


def wait_for(condition, seconds=20.0, pump=None):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        if pump:
            pump()
        value = condition()
        if value:
            return value
        time.sleep(0.05)
    return condition()


class Checks:
    def __init__(self):
        self.failures = []

    def expect(self, ok, message):
        if not ok:
            self.failures.append(message)
            print("FAILED: " + message)
        return ok


def main():
    in_private_session()
    program, make_demo = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])
    try:
        import pyatspi
        from gi.repository import GLib
    except ImportError as error:
        print("FAILED: pyatspi is missing (scripts/bootstrap.sh installs it): %s" % error)
        return 1

    launcher = "/usr/libexec/at-spi-bus-launcher"
    bus = subprocess.Popen([launcher, "--launch-immediately"]) if os.path.exists(launcher) else None
    game = tempfile.mkdtemp(prefix="sortie-a11y-")
    app = None
    try:
        subprocess.run([make_demo, game], check=True, stdout=subprocess.DEVNULL)
        try:
            desktop = wait_for(lambda: pyatspi.Registry.getDesktop(0), 10)
        except Exception as error:  # no accessibility bus to talk to
            skip("the accessibility bus cannot start: %s" % error)
        env = dict(os.environ, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
        env.pop("QT_SCALE_FACTOR", None)
        env["XDG_CONFIG_HOME"] = os.path.join(game, "config")  # presets of its own
        app = subprocess.Popen([program], cwd=game, env=env)
        return run_checks(pyatspi, GLib, desktop, game)
    finally:
        if app:
            app.kill()
            app.wait()
        if bus:
            bus.terminate()
            bus.wait()
        shutil.rmtree(game, ignore_errors=True)


def walk(node):
    yield node
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            yield from walk(child)


INTERACTIVE = {"push button", "radio button", "check box", "text", "entry", "list item",
               "table cell", "image", "list", "table", "link", "combo box"}


def run_checks(pyatspi, GLib, desktop, game):
    checks = Checks()
    context = GLib.MainContext.default()

    def pump():
        while context.iteration(False):
            pass

    events = []
    for kind in ("object:state-changed:focused", "focus:", "object:property-change:accessible-name"):
        pyatspi.Registry.registerEventListener(
            lambda e: events.append((e.type, e.detail1, e.source)), kind)
    # What screen readers speak whatever has the focus: notifications that appear, with their
    # text as it was then.
    notifications = []
    pyatspi.Registry.registerEventListener(
        lambda e: notifications.append(e.source.name) if e.detail1 and
        e.source.getRoleName() == "notification" else None, "object:state-changed:showing")

    def find_app():
        for i in range(desktop.childCount):
            child = desktop.getChildAtIndex(i)
            if child is not None and child.name == TITLE and main_window(child):
                return child
        return None

    app = wait_for(find_app, 30, pump)
    if app is None:
        print("on the bus: %s" % [(c.name, c.childCount) for c in
                                  (desktop.getChildAtIndex(i) for i in range(desktop.childCount)) if c])
    if not checks.expect(app is not None, "the program's window is on the accessibility bus"):
        return 1
    frames = [app.getChildAtIndex(i) for i in range(app.childCount)]
    shown = [f for f in frames if f.getState().contains(pyatspi.STATE_SHOWING)]
    checks.expect(len(shown) == 1, "one frame shows, not %s" % [(f.name, f.getRoleName()) for f in shown])
    frame = main_window(app)
    checks.expect(frame.getRoleName() == "frame", "the window is a frame, not %s" % frame.getRoleName())

    def key(keys):
        subprocess.run(["xdotool", "key", "--delay", "60"] + keys.split(), check=True)
        time.sleep(0.3)
        pump()

    window = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--name", "QEX .*" + TITLE], check=True,
                            capture_output=True, text=True).stdout.split()[0]
    subprocess.run(["xdotool", "windowfocus", "--sync", window], check=True)
    wait_for(lambda: frame.getState().contains(pyatspi.STATE_ACTIVE), 10, pump)
    checks.expect(frame.getState().contains(pyatspi.STATE_ACTIVE), "the frame is active")

    def objects():
        return [n for n in walk(frame)]

    def check_names(where):
        for node in objects()[1:]:
            role = node.getRoleName()
            state = node.getState()
            checks.expect(role != "frame", "%s: a frame inside the window: %r" % (where, node.name))
            if state.contains(pyatspi.STATE_SHOWING) and (
                    role in INTERACTIVE or state.contains(pyatspi.STATE_FOCUSABLE)):
                checks.expect(bool(node.name), "%s: a %s without a name" % (where, role))

    check_names("aircraft page")
    check_commands(checks, objects, "aircraft page", AIRCRAFT_COMMANDS)

    # The board: arrow keys move the accessible focus to its cells, named by their texts.
    board = next((n for n in objects() if n.getRoleName() in ("table", "list")
                  and n.childCount >= 43), None)
    if checks.expect(board is not None, "the board is a grid of its cells"):
        cells = [board.getChildAtIndex(i) for i in range(board.childCount)]
        checks.expect(all(c.name for c in cells), "every board cell has a name")
        board_objects = set(hash(c) for c in cells) | {hash(board)}
        focus_board = board.queryComponent()
        focus_board.grabFocus()
        wait_for(lambda: board.getState().contains(pyatspi.STATE_FOCUSED), 5, pump)
        events.clear()
        key("Right Right Down")
        names = [s.name for t, d, s in events if t.startswith("object:state-changed:focused")
                 and d == 1 and hash(s) in board_objects]
        checks.expect(len(names) >= 3, "three arrow keys give three focus events on cells: %s" % names)
        checks.expect(all(n.startswith("aircraft cell") for n in names),
                      "the focus events name the cells: %s" % names)
        events.clear()
        notifications.clear()
        key("Return")
        hidden = [s.name for t, d, s in events if t.endswith("accessible-name")
                  and not s.getState().contains(pyatspi.STATE_SHOWING)]
        checks.expect(not hidden, "Enter changes no hidden object's name: %s" % hidden)
        checks.expect(notifications == [names[-1] + ", chosen as my aircraft; now selecting my "
                                        "support aircraft" +
                                        accessibility_changes.warnings_said(objects)]
                      if names else False,
                      "Enter announces the choice and the next slot: %s" % notifications)
        notifications.clear()
        key("End Return")
        checks.expect(len(notifications) == 1 and notifications[0].startswith("option row, AAA, "),
                      "Enter on an option row announces its new value: %s" % notifications)
        chosen = [c for c in cells if c.getState().contains(pyatspi.STATE_SELECTED)]
        checks.expect(any("chosen as" in c.name for c in chosen),
                      "the chosen aircraft is a selected cell: %s" % [c.name for c in chosen])

    # Commands are buttons that can be pressed through their action.
    buttons = {n.name: n for n in objects() if n.getRoleName() == "push button"}
    for name in ("Mission description", "Make *.msn mission", "Remove default msn files",
                 "Target Map Page", "FLY!", "EXIT"):
        node = buttons.get(name)
        if checks.expect(node is not None, "a button named %r" % name):
            checks.expect(node.getState().contains(pyatspi.STATE_FOCUSABLE), "%r is focusable" % name)
            checks.expect("Alt+" in (node.description or ""), "%r names its shortcut" % name)
    map_button = buttons.get("Target Map Page")
    if map_button is not None:
        action = map_button.queryAction()
        names = [action.getName(i) for i in range(action.nActions)]
        checks.expect("Press" in names or "press" in names, "the command has a press action: %s" % names)
        action.doAction(names.index("Press") if "Press" in names else names.index("press"))
        pump()

        def map_shown():
            return next((n for n in objects() if n.getRoleName() == "push button"
                         and n.name == "Aircraft Page"
                         and n.getState().contains(pyatspi.STATE_SHOWING)), None)

        back = wait_for(map_shown, 10, pump)
        checks.expect(back is not None, "pressing 'Target Map Page' shows the map page")
        checks.expect(frame.getState().contains(pyatspi.STATE_ACTIVE),
                      "the map page is in the active frame")
        check_names("map page")
        check_commands(checks, objects, "map page", MAP_COMMANDS)
        events.clear()
        key("Tab Tab Tab")
        focused = [s for t, d, s in events if t.startswith("object:state-changed:focused") and d == 1]
        checks.expect(len(focused) >= 3, "Tab on the map page moves the focus: %d" % len(focused))
        for node in focused:
            checks.expect(app_of(node) == hash(app), "focus on the map page is in the program")
        if back is not None:
            back.queryAction().doAction(0)
            checks.expect(wait_for(lambda: buttons["EXIT"].getState().contains(pyatspi.STATE_SHOWING),
                                   10, pump), "pressing 'Aircraft Page' shows the aircraft page")

    check_saving(pyatspi, checks, objects, buttons, notifications, game, pump)
    session = types.SimpleNamespace(pyatspi=pyatspi, checks=checks, objects=objects, key=key,
                                    pump=pump, notifications=notifications, events=events, app=app, walk=walk,
                                    wait_for=wait_for, window=window, subprocess=subprocess)
    if board is not None:
        accessibility_changes.check_changes(session, board)
    accessibility_changes.check_map_page(session)
    accessibility_changes.check_logbook(session, find_alert, game)

    print("%d failures" % len(checks.failures))
    return 1 if checks.failures else 0


AIRCRAFT_COMMANDS = ("Mission description", "Make *.msn mission", "Remove default msn files",
                     "Target Map Page", "FLY!", "EXIT", "Random mission")
MAP_COMMANDS = ("Make a new map", "Aircraft Page", "Briefing card")


def check_commands(checks, objects, where, names):
    """Each command is one push button named after it that can be pressed; no other object (a
    label beside the button) bears its name."""
    everything = objects()
    for name in names:
        named = [n for n in everything if n.name == name]
        roles = [n.getRoleName() for n in named]
        if checks.expect(roles == ["push button"],
                         "%s: %r is one push button, not %s" % (where, name, roles)):
            action = named[0].queryAction()
            actions = [action.getName(i).lower() for i in range(action.nActions)]
            checks.expect("press" in actions, "%s: %r can be pressed: %s" % (where, name, actions))


def check_saving(pyatspi, checks, objects, buttons, notifications, game, pump):
    """A save is announced; a failure shows as an alert that screen readers read."""
    name_box = next((n for n in objects() if n.getRoleName() == "text"
                     and n.name == "Mission file name"), None)
    save = buttons.get("Make *.msn mission")
    if not checks.expect(name_box is not None and save is not None, "the file name box and save"):
        return
    os.makedirs(os.path.join(game, "Savedata", "blocked.msn"))
    for name, saved in (("a11y", True), ("blocked", False)):
        name_box.queryEditableText().setTextContents(name)
        notifications.clear()
        save.queryAction().doAction(0)
        path = os.path.join(game, "Savedata", name + ".msn")
        if saved:
            said = wait_for(lambda: notifications, 10, pump)
            checks.expect(said == ["Saved " + path + accessibility_changes.warnings_said(objects)],
                          "the save is announced with its warnings: %s" % said)
            checks.expect(os.path.isfile(path), "the mission was saved")
            continue
        alert = wait_for(lambda: find_alert(pyatspi, path), 10, pump)
        if checks.expect(alert is not None, "a failed save shows an alert naming the file"):
            ok = next(n for n in walk(alert) if n.getRoleName() == "push button")
            ok.queryAction().doAction(0)
            checks.expect(wait_for(lambda: find_alert(pyatspi, path) is None, 10, pump),
                          "the alert's button closes it")
        checks.expect(not notifications, "a failure is not announced as saved: %s" % notifications)


def find_alert(pyatspi, text):
    """The showing alert of the program whose texts hold `text`, if any."""
    desktop = pyatspi.Registry.getDesktop(0)
    for app in (desktop.getChildAtIndex(i) for i in range(desktop.childCount)):
        if app is None or app.name != TITLE:
            continue
        for window in (app.getChildAtIndex(i) for i in range(app.childCount)):
            if window is not None and window.getRoleName() == "alert" \
                    and window.getState().contains(pyatspi.STATE_SHOWING) \
                    and any(text in (n.name or "") for n in walk(window)):
                return window
    return None


def main_window(app):
    for i in range(app.childCount):
        child = app.getChildAtIndex(i)
        if child is not None and TITLE in (child.name or "") and child.name != TITLE:
            return child
    return None


def app_of(node):
    while node is not None and node.getRoleName() != "application":
        node = node.parent
    return hash(node)


if __name__ == "__main__":
    sys.exit(main())
