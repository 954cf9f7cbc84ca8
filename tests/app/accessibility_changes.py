# SPDX-License-Identifier: GPL-3.0-or-later
"""What a screen reader hears of changes, and the keys that reach menus, the map and the logbook:
part of accessibility_test.py, run in its session with its program."""

import os


def warnings_said(objects):
    """The mission's warnings as an announcement adds them: '; N warnings: ...', or ''."""
    label = next((n for n in objects() if n.name == "Mission warnings"), None)
    lines = [line for line in ((label.description or "") if label else "").split("\n") if line]
    return "; %d warnings: %s" % (len(lines), " ".join(lines)) if lines else ""


def one_notification(s, keys, start, where):
    s.notifications.clear()
    s.key(keys)
    said = s.wait_for(lambda: s.notifications, 10, s.pump)
    print("%s: heard %s" % (where, said))
    s.checks.expect(len(said) == 1 and said[0].startswith(start),
                    "%s is one announcement starting %r: %s" % (where, start, said))
    return said[0] if said else ""


def program_windows(s):
    """The program's top-level windows as the bus has them now."""
    desktop = s.pyatspi.Registry.getDesktop(0)
    for app in (desktop.getChildAtIndex(i) for i in range(desktop.childCount)):
        if app is not None and app.name == s.app.name:
            for window in (app.getChildAtIndex(i) for i in range(app.childCount)):
                if window is not None:
                    yield window


def menu_opened(s, keys):
    """Presses `keys` and returns the menu item that took the focus, as screen readers hear of
    an open menu (menus are no windows of the application on the bus)."""
    s.events.clear()
    s.key(keys)

    def focused_item():
        return next((src for kind, detail, src in s.events if detail == 1
                     and kind.startswith("object:state-changed:focused")
                     and src.getRoleName() in ("menu item", "menu")), None)

    found = s.wait_for(focused_item, 10, s.pump)
    if found is None:
        print("after %s: %s" % (keys, [(k, d, src.getRoleName(), src.name) for k, d, src in s.events]))
    return found


def check_changes(s, board):
    """A warning a board choice raises, Ctrl+R, undo and a preset: one announcement each."""
    cell = next((c for c in (board.getChildAtIndex(i) for i in range(board.childCount))
                 if "chosen as my aircraft" in c.name), None)
    if s.checks.expect(cell is not None, "the cell of my aircraft"):
        before = warnings_said(s.objects)
        said = []
        for _ in range(2):  # my aircraft again: as my support, then as my enemy
            s.notifications.clear()
            cell.queryAction().doAction(0)
            said = s.wait_for(lambda: s.notifications, 10, s.pump)
        print("my aircraft as my enemy: heard %s" % said)
        after = warnings_said(s.objects)
        told = said[0].split("warnings: ")[1] if said and "warnings: " in said[0] else ""
        s.checks.expect(after != before and len(said) == 1 and "chosen as" in said[0] and told
                        and all(part.strip(". ") in after for part in told.split(". ")),
                        "a warning the choice raised joins its announcement: %s" % said)
    s.subprocess.run(["xdotool", "windowfocus", "--sync", s.window], check=True)
    one_notification(s, "ctrl+r", "Random mission, seed ", "Ctrl+R")
    one_notification(s, "ctrl+z", "Undone: ", "Ctrl+Z")

    # A preset saved through the presets command, applied from the board's menu (Shift+F10).
    item = menu_opened(s, "ctrl+shift+p")
    s.checks.expect(item is not None and item.name.startswith("Save the choices"),
                    "Ctrl+Shift+P opens the presets menu on its first entry: %s"
                    % (item.name if item else None))
    s.key("Return")
    # The name asked for, answered over the bus: without a window manager the dialog may not
    # take the keyboard.
    dialog = s.wait_for(lambda: next((w for w in program_windows(s) if w.getRoleName() == "dialog"
                                      and w.getState().contains(s.pyatspi.STATE_SHOWING)), None),
                        10, s.pump)
    if not s.checks.expect(dialog is not None, "saving a preset asks for its name"):
        return
    entry = next(n for n in s.walk(dialog) if n.getRoleName() == "text")
    entry.queryEditableText().setTextContents("raid")
    ok = next(n for n in s.walk(dialog) if n.getRoleName() == "push button" and n.name == "OK")
    ok.queryAction().doAction(0)
    s.wait_for(lambda: not dialog.getState().contains(s.pyatspi.STATE_SHOWING), 10, s.pump)
    s.subprocess.run(["xdotool", "windowfocus", "--sync", s.window], check=True)
    s.key("ctrl+z")
    board.queryComponent().grabFocus()
    s.wait_for(lambda: board.getState().contains(s.pyatspi.STATE_FOCUSED), 5, s.pump)
    s.checks.expect(menu_opened(s, "shift+F10") is not None, "Shift+F10 opens a menu on the board")
    one_notification(s, "Down Right Return", "Preset raid applied: ", "a preset applied")


def check_map_page(s):
    """On the map page: the menu, the pick roles' names, the keyboard cursor."""
    s.subprocess.run(["xdotool", "windowfocus", "--sync", s.window], check=True)
    s.key("alt+t")
    roles = {n.name: n for n in s.objects() if n.getRoleName() == "radio button"
             and n.name in ("My Mission Target", "My Home Base")}
    picked = {n.description: n.name for n in s.objects() if n.getRoleName() == "label"
              and n.description in ("My mission target", "My home base")}
    for role, label in (("My Mission Target", "My mission target"), ("My Home Base", "My home base")):
        node = roles.get(role)
        s.checks.expect(node is not None and node.description == "Picked: %s" % picked.get(label),
                        "%r carries the picked name: %r" % (role, node.description if node else None))
    s.checks.expect(menu_opened(s, "shift+F10") is not None,
                    "Shift+F10 opens a menu on the map page")
    s.key("Escape")
    one_notification(s, "Page_Down", "", "Page Down on the map")
    said = one_notification(s, "Return", "", "Return on the map's cursor")
    s.checks.expect("picked as" in said, "Return picks the cursor's target: %s" % said)


def check_logbook(s, find_alert, game):
    """The logbook: a frame; Return opens the focused flight; Tab leaves the table."""
    s.subprocess.run(["xdotool", "windowfocus", "--sync", s.window], check=True)
    s.key("ctrl+l")
    logbook = s.wait_for(lambda: next((w for w in program_windows(s) if w.name == "Logbook"
                                       and w.getState().contains(s.pyatspi.STATE_SHOWING)), None),
                         10, s.pump)
    if not s.checks.expect(logbook is not None, "Ctrl+L shows the logbook"):
        return
    s.checks.expect(logbook.getRoleName() == "frame", "the logbook is a frame, not %s"
                    % logbook.getRoleName())
    table = next((n for n in s.walk(logbook) if n.getRoleName() == "table"), None)
    if not s.checks.expect(table is not None, "the logbook's table"):
        return
    # The demo game's results.txt is no flight; a new report written while the builder runs is
    # one (not launched from here), added to the open window.
    results = os.path.join(game, "results.txt")
    with open(results, "rb") as f:
        lines = f.read().split(b"\r\n")
    lines[0] = b"%d" % (int(lines[0]) + 1)  # another score
    with open(results, "wb") as f:
        f.write(b"\r\n".join(lines))
    s.checks.expect(s.wait_for(lambda: table.queryTable().nRows > 0, 15, s.pump),
                    "a flight recorded while the logbook shows")
    table.queryComponent().grabFocus()
    s.wait_for(lambda: table.getState().contains(s.pyatspi.STATE_FOCUSED), 5, s.pump)
    # That flight was launched from nowhere: opening it says so.
    s.key("ctrl+Home Return")
    alert = s.wait_for(lambda: find_alert(s.pyatspi, "No mission file"), 10, s.pump)
    if s.checks.expect(alert is not None, "Return on a flight opens it"):
        ok = next(n for n in s.walk(alert) if n.getRoleName() == "push button")
        ok.queryAction().doAction(0)
        s.wait_for(lambda: find_alert(s.pyatspi, "No mission file") is None, 10, s.pump)
    # The alert gone, the logbook takes the keyboard again (there is no window manager here).
    found = s.subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^Logbook$"],
                             capture_output=True, text=True).stdout.split()
    if found:
        s.subprocess.run(["xdotool", "windowfocus", "--sync", found[0]], check=True)
    table.queryComponent().grabFocus()
    s.wait_for(lambda: table.getState().contains(s.pyatspi.STATE_FOCUSED), 5, s.pump)
    left = None
    for _ in range(3):
        s.key("Tab")
        # The table's current cell may keep its focused state: whatever else is focused counts.
        focused = [n for n in s.walk(logbook) if n.getState().contains(s.pyatspi.STATE_FOCUSED)
                   and n.getRoleName() not in ("table", "table cell")]
        if focused:
            left = focused[0]
            break
    s.checks.expect(left is not None and bool(left.name),
                    "Tab leaves the table within three presses, to a named control: %s"
                    % ((left.getRoleName() + " " + left.name) if left else None))
    s.key("Escape")
