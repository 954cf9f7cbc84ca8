// SPDX-License-Identifier: GPL-3.0-or-later
#include "game_launcher.h"
#include "qt_print.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

namespace {

// Gives each test a game folder whose path holds spaces, and a PATH of its own.
class Launch : public testing::Test {
protected:
    // The spaces and single quotes in the game path check that the path reaches the program as one
    // argument. PATH is narrowed to `bin` alone, so wine is found there or nowhere.
    void SetUp() override {
        game = dir.filePath(QStringLiteral("My Games/Air War 'quoted'"));
        bin = dir.filePath(QStringLiteral("bin"));
        ASSERT_TRUE(QDir().mkpath(game));
        ASSERT_TRUE(QDir().mkpath(bin));
        // The original PATH is kept so that TearDown can restore it after each test.
        savedPath = qgetenv("PATH");
        qputenv("PATH", QFile::encodeName(bin));
    }
    void TearDown() override { qputenv("PATH", savedPath); }

    void createFile(const QString& path, const QByteArray& bytes = "MZ") {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    // A stand-in for Wine that records its working directory and arguments in `record`.
    QString fakeWine(const QString& record) {
        const QString wine = QDir(bin).filePath(QStringLiteral("wine"));
        // The script sets its own PATH because the test's PATH holds only `bin`, and mv needs the
        // system one. It writes the working directory, the argument count and each argument on its
        // own line to a ".part" file, then renames it. The waiting test therefore never sees a
        // partly written record.
        createFile(wine, "#!/bin/sh\nPATH=/usr/bin:/bin\n{ pwd; echo \"$#\"; for a in \"$@\"; do "
                         "echo \"$a\"; done; } > '" +
                             QFile::encodeName(record) + ".part' && mv '" +
                             QFile::encodeName(record) + ".part' '" + QFile::encodeName(record) +
                             "'\n");
        QFile::setPermissions(wine, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        return wine;
    }

    QTemporaryDir dir;
    QString game;
    QString bin;
    QByteArray savedPath;
};

TEST_F(Launch, WithoutEawExeNothingHappens) {
    fakeWine(dir.filePath(QStringLiteral("record")));
    // A folder named eaw.exe is not taken as the game. The plan stays empty with no problem
    // reported, launchGame returns an empty string, it sets the process id to 0, and wine is never
    // run.
    ASSERT_TRUE(QDir(game).mkdir(QStringLiteral("eaw.exe"))); // a folder does not count
    const LaunchPlan plan = planLaunch(game);
    EXPECT_FALSE(plan.exeFound);
    EXPECT_TRUE(plan.program.isEmpty());
    EXPECT_TRUE(plan.problem.isEmpty());
    qint64 processId = -1;
    EXPECT_TRUE(launchGame(game, &processId).isEmpty());
    EXPECT_EQ(processId, 0);
    EXPECT_FALSE(isProcessRunning(processId));
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("record"))));
}

#ifndef Q_OS_WIN
TEST_F(Launch, RunsEawExeThroughWineAsOneArgument) {
    const QString wine = fakeWine(dir.filePath(QStringLiteral("record")));
    // Upper-case EAW.EXE is found too. The plan runs the wine found on PATH with the exe's full
    // path as its only argument, in the game folder.
    const QString exe = QDir(game).filePath(QStringLiteral("EAW.EXE")); // any letter case
    createFile(exe);
    const LaunchPlan plan = planLaunch(game);
    EXPECT_TRUE(plan.exeFound);
    EXPECT_EQ(plan.program, wine);
    EXPECT_EQ(plan.arguments, QStringList{exe});
    EXPECT_EQ(plan.workingDirectory, game);
    EXPECT_TRUE(plan.problem.isEmpty());
}

TEST_F(Launch, StartsWineInTheGameFolderWithoutWaiting) {
    const QString record = dir.filePath(QStringLiteral("record"));
    fakeWine(record);
    const QString exe = QDir(game).filePath(QStringLiteral("eaw.exe"));
    createFile(exe);
    qint64 processId = 0;
    ASSERT_EQ(launchGame(game, &processId), QString());
    EXPECT_GT(processId, 0);

    // The started program runs on its own; wait for its record.
    QElapsedTimer waited;
    waited.start();
    // Wine is started without waiting, so the record is polled every 20 ms for up to 20 s.
    while (!QFile::exists(record) && waited.elapsed() < 20000)
        QThread::msleep(20);
    QFile file(record);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << "the stand-in for Wine never ran";
    const QStringList lines = QString::fromLocal8Bit(file.readAll()).split(u'\n');
    ASSERT_GE(lines.size(), 3);
    // Canonical paths are compared because the temporary folder may be reached through a symbolic
    // link.
    EXPECT_EQ(QDir(lines[0]).canonicalPath(), QDir(game).canonicalPath());
    // An argument count of one shows that the path with spaces and quotes was not split.
    EXPECT_EQ(lines[1], "1");
    EXPECT_EQ(lines[2], exe);

    // Its end is seen: it does not linger as a child of this process.
    waited.restart();
    // After the script exits, isProcessRunning must turn false; a child left unreaped would keep
    // looking alive.
    while (isProcessRunning(processId) && waited.elapsed() < 20000)
        QThread::msleep(20);
    EXPECT_FALSE(isProcessRunning(processId));
}

TEST_F(Launch, WithoutWineTheMessageSaysSo) {
    const QString exe = QDir(game).filePath(QStringLiteral("eaw.exe"));
    createFile(exe);
    const LaunchPlan plan = planLaunch(game);
    EXPECT_TRUE(plan.exeFound);
    EXPECT_TRUE(plan.program.isEmpty());
    // Without wine on PATH, the problem must mention wine and the exe in native separators.
    // launchGame returns that same text.
    EXPECT_TRUE(plan.problem.contains(QStringLiteral("wine"), Qt::CaseInsensitive));
    EXPECT_TRUE(plan.problem.contains(QDir::toNativeSeparators(exe)));
    EXPECT_EQ(launchGame(game), plan.problem);
}
#endif

} // namespace
