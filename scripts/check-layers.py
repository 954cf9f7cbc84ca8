#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Checks that the code keeps to its layers.

scripts/layers.txt is the architecture in one place: each folder and the folders it may use.
Dependencies run one way, downward; only app/ has widgets.

The checks, over every .h and .cpp file and every CMakeLists.txt of the folders in the table:
  - each `#include "x.h"` names a header of the folder itself or of a folder it may use;
  - nothing but app/ (and tools/, tests/) includes a Qt Widgets or Qt Charts header;
  - each target_link_libraries (of any target, in every part: PUBLIC, PRIVATE, INTERFACE)
    links only libraries defined in the folder itself or in a folder it may use;
  - the table quoted in CONTRIBUTING.md, when there is one, is the table of layers.txt.

Usage: scripts/check-layers.py [ROOT]   (ROOT: the source tree, by default this script's ../)
Reads ROOT/scripts/layers.txt. Prints each offence as file:line with the edge it takes, and
exits 1 when there is one, 0 otherwise.
"""

import difflib
import os
import re
import subprocess
import sys

TABLE = os.path.join("scripts", "layers.txt")
GUIDE = "CONTRIBUTING.md"

# Folders that may show widgets: the window, and the programs and tests around it.
WIDGET_FOLDERS = {"app", "tools", "tests"}

# Widget headers the code is likely to name; the installed QtWidgets and QtCharts folders add
# the rest where they are found.
WIDGET_HEADERS = {
    "QAbstractButton", "QAbstractItemView", "QApplication", "QBoxLayout", "QButtonGroup",
    "QChart", "QChartView", "QCheckBox", "QComboBox", "QCompleter", "QDialog", "QFileDialog",
    "QFrame", "QGraphicsView", "QGridLayout", "QGroupBox", "QHBoxLayout", "QHeaderView",
    "QLabel", "QLayout", "QLineEdit", "QLineSeries", "QListView", "QMainWindow", "QMenu",
    "QMessageBox", "QPlainTextEdit", "QPushButton", "QRadioButton", "QScrollArea",
    "QSpinBox", "QSplitter", "QStackedWidget", "QStyle", "QStyleOption", "QTabWidget",
    "QTableView", "QTextEdit", "QToolButton", "QToolTip", "QTreeView", "QVBoxLayout",
    "QValueAxis", "QWidget",
}
WIDGET_MODULES = ("QtWidgets", "QtCharts")

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^">]+)[">]')


def installed_widget_headers():
    """Class headers of the installed Qt Widgets and Qt Charts modules, when Qt is found."""
    roots = []
    for tool in ("qtpaths6", "qtpaths"):
        try:
            out = subprocess.run([tool, "--query", "QT_INSTALL_HEADERS"], capture_output=True,
                                 text=True, check=False).stdout.strip()
        except OSError:
            continue
        if out:
            roots.append(out)
            break
    roots += ["/usr/include/x86_64-linux-gnu/qt6", "/usr/include/aarch64-linux-gnu/qt6",
              "/usr/include/qt6"]
    header = re.compile(r"Q[A-Z]\w*|q\w+\.h")  # QLabel, qlabel.h
    names, elsewhere = set(), set()
    for root in roots:
        for module in WIDGET_MODULES + ("QtGui", "QtCore"):
            folder = os.path.join(root, module)
            if os.path.isdir(folder):
                into = names if module in WIDGET_MODULES else elsewhere
                into.update(n for n in os.listdir(folder) if header.fullmatch(n))
    # Qt Widgets keeps forwarding headers of classes that moved to Qt Gui (qaction.h ...).
    return names - elsewhere


class TableError(Exception):
    pass


def read_table(path):
    """folder -> the set of folders it may use (None: any), and the table's lines."""
    table, lines = {}, []
    with open(path, encoding="utf-8") as text:
        for number, line in enumerate(text, 1):
            line = line.rstrip()
            if not line or line.startswith("#"):
                continue
            folder, colon, used = line.partition(":")
            folder, used = folder.strip(), used.split()
            if not colon or not re.fullmatch(r"[\w.-]+", folder) or folder in table:
                raise TableError(f"{path}:{number}: expected 'folder: folders' once per folder, "
                                 f"found '{line}'")
            table[folder] = None if used == ["*"] else set(used)
            lines.append(line)
    for folder, used in table.items():
        for name in sorted((used or set()) - set(table)):
            raise TableError(f"{path}: {folder} may use '{name}', which is not in the table")
    return table, lines


def quoted_table(root, lines):
    """Offences of CONTRIBUTING.md's copy of the table: none when it quotes it exactly."""
    path = os.path.join(root, GUIDE)
    if not os.path.isfile(path):
        return []
    with open(path, encoding="utf-8") as text:
        blocks = re.findall(r"^```[^\n]*\n(.*?)^```", text.read(), re.S | re.M)
    # The block that quotes the table: the one that starts with the table's first folder.
    copies = [[line.rstrip() for line in block.splitlines()] for block in blocks
              if block.startswith(lines[0].split(":")[0] + ":")]
    if lines in copies:
        return []
    offence = f"{GUIDE}: its table of layers differs from {TABLE}; quote the file as it is"
    if copies:
        diff = difflib.unified_diff(copies[0], lines, GUIDE, TABLE, lineterm="")
        offence += "\n" + "\n".join("  " + line for line in diff)
    return [offence]


def sources(root, folder):
    for base, dirs, files in os.walk(os.path.join(root, folder)):
        dirs.sort()
        for name in sorted(files):
            if name.endswith((".h", ".cpp")):
                yield os.path.join(base, name)


def cmake_files(root, folder):
    for base, dirs, files in os.walk(os.path.join(root, folder)):
        dirs.sort()
        if "CMakeLists.txt" in files:
            yield os.path.join(base, "CMakeLists.txt")


def cmake_calls(path, commands):
    """(line, command, arguments) of each call of the named CMake commands, comments left out."""
    with open(path, encoding="utf-8") as text:
        content = text.read()
    code = re.sub(r'"(?:[^"\\]|\\.)*"|#[^\n]*',
                  lambda m: m.group(0) if m.group(0).startswith('"') else "", content)
    call = re.compile(r"\b(%s)\s*\(" % "|".join(commands), re.I)
    for match in call.finditer(code):
        depth, end = 1, match.end()
        while end < len(code) and depth:
            depth += {"(": 1, ")": -1}.get(code[end], 0)
            end += 1
        number = code.count("\n", 0, match.start()) + 1
        yield number, match.group(1).lower(), code[match.end():end - 1]


def names(arguments):
    """The plain names among CMake arguments, ${variables} left out."""
    return re.findall(r"[A-Za-z_][\w.+:-]*", re.sub(r"\$\{[^}]*\}", " ", arguments))


def link_offences(root, table):
    # Where each target is defined: the folder whose CMake files add it.
    homes = {}
    for folder in table:
        for path in cmake_files(root, folder):
            for _, _, arguments in cmake_calls(path, ("add_library", "add_executable",
                                                      "qt_add_library", "qt_add_executable")):
                target = names(arguments)[:1]
                if target:
                    homes.setdefault(target[0], folder)

    def home(name):
        if name in homes:
            return homes[name]
        folder = name[len("sortie_"):] if name.startswith("sortie_") else None
        return folder if folder in table else None

    offences = []
    for folder in table:
        for path in cmake_files(root, folder):
            shown = os.path.relpath(path, root)
            for number, _, arguments in cmake_calls(path, ("target_link_libraries",)):
                words = arguments.split()
                if not words:
                    continue
                target = words[0]
                owner = homes.get(target, folder)
                allowed = table.get(owner)
                if allowed is None:
                    continue
                for name in names(" ".join(words[1:])):
                    used = home(name)
                    if used and used != owner and used not in allowed:
                        offences.append(f"{shown}:{number}: {target} links {name} "
                                        f"({owner} -> {used})")
    return offences


def include_offences(root, table):
    files = {folder: list(sources(root, folder)) for folder in table}

    # Where each header lives, by the name it is included by.
    homes = {}
    for folder, paths in files.items():
        for path in paths:
            if path.endswith(".h"):
                homes.setdefault(os.path.basename(path), set()).add(folder)

    widget_headers = WIDGET_HEADERS | installed_widget_headers()
    offences = []
    for folder, paths in files.items():
        allowed = table[folder]
        for path in paths:
            shown = os.path.relpath(path, root)
            with open(path, encoding="utf-8", errors="replace") as source:
                for number, line in enumerate(source, 1):
                    match = INCLUDE.match(line)
                    if not match:
                        continue
                    quote, name = match.groups()
                    if quote == "<":
                        module = name.split("/")[0]
                        if folder not in WIDGET_FOLDERS and (
                                module in WIDGET_MODULES or name in widget_headers):
                            offences.append(f"{shown}:{number}: {folder} includes the widget "
                                            f"header <{name}>; only app/ shows widgets")
                        continue
                    found = homes.get(os.path.basename(name), set())
                    if allowed is None or not found or folder in found:
                        continue
                    if not found & allowed:
                        for home in sorted(found):
                            offences.append(f'{shown}:{number}: {folder} -> {home} '
                                            f'("{name}")')
    return offences, sum(len(paths) for paths in files.values())


def main():
    root = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else
                           os.path.join(os.path.dirname(__file__), ".."))
    try:
        table, lines = read_table(os.path.join(root, TABLE))
    except (OSError, TableError) as error:
        print(f"check-layers: {error}")
        return 2

    offences, count = include_offences(root, table)
    offences += link_offences(root, table)
    offences += quoted_table(root, lines)
    for offence in offences:
        print(offence)
    if offences:
        print(f"check-layers: {len(offences)} includes, links or copies break the layers; the "
              f"allowed edges are the table in {TABLE}")
        return 1
    print(f"check-layers: ok ({count} files)")
    return 0


if __name__ == "__main__":
    sys.exit(main())
