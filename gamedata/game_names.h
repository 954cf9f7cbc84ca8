#pragma once

#include "game_folders.h"

#include <QString>
#include <QStringList>

#include <vector>

// The names read from the game's string tables at start-up. Reading only: what the window
// shows is up to the caller.
struct GameNames {
    // Aircraft names of "pnames.str" at 0..N-1, then "None" at N and "Random" at N + 1.
    QStringList PList;
    // Strings of "tarnames.str": string j is target name index j of "targets.dat".
    std::vector<QString> targetNames;
};

// `ReadStrList`: the strings of the looked-up string table `name` (game folder first, then the
// data folder), in file order. Throws GameFileError naming the file, the byte offset of a fault
// and both folders.
[[nodiscard]] std::vector<QString> ReadStrList(const GameFolders& folders, const QString& name);

// `LoadNames`: reads "tarnames.str" into targetNames, then "pnames.str" into PList and appends
// "None" and "Random". Throws GameFileError as ReadStrList.
[[nodiscard]] GameNames LoadNames(const GameFolders& folders);

// `ReadWeapons`: `WeaponNames`, entry 0 empty and entry i holding string i of the table.
// Throws GameFileError as ReadStrList.
[[nodiscard]] std::vector<QString> ReadWeapons(const GameFolders& folders,
                                               const QString& name = QStringLiteral("weapons.str"));
