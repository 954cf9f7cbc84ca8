// SPDX-License-Identifier: GPL-3.0-or-later
// The launches of the logbook: who records a game session's flights, decided by the database.
#include "logbook_store.h"
#include "logbook_test_support.h"
#include "numbered_flight.h"

#include <QTemporaryDir>

namespace {

class LogbookLaunchesTest : public testing::Test {
protected:
    static void SetUpTestSuite() { testsupport::ensureApplication(); }
    QString path() const { return dir.filePath(LogbookFileName); }
    // Builder `name` (process `id`) launches at `second`, its mission named after it.
    static Launch launchBy(const QString& name, qint64 id, int second) {
        Launch launch;
        launch.launched = QDateTime::fromSecsSinceEpoch(second, Qt::UTC);
        launch.mission.missionFile = name + QStringLiteral(".msn");
        launch.builder = {id, QStringLiteral("7")};
        launch.recorder = name;
        launch.resultsStamp = QStringLiteral("1:2");
        return launch;
    }
    QTemporaryDir dir;
};

// A flight of a session is written only by the launch's recorder while it is open, once per
// writing of the results file; the same content written again is another flight.
TEST_F(LogbookLaunchesTest, OnlyTheRecorderOfAnOpenLaunchRecordsItsFlightsOncePerWriting) {
    LogbookOpening a = LogbookStore::open(path());
    LogbookOpening b = LogbookStore::open(path()); // another builder on the folder
    ASSERT_TRUE(a.store && b.store);
    Launch launch = launchBy(QStringLiteral("A"), 11, 1000);
    const QString error = a.store->openLaunch(launch);
    ASSERT_EQ(error.toStdString(), "");
    ASSERT_NE(launch.id, 0);
    const std::optional<Launch> seen = b.store->openLaunchNow();
    ASSERT_TRUE(seen);
    EXPECT_EQ(seen->recorder, QStringLiteral("A"));
    EXPECT_EQ(seen->mission.missionFile, QStringLiteral("A.msn"));
    EXPECT_EQ(seen->launched, launch.launched);
    EXPECT_EQ(seen->resultsStamp, QStringLiteral("1:2"));

    Launch impostor = launch;
    impostor.recorder = QStringLiteral("B");
    const struct {
        const char* name;
        LogbookStore* store;
        const Launch* as;
        QString stamp;
        bool added;
    } steps[] = {
        {"the recorder, first writing", a.store.get(), &launch, QStringLiteral("10:5"), true},
        {"the same writing read again", a.store.get(), &launch, QStringLiteral("10:5"), false},
        {"the same content written again", a.store.get(), &launch, QStringLiteral("20:5"), true},
        {"another builder", b.store.get(), &impostor, QStringLiteral("30:5"), false},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.name);
        Flight flight = numberedFlight(1);
        flight.fingerprint = sessionFingerprint(QStringLiteral("H"), launch.launched, step.stamp);
        bool added = !step.added;
        ASSERT_EQ(step.store->record(flight, &added, step.as), QString());
        EXPECT_EQ(added, step.added);
    }
    ASSERT_EQ(a.store->closeLaunch(launch.id), QString());
    EXPECT_FALSE(b.store->openLaunchNow());
    Flight late = numberedFlight(2);
    late.fingerprint = sessionFingerprint(QStringLiteral("K"), launch.launched, "40:5");
    bool added = true;
    ASSERT_EQ(a.store->record(late, &added, &launch), QString());
    EXPECT_FALSE(added) << "a closed launch records nothing more";
    // The session's results are there: not again without a launch.
    Flight unlaunched = numberedFlight(3);
    unlaunched.fingerprint = QStringLiteral("H");
    ASSERT_EQ(b.store->record(unlaunched, &added), QString());
    EXPECT_FALSE(added);
    EXPECT_EQ(a.store->flights().size(), 2u);
}

// Two builders that both saw the launch's builder ended: one takes it over.
TEST_F(LogbookLaunchesTest, ALaunchIsTakenOverOnce) {
    LogbookOpening a = LogbookStore::open(path());
    LogbookOpening b = LogbookStore::open(path());
    ASSERT_TRUE(a.store && b.store);
    Launch launch = launchBy(QStringLiteral("ended"), 11, 1000);
    ASSERT_EQ(a.store->openLaunch(launch).toStdString(), "");
    ASSERT_EQ(a.store->setLaunchGame(launch.id, {99, QStringLiteral("5")}), QString());
    std::optional<Launch> seenByA = a.store->openLaunchNow();
    std::optional<Launch> seenByB = b.store->openLaunchNow();
    ASSERT_TRUE(seenByA && seenByB);
    EXPECT_EQ(seenByA->game, (ProcessMark{99, QStringLiteral("5")}));
    bool adopted = false;
    ASSERT_EQ(a.store->adoptLaunch(*seenByA, {12, "8"}, QStringLiteral("A"), &adopted), QString());
    EXPECT_TRUE(adopted);
    EXPECT_EQ(seenByA->recorder, QStringLiteral("A"));
    ASSERT_EQ(b.store->adoptLaunch(*seenByB, {13, "9"}, QStringLiteral("B"), &adopted), QString());
    EXPECT_FALSE(adopted);
    const std::optional<Launch> now = b.store->openLaunchNow();
    ASSERT_TRUE(now);
    EXPECT_EQ(now->recorder, QStringLiteral("A"));
    EXPECT_EQ(now->builder, (ProcessMark{12, QStringLiteral("8")}));
}

// A new logbook knows when it was made; one from before this record does not, and opens with
// no launch.
TEST_F(LogbookLaunchesTest, ANewLogbookKnowsWhenItWasMade) {
    const QDateTime before = QDateTime::currentDateTimeUtc();
    {
        LogbookOpening fresh = LogbookStore::open(path());
        ASSERT_TRUE(fresh.store);
        EXPECT_GE(fresh.store->created(), before.addMSecs(-1));
        EXPECT_LE(fresh.store->created(), QDateTime::currentDateTimeUtc());
    }
    runSql(path(), {QStringLiteral("DROP TABLE launches"), QStringLiteral("DROP TABLE logbook"),
                    QStringLiteral("UPDATE schema_version SET version = 2")});
    LogbookOpening older = LogbookStore::open(path());
    ASSERT_TRUE(older.store) << older.error.toStdString();
    EXPECT_FALSE(older.store->created().isValid());
    EXPECT_FALSE(older.store->openLaunchNow());
}

} // namespace
