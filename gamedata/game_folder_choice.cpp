// SPDX-License-Identifier: GPL-3.0-or-later
#include "game_folder_choice.h"

#include "game_folders.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace {
// A name counts as present only when the lookup finds a regular file, in the game folder or else
// in QEX; a folder of that name does not count.
bool isStartUpFileIn(const GameFolders& folders, const QString& name) {
    return GameFolders::isFile(folders.findDataFile(name).path);
}
} // namespace

const QStringList& startUpFiles() {
    static const QStringList names = {
        QStringLiteral("pnames.str"),   QStringLiteral("tarnames.str"),
        QStringLiteral("weapons.str"),  QStringLiteral("targets.dat"),
        QStringLiteral("Airfield.dat"), QStringLiteral("eaw.tm"),
        QStringLiteral("eaw16.hm")};
    return names;
}

// One start-up file is enough, so a game folder with a missing or broken file is still recognised.
// An empty path or something that is not a folder is refused before any lookup is made.
bool holdsGameFiles(const QString& folder) {
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        return false;
    const GameFolders folders(folder);
    return std::any_of(startUpFiles().begin(), startUpFiles().end(),
                       [&](const QString& name) { return isStartUpFileIn(folders, name); });
}

QString missingStartUpFile(const QString& folder) {
    const GameFolders folders(folder);
    // Checks in startUpFiles() order, so the name returned is the first missing one in that list.
    for (const QString& name : startUpFiles())
        if (!isStartUpFileIn(folders, name))
            return name;
    return {};
}

QString gameFolderOfMissionFile(const QString& path) {
    const QFileInfo file(path);
    QDir savedata = file.absoluteDir();
    // The mission file must sit directly in a folder named Savedata, in any case; that folder's
    // parent is the candidate game folder.
    if (savedata.dirName().compare(QStringLiteral("Savedata"), Qt::CaseInsensitive) != 0)
        return {};
    if (!savedata.cdUp() || !holdsGameFiles(savedata.absolutePath()))
        return {};
    return savedata.absolutePath();
}

QString gameFolderForWindow(const GameFolderSources& sources) {
    // The first source that qualifies wins. A folder given with --game is taken without looking at
    // what it holds; the others are used only when they hold game files.
    if (!sources.named.isEmpty())
        return QDir(sources.named).absolutePath();
    if (holdsGameFiles(sources.current))
        return sources.current;
    if (!sources.missionFile.isEmpty())
        if (const QString folder = gameFolderOfMissionFile(sources.missionFile); !folder.isEmpty())
            return folder;
    if (holdsGameFiles(sources.remembered))
        return QDir(sources.remembered).absolutePath();
    return {};
}
