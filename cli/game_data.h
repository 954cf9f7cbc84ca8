#pragma once

#include "airfield_database.h"
#include "command_line.h"
#include "mission_checks.h"
#include "target_database.h"

#include <QStringList>

#include <optional>

// The game's names, targets and airfields, read as the window's start-up reads them.
struct GameData {
    QStringList aircraftNames; // the game's aircraft, then "None" and "Random"
    QStringList targetNames;   // the name of every target record, by record index
    TargetTable targets;
    AirfieldTable airfields;
    QString savedataFolder; // where mission files go
    CheckTables checks;     // what the checks before saving need of the tables
};

// Reads the game data of the invocation's game folder; on failure prints the message (naming
// the file and the folders searched) to its error stream and returns nothing.
[[nodiscard]] std::optional<GameData> loadGameData(Invocation& call);
