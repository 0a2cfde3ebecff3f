#!/usr/bin/python3
# SPDX-License-Identifier: GPL-2.0-or-later
"""Reads a program's accessible tree through the accessibility bus (AT-SPI), as a screen reader
does, and checks what a blind user hears of it.

atspi_names.py --wait-for-bus   ends well once the bus answers (after a few seconds, badly)
atspi_names.py board            the board is a table of 10 rows and 8 columns whose cells are
                                named "Row R, column C: Kind"; row 3, column 5 holds a lock
atspi_names.py editor           the same of the editor's board, every accessible shown has a
                                name (decoration has none and is not listed), the palette, the
                                fields and the level arrows have theirs, the level counter is one
                                label, and no hidden window is listed
atspi_names.py dump             lists every accessible with its path, shown or hidden
"""
import re
import sys
import time

import pyatspi

# Roles a user operates; each needs a name to be told apart.
OPERABLE = {
    pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_TOGGLE_BUTTON, pyatspi.ROLE_CHECK_BOX,
    pyatspi.ROLE_RADIO_BUTTON, pyatspi.ROLE_SPIN_BUTTON, pyatspi.ROLE_TEXT,
    pyatspi.ROLE_ENTRY, pyatspi.ROLE_PASSWORD_TEXT, pyatspi.ROLE_COMBO_BOX,
    pyatspi.ROLE_MENU, pyatspi.ROLE_MENU_ITEM, pyatspi.ROLE_CHECK_MENU_ITEM,
    pyatspi.ROLE_RADIO_MENU_ITEM, pyatspi.ROLE_SLIDER, pyatspi.ROLE_TABLE,
}
KINDS = ["None", "Blocker", "Cross", "Flip", "Key", "Lock", "Change Hole", "Hole",
         "Change Spot", "Spot", "Last", "Blank", "Slash", "Change Slash"]
FIELDS = ["Ball X", "Ball Y", "Level File Name", "Points to new Life", "Bonus Points"]
ARROWS = ["Next Level", "Previous Level"]
CELL = re.compile(r"^Row (\d+), column (\d+): (.+)$")

failures = []


def fail(message):
    failures.append(message)
    print("FAIL: " + message)


def role(node):
    try:
        return node.getRole()
    except Exception:
        return None


def walk(node, path=""):
    """Every accessible below `node` with the path of roles and names that leads to it; a table's
    cells are read through the table interface instead."""
    yield node, path
    if role(node) == pyatspi.ROLE_TABLE:
        return
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            yield from walk(child, f"{path}/{child.getRoleName()} '{child.name}'")


def find_application(seconds=20):
    """The program's application on the bus, once it shows a window."""
    desktop = pyatspi.Registry.getDesktop(0)
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            if app is not None and app.childCount > 0:
                return app
        time.sleep(0.2)
    return None


def check_board(nodes):
    tables = [n for n, _ in nodes if role(n) == pyatspi.ROLE_TABLE]
    boards = []
    for table in tables:
        t = table.queryTable()
        if t.nRows == 10 and t.nColumns == 8:
            boards.append((table, t))
    if len(boards) != 1:
        fail(f"expected one table of 10 rows x 8 columns (the board), found {len(boards)} "
             f"among {len(tables)} tables")
        return
    table, t = boards[0]
    if not table.name:
        fail("the board's table has no name")
    for row in range(10):
        for column in range(8):
            cell = t.getAccessibleAt(row, column)
            name = cell.name if cell is not None else ""
            match = CELL.match(name or "")
            if not match or (int(match.group(1)), int(match.group(2))) != (row + 1, column + 1):
                fail(f"board cell ({row}, {column}) is named {name!r}")
            elif match.group(3) not in KINDS:
                fail(f"board cell {name!r} names no kind")
    lock = t.getAccessibleAt(2, 4)
    if lock is not None and lock.name != "Row 3, column 5: Lock" and mode == "board":
        fail(f"the painted cell is named {lock.name!r}, not 'Row 3, column 5: Lock'")


def showing(node):
    try:
        return node.getState().contains(pyatspi.STATE_SHOWING)
    except Exception:
        return False


def check_editor(app, nodes):
    names = {}
    for node, path in nodes:
        r = role(node)
        # Whatever a user meets names itself; a separator has nothing to say.
        if node is not app and showing(node) and r != pyatspi.ROLE_SEPARATOR and not node.name:
            fail(f"unnamed {node.getRoleName()} at {path or '/'}")
        if r not in OPERABLE:
            continue
        # Menu items count only where a user reaches them: in the menu bar's menus, not in
        # hidden pop-ups, and separators have nothing to name.
        if not node.name:
            fail(f"unnamed {node.getRoleName()} at {path or '/'}")
        names.setdefault(r, []).append(node.name)
    palette = [n for n, _ in nodes if role(n) in (pyatspi.ROLE_CHECK_BOX,
                                                  pyatspi.ROLE_TOGGLE_BUTTON,
                                                  pyatspi.ROLE_RADIO_BUTTON,
                                                  pyatspi.ROLE_PUSH_BUTTON)
               and n.name in KINDS]
    missing = sorted(set(KINDS) - {n.name for n in palette})
    if missing:
        fail("palette buttons without their kind's name: " + ", ".join(missing))
    fields = {n.name for n, _ in nodes
              if role(n) in (pyatspi.ROLE_TEXT, pyatspi.ROLE_ENTRY, pyatspi.ROLE_SPIN_BUTTON)}
    for field in FIELDS:
        if field not in fields:
            fail(f"no field named {field!r} (its label is not its buddy)")
    buttons = {n.name for n, _ in nodes if role(n) == pyatspi.ROLE_PUSH_BUTTON}
    for arrow in ARROWS:
        if arrow not in buttons:
            fail(f"no button named {arrow!r}")
    labels = [n.name for n, _ in nodes if role(n) == pyatspi.ROLE_LABEL]
    if "level 1 of 3" not in labels:
        fail("the level counter is not read as 'level 1 of 3': " + ", ".join(labels))
    if any(name.strip().startswith("level:") for name in labels):
        fail("the counter's caption is read as a label of its own")
    for i in range(app.childCount):
        window = app.getChildAtIndex(i)
        if window is not None and not showing(window):
            fail(f"the hidden window {window.name!r} is listed")


if __name__ == "__main__":
    mode = sys.argv[1] if len(sys.argv) > 1 else "editor"
    if mode == "--wait-for-bus":
        end = time.monotonic() + 10
        while time.monotonic() < end:
            try:
                pyatspi.Registry.getDesktop(0).childCount
                sys.exit(0)
            except Exception:
                time.sleep(0.2)
        sys.exit(1)
    app = find_application()
    if app is None:
        print("FAIL: the program did not appear on the accessibility bus")
        sys.exit(1)
    nodes = list(walk(app))
    print(f"read {len(nodes)} accessibles of {app.name!r}")
    check_board(nodes)
    if mode == "dump":
        for node, path in nodes:
            print(f"{'showing' if showing(node) else 'hidden '} {path or '/'}")
    if mode == "editor":
        check_editor(app, nodes)
    if failures:
        print(f"{len(failures)} failures")
        sys.exit(1)
    print("all named")
