// SPDX-License-Identifier: GPL-3.0-or-later
#include "game_folders.h"

#include "game_file_error.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

// QEX is resolved once, here, so a subfolder named "qex" or "Qex" is found; every later data
// lookup uses this stored path.
GameFolders::GameFolders(const QString& gameFolder)
    : game(gameFolder), data(resolve(gameFolder, QStringLiteral("QEX"))) {}

QString GameFolders::resolve(const QString& folder, const QString& name) {
    const QDir dir(folder);
    const QString exact = dir.filePath(name);
    // An exact match or an empty name returns at once, without listing the folder. The listing,
    // which includes hidden and system entries, is made only when the exact name is absent. For
    // example, "Airfield.dat" in a folder holding "AIRFIELD.DAT" returns ".../AIRFIELD.DAT".
    if (name.isEmpty() || QFileInfo::exists(exact))
        return exact;
    const QStringList entries =
        dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    // When several entries differ only in case, the first one in listing order wins.
    for (const QString& entry : entries)
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return dir.filePath(entry);
    return exact;
}

bool GameFolders::isFile(const QString& path) {
    const QFileInfo info(path);
    return info.exists() && info.isFile();
}

QString GameFolders::notRegularFileProblem(const QString& path) {
    const QFileInfo info(path);
    // The link test comes first because QFileInfo follows links for exists() and isFile(), so a
    // link to a regular file would otherwise pass. A link that points nowhere is refused too.
    if (info.isSymLink())
        return QCoreApplication::translate("GameFiles",
                                           "it is a symbolic link to %1, not a regular file")
            .arg(QDir::toNativeSeparators(info.symLinkTarget()));
    if (!info.exists() || info.isFile())
        return {};
    if (info.isDir())
        return QCoreApplication::translate("GameFiles", "it is a folder, not a regular file");
    return QCoreApplication::translate("GameFiles",
                                       "it is a device, pipe or socket, not a regular file");
}

GameFolders::Lookup GameFolders::findDataFile(const QString& name) const {
    Lookup result;
    result.folder = game;
    result.path = resolve(game, name);
    result.inGameFolder = isFile(result.path);
    // The data folder is chosen whenever the game folder holds no regular file of that name, even
    // if the data folder has none either. readWholeFile then reports "file not found".
    if (!result.inGameFolder) {
        result.folder = data;
        result.path = resolve(data, name);
    }
    return result;
}

QByteArray GameFolders::readDataFile(const QString& name, qint64 maxBytes) const {
    return readWholeFile(findDataFile(name).path, {game, data}, maxBytes);
}

QByteArray readWholeFile(const QString& path, const QStringList& foldersSearched, qint64 maxBytes) {
    if (!GameFolders::isFile(path))
        throw GameFileError(path, QCoreApplication::translate("GameFiles", "file not found"),
                            foldersSearched);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw GameFileError(
            path,
            QCoreApplication::translate("GameFiles", "cannot open: %1").arg(file.errorString()),
            foldersSearched);
    // The size is checked before reading, so a file over the limit is never loaded into memory.
    if (file.size() > maxBytes)
        throw GameFileError(path,
                            QCoreApplication::translate(
                                "GameFiles", "file is too large (%1 bytes, at most %2 are read)")
                                .arg(file.size())
                                .arg(maxBytes),
                            foldersSearched);
    QByteArray bytes = file.readAll();
    // A read failure shows up only through error() after readAll(), so it is checked here rather
    // than trusting the returned bytes.
    if (file.error() != QFileDevice::NoError)
        throw GameFileError(
            path,
            QCoreApplication::translate("GameFiles", "cannot read: %1").arg(file.errorString()),
            foldersSearched);
    return bytes;
}
