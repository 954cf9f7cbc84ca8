// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

// Which folder the window runs in when it is not started inside a game folder: the rules that
// decide between the folder named with --game, the current folder, the game folder holding a
// mission file that is opened, and the folder the user chose once and the program remembers (in
// the user's settings, not here). No dialogs here; the window asks when gameFolderForWindow()
// finds none.

// The files start-up reads, each from the game folder or else from its QEX subfolder.
[[nodiscard]] const QStringList& startUpFiles();

// Whether `folder` holds any of the start-up files (in it or in QEX, names in any case): it is
// meant as a game folder, even when one of its files is missing or broken.
[[nodiscard]] bool holdsGameFiles(const QString& folder);

// The first start-up file that is in neither `folder` nor its QEX subfolder; empty when every
// one is there.
[[nodiscard]] QString missingStartUpFile(const QString& folder);

// The game folder whose Savedata folder (named in any case) holds the mission file `path`;
// empty when the file is not in a Savedata folder of a folder that holds game files.
[[nodiscard]] QString gameFolderOfMissionFile(const QString& path);

// What the window knows at start-up about where the game is.
struct GameFolderSources {
    QString named;       // given with --game; wins whatever it holds
    QString current;     // the current folder; wins when it holds game files
    QString missionFile; // the file to open, or empty
    QString remembered;  // the folder chosen earlier (the user's settings); used while it holds
                         // game files
};

// The game folder for the window, as an absolute path: --game, else the current folder when it
// holds game files, else the game folder of the mission file, else the remembered one. Empty
// when there is none: the window then asks.
[[nodiscard]] QString gameFolderForWindow(const GameFolderSources& sources);
