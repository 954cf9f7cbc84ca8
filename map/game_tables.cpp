// SPDX-License-Identifier: GPL-3.0-or-later
#include "game_tables.h"

#include "game_names.h"

GameTables loadGameTables(const GameFolders& folders) {
    GameTables tables;
    // The target names travel through the target table; the aircraft names come after it.
    tables.targets = loadTargets(folders, readStringTable(folders, QStringLiteral("tarnames.str")));
    tables.targetNames = namesByRecord(tables.targets);
    tables.aircraftNames = readAircraftNames(folders);
    tables.airfields = loadAirfields(folders, tables.targets);
    return tables;
}
