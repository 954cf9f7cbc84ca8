// SPDX-License-Identifier: GPL-3.0-or-later
#include "game_folder_chooser.h"

#include <QDir>
#include <QFileDialog>
#include <QMessageBox>

namespace {
const QString Title = QStringLiteral("Qex Sortie Maker");
} // namespace

GameFolderChooser::GameFolderChooser(UserSettings userSettings)
    : askFolder([](const QString& startFolder) {
          return QFileDialog::getExistingDirectory(
              nullptr, tr("Choose the game folder (the one that holds eaw.exe)"), startFolder);
      }),
      tell([](const QString& message) { QMessageBox::warning(nullptr, Title, message); }),
      settings(std::move(userSettings)) {}

QString GameFolderChooser::gameFolder(const GameFolderSources& sources) {
    // A known folder is used without asking. Otherwise a settings problem is told before the
    // dialog opens in the home folder.
    if (const QString known = gameFolderForWindow(sources); !known.isEmpty())
        return known;
    tellSettingsProblem(); // no folder could be remembered in a damaged settings file
    return chooseFolder(QDir::homePath());
}

QString GameFolderChooser::chooseFolder(const QString& startFolder) {
    // An empty askFolder means no one can be asked, so the result is empty, as on cancel.
    if (!askFolder)
        return {};
    for (QString from = startFolder;;) {
        const QString chosen = askFolder(from);
        if (chosen.isEmpty())
            return {};
        // missingStartUpFile gives the missing start-up file's name, or empty when every file is
        // there.
        const QString missing = missingStartUpFile(chosen);
        if (missing.isEmpty()) {
            const QString folder = QDir(chosen).absolutePath();
            // A folder that cannot be remembered is still returned. The write error is told only
            // when the settings file has no problem of its own; otherwise that problem is told
            // instead.
            if (const QString error = settings.rememberGameFolder(folder); !error.isEmpty()) {
                if (settings.problem().isEmpty())
                    tell(error); // the file or its folder cannot be written
                else
                    tellSettingsProblem();
            }
            return folder;
        }
        tell(tr("%1 is not the game folder: %2 is in neither it nor its QEX subfolder.\n\nChoose "
                "the folder that holds the game.")
                 .arg(QDir::toNativeSeparators(chosen), missing));
        // After a refusal the loop runs again, opening the dialog at the refused folder.
        from = chosen;
    }
}

void GameFolderChooser::tellSettingsProblem() {
    if (const QString problem = settings.problemToTell(); !problem.isEmpty())
        tell(problem);
}

QString noGameFolderMessage(const QString& currentFolder) {
    // The folder is shown with native separators.
    return GameFolderChooser::tr("No game folder: %1 holds none of the game's files, and no game "
                                 "folder was chosen. Start the program in the game folder, or "
                                 "name it with --game DIR.")
        .arg(QDir::toNativeSeparators(currentFolder));
}
