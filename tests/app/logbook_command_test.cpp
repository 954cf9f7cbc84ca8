// SPDX-License-Identifier: GPL-3.0-or-later
// `sortie-maker logbook`: the real program, without a display (a window could not even start).
#include "logbook_format.h"
#include "logbook_store.h"
#include "qt_print.h"
#include "support/application.h"
#include "support/files.h"
#include "support/sortie_maker.h"
#include "support/temporary_game.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

using testsupport::ProgramRun;
using testsupport::TemporaryGame;

// Each test gets a fresh temporary game folder with a Savedata folder, and the application is
// ensured once for the whole suite.
class LogbookCommand : public testing::Test {
protected:
    static void SetUpTestSuite() { testsupport::ensureApplication(); }
    void SetUp() override { ASSERT_TRUE(gameFolder.made()); }

    QString logbook() const { return gameFolder.savedataFile(QStringLiteral("logbook.sqlite")); }

    // Declared before game, so the folder exists when game takes its path; swapping the two
    // members would read the path of an unconstructed object.
    TemporaryGame gameFolder{TemporaryGame::Contents::Savedata};
    const QString game = gameFolder.path();
};

TEST_F(LogbookCommand, PrintsEveryFlightInTheAskedForm) {
    std::vector<Flight> flights;
    {
        // The store lives only inside this block, so it is released before the program is run
        // against the same file.
        LogbookOpening opening = LogbookStore::open(logbook());
        ASSERT_TRUE(opening.store);
        const MissionContext mission{gameFolder.savedataFile(QStringLiteral("Raid.msn")),
                                     QStringLiteral("Raid, \"dawn\""), QStringLiteral("Bf 110"),
                                     QStringLiteral("Dover"), QStringLiteral("Calais")};
        // An empty error string means the flight was recorded.
        ASSERT_EQ(opening.store->record(
                      makeFlight({150, 3, 2}, mission, QDateTime::currentDateTimeUtc(), "a")),
                  QString());
        // A negative score and an empty mission context, so the output formats cover both kinds of
        // flight.
        ASSERT_EQ(
            opening.store->record(makeFlight({-20.5}, {}, QDateTime::currentDateTimeUtc(), "b")),
            QString());
        flights = opening.store->flights();
    }
    // The file's bytes before any run, to prove that printing leaves the logbook unchanged.
    const QByteArray before = testsupport::readFile(logbook());
    struct Case {
        QStringList arguments;
        QString folder; // empty: the game folder
        LogbookFormat format;
    };
    const std::vector<Case> cases{
        {{"logbook"}, {}, LogbookFormat::Table},
        {{"logbook", "--csv"}, {}, LogbookFormat::Csv},
        {{"logbook", "--json"}, {}, LogbookFormat::Json},
        {{"logbook", "--csv", "--game", game}, gameFolder.outside(), LogbookFormat::Csv},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        const ProgramRun run =
            testsupport::runSortieMaker(c.folder.isEmpty() ? game : c.folder, c.arguments);
        EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
        // The program's output must match the library's formatting of the flights read back, byte
        // for byte.
        EXPECT_EQ(run.out, formatLogbook(flights, c.format));
    }
    ASSERT_TRUE(QFile::exists(logbook()));
    EXPECT_EQ(testsupport::readFile(logbook()), before) << "printing changes nothing";
}

TEST_F(LogbookCommand, NoLogbookIsAnEmptyOneAndStaysUnwritten) {
    const ProgramRun run = testsupport::runSortieMaker(game, {"logbook", "--json"});
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    // simplified() collapses whitespace, so an empty JSON array matches however it is laid out.
    EXPECT_EQ(run.out.simplified(), QStringLiteral("[ ]"));
    EXPECT_FALSE(QFile::exists(logbook()));
}

TEST_F(LogbookCommand, ProblemsAndUsageErrorsHaveTheirExitStatus) {
    // 2048 bytes of 'x' cannot be opened as a logbook, so a plain logbook command fails with exit
    // status 1.
    QFile damaged(logbook());
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    damaged.write(QByteArray(2048, 'x'));
    damaged.close();
    struct Case {
        QStringList arguments;
        int exitCode;
        const char* message; // part of standard error
    };
    // Status 1 is for a problem with the files and 2 for a usage error; in every case nothing goes
    // to standard output.
    const std::vector<Case> cases{
        {{"logbook"}, 1, "logbook.sqlite"},
        {{"logbook", "--game", "Savedata"}, 1, "no Savedata folder"},
        {{"logbook", "--csv", "--json"}, 2, "--csv"},
        {{"logbook", "--nonsense"}, 2, "nonsense"},
        {{"logbook", "extra"}, 2, "Usage"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        const ProgramRun run = testsupport::runSortieMaker(game, c.arguments);
        EXPECT_EQ(run.exitCode, c.exitCode);
        EXPECT_TRUE(run.err.contains(QLatin1String(c.message))) << run.err.toStdString();
        EXPECT_TRUE(run.out.isEmpty());
    }
    // The failed runs must not have rewritten or repaired the damaged file.
    ASSERT_TRUE(damaged.open(QIODevice::ReadOnly));
    EXPECT_EQ(damaged.readAll(), QByteArray(2048, 'x'));
}

// A link that leads nowhere is no missing logbook: refused in the words the window uses.
TEST_F(LogbookCommand, ALinkLeadingNowhereIsRefusedAsInTheWindow) {
    // The link points into a folder, gone, that was never made.
    ASSERT_TRUE(QFile::link(QDir(game).filePath(QStringLiteral("gone/logbook.sqlite")), logbook()));
    const ProgramRun run = testsupport::runSortieMaker(game, {"logbook"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.out.isEmpty());
    // The store's own refusal is compared word for word with the program's standard error.
    const QString refused = LogbookStore::open(logbook()).error; // as the window opens it
    EXPECT_TRUE(refused.contains(QStringLiteral("symbolic link"))) << refused.toStdString();
    EXPECT_EQ(run.err.trimmed(), refused);
}

} // namespace
