// SPDX-License-Identifier: GPL-3.0-or-later
#include "logbook_store.h"
#include "logbook_test_support.h"
#include "numbered_flight.h"
#include "support/application.h"
#include "support/files.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

#include <cmath>
#include <functional>
#include <limits>

namespace {

// Each test gets its own temporary folder, so every logbook file starts absent.
class LogbookStoreTest : public testing::Test {
public: // the case tables below build their files through these
    static void SetUpTestSuite() { testsupport::ensureApplication(); }

    QString path() const { return dir.filePath(LogbookFileName); }

    // A logbook holding `count` numbered flights.
    void makeLogbook(int count) {
        // The store is released when `opening` leaves scope, so callers can rewrite the file's
        // bytes afterwards; makeLogbook(0) gives a logbook with its tables and no flights.
        LogbookOpening opening = LogbookStore::open(path());
        ASSERT_TRUE(opening.store) << opening.error.toStdString();
        for (int n = 1; n <= count; ++n)
            ASSERT_EQ(opening.store->record(numberedFlight(n)), QString());
    }

    QTemporaryDir dir;
};

// Compares every field the caller sets; ids are left out because the store assigns them.
void expectSameFlight(const Flight& read, const Flight& written) {
    EXPECT_EQ(read.recorded, written.recorded);
    EXPECT_EQ(read.mission.missionFile, written.mission.missionFile);
    EXPECT_EQ(read.mission.description, written.mission.description);
    EXPECT_EQ(read.mission.aircraft, written.mission.aircraft);
    EXPECT_EQ(read.mission.target, written.mission.target);
    EXPECT_EQ(read.mission.homeBase, written.mission.homeBase);
    EXPECT_EQ(read.results, written.results);
    EXPECT_EQ(read.fingerprint, written.fingerprint);
}

TEST_F(LogbookStoreTest, KeepsEveryValueOfEachFlightInOrder) {
    const double inf = std::numeric_limits<double>::infinity();
    const std::vector<Flight> written{
        makeFlight({150, 3, 2, 4, 1, 0, 12, 1, 5, 2, -1},
                   {QStringLiteral("/games/Save data/Raid, \"big\".msn"),
                    QStringLiteral("Über den Kanal – 1940"), QStringLiteral("Spitfire I"),
                    QStringLiteral("Calais"), QStringLiteral("Hawkinge")},
                   QDateTime(QDate(1940, 8, 13), QTime(5, 30, 1, 250), Qt::UTC),
                   QStringLiteral("first")),
        // A three-line file: the later values are missing, not zero.
        makeFlight({-2.5, inf, 9}, {}, QDateTime::fromMSecsSinceEpoch(1, Qt::UTC),
                   QStringLiteral("second")),
    };
    // Infinity and NaN are never stored: they read back as missing.
    std::vector<Flight> expected = written;
    // The second flight's results[1] is infinity, so the expected copy holds that value as
    // missing.
    expected[1].results[1].reset();
    {
        LogbookOpening opening = LogbookStore::open(path());
        ASSERT_TRUE(opening.store) << opening.error.toStdString();
        EXPECT_FALSE(opening.store->isReadOnly());
        // A new logbook has no last fingerprint; after recording, it is the fingerprint of the
        // latest flight.
        EXPECT_EQ(opening.store->lastFingerprint(), QString());
        for (const Flight& flight : written)
            ASSERT_EQ(opening.store->record(flight).toStdString(), "");
        EXPECT_EQ(opening.store->lastFingerprint(), QStringLiteral("second"));
    }
    // The writing store is gone before this read-only reopen, which must read the same rows, with
    // ids 1 and 2 in record order.
    LogbookOpening reopened = LogbookStore::open(path(), LogbookStore::Access::ReadOnly);
    ASSERT_TRUE(reopened.store) << reopened.error.toStdString();
    QString error;
    const std::vector<Flight> read = reopened.store->flights(&error);
    EXPECT_EQ(error, QString());
    ASSERT_EQ(read.size(), written.size());
    for (std::size_t i = 0; i < read.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(read[i].id, static_cast<qint64>(i + 1));
        expectSameFlight(read[i], expected[i]);
    }
    EXPECT_FALSE(read[1].results[3].has_value());
    EXPECT_EQ(reopened.store->lastFingerprint(), QStringLiteral("second"));

    // Only the flights after a given one, as a window showing the earlier ones asks.
    const std::vector<Flight> later = reopened.store->flights(nullptr, 1);
    ASSERT_EQ(later.size(), 1u);
    EXPECT_EQ(later[0].id, 2);
    EXPECT_TRUE(reopened.store->flights(nullptr, 2).empty());
}

TEST_F(LogbookStoreTest, NoInfinityOrNaNIsStored) {
    const double inf = std::numeric_limits<double>::infinity();
    {
        LogbookOpening opening = LogbookStore::open(path());
        ASSERT_TRUE(opening.store) << opening.error.toStdString();
        // Only the fourth value, 4, is finite; the first three are +inf, −inf and NaN.
        ASSERT_EQ(opening.store->record(makeFlight({inf, -inf, std::nan(""), 4}, {},
                                                   QDateTime::currentDateTimeUtc(), "x")),
                  QString());
    }
    // A separate raw connection checks the columns themselves, since reading through the store
    // shows a missing value either way.
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), "raw");
    db.setDatabaseName(path());
    ASSERT_TRUE(db.open());
    {
        QSqlQuery query(QStringLiteral("SELECT score IS NULL, destroyed IS NULL, fate IS NULL,"
                                       " rating FROM flights"),
                        db);
        ASSERT_TRUE(query.next());
        for (int column = 0; column < 3; ++column)
            EXPECT_EQ(query.value(column).toInt(), 1) << column;
        EXPECT_EQ(query.value(3).toDouble(), 4);
    }
    db.close();
    // The handle is dropped before removeDatabase so the named connection is not still in use.
    db = {};
    QSqlDatabase::removeDatabase("raw");
}

TEST_F(LogbookStoreTest, NewLogbookCarriesTheSchemaVersion) {
    makeLogbook(0);
    testsupport::ensureApplication();
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), "check");
        db.setDatabaseName(path());
        ASSERT_TRUE(db.open());
        // There must be exactly one row, and it must hold the current SchemaVersion.
        QSqlQuery query(QStringLiteral("SELECT version FROM schema_version"), db);
        ASSERT_TRUE(query.next());
        EXPECT_EQ(query.value(0).toInt(), LogbookStore::SchemaVersion);
        EXPECT_FALSE(query.next());
    }
    QSqlDatabase::removeDatabase("check");
}

// Files that are not a usable logbook: a message naming the file, and not one byte changed.
TEST_F(LogbookStoreTest, RefusesFilesItCannotUseAndLeavesThemAsTheyAre) {
    struct Case {
        const char* name;
        std::function<void(LogbookStoreTest&)> make;
        const char* reason; // part of the message
    };
    // Each case writes a different unusable file: fixed non-database bytes, a 30-flight logbook
    // cut to half its length, the same logbook with bytes 4096..12287 overwritten (capped at the
    // file size), a valid logbook marked with schema 99, and a database with an unrelated table.
    const std::vector<Case> cases{
        {"noise",
         [](LogbookStoreTest& t) {
             QByteArray noise;
             for (int i = 0; i < 8192; ++i)
                 noise.append(static_cast<char>((i * 7919) % 251));
             ASSERT_TRUE(testsupport::writeFile(t.path(), noise));
         },
         "not a database"},
        {"cut in half",
         [](LogbookStoreTest& t) {
             t.makeLogbook(30);
             QByteArray bytes = testsupport::readFile(t.path());
             ASSERT_TRUE(testsupport::writeFile(t.path(), bytes.left(bytes.size() / 2)));
         },
         "damaged"},
        {"pages overwritten",
         [](LogbookStoreTest& t) {
             t.makeLogbook(30);
             QByteArray bytes = testsupport::readFile(t.path());
             for (qsizetype i = 4096; i < 3 * 4096 && i < bytes.size(); ++i)
                 bytes[i] = '\x5a';
             ASSERT_TRUE(testsupport::writeFile(t.path(), bytes));
         },
         "damaged"},
        {"newer schema",
         [](LogbookStoreTest& t) {
             t.makeLogbook(1);
             runSql(t.path(), {QStringLiteral("UPDATE schema_version SET version = 99")});
         },
         "newer version"},
        {"another program's database",
         [](LogbookStoreTest& t) {
             runSql(t.path(), {QStringLiteral("CREATE TABLE people (name TEXT)")});
         },
         "other data"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(path());
        c.make(*this);
        // The bytes are taken before any opening, so the comparison after both access modes shows
        // that neither wrote to the file.
        const QByteArray before = testsupport::readFile(path());
        // Guards that the case really produced a file to compare.
        ASSERT_FALSE(before.isEmpty());
        for (auto access : {LogbookStore::Access::ReadWrite, LogbookStore::Access::ReadOnly}) {
            LogbookOpening opening = LogbookStore::open(path(), access);
            EXPECT_FALSE(opening.store);
            EXPECT_TRUE(opening.error.contains(QDir::toNativeSeparators(path())))
                << opening.error.toStdString();
            // The reason is matched without regard to case, and the path in native separators.
            EXPECT_TRUE(opening.error.contains(QLatin1String(c.reason), Qt::CaseInsensitive))
                << opening.error.toStdString();
        }
        EXPECT_EQ(testsupport::readFile(path()), before);
    }
}

TEST_F(LogbookStoreTest, MissingOrFolderIsNotOpenedForReading) {
    // A read-only open of an absent path fails without creating the file; with a folder at that
    // path, both modes fail and name it a folder.
    LogbookOpening missing = LogbookStore::open(path(), LogbookStore::Access::ReadOnly);
    EXPECT_FALSE(missing.store);
    EXPECT_FALSE(QFile::exists(path())) << "reading must not create the logbook";

    ASSERT_TRUE(QDir(dir.path()).mkdir(LogbookFileName));
    for (auto access : {LogbookStore::Access::ReadWrite, LogbookStore::Access::ReadOnly}) {
        LogbookOpening folder = LogbookStore::open(path(), access);
        EXPECT_FALSE(folder.store);
        EXPECT_TRUE(folder.error.contains(QStringLiteral("it is a folder, not a regular file")))
            << folder.error.toStdString();
    }
}

TEST_F(LogbookStoreTest, ReadOnlyFileIsReadButNeverWritten) {
    makeLogbook(2);
    ASSERT_TRUE(QFile::setPermissions(path(), QFile::ReadOwner | QFile::ReadGroup));
    const QByteArray before = testsupport::readFile(path());

    // Asked for writing on a file without write permission, the store falls back to read-only.
    // Reading works, recording returns a read-only message naming the file, and neither the row
    // count nor any byte changes.
    LogbookOpening opening = LogbookStore::open(path()); // asks for writing, as the window does
    ASSERT_TRUE(opening.store) << opening.error.toStdString();
    EXPECT_TRUE(opening.store->isReadOnly());
    EXPECT_EQ(opening.store->flights().size(), 2u);
    const QString error = opening.store->record(numberedFlight(3));
    EXPECT_TRUE(error.contains(QStringLiteral("read-only"))) << error.toStdString();
    EXPECT_TRUE(error.contains(QDir::toNativeSeparators(path())));
    EXPECT_EQ(opening.store->flights().size(), 2u);
    EXPECT_EQ(testsupport::readFile(path()), before);
    QFile::setPermissions(path(), QFile::ReadOwner | QFile::WriteOwner);
}

TEST_F(LogbookStoreTest, LockedLogbookGivesAMessageAndKeepsItsRows) {
    makeLogbook(1);
    // This store is opened before the lock, so its record call meets the lock during use rather
    // than at opening.
    LogbookOpening earlier = LogbookStore::open(path()); // opened before the lock was taken
    ASSERT_TRUE(earlier.store);
    const QByteArray before = testsupport::readFile(path());
    {
        QSqlDatabase other = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), "other");
        other.setDatabaseName(path());
        ASSERT_TRUE(other.open());
        QSqlQuery lock(other);
        // The exclusive transaction on the other connection holds the lock until the rollback
        // below.
        ASSERT_TRUE(lock.exec(QStringLiteral("BEGIN EXCLUSIVE")));

        LogbookOpening opening = LogbookStore::open(path());
        EXPECT_FALSE(opening.store);
        EXPECT_TRUE(opening.error.contains(QStringLiteral("locked")))
            << opening.error.toStdString();
        // Both a failed open and a failed record must give the same full wording.
        const QString error = earlier.store->record(numberedFlight(2));
        // Plain words first, the database's own text as the detail.
        for (const QString& message : {opening.error, error})
            EXPECT_TRUE(message.contains(QStringLiteral(
                "another program is using it (it is locked); try again once that program has "
                "finished (detail: database is locked)")))
                << message.toStdString();

        // After the rollback and close, the file is unchanged byte for byte, and the earlier store
        // reads its one flight and can record again.
        ASSERT_TRUE(lock.exec(QStringLiteral("ROLLBACK")));
        other.close();
    }
    QSqlDatabase::removeDatabase("other");
    EXPECT_EQ(testsupport::readFile(path()), before);
    EXPECT_EQ(earlier.store->flights().size(), 1u);
    EXPECT_EQ(earlier.store->record(numberedFlight(2)), QString()); // usable once it is free
}

// A recorder killed at an arbitrary moment: every committed flight is there, whole.
TEST_F(LogbookStoreTest, KillDuringRecordingKeepsEveryCommittedFlight) {
    // The recorder prints each flight's number after committing it; `committed` keeps the last
    // number read.
    QProcess recorder;
    recorder.start(QStringLiteral(LOGBOOK_RECORDER_PATH), {path()});
    ASSERT_TRUE(recorder.waitForStarted());
    qint64 committed = 0;
    // Reads until at least 40 flights are reported or 20 seconds pass with no output; the inner
    // loop takes only whole lines.
    while (committed < 40 && recorder.waitForReadyRead(20000))
        while (recorder.canReadLine())
            committed = recorder.readLine().trimmed().toLongLong();
    ASSERT_GE(committed, 40) << recorder.readAllStandardError().toStdString();
    recorder.kill(); // SIGKILL: no chance to finish what it is doing
    ASSERT_TRUE(recorder.waitForFinished());
    // Lines printed before the kill may still be waiting to be read, so they are drained after the
    // process ends.
    while (recorder.canReadLine())
        committed = recorder.readLine().trimmed().toLongLong();

    LogbookOpening opening = LogbookStore::open(path());
    ASSERT_TRUE(opening.store) << opening.error.toStdString();
    const std::vector<Flight> flights = opening.store->flights();
    // The kill can land between a commit and its print, so one row more than the last printed
    // number is allowed, never fewer.
    ASSERT_GE(static_cast<qint64>(flights.size()), committed);
    ASSERT_LE(static_cast<qint64>(flights.size()), committed + 1); // one commit not yet printed
    for (std::size_t i = 0; i < flights.size(); ++i) {
        SCOPED_TRACE(i);
        // Ids run from 1 with no gap, and each row equals numberedFlight of its id, so no flight
        // is half written.
        EXPECT_EQ(flights[i].id, static_cast<qint64>(i + 1));
        expectSameFlight(flights[i], numberedFlight(flights[i].id));
    }
    // After the crash the logbook still takes new rows; numberedFlight(0) is just one more flight.
    EXPECT_EQ(opening.store->record(numberedFlight(0)), QString());
}

// A recorder killed inside a transaction leaves a journal: a reader rolls it back and reads
// what was committed, as it reads an empty file as a logbook without flights.
TEST_F(LogbookStoreTest, AReaderRollsBackWhatACrashLeftAndReadsAnEmptyFile) {
    QProcess holder;
    // With --hold, the recorder commits flight 1, then begins an uncommitted change to every row
    // and prints "held"; killed at that point, it leaves the journal checked below.
    holder.start(QStringLiteral(LOGBOOK_RECORDER_PATH), {path(), QStringLiteral("--hold")});
    ASSERT_TRUE(holder.waitForStarted());
    ASSERT_TRUE(holder.waitForReadyRead(20000));
    ASSERT_EQ(holder.readLine().trimmed(), "held") << holder.readAllStandardError().toStdString();
    holder.kill();
    ASSERT_TRUE(holder.waitForFinished());
    ASSERT_TRUE(QFile::exists(path() + QStringLiteral("-journal")));

    LogbookOpening reader = LogbookStore::open(path(), LogbookStore::Access::ReadOnly);
    ASSERT_TRUE(reader.store) << reader.error.toStdString();
    QString error;
    const std::vector<Flight> flights = reader.store->flights(&error);
    EXPECT_EQ(error, QString());
    // The read-only reader must roll that change back, leaving one flight equal to
    // numberedFlight(1), with neither the doubled description nor score −1.
    ASSERT_EQ(flights.size(), 1u);
    expectSameFlight(flights[0], numberedFlight(1));
    // The store is released before the file is emptied under it.
    reader.store.reset();

    // A zero-byte file opens in both modes as a logbook with no flights and no error.
    ASSERT_TRUE(testsupport::writeFile(path(), {}));
    for (auto access : {LogbookStore::Access::ReadOnly, LogbookStore::Access::ReadWrite}) {
        LogbookOpening empty = LogbookStore::open(path(), access);
        ASSERT_TRUE(empty.store) << empty.error.toStdString();
        EXPECT_TRUE(empty.store->flights(&error).empty());
        EXPECT_EQ(error, QString());
    }
}

// One row per flight, whichever builder records it first: the same results are recorded again
// only after a launch that came before the results and after the row that holds them.
TEST_F(LogbookStoreTest, RecordsTheSameResultsOnlyAfterALaunch) {
    // launchedAt(s) is "H@" followed by the launch time in ISO form with milliseconds.
    const auto at = [](int second) { return QDateTime::fromSecsSinceEpoch(second, Qt::UTC); };
    const auto launchedAt = [&](int second) {
        return QStringLiteral("H@") + at(second).toString(Qt::ISODateWithMs);
    };
    // Rows come only from steps 1, 5 and 8. The launch at 300 follows the row recorded at 100 and
    // precedes the results at 310, while the launch at 50 precedes that row.
    const struct {
        const char* name;
        QString fingerprint;
        int recorded; // seconds
        bool added;
    } steps[] = {
        {"first seen", QStringLiteral("H"), 100, true},
        {"seen again", QStringLiteral("H"), 200, false},
        {"seen again, told apart", QStringLiteral("H@"), 205, false},
        {"seen by the launching builder after another builder", launchedAt(50), 210, false},
        {"a later launch", launchedAt(300), 310, true},
        {"that launch again", launchedAt(300), 320, false},
        {"without a launch", QStringLiteral("H"), 330, false},
        {"other results", QStringLiteral("K"), 340, true},
    };
    LogbookOpening first = LogbookStore::open(path());
    LogbookOpening second = LogbookStore::open(path()); // another builder
    ASSERT_TRUE(first.store && second.store);
    int turn = 0;
    for (const auto& step : steps) {
        SCOPED_TRACE(step.name);
        Flight flight = numberedFlight(1);
        flight.fingerprint = step.fingerprint;
        flight.recorded = at(step.recorded);
        // `added` starts as the opposite of the expected value, so a record call that leaves it
        // untouched fails the check.
        bool added = !step.added;
        // ++turn is 1 on the first step, so odd steps use the first store and even steps the
        // second.
        LogbookStore& store = *(++turn % 2 ? first.store : second.store);
        ASSERT_EQ(store.record(flight, &added), QString());
        EXPECT_EQ(added, step.added);
    }
    EXPECT_EQ(first.store->flights().size(), 3u);
}

// A logbook of the first version, with a flight recorded twice, opens: both rows are kept and
// from then on a fingerprint holds one row.
TEST_F(LogbookStoreTest, AFirstVersionLogbookIsBroughtForward) {
    // Dropping the fingerprint index and setting version 1 makes the new logbook one of the first
    // version, which lets the same fingerprint 'x' be inserted twice below.
    makeLogbook(0);
    runSql(path(), {QStringLiteral("DROP INDEX flights_fingerprint"),
                    QStringLiteral("UPDATE schema_version SET version = 1")});
    const Flight twice = numberedFlight(7);
    for (int i = 0; i < 2; ++i)
        runSql(path(),
               {QStringLiteral("INSERT INTO flights (recorded, mission_file, description, "
                               "aircraft, target, home_base, score, fingerprint) VALUES "
                               "('2020-01-01T00:00:00.000Z', '', '', '', '', '', 7, 'x')")});
    // Opening brings the logbook forward without deleting the duplicate row; recording fingerprint
    // x again is then refused, leaving two rows.
    LogbookOpening opening = LogbookStore::open(path());
    ASSERT_TRUE(opening.store) << opening.error.toStdString();
    EXPECT_EQ(opening.store->flights().size(), 2u);
    Flight again = twice;
    again.fingerprint = QStringLiteral("x");
    bool added = true;
    EXPECT_EQ(opening.store->record(again, &added), QString());
    EXPECT_FALSE(added);
    EXPECT_EQ(opening.store->flights().size(), 2u);
}

} // namespace
