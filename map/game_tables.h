// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "airfield_database.h"
#include "game_folders.h"
#include "target_database.h"

#include <QStringList>

// The game's names, targets and airfields as the program reads them at start-up.
struct GameTables {
    QStringList aircraftNames; // the game's aircraft, then "None" and "Random"
    TargetTable targets;
    QStringList targetNames; // the name of every target record, by record index
    AirfieldTable airfields;
};

// Reads "tarnames.str", "targets.dat", "pnames.str" and "Airfield.dat" by the lookup rule, in
// that order, so that with several files missing the first one named is the first the game
// reads. Throws GameFileError naming the file, the offset of a fault and the folders searched.
[[nodiscard]] GameTables loadGameTables(const GameFolders& folders);
