// SPDX-License-Identifier: GPL-3.0-or-later
#include "game_folder_chooser.h"

#include <QDir>
#include <QFileDialog>
#include <QMessageBox>

namespace {
const QString Title = QStringLiteral("Qex Sortie Maker");
} // namespace

GameFolderChooser::GameFolderChooser()
    : askFolder([] {
          return QFileDialog::getExistingDirectory(
              nullptr, QStringLiteral("Choose the game folder (the one that holds eaw.exe)"),
              QDir::homePath());
      }),
      tell([](const QString& message) { QMessageBox::warning(nullptr, Title, message); }) {}

QString GameFolderChooser::gameFolder(const GameFolderSources& sources) {
    if (const QString known = gameFolderForWindow(sources); !known.isEmpty() || !askFolder)
        return known;
    for (;;) {
        const QString chosen = askFolder();
        if (chosen.isEmpty())
            return {};
        const QString missing = missingStartUpFile(chosen);
        if (missing.isEmpty()) {
            const QString folder = QDir(chosen).absolutePath();
            rememberGameFolder(folder);
            return folder;
        }
        tell(QStringLiteral("%1 is not the game folder: %2 is in neither it nor its QEX "
                            "subfolder.\n\nChoose the folder that holds the game.")
                 .arg(QDir::toNativeSeparators(chosen), missing));
    }
}

QString noGameFolderMessage(const QString& currentFolder) {
    return QStringLiteral("No game folder: %1 holds none of the game's files, and no game folder "
                          "was chosen. Start the program in the game folder, or name it with "
                          "--game DIR.")
        .arg(QDir::toNativeSeparators(currentFolder));
}
