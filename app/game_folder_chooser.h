// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game_folder_choice.h"
#include "user_settings.h"

#include <QString>

#include <functional>

class QWidget;

// Finds the game folder for the window (see gameFolderForWindow) and, where none is known,
// asks the user for it with a folder dialog until he chooses a folder that holds every file
// start-up reads, or cancels. The folder chosen is remembered in the user's settings for the
// next start; a damaged settings file is told (once a run) and left as it is.
class GameFolderChooser {
    Q_DECLARE_TR_FUNCTIONS(GameFolderChooser)

public:
    explicit GameFolderChooser(UserSettings settings = UserSettings());

    // The game folder; empty when none is known and the user cancelled (or may not be asked).
    // `sources.remembered` comes from the user's settings (UserSettings::gameFolder()).
    [[nodiscard]] QString gameFolder(const GameFolderSources& sources);

    // Asks for a game folder, starting the dialog in `startFolder`, until the user chooses one
    // that holds every start-up file (remembered for the next start) or cancels (empty). Each
    // refusal is told, and the dialog opens again where the refused folder is.
    [[nodiscard]] QString chooseFolder(const QString& startFolder);

    // The folder dialog opened in `startFolder`: the folder chosen, or empty when cancelled.
    // Empty function: the user is not asked (no one could answer). Tests replace it.
    std::function<QString(const QString& startFolder)> askFolder;
    // Tells the user why the folder chosen is refused, or that the settings file is damaged (a
    // message box). Tests replace it.
    std::function<void(const QString& message)> tell;

private:
    // Tells the settings file's problem, unless it was told already this run.
    void tellSettingsProblem();

    UserSettings settings;
};

// Why the program does not start when no game folder is known, and how to name one.
[[nodiscard]] QString noGameFolderMessage(const QString& currentFolder);
