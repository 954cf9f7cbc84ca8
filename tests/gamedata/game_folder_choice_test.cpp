// SPDX-License-Identifier: GPL-3.0-or-later
// Which folder the window runs in: --game, a game folder as the current folder, the game folder
// of a mission file opened from outside, the remembered one; and what makes a game folder. (The
// remembered folder is kept in the user's settings: tests/mission/user_settings_test.cpp.)
#include "game_folder_choice.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Folders under one temporary folder, each holding the files named (relative paths).
class GameFolderChoice : public ::testing::Test {
protected:
    QString make(const QString& folder, const QStringList& files = {}) {
        const QString path = root.filePath(folder);
        EXPECT_TRUE(QDir().mkpath(path));
        for (const QString& name : files) {
            const QString file = QDir(path).filePath(name);
            EXPECT_TRUE(QDir().mkpath(QFileInfo(file).absolutePath()));
            QFile out(file);
            EXPECT_TRUE(out.open(QIODevice::WriteOnly)) << file.toStdString();
        }
        return path;
    }
    QTemporaryDir root;
};

TEST_F(GameFolderChoice, AnyStartUpFileInTheFolderOrItsQexSubfolderMakesAGameFolder) {
    const struct {
        QStringList files;
        bool game;
    } cases[] = {
        {{}, false},
        {{"eaw.exe"}, false}, // the game's program decides nothing
        {{"Savedata/a.msn", "readme.txt"}, false},
        {{"targets.dat"}, true},
        {{"QEX/PNAMES.STR"}, true}, // in QEX, in another case
        {{"qex/eaw16.hm"}, true},
        {{"Airfield.dat", "eaw.exe"}, true},
    };
    int n = 0;
    for (const auto& c : cases) {
        const QString folder = make(QStringLiteral("case%1").arg(n++), c.files);
        EXPECT_EQ(holdsGameFiles(folder), c.game) << c.files.join(' ').toStdString();
    }
    EXPECT_FALSE(holdsGameFiles(root.filePath(QStringLiteral("no-such-folder"))));
}

TEST_F(GameFolderChoice, MissingStartUpFileNamesTheFirstOneInNeitherFolder) {
    QStringList all = startUpFiles();
    EXPECT_EQ(missingStartUpFile(make(QStringLiteral("all"), all)), QString());
    all[2] = QStringLiteral("QEX/") + all[2].toUpper();
    EXPECT_EQ(missingStartUpFile(make(QStringLiteral("qex"), all)), QString());
    QStringList withoutTerrain = startUpFiles();
    withoutTerrain.removeAll(QStringLiteral("eaw.tm"));
    EXPECT_EQ(missingStartUpFile(make(QStringLiteral("partial"), withoutTerrain)),
              QStringLiteral("eaw.tm"));
    EXPECT_EQ(missingStartUpFile(make(QStringLiteral("empty"))), startUpFiles().first());
}

TEST_F(GameFolderChoice, MissionFileBelongsToTheGameFolderHoldingItsSavedata) {
    const QString game = make(QStringLiteral("game"), {"targets.dat", "SAVEDATA/Raid.msn"});
    make(QStringLiteral("notgame"), {"Savedata/Raid.msn"});
    make(QStringLiteral("downloads"), {"Raid.msn"});
    const struct {
        const char* file;
        QString folder;
    } cases[] = {
        {"game/SAVEDATA/Raid.msn", game},
        {"game/SAVEDATA/not-there-yet.msn", game},
        {"notgame/Savedata/Raid.msn", {}}, // a Savedata folder outside any game
        {"downloads/Raid.msn", {}},
        {"game/targets.dat", {}}, // in the game folder, not in its Savedata
    };
    for (const auto& c : cases)
        EXPECT_EQ(gameFolderOfMissionFile(root.filePath(QString::fromLatin1(c.file))), c.folder)
            << c.file;
}

TEST_F(GameFolderChoice, NamedThenCurrentThenMissionFileThenRemembered) {
    const QString named = make(QStringLiteral("named")); // --game wins even when empty
    const QString current = make(QStringLiteral("current"), {"QEX/tarnames.str"});
    const QString other = make(QStringLiteral("other"), {"eaw.tm", "Savedata/Raid.msn"});
    const QString remembered = make(QStringLiteral("remembered"), {"weapons.str"});
    const QString nowhere = make(QStringLiteral("nowhere"));
    const QString file = QDir(other).filePath(QStringLiteral("Savedata/Raid.msn"));
    const QString loose = root.filePath(QStringLiteral("Raid.msn"));
    const QString gone = root.filePath(QStringLiteral("gone"));
    const struct {
        GameFolderSources sources;
        QString folder;
    } cases[] = {
        {{named, current, file, remembered}, named},
        {{{}, current, file, remembered}, current},
        {{{}, nowhere, file, remembered}, other},
        {{{}, nowhere, loose, remembered}, remembered},
        {{{}, nowhere, {}, remembered}, remembered},
        {{{}, nowhere, loose, {}}, {}},
        {{{}, nowhere, {}, gone}, {}},    // a remembered folder that is gone: ask again
        {{{}, nowhere, {}, nowhere}, {}}, // one that no longer holds the game: ask again
        {{root.filePath("named/../named"), nowhere, {}, {}}, named}, // made absolute and clean
    };
    for (const auto& c : cases)
        EXPECT_EQ(gameFolderForWindow(c.sources), c.folder)
            << c.sources.named.toStdString() << " | " << c.sources.current.toStdString() << " | "
            << c.sources.missionFile.toStdString() << " | " << c.sources.remembered.toStdString();
}

} // namespace
