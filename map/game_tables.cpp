// SPDX-License-Identifier: GPL-3.0-or-later
#include "game_tables.h"

#include "game_names.h"
#include "target_overlay.h"

GameTables loadGameTables(const GameFolders& folders) {
    GameTables tables;
    // The target names travel through the target table; the aircraft names come after it.
    tables.targets = loadTargets(folders, readStringTable(folders, QStringLiteral("tarnames.str")));
    tables.targetNames = namesByRecord(tables.targets);
    tables.aircraftNames = readAircraftNames(folders);
    tables.airfields = loadAirfields(folders, tables.targets);
    return tables;
}

CheckTables checkTables(const QStringList& aircraftNames, const TargetTable& targets,
                        const AirfieldTable& airfields) {
    CheckTables tables{aircraftNames, namesByRecord(targets), airfieldMask(targets, airfields), {}};
    tables.positions.reserve(targets.size());
    for (const TargetRecord& target : targets)
        tables.positions.emplace_back(target.x(), target.y());
    return tables;
}
