#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Checks that the code keeps to its layers.

The table ALLOWED below is the architecture in one place: each folder and the folders whose
headers it may include. Dependencies run one way, downward; only app/ has widgets.

Three checks, every one over every .h and .cpp file of the folders in the table:
  - each `#include "x.h"` names a header of the folder itself or of a folder it may use;
  - nothing but app/ (and tools/, tests/) includes a Qt Widgets or Qt Charts header;
  - the libraries' CMakeLists.txt link only the libraries of folders the table allows.

Usage: scripts/check-layers.py [ROOT]   (ROOT: the source tree, by default this script's ../)
Prints each offence as file:line and exits 1 when there is one, 0 otherwise.
"""

import os
import re
import subprocess
import sys

# folder -> the folders it may include from (its own folder always). None: anything.
ALLOWED = {
    "app": {"cli", "briefing", "logbook", "game", "map", "board", "mission", "gamedata"},
    "cli": {"briefing", "logbook", "game", "map", "board", "mission", "gamedata"},
    "briefing": {"map", "mission", "gamedata"},
    "logbook": {"mission", "gamedata"},
    "game": {"mission", "gamedata"},
    "board": {"mission", "gamedata"},
    "map": {"mission", "gamedata"},
    "mission": {"gamedata"},
    "gamedata": set(),
    "fuzz": {"cli", "briefing", "logbook", "game", "map", "board", "mission", "gamedata", "tools", "tests"},
    "tools": None,
    "tests": None,
}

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
LINK = re.compile(r"target_link_libraries\(\s*sortie_(\w+)([^)]*)\)", re.S)
LIBRARY = re.compile(r"\bsortie_(\w+)\b")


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


def sources(root, folder):
    for base, dirs, files in os.walk(os.path.join(root, folder)):
        dirs.sort()
        for name in sorted(files):
            if name.endswith((".h", ".cpp")):
                yield os.path.join(base, name)


def top_folder(root, path):
    return os.path.relpath(path, root).split(os.sep)[0]


def main():
    root = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else
                           os.path.join(os.path.dirname(__file__), ".."))
    files = {folder: list(sources(root, folder)) for folder in ALLOWED}

    # Where each header lives, by the name it is included by.
    homes = {}
    for folder, paths in files.items():
        for path in paths:
            if path.endswith(".h"):
                homes.setdefault(os.path.basename(path), set()).add(folder)

    widget_headers = WIDGET_HEADERS | installed_widget_headers()
    offences = []
    for folder, paths in files.items():
        allowed = ALLOWED[folder]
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

    # The libraries' links state the same edges.
    for folder in ALLOWED:
        cmake = os.path.join(root, folder, "CMakeLists.txt")
        if ALLOWED[folder] is None or not os.path.isfile(cmake):
            continue
        with open(cmake, encoding="utf-8") as text:
            content = text.read()
        for match in LINK.finditer(content):
            number = content.count("\n", 0, match.start()) + 1
            for used in LIBRARY.findall(match.group(2)):
                if used != folder and used in ALLOWED and used not in ALLOWED[folder]:
                    offences.append(f"{os.path.relpath(cmake, root)}:{number}: sortie_"
                                    f"{match.group(1)} links sortie_{used} ({folder} -> {used})")

    for offence in offences:
        print(offence)
    if offences:
        print(f"check-layers: {len(offences)} includes or links break the layers; the allowed "
              "edges are the table in scripts/check-layers.py")
        return 1
    print(f"check-layers: ok ({sum(len(p) for p in files.values())} files)")
    return 0


if __name__ == "__main__":
    sys.exit(main())
