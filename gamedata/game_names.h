// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game_folders.h"

#include <QString>
#include <QStringList>

#include <vector>

// The names read from the game's string tables at start-up. Reading only: what the window
// shows is up to the caller.
struct GameNames {
    // Aircraft names of "pnames.str" at 0..N-1, then "None" at N and "Random" at N + 1.
    QStringList aircraftNames;
    // Strings of "tarnames.str": string j is target name index j of "targets.dat".
    std::vector<QString> targetNames;
};

// The strings of the looked-up string table `name` (game folder first, then the
// data folder), in file order. Throws GameFileError naming the file, the byte offset of a fault
// and both folders.
[[nodiscard]] std::vector<QString> readStringTable(const GameFolders& folders, const QString& name);

// The aircraft names of "pnames.str" followed by "None" and "Random". Throws GameFileError as
// readStringTable.
[[nodiscard]] QStringList readAircraftNames(const GameFolders& folders);

// Reads "tarnames.str" into targetNames, then "pnames.str" into aircraftNames and appends
// "None" and "Random". Throws GameFileError as readStringTable.
[[nodiscard]] GameNames loadNames(const GameFolders& folders);

// The weapon names: entry 0 empty and entry i holding string i of the table.
// Throws GameFileError as readStringTable.
[[nodiscard]] std::vector<QString>
readWeaponNames(const GameFolders& folders, const QString& name = QStringLiteral("weapons.str"));

// A name as names are compared when a player types them: accents taken off and letters case
// folded ("Île de Ré" -> "ile de re", "Köln" -> "koln").
[[nodiscard]] QString foldedName(const QString& name);
