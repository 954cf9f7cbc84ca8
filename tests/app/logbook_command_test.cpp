// `sortie-maker logbook`: the real program, without a display.
#include "logbook_format.h"
#include "logbook_store.h"
#include "qt_print.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

struct ProgramRun {
    int exitCode = -1;
    QString out;
    QString err;
};

// Runs the program in `folder` with no display at all: a window could not even start.
ProgramRun runProgram(const QString& folder, const QStringList& arguments) {
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(folder);
    process.start(QStringLiteral(SORTIE_MAKER_PATH), arguments);
    if (!process.waitForFinished(30000))
        return {};
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

class LogbookCommand : public testing::Test {
protected:
    static void SetUpTestSuite() {
        static int argc = 1;
        static char name[] = "logbook_command_test";
        static char* argv[] = {name, nullptr};
        if (!QCoreApplication::instance())
            new QCoreApplication(argc, argv);
    }
    void SetUp() override {
        game = dir.filePath(QStringLiteral("game"));
        ASSERT_TRUE(QDir().mkpath(QDir(game).filePath(QStringLiteral("Savedata"))));
    }
    QString logbook() const {
        return QDir(game).filePath(QStringLiteral("Savedata/logbook.sqlite"));
    }

    QTemporaryDir dir;
    QString game;
};

TEST_F(LogbookCommand, PrintsEveryFlightInTheAskedForm) {
    std::vector<Flight> flights;
    {
        LogbookOpening opening = LogbookStore::open(logbook());
        ASSERT_TRUE(opening.store);
        const MissionContext mission{QDir(game).filePath(QStringLiteral("Savedata/Raid.msn")),
                                     QStringLiteral("Raid, \"dawn\""), QStringLiteral("Bf 110"),
                                     QStringLiteral("Dover"), QStringLiteral("Calais")};
        ASSERT_EQ(opening.store->record(
                      makeFlight({150, 3, 2}, mission, QDateTime::currentDateTimeUtc(), "a")),
                  QString());
        ASSERT_EQ(
            opening.store->record(makeFlight({-20.5}, {}, QDateTime::currentDateTimeUtc(), "b")),
            QString());
        flights = opening.store->flights();
    }
    const QByteArray before = [&] {
        QFile file(logbook());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();
    struct Case {
        QStringList arguments;
        QString folder; // empty: the game folder
        LogbookFormat format;
    };
    const std::vector<Case> cases{
        {{"logbook"}, {}, LogbookFormat::Table},
        {{"logbook", "--csv"}, {}, LogbookFormat::Csv},
        {{"logbook", "--json"}, {}, LogbookFormat::Json},
        {{"logbook", "--csv", "--game", game}, dir.path(), LogbookFormat::Csv},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        const ProgramRun run = runProgram(c.folder.isEmpty() ? game : c.folder, c.arguments);
        EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
        EXPECT_EQ(run.out, formatLogbook(flights, c.format));
    }
    QFile file(logbook());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), before) << "printing changes nothing";
}

TEST_F(LogbookCommand, NoLogbookIsAnEmptyOneAndStaysUnwritten) {
    const ProgramRun run = runProgram(game, {"logbook", "--json"});
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(run.out.simplified(), QStringLiteral("[ ]"));
    EXPECT_FALSE(QFile::exists(logbook()));
}

TEST_F(LogbookCommand, ProblemsAndUsageErrorsHaveTheirExitStatus) {
    QFile damaged(logbook());
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    damaged.write(QByteArray(2048, 'x'));
    damaged.close();
    struct Case {
        QStringList arguments;
        int exitCode;
        const char* message; // part of standard error
    };
    const std::vector<Case> cases{
        {{"logbook"}, 1, "logbook.sqlite"},
        {{"logbook", "--game", "Savedata"}, 1, "no Savedata folder"},
        {{"logbook", "--csv", "--json"}, 2, "--csv"},
        {{"logbook", "--nonsense"}, 2, "nonsense"},
        {{"logbook", "extra"}, 2, "Usage"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        const ProgramRun run = runProgram(game, c.arguments);
        EXPECT_EQ(run.exitCode, c.exitCode);
        EXPECT_TRUE(run.err.contains(QLatin1String(c.message))) << run.err.toStdString();
        EXPECT_TRUE(run.out.isEmpty());
    }
    ASSERT_TRUE(damaged.open(QIODevice::ReadOnly));
    EXPECT_EQ(damaged.readAll(), QByteArray(2048, 'x'));
}

} // namespace
