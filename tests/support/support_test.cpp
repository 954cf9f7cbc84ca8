// SPDX-License-Identifier: GPL-3.0-or-later
// What the tests share behaves as the tests rely on: programs run with their folder,
// environment and input and are stopped at their time limit; waits end when the condition
// holds and fail when it never does; files and game folders are where they are said to be.
#include "demo_game.h"
#include "support/application.h"
#include "support/files.h"
#include "support/program_runner.h"
#include "support/temporary_game.h"
#include "support/wait_until.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

#include <filesystem>

namespace {

using namespace std::chrono_literals;
using testsupport::ProgramRun;
using testsupport::RunOptions;

// Runs `script` with /bin/sh -c, so each test states the program it needs in one line of shell.
ProgramRun shell(const QString& script, const RunOptions& options = {}) {
    return testsupport::runProgram(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), script},
                                   options);
}

// Each case gives a script and the exit code, standard output and standard error it must produce.
// The last case kills its own shell with signal 9, so the run counts as a crash and exitCode stays
// -1.
TEST(ProgramRunner, GivesExitCodeOutputAndErrors) {
    const struct {
        const char* script;
        int exitCode;
        const char* out;
        const char* err;
    } cases[] = {
        {"echo out; echo err >&2; exit 3", 3, "out\n", "err\n"},
        {"printf 'caf\\303\\251'", 0, "café", ""}, // UTF-8
        {"exit 0", 0, "", ""},
        {"kill -9 $$", -1, "", ""}, // no exit code of its own
    };
    for (const auto& c : cases) {
        // Puts the script into every failure message, so the failing case is known.
        SCOPED_TRACE(c.script);
        const ProgramRun run = shell(QString::fromUtf8(c.script));
        EXPECT_EQ(run.exitCode, c.exitCode);
        EXPECT_FALSE(run.timedOut);
        EXPECT_EQ(run.out.toStdString(), c.out);
        EXPECT_EQ(run.err.toStdString(), c.err);
    }
}

// Three variables are set in the test's environment, then the options remove one, change one and
// add a fourth, so the printed line shows each kind of change.
TEST(ProgramRunner, RunsInTheFolderWithTheEnvironmentAndInputGiven) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    qputenv("SUPPORT_TEST_KEPT", "kept");
    qputenv("SUPPORT_TEST_GONE", "here");
    qputenv("SUPPORT_TEST_CHANGED", "before");
    const RunOptions options{
        .folder = folder.path(),
        .environment = {{QStringLiteral("SUPPORT_TEST_GONE"), std::nullopt},
                        {QStringLiteral("SUPPORT_TEST_CHANGED"), QStringLiteral("after")},
                        {QStringLiteral("SUPPORT_TEST_NEW"), QStringLiteral("new")}},
        .input = QByteArrayLiteral("line one\nline two\n"),
    };
    // ${SUPPORT_TEST_GONE-unset} prints "unset" only when the variable is absent, not when it is
    // empty; cat then copies the given input to the output.
    const ProgramRun run =
        shell(QStringLiteral("pwd -P; echo \"$SUPPORT_TEST_KEPT ${SUPPORT_TEST_GONE-unset} "
                             "$SUPPORT_TEST_CHANGED $SUPPORT_TEST_NEW\"; cat"),
              options);
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    // pwd -P prints the path with symbolic links resolved, so the expected folder is made
    // canonical in the same way.
    EXPECT_EQ(run.out, QFileInfo(folder.path()).canonicalFilePath() +
                           QStringLiteral("\nkept unset after new\nline one\nline two\n"));
    // The test's own environment stays as it was.
    EXPECT_EQ(qgetenv("SUPPORT_TEST_GONE"), QByteArrayLiteral("here"));
    EXPECT_EQ(qgetenv("SUPPORT_TEST_CHANGED"), QByteArrayLiteral("before"));
}

// With no input given, cat must still see end of input at once; otherwise it would block until the
// time limit and "end" would never be printed.
TEST(ProgramRunner, StandardInputIsClosedWhenThereIsNone) {
    const ProgramRun run = shell(QStringLiteral("cat; echo end"));
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_FALSE(run.timedOut);
    EXPECT_EQ(run.out, QStringLiteral("end\n"));
}

// Made-up display values are set first, so their removal shows even when the test itself runs
// without a display; ${NAME-none} prints "none" only for an unset variable.
TEST(ProgramRunner, WithoutDisplayRemovesEveryWayToOpenAWindow) {
    const QByteArray display = qgetenv("DISPLAY");
    const QByteArray wayland = qgetenv("WAYLAND_DISPLAY");
    qputenv("DISPLAY", ":42");
    qputenv("WAYLAND_DISPLAY", "wayland-42");
    const ProgramRun run = shell(
        QStringLiteral("echo \"${DISPLAY-none} ${WAYLAND_DISPLAY-none} ${QT_QPA_PLATFORM-none}\""),
        {.environment = testsupport::withoutDisplay()});
    // The earlier values are put back before the check, so later tests see the original
    // environment; a variable that was empty or unset ends up unset.
    for (const auto& [name, value] :
         {std::pair{"DISPLAY", display}, {"WAYLAND_DISPLAY", wayland}}) {
        if (value.isEmpty())
            qunsetenv(name);
        else
            qputenv(name, value);
    }
    EXPECT_EQ(run.out, QStringLiteral("none none none\n"));
}

TEST(ProgramRunner, StopsAProgramAtItsTimeLimit) {
    // exec makes sleep replace the shell, so the kill at the one-second limit stops the sleeping
    // program itself.
    const ProgramRun run = shell(QStringLiteral("echo started; exec sleep 60"), {.timeLimit = 1s});
    EXPECT_TRUE(run.timedOut);
    EXPECT_EQ(run.exitCode, -1);
    EXPECT_EQ(run.out, QStringLiteral("started\n")); // what it said before it was stopped
}

// No program exists at this path, so waitForStarted fails and runProgram puts the path and Qt's
// reason into err.
TEST(ProgramRunner, AProgramThatCannotStartSaysSo) {
    const ProgramRun run =
        testsupport::runProgram(QStringLiteral("/nonexistent/sortie-support-test"), {});
    EXPECT_EQ(run.exitCode, -1);
    EXPECT_FALSE(run.timedOut);
    EXPECT_TRUE(run.err.contains(QStringLiteral("/nonexistent/sortie-support-test")))
        << run.err.toStdString();
}

// The single-shot timer fires only while events are processed, so fired becomes true only if
// waitUntil runs the event loop.
TEST(WaitUntil, RunsEventsUntilTheConditionHolds) {
    testsupport::ensureApplication();
    bool fired = false;
    QTimer::singleShot(30, [&] { fired = true; });
    EXPECT_TRUE(testsupport::waitUntil([&] { return fired; }));
    EXPECT_TRUE(fired);
}

// The condition is false on every call, so the wait ends only when its 50 ms limit passes, and
// then it must report false.
TEST(WaitUntil, FailsWhenTheConditionNeverHolds) {
    testsupport::ensureApplication();
    int asked = 0;
    EXPECT_FALSE(testsupport::waitUntil(
        [&] {
            ++asked;
            return false;
        },
        50ms));
    EXPECT_GT(asked, 1); // asked again after running events, not once
}

// A condition that already holds must return before any event runs, so the zero-delay timer is
// still pending; the second wait then delivers it.
TEST(WaitUntil, AConditionThatHoldsRunsNoEvents) {
    testsupport::ensureApplication();
    bool fired = false;
    QTimer::singleShot(0, [&] { fired = true; });
    EXPECT_TRUE(testsupport::waitUntil([] { return true; }));
    EXPECT_FALSE(fired);
    EXPECT_TRUE(testsupport::waitUntil([&] { return fired; })); // delivered, not lost
}

TEST(WaitForFile, HoldsOnlyForAFileOfTheSizeAsked) {
    testsupport::ensureApplication();
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("mission.msn"));
    // A missing file does not satisfy a wait even for size 0.
    EXPECT_FALSE(testsupport::waitForFile(path, 0, 20ms)) << "a missing file";
    ASSERT_TRUE(testsupport::writeFile(path, QByteArray(399, 'x')));
    // 399 bytes do not satisfy a wait for 400.
    EXPECT_FALSE(testsupport::waitForFile(path, 400, 20ms));
    // The timer writes the 400 bytes 20 ms later, during the wait, so the wait succeeds only by
    // running events; the last call, with no time at all, checks a file that already matches.
    QTimer::singleShot(20,
                       [&] { EXPECT_TRUE(testsupport::writeFile(path, QByteArray(400, 'x'))); });
    EXPECT_TRUE(testsupport::waitForFile(path, 400));
    EXPECT_TRUE(testsupport::waitForFile(path, 400, 0ms));
}

TEST(Files, WriteInPlaceAndReadBack) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("results.txt"));
    const QString link = folder.filePath(QStringLiteral("link.txt"));
    EXPECT_TRUE(testsupport::readFile(path).isEmpty()) << "a missing file reads as nothing";
    ASSERT_TRUE(testsupport::writeFile(path, QByteArrayLiteral("a longer first version")));
    // The hard link shares the file's data: had writeFile put a new file in its place, the link
    // would still read the first version.
    std::filesystem::create_hard_link(path.toStdString(), link.toStdString());
    // The shorter second text also checks truncation: bytes left over from the longer first
    // version would show in the read.
    ASSERT_TRUE(testsupport::writeFile(path, QByteArrayLiteral("second")));
    EXPECT_EQ(testsupport::readFile(path), QByteArrayLiteral("second"));
    // Written in place: the file is the same one, not a new file put in its place.
    EXPECT_EQ(testsupport::readFile(link), QByteArrayLiteral("second"));

    // The parent folder does not exist, so the open fails and the failure message must contain the
    // path.
    const QString nowhere = folder.filePath(QStringLiteral("no-such-folder/file"));
    const testing::AssertionResult refused = testsupport::writeFile(nowhere, "x");
    EXPECT_FALSE(refused);
    EXPECT_NE(std::string(refused.message()).find(nowhere.toStdString()), std::string::npos)
        << refused.message();
}

TEST(TemporaryGame, DemoGameWithItsSavedataFolder) {
    QString outside;
    {
        const testsupport::TemporaryGame game;
        ASSERT_TRUE(game.made());
        outside = game.outside();
        // The game folder sits directly inside outside().
        EXPECT_EQ(QFileInfo(game.path()).absolutePath(), QFileInfo(outside).absoluteFilePath());
        EXPECT_EQ(testsupport::readFile(game.filePath(QStringLiteral("targets.dat"))),
                  demo::targetsFile(demo::targets()));
        EXPECT_TRUE(QFileInfo(game.filePath(QStringLiteral("QEX/QexPic.txt"))).isFile());
        EXPECT_EQ(game.savedata(), QDir(game.path()).filePath(QStringLiteral("Savedata")));
        EXPECT_TRUE(QDir(game.savedata()).isEmpty());
        EXPECT_EQ(game.savedataFile(QStringLiteral("A.msn")),
                  QDir(game.savedata()).filePath(QStringLiteral("A.msn")));

        ASSERT_TRUE(game.writeSavedataFile(QStringLiteral("A.msn"), QByteArray(400, 'a')));
        EXPECT_EQ(testsupport::readFile(game.savedataFile(QStringLiteral("A.msn"))),
                  QByteArray(400, 'a'));
        // Making the demo game called ensureApplication(), so a QGuiApplication now exists.
        EXPECT_TRUE(qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
            << "the demo pictures were drawn under an application";
    }
    EXPECT_FALSE(QFileInfo::exists(outside)) << "removed with the object";
}

TEST(TemporaryGame, SavedataOnly) {
    const testsupport::TemporaryGame game(testsupport::TemporaryGame::Contents::Savedata);
    ASSERT_TRUE(game.made());
    // With Contents::Savedata the game folder must hold only the Savedata entry, hidden entries
    // included.
    EXPECT_EQ(QDir(game.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              QStringList{QStringLiteral("Savedata")});
    EXPECT_TRUE(QDir(game.savedata()).isEmpty());
}

TEST(Application, OneQApplicationForTheWholeProgram) {
    testsupport::ensureApplication();
    QCoreApplication* const first = QCoreApplication::instance();
    ASSERT_NE(qobject_cast<QApplication*>(first), nullptr);
    // A second call must keep the existing application object rather than make another.
    testsupport::ensureApplication();
    EXPECT_EQ(QCoreApplication::instance(), first);
}

} // namespace
