// SPDX-License-Identifier: GPL-3.0-or-later
#include "default_missions.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

namespace {

const QString kPrefix = QStringLiteral("default");
const QString kSuffix = QStringLiteral(".msn");

// The matching ordinary files, in name order.
QStringList listDefaultMissions(const QDir& folder) {
    QStringList matches;
    for (const QString& name : folder.entryList(QDir::Files, QDir::Name))
        if (isDefaultMissionName(name))
            matches << name;
    return matches;
}

} // namespace

bool isDefaultMissionName(const QString& fileName) {
    return fileName.size() >= kPrefix.size() + kSuffix.size() &&
           fileName.startsWith(kPrefix, Qt::CaseInsensitive) &&
           fileName.endsWith(kSuffix, Qt::CaseInsensitive);
}

RemovalResult removeDefaultMissions(const QString& savedataFolder, const FileDeleter& deleteFile) {
    RemovalResult result;
    const QDir folder(savedataFolder);
    if (!folder.exists()) {
        result.error =
            QCoreApplication::translate("DefaultMissions", "The mission folder %1 does not exist.")
                .arg(QDir::toNativeSeparators(savedataFolder));
        return result;
    }
    for (QStringList listed = listDefaultMissions(folder); !listed.isEmpty();
         listed = listDefaultMissions(folder)) {
        const QString path = folder.filePath(listed.first());
        // Windows refuses to delete a read-only file, and a player marks a file read-only to
        // keep it: the mark holds here too, whoever runs the program.
        if (!(QFileInfo(path).permissions() & QFile::WriteOwner)) {
            result.error =
                QCoreApplication::translate(
                    "DefaultMissions", "Cannot delete the mission file %1: the file is read-only.")
                    .arg(QDir::toNativeSeparators(path));
            return result;
        }
        const bool removed = deleteFile ? deleteFile(path) : QFile::remove(path);
        // A file that is still listed after a reported deletion would be tried for ever.
        if (!removed || QFileInfo::exists(path)) {
            result.error =
                QCoreApplication::translate("DefaultMissions", "Cannot delete the mission file %1.")
                    .arg(QDir::toNativeSeparators(path));
            return result;
        }
        result.deleted << listed.first();
    }
    return result;
}
