// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/temporary_game.h"

#include "demo_game.h"
#include "support/application.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

namespace testsupport {

// game is built from dir in the initializer list; this works because dir is declared before game
// and so is constructed first. The path is computed even when dir failed, but failure is then set.
TemporaryGame::TemporaryGame(Contents contents) : game(dir.filePath(QStringLiteral("game"))) {
    if (!dir.isValid()) {
        failure = QStringLiteral("no temporary folder: ") + dir.errorString();
        return;
    }
    if (contents == Contents::Savedata) {
        // mkpath makes the game folder and Savedata inside it in one call.
        if (!QDir().mkpath(savedata()))
            failure = QStringLiteral("cannot create ") + savedata();
        return;
    }
    // The demo game's pictures need a QGuiApplication, so one is started before writing.
    ensureApplication();
    QString error;
    if (!demo::writeDemoGame(game, &error))
        failure = QStringLiteral("the demo game was not written: ") + error;
}

TemporaryGame::TemporaryGame(const CopyOf& copy) : game(dir.filePath(QStringLiteral("game"))) {
    if (!dir.isValid()) {
        failure = QStringLiteral("no temporary folder: ") + dir.errorString();
        return;
    }
    const QDir from(copy.original);
    // Visits every file, hidden ones included, in all subfolders of `original`; folders themselves
    // are not listed, so empty ones are not copied.
    QDirIterator it(copy.original, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString source = it.next();
        // Each file keeps its path relative to `original` inside the game folder, e.g.
        // original/QEX/a.txt becomes game/QEX/a.txt.
        const QString target = filePath(from.relativeFilePath(source));
        // QFile::copy makes no folders, so the target's parent is created first; the first failure
        // stops the copy.
        if (!QDir().mkpath(QFileInfo(target).path()) || !QFile::copy(source, target)) {
            failure = QStringLiteral("cannot copy ") + source + QStringLiteral(" to ") + target;
            return;
        }
    }
    // Savedata is created whether or not the original had one; mkpath also succeeds when it
    // already exists.
    if (!QDir().mkpath(savedata()))
        failure = QStringLiteral("cannot create ") + savedata();
}

testing::AssertionResult TemporaryGame::made() const {
    if (!failure.isEmpty())
        return testing::AssertionFailure() << failure.toStdString();
    // The success carries the game path as its message.
    return testing::AssertionSuccess() << game.toStdString();
}

QString TemporaryGame::filePath(const QString& relative) const {
    return QDir(game).filePath(relative);
}

QString TemporaryGame::savedata() const {
    return filePath(QStringLiteral("Savedata"));
}

QString TemporaryGame::savedataFile(const QString& name) const {
    return QDir(savedata()).filePath(name);
}

testing::AssertionResult TemporaryGame::writeSavedataFile(const QString& name,
                                                          const QByteArray& bytes) const {
    // demo::writeFile takes the folder and the name separately; only the full path is built here,
    // for the failure message.
    if (!demo::writeFile(savedata(), name, bytes))
        return testing::AssertionFailure() << "cannot write " << savedataFile(name).toStdString();
    return testing::AssertionSuccess();
}

} // namespace testsupport
