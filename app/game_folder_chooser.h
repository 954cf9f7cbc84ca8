// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game_folder_choice.h"

#include <QString>

#include <functional>

class QWidget;

// Finds the game folder for the window (see gameFolderForWindow) and, where none is known,
// asks the user for it with a folder dialog until he chooses a folder that holds every file
// start-up reads, or cancels. The folder chosen is remembered for the next start.
class GameFolderChooser {
public:
    GameFolderChooser();

    // The game folder; empty when none is known and the user cancelled (or may not be asked).
    [[nodiscard]] QString gameFolder(const GameFolderSources& sources);

    // The folder dialog: the folder chosen, or empty when cancelled. Empty function: the user
    // is not asked (no one could answer). Tests replace it.
    std::function<QString()> askFolder;
    // Tells the user why the folder chosen is refused (a message box). Tests replace it.
    std::function<void(const QString& message)> tell;
};

// Why the program does not start when no game folder is known, and how to name one.
[[nodiscard]] QString noGameFolderMessage(const QString& currentFolder);
