// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "airfield_database.h"
#include "command_line.h"
#include "game_tables.h"
#include "mission_checks.h"
#include "target_database.h"
#include "theatre.h"
#include "user_settings.h"

#include <QStringList>

#include <optional>

// The game's names, targets and airfields, read as the window's start-up reads them.
struct GameData {
    QStringList aircraftNames; // the game's aircraft, then "None" and "Random"
    QStringList targetNames;   // the name of every target record, by record index
    TargetTable targets;
    AirfieldTable airfields;
    QString savedataFolder; // where mission files go
    bool numbered = false;  // the names are numbers: there was no game data
    CheckTables checks;     // what the checks before saving need of the tables
};

// What the checks before saving need of the game's tables: names, airfield flags
// (airfieldMask), target positions and, from `theatre`, the targets' sides by war year.
[[nodiscard]] CheckTables checkTables(const GameTables& tables, const Theatre& theatre = {});

// The theatre of the game in `folders`: its terrain's land masses with the corrections the
// user painted for that game folder (kept in `settings`). An empty theatre (no sides known)
// when the tile map cannot be read; stored corrections that cannot be read are left out and
// `problem`, when given, says why.
[[nodiscard]] Theatre gameTheatre(const GameFolders& folders, const UserSettings& settings,
                                  QString* problem = nullptr);

// Reads the game data of the invocation's game folder; on failure prints the message (naming
// the file and the folders searched) and how to name the game folder to its error stream, and
// returns nothing.
[[nodiscard]] std::optional<GameData> loadGameData(Invocation& call);

// Stands in for the game's data where there is none: every aircraft and target is named by its
// number ("aircraft 3", "target 120"), and no target index is checked against the game.
[[nodiscard]] GameData numberedGameData();

// The game data of the invocation's game folder, or, where it cannot be read, numberedGameData()
// after saying once on the error stream why and how to name the game folder. For commands that
// still have work to do without the game (show, check).
[[nodiscard]] GameData gameDataOrNumbers(Invocation& call);
