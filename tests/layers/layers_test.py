#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""scripts/check-layers.py: the sources pass it; a small tree with the project's table fails it
for each forbidden edge, as an include, a library link or a widget header, and names the edge.

Usage: layers_test.py SOURCE_DIR
"""

import os
import shutil
import subprocess
import sys
import tempfile
import unittest

SOURCE = os.path.abspath(sys.argv.pop(1) if len(sys.argv) > 1 else
                         os.path.join(os.path.dirname(__file__), "..", ".."))
CHECK = os.path.join(SOURCE, "scripts", "check-layers.py")
TABLE = os.path.join(SOURCE, "scripts", "layers.txt")

# A tree that keeps to the layers: one header per folder, each folder's library linking what
# it may, a second library in app/ and a comment that names a forbidden library.
TREE = {
    "gamedata/game_folders.h": "#pragma once\n#include <QString>\n",
    "gamedata/CMakeLists.txt": "add_library(sortie_gamedata STATIC game_folders.cpp)\n"
                               "target_link_libraries(sortie_gamedata PUBLIC Qt6::Core)\n",
    "mission/mission_rules.h": '#pragma once\n#include "game_folders.h"\n',
    "mission/mission_checks.h": '#pragma once\n#include "mission_rules.h"\n',
    "mission/CMakeLists.txt": "add_library(sortie_mission STATIC mission_rules.cpp)\n"
                              "target_link_libraries(sortie_mission PUBLIC Qt6::Core\n"
                              "  PRIVATE sortie_gamedata)\n",
    "map/target_database.h": '#pragma once\n#include "game_folders.h"\n#include <QPoint>\n',
    "map/game_tables.h": '#pragma once\n#include "target_database.h"\n',
    "map/CMakeLists.txt": "add_library(sortie_map STATIC game_tables.cpp)\n"
                          "# sortie_map no longer links sortie_mission\n"
                          "target_link_libraries(sortie_map PUBLIC sortie_gamedata Qt6::Gui)\n",
    "board/choice_board.h": '#pragma once\n#include "mission_rules.h"\n#include <QImage>\n',
    "board/choice_board.cpp": '#include "choice_board.h"\n',
    "board/CMakeLists.txt": "add_library(sortie_board STATIC choice_board.cpp)\n"
                            "target_link_libraries(sortie_board PUBLIC sortie_mission "
                            "sortie_gamedata)\n",
    "game/game_launcher.h": '#pragma once\n#include "game_folders.h"\n',
    "game/game_launcher.cpp": '#include "game_launcher.h"\n',
    "game/CMakeLists.txt": "add_library(sortie_game STATIC game_launcher.cpp)\n"
                           "target_link_libraries(sortie_game PUBLIC sortie_gamedata)\n",
    "logbook/flight.h": '#pragma once\n#include "game_folders.h"\n',
    "logbook/flight.cpp": '#include "flight.h"\n',
    "logbook/CMakeLists.txt": "add_library(sortie_logbook STATIC flight.cpp)\n"
                              "target_link_libraries(sortie_logbook PUBLIC sortie_gamedata "
                              "Qt6::Sql)\n",
    "briefing/briefing_card.h": '#pragma once\n#include "game_tables.h"\n'
                                '#include "mission_checks.h"\n',
    "briefing/CMakeLists.txt": "add_library(sortie_briefing STATIC briefing_card.cpp)\n"
                               "target_link_libraries(sortie_briefing PUBLIC sortie_map "
                               "sortie_mission)\n",
    "cli/game_data.h": '#pragma once\n#include "briefing_card.h"\n#include "flight.h"\n',
    "cli/game_data.cpp": '#include "game_data.h"\n',
    "cli/CMakeLists.txt": "add_library(sortie_cli STATIC game_data.cpp)\n"
                          "target_link_libraries(sortie_cli PUBLIC sortie_briefing "
                          "sortie_logbook)\n",
    "app/main_window.cpp": '#include "choice_board.h"\n#include "game_data.h"\n'
                           '#include "game_launcher.h"\n#include <QLabel>\n',
    "app/CMakeLists.txt": "add_library(sortie_app STATIC main_window.cpp)\n"
                          "target_link_libraries(sortie_app PUBLIC sortie_cli sortie_board "
                          "sortie_game Qt6::Widgets)\n"
                          "add_library(sortie_extras SHARED extras_module.cpp)\n"
                          "target_link_libraries(sortie_extras PUBLIC sortie_logbook)\n"
                          "add_executable(sortie-maker main.cpp)\n"
                          "target_link_libraries(sortie-maker PRIVATE sortie_app sortie_extras)\n",
    "tests/app/window_test.cpp": '#include "main_window.h"\n#include <QWidget>\n',
    "tests/CMakeLists.txt": "add_library(sortie_test_support STATIC support.cpp)\n",
}

# Forbidden edges: the files written over the tree, and what the check must say.
FAILING = [
    ("logbook -> mission",
     {"logbook/flight.cpp": '#include "flight.h"\n#include "mission_rules.h"\n'},
     'logbook/flight.cpp:2: logbook -> mission ("mission_rules.h")'),
    ("cli -> game", {"cli/game_data.cpp": '#include "game_data.h"\n#include "game_launcher.h"\n'},
     'cli/game_data.cpp:2: cli -> game ("game_launcher.h")'),
    ("cli -> board", {"cli/game_data.cpp": '#include "choice_board.h"\n'},
     'cli/game_data.cpp:1: cli -> board ("choice_board.h")'),
    ("game -> mission", {"game/game_launcher.cpp": '#include "../mission/mission_checks.h"\n'},
     'game/game_launcher.cpp:1: game -> mission ("../mission/mission_checks.h")'),
    ("map -> mission", {"map/game_tables.h": '#pragma once\n#include "target_database.h"\n'
                                             '#include "mission_checks.h"\n'},
     'map/game_tables.h:3: map -> mission ("mission_checks.h")'),
    ("mission -> map, upward", {"mission/mission_rules.cpp": '  #  include "game_tables.h"\n'},
     'mission/mission_rules.cpp:1: mission -> map ("game_tables.h")'),
    ("gamedata -> mission", {"gamedata/game_folders.cpp": '#include "mission_rules.h"\n'},
     'gamedata/game_folders.cpp:1: gamedata -> mission ("mission_rules.h")'),
    ("a public link", {"map/CMakeLists.txt": "add_library(sortie_map STATIC a.cpp)\n"
                                             "target_link_libraries(sortie_map PUBLIC "
                                             "sortie_gamedata sortie_mission)\n"},
     "map/CMakeLists.txt:2: sortie_map links sortie_mission (map -> mission)"),
    ("a private link on a later line",
     {"logbook/CMakeLists.txt": "add_library(sortie_logbook STATIC flight.cpp)\n"
                                "target_link_libraries(sortie_logbook PUBLIC Qt6::Sql\n"
                                "  PRIVATE sortie_gamedata\n  sortie_mission)\n"},
     "logbook/CMakeLists.txt:2: sortie_logbook links sortie_mission (logbook -> mission)"),
    ("an interface link of a second library",
     {"cli/CMakeLists.txt": "add_library(sortie_cli STATIC game_data.cpp)\n"
                            "add_library(sortie_cli_extra INTERFACE)\n"
                            "target_link_libraries(sortie_cli_extra INTERFACE sortie_game)\n"},
     "cli/CMakeLists.txt:3: sortie_cli_extra links sortie_game (cli -> game)"),
    ("a link to a library named after no folder",
     {"mission/CMakeLists.txt": "add_library(sortie_mission STATIC m.cpp)\n"
                                "target_link_libraries(sortie_mission PRIVATE sortie_extras)\n"},
     "mission/CMakeLists.txt:2: sortie_mission links sortie_extras (mission -> app)"),
    ("a widget header",
     {"board/choice_board.cpp": '#include "choice_board.h"\n#include <QLabel>\n'},
     "board/choice_board.cpp:2: board includes the widget header <QLabel>"),
    ("a widget module", {"map/map_view.cpp": "#include <QtWidgets/QGraphicsScene>\n"},
     "map/map_view.cpp:1: map includes the widget header <QtWidgets/QGraphicsScene>"),
    ("a stale copy of the table", {"CONTRIBUTING.md": "stale"},
     "CONTRIBUTING.md: its table of layers differs from scripts/layers.txt"),
]


def table_lines():
    with open(TABLE, encoding="utf-8") as text:
        return [line.rstrip() for line in text if line.strip() and not line.startswith("#")]


def run_check(root):
    done = subprocess.run([sys.executable, CHECK, root], capture_output=True, text=True,
                          stdin=subprocess.DEVNULL, check=False)
    return done.returncode, done.stdout + done.stderr


class Layers(unittest.TestCase):
    def setUp(self):
        self.root = tempfile.mkdtemp(prefix="layers-test-")
        self.addCleanup(shutil.rmtree, self.root)
        os.makedirs(os.path.join(self.root, "scripts"))
        shutil.copy(TABLE, os.path.join(self.root, "scripts", "layers.txt"))
        quoted = "\n".join(table_lines())
        guide = f"# Layers\n\n```\napp/  the window\n```\n\n```\n{quoted}\n```\n"
        self.write({**TREE, "CONTRIBUTING.md": guide})

    def write(self, files):
        for name, text in files.items():
            if name == "CONTRIBUTING.md" and text == "stale":
                # The quoted copy with logbook allowed to use mission.
                with open(os.path.join(self.root, name), encoding="utf-8") as guide:
                    text = guide.read().replace("\nlogbook: gamedata\n",
                                                "\nlogbook: mission gamedata\n")
                self.assertIn("logbook: mission gamedata", text)
            path = os.path.join(self.root, name)
            os.makedirs(os.path.dirname(path), exist_ok=True)
            with open(path, "w", encoding="utf-8") as out:
                out.write(text)

    def test_the_sources_keep_to_their_layers(self):
        code, out = run_check(SOURCE)
        self.assertEqual(code, 0, out)
        self.assertIn("check-layers: ok", out)

    def test_a_tree_that_keeps_to_the_layers_passes(self):
        code, out = run_check(self.root)
        self.assertEqual(code, 0, out)

    def test_each_forbidden_edge_fails_and_is_named(self):
        for name, files, said in FAILING:
            with self.subTest(name):
                self.setUp()
                self.write(files)
                code, out = run_check(self.root)
                self.assertEqual(code, 1, out)
                self.assertIn(said, out)

    def test_the_table_is_read_from_its_file(self):
        # Allowing the edge in the tree's table (and its quoted copy) lets it pass.
        self.write({"logbook/flight.cpp": '#include "mission_rules.h"\n',
                    "logbook/CMakeLists.txt": "target_link_libraries(sortie_logbook PUBLIC "
                                              "sortie_mission)\n",
                    "CONTRIBUTING.md": "stale"})
        path = os.path.join(self.root, "scripts", "layers.txt")
        with open(path, encoding="utf-8") as text:
            table = text.read().replace("\nlogbook: gamedata\n", "\nlogbook: mission gamedata\n")
        self.write({"scripts/layers.txt": table})
        code, out = run_check(self.root)
        self.assertEqual(code, 0, out)

    def test_a_malformed_table_is_refused(self):
        for name, line, said in [
                ("no colon", "logbook gamedata", "expected 'folder: folders'"),
                ("a folder given twice", "logbook: gamedata", "expected 'folder: folders'"),
                ("an unknown folder", "docs: maps", "'maps', which is not in the table")]:
            with self.subTest(name):
                path = os.path.join(self.root, "scripts", "layers.txt")
                with open(path, "a", encoding="utf-8") as table:
                    table.write(line + "\n")
                code, out = run_check(self.root)
                self.assertEqual(code, 2, out)
                self.assertIn(said, out)
                shutil.copy(TABLE, path)


if __name__ == "__main__":
    unittest.main(verbosity=2)
