// SPDX-License-Identifier: GPL-3.0-or-later
// Every flight of an evening: several flights in one game session, two builders on one folder,
// a builder that ended during its game, results that came while no builder ran, and a fresh
// demo game.
#include "game_launcher.h"
#include "results_loop_fixture.h"
#include "results_report.h"
#include "results_watcher.h"

#include <QFileInfo>
#include <QProcess>
#include <QTest>

namespace {

using testsupport::waitUntil;

QByteArray resultsScoring(int score) {
    return QByteArray(FlownResults).replace("150", QByteArray::number(score));
}

// Seconds since the epoch of flight k of a session: the stand-in stamps each writing with it.
qint64 writtenAt(int k) {
    return 1700000000 + 60 * k;
}

// A stand-in game's step: writes `bytes` to results.txt with the time of flight `k` at once (the
// file made aside, then moved in place), then stays up longer than the watcher's settle period.
QByteArray writes(const QByteArray& bytes, int k) {
    return "printf '" + QByteArray(bytes).replace("\r\n", "\\r\\n") +
           "' > results.txt.new && touch -d @" + QByteArray::number(writtenAt(k)) +
           " results.txt.new && mv results.txt.new results.txt\nsleep 0.6\n";
}

// Gives results.txt at `path` the modification time `time`, as if written then.
void setWritten(const QString& path, const QDateTime& time) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.setFileTime(time, QFileDevice::FileModificationTime));
}

// The logbook's launches as a reader sees them: how many are open.
int openLaunches(const QString& logbook) {
    LogbookOpening opening = LogbookStore::open(logbook, LogbookStore::Access::ReadOnly);
    return opening.store && opening.store->openLaunchNow() ? 1 : 0;
}

// One game session started with FLY!: each quiet writing of results.txt is one flight, in order,
// with the time the file was written and the mission flown; one writing read twice (its
// attributes changed, the file untouched) is one flight.
TEST_F(ResultsLoopTest, EveryFlightOfAGameSessionIsOneRow) {
    const struct {
        const char* name;
        QByteArray script;
        std::vector<int> scores; // of the rows, in order
    } cases[] = {
        {"two flights",
         writes(resultsScoring(120), 1) + writes(resultsScoring(121), 2),
         {120, 121}},
        {"three flights",
         writes(resultsScoring(130), 1) + writes(resultsScoring(131), 2) +
             writes(resultsScoring(132), 3),
         {130, 131, 132}},
        {"the same results twice",
         writes(resultsScoring(140), 1) + writes(resultsScoring(140), 2),
         {140, 140}},
        {"one flight read twice",
         writes(resultsScoring(150), 1) + "chmod 600 results.txt\nsleep 0.6\n",
         {150}},
    };
    ui.missionFileNameEdit->setText(QStringLiteral("Evening"));
    window->saveMission();
    const QString mission = QDir(game).filePath(QStringLiteral("Savedata/Evening.msn"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::size_t before = flights().size();
        writeFile(bin + "/next-flight", c.script);
        window->startGame();
        ASSERT_TRUE(resultsSettled(*window)); // the game has ended, its last results are in
        const std::vector<Flight> recorded = flights();
        ASSERT_EQ(recorded.size(), before + c.scores.size());
        for (std::size_t i = 0; i < c.scores.size(); ++i) {
            const Flight& flight = recorded[before + i];
            EXPECT_EQ(flight.results[0], c.scores[i]) << i;
            EXPECT_EQ(flight.recorded.toSecsSinceEpoch(), writtenAt(static_cast<int>(i) + 1)) << i;
            EXPECT_EQ(flight.mission.missionFile, mission) << i;
        }
        EXPECT_EQ(openLaunches(logbook()), 0) << "the launch closes when its game has ended";
    }
}

// Two builders on one folder, the game staying up after each flight: every row under the
// mission of the builder that launched it, none under the other's; both show the reports.
TEST_F(ResultsLoopTest, TwoBuildersFileEveryFlightUnderTheLaunchingBuildersMission) {
    ui.missionFileNameEdit->setText(QStringLiteral("MissionA"));
    window->saveMission();
    MainWindow other(game);
    startQuickly(other);
    const WindowControls otherUi(other);
    otherUi.missionFileNameEdit->setText(QStringLiteral("MissionB"));
    other.saveMission();

    writeFile(bin + "/next-flight", writes(resultsScoring(120), 1) +
                                        writes(resultsScoring(121), 2) +
                                        writes(resultsScoring(122), 3));
    window->startGame();
    ASSERT_TRUE(waitUntil(
        [&] { return otherUi.aircraftPage->report() == buildResultsReport(resultsScoring(122)); }));
    ASSERT_TRUE(resultsSettled(*window));
    ASSERT_TRUE(resultsSettled(other));
    const std::vector<Flight> recorded = flights();
    ASSERT_EQ(recorded.size(), 3u);
    for (const Flight& flight : recorded)
        EXPECT_EQ(flight.mission.missionFile,
                  QDir(game).filePath(QStringLiteral("Savedata/MissionA.msn")));
}

// A builder that ended while its game ran (its process gone): the next builder to start records
// the results under that launch's mission, with the file's time, and closes the launch; with
// its game still running, it watches the game and records its later flights too.
TEST_F(ResultsLoopTest, TheNextBuilderRecordsTheFlightsOfOneThatEnded) {
    QProcess ended; // a process id no longer in use
    ended.start(QStringLiteral("/bin/true"));
    ASSERT_TRUE(ended.waitForFinished());
    QProcess game; // the game of the second case, running until the test ends it
    const QString flown = QDir(this->game).filePath(QStringLiteral("Savedata/Flown.msn"));
    for (const bool gameRuns : {false, true}) {
        SCOPED_TRACE(gameRuns);
        window.reset();
        LogbookOpening opening = LogbookStore::open(logbook());
        ASSERT_TRUE(opening.store) << opening.error.toStdString();
        Launch launch;
        launch.launched = QDateTime::currentDateTimeUtc().addSecs(-100);
        launch.mission.missionFile = flown;
        launch.builder = {ended.processId(), QStringLiteral("1")};
        launch.recorder = QStringLiteral("killed builder");
        launch.resultsStamp = resultsStamp(results());
        if (gameRuns) {
            game.start(QStringLiteral("sleep"), {QStringLiteral("60")});
            ASSERT_TRUE(game.waitForStarted());
            launch.game = {game.processId(), processStarted(game.processId())};
        }
        ASSERT_EQ(opening.store->openLaunch(launch), QString());
        opening.store.reset();
        const int score = gameRuns ? 200 : 100;
        writeFile(results(), resultsScoring(score));
        const QDateTime written = launch.launched.addSecs(50);
        setWritten(results(), written);
        const std::size_t before = flights().size();
        openWindow();
        ASSERT_TRUE(waitUntil([&] { return flights().size() == before + 1; }));
        EXPECT_EQ(flights().back().results[0], score);
        EXPECT_EQ(flights().back().mission.missionFile, flown);
        EXPECT_EQ(flights().back().recorded, written);
        EXPECT_EQ(openLaunches(logbook()), gameRuns ? 1 : 0);
        if (gameRuns) {
            writeFile(results(), resultsScoring(score + 1));
            ASSERT_TRUE(waitUntil([&] { return flights().size() == before + 2; }));
            EXPECT_EQ(flights().back().mission.missionFile, flown);
            game.kill();
            game.waitForFinished();
            ASSERT_TRUE(waitUntil([&] { return openLaunches(logbook()) == 0; }));
        }
    }
}

// Results that came while no builder ran: the file's time, no mission (not the one the builder
// opens with); a fresh demo game's results.txt, there before any logbook, is no flight and
// makes no logbook.
TEST_F(ResultsLoopTest, ResultsNobodyLaunchedHaveTheFilesTimeAndNoMission) {
    testsupport::TemporaryGame demo; // its results.txt as the demo game ships it
    ASSERT_TRUE(demo.made());
    ASSERT_TRUE(QFile::exists(demo.filePath(QStringLiteral("results.txt"))));
    {
        MainWindow fresh(demo.path());
        startQuickly(fresh);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&fresh));
        fresh.findChild<ResultsController*>()->recordUnseenResults(); // as after the first paint
        QCoreApplication::processEvents();
        EXPECT_FALSE(QFile::exists(demo.savedataFile(LogbookFileName)))
            << "nothing to record: no logbook";
    }

    ui.missionFileNameEdit->setText(QStringLiteral("Opened"));
    window->saveMission();
    const QString opened = QDir(game).filePath(QStringLiteral("Savedata/Opened.msn"));
    fly({}); // a game that wrote nothing: the logbook holds the launch only
    ASSERT_TRUE(resultsSettled(*window));
    ASSERT_TRUE(QFile::exists(logbook()));
    window.reset();
    writeFile(results(), FlownResults);
    const QDateTime written = QDateTime::currentDateTimeUtc().addSecs(10);
    setWritten(results(), written);
    openWindow();
    window->openMissionFile(opened);
    ASSERT_TRUE(waitUntil([&] { return flights().size() == 1u; }));
    EXPECT_EQ(flights()[0].recorded, written.toUTC());
    EXPECT_EQ(flights()[0].mission.missionFile, QString());
}

} // namespace
