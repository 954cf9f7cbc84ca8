// SPDX-License-Identifier: GPL-3.0-or-later
#include "game_launcher.h"
#include "results_report.h"
#include "results_watcher.h"
#include "support/application.h"
#include "support/files.h"
#include "support/wait_until.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;
using testsupport::waitUntil;

// The watcher's waits made short; the tests wait on what it does, not for a guessed time.
constexpr ResultsWatchTimings Quick{100ms, 25ms, 10, 25ms};

const QByteArray Flown = "150\r\n3\r\n2\r\n4\r\n1\r\n0\r\n12\r\n1\r\n5\r\n-1\r\n-1\r\n";

void writeBytes(const QString& path, const QByteArray& bytes) {
    ASSERT_TRUE(testsupport::writeFile(path, bytes));
}

TEST(ResultsFingerprint, ChangesWithTheContentOnly) {
    const QString base = resultsFingerprint(Flown);
    EXPECT_EQ(resultsFingerprint(QByteArray(Flown).replace("\r\n", "\r")), base);
    EXPECT_EQ(resultsFingerprint(Flown + "7\r\n"), base) << "the game reads eleven lines";
    EXPECT_NE(resultsFingerprint(QByteArray(Flown).replace("150", "151")), base);
}

class ResultsWatcherTest : public testing::Test {
protected:
    static void SetUpTestSuite() { testsupport::ensureApplication(); }
    QString results() const { return dir.filePath(QStringLiteral("results.txt")); }
    // Writes the file as the game would, with a modification time of its own.
    void writeResults(const QByteArray& bytes, int secondsAgo) {
        writeBytes(results(), bytes);
        setModified(QDateTime::currentDateTimeUtc().addSecs(-secondsAgo));
    }
    void setModified(const QDateTime& time) {
        QFile file(results());
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(time, QFileDevice::FileModificationTime));
    }
    // Appends `bytes` to the results file in `pieces` pieces, `spacing` ms apart.
    void writeInPieces(const QByteArray& bytes, int pieces, int spacing) {
        QFile::remove(results());
        const qsizetype size = bytes.size() / pieces + 1;
        for (qsizetype at = 0; at < bytes.size(); at += size) {
            QFile file(results());
            ASSERT_TRUE(file.open(QIODevice::Append));
            file.write(bytes.mid(at, size));
            file.close();
            if (at + size < bytes.size())
                QTest::qWait(spacing);
        }
    }
    // Waits until `watcher` has taken up the change just made and is done with it: from then
    // on nothing more is reported of it.
    [[nodiscard]] static testing::AssertionResult takenUpAndDone(const ResultsWatcher& watcher) {
        if (!waitUntil([&] { return watcher.isWaiting(); }))
            return testing::AssertionFailure() << "the change was not seen";
        return settled(watcher);
    }
    [[nodiscard]] static testing::AssertionResult settled(const ResultsWatcher& watcher) {
        if (!waitUntil([&] { return !watcher.isWaiting(); }))
            return testing::AssertionFailure() << "the watcher never settled";
        return testing::AssertionSuccess();
    }
    QTemporaryDir dir;
};

TEST_F(ResultsWatcherTest, ReportsEachNewFlightOnceAndNotTheOneFoundAtTheStart) {
    writeResults(Flown, 100);
    ResultsWatcher watcher(dir.path(), Quick);
    QSignalSpy spy(&watcher, &ResultsWatcher::newResults);
    watcher.check();
    EXPECT_EQ(spy.count(), 0) << "the file found at the start is not new";

    const QByteArray other = QByteArray(Flown).replace("150", "20");
    writeResults(other, 50);
    ASSERT_TRUE(waitUntil([&] { return spy.count() >= 1; }));
    const auto reading = spy.at(0).at(0).value<ResultsReading>();
    EXPECT_EQ(reading.bytes, other);
    EXPECT_EQ(reading.report, buildResultsReport(other));
    EXPECT_TRUE(reading.complete);
    EXPECT_TRUE(reading.launch.isEmpty());
    EXPECT_TRUE(reading.error.isEmpty());

    // Touched, written anew with the same content, the folder changing: the same flight.
    ASSERT_TRUE(settled(watcher));
    setModified(QDateTime::currentDateTimeUtc());
    const QString fresh = dir.filePath(QStringLiteral("fresh.txt"));
    writeBytes(fresh, QByteArray(other).replace("\r\n", "\r"));
    ASSERT_TRUE(QFile::remove(results()));
    ASSERT_TRUE(QFile::rename(fresh, results()));
    writeBytes(dir.filePath(QStringLiteral("other.txt")), "x");
    ASSERT_TRUE(takenUpAndDone(watcher));
    EXPECT_EQ(spy.count(), 1) << "the same content is reported once";
}

// The game writes the file while it ends, in pieces closer together than the settle period,
// as far apart, and farther: only the whole file is read, once.
TEST_F(ResultsWatcherTest, AFileWrittenInPiecesIsReadOnceWhole) {
    for (const int spacing : {10, 40, 100, 150}) {
        SCOPED_TRACE(spacing);
        ResultsWatcher watcher(dir.path(), Quick);
        QSignalSpy spy(&watcher, &ResultsWatcher::newResults);
        const QByteArray bytes = QByteArray(Flown).replace("150", QByteArray::number(spacing));
        writeInPieces(bytes, 4, spacing);
        ASSERT_TRUE(waitUntil([&] { return spy.count() >= 1; }));
        ASSERT_TRUE(settled(watcher));
        ASSERT_EQ(spy.count(), 1);
        const auto reading = spy.at(0).at(0).value<ResultsReading>();
        EXPECT_TRUE(reading.complete);
        EXPECT_EQ(reading.bytes, bytes);
    }
}

// A whole report rewritten every half settle period is read only once it has been quiet for
// the settle period, though the settle checks see it unchanged twice between the writes.
TEST_F(ResultsWatcherTest, AFileIsReadOnlyAfterTheSettlePeriodOfQuiet) {
    constexpr ResultsWatchTimings timings{200ms, 25ms, 10, 25ms};
    constexpr qint64 settle = 200;
    ResultsWatcher watcher(dir.path(), timings);
    std::vector<QByteArray> versions;
    std::vector<qint64> writtenAt; // ms since the first write
    QElapsedTimer clock;
    struct Read {
        QByteArray bytes;
        qint64 quiet; // ms since the last write
    };
    std::vector<Read> reads;
    QObject::connect(&watcher, &ResultsWatcher::newResults, &watcher,
                     [&](const ResultsReading& reading) {
                         reads.push_back({reading.bytes, clock.elapsed() - writtenAt.back()});
                     });
    clock.start();
    for (int n = 1; n <= 5; ++n) {
        versions.push_back(QByteArray(Flown).replace("150", QByteArray::number(n)));
        writeResults(versions.back(), 0);
        writtenAt.push_back(clock.elapsed());
        if (n < 5)
            QTest::qWait(static_cast<int>(settle / 2));
    }
    ASSERT_TRUE(waitUntil([&] { return !reads.empty() && reads.back().bytes == versions.back(); }));
    ASSERT_TRUE(settled(watcher));
    for (const Read& read : reads) {
        EXPECT_GE(read.quiet, settle);
        // An earlier version is read only when the machine held the writer up for the period.
        const auto version = std::find(versions.begin(), versions.end(), read.bytes);
        ASSERT_NE(version, versions.end());
        const auto index = static_cast<std::size_t>(version - versions.begin());
        if (index + 1 < versions.size()) {
            EXPECT_GE(writtenAt[index + 1] - writtenAt[index], settle) << "version " << index;
        }
    }
    EXPECT_EQ(std::count_if(reads.begin(), reads.end(),
                            [&](const Read& read) { return read.bytes == versions.back(); }),
              1);
}

// A game started with FLY!, as it runs: each writing of the file once it is quiet is one flight
// of its session, the same content written again included, read while the game still runs; an
// incomplete file is waited on while the game runs (its pieces farther apart than the watcher
// waits otherwise); the end of the game is told after its last results.
TEST_F(ResultsWatcherTest, EachWritingDuringAWatchedGameIsOneFlightOfItsSession) {
    writeResults(Flown, 100);
    ResultsWatcher watcher(dir.path(), {100ms, 25ms, 4, 25ms});
    std::vector<ResultsReading> readings;
    std::vector<bool> gameRunningWhenRead;
    qint64 processId = 0;
    int endsTold = 0;
    QObject::connect(&watcher, &ResultsWatcher::newResults, &watcher,
                     [&](const ResultsReading& reading) {
                         readings.push_back(reading);
                         gameRunningWhenRead.push_back(isProcessRunning(processId));
                         EXPECT_EQ(endsTold, 0) << "results after the end was told";
                     });
    QObject::connect(&watcher, &ResultsWatcher::gameEnded, &watcher, [&] { ++endsTold; });
    const QDateTime launched = QDateTime::currentDateTimeUtc();
    const QString stampAtLaunch = resultsStamp(results());
    // The last flight's content again, in pieces 0.3 s apart; a quiet second; the same content
    // written anew; a quiet second; other results; a quiet second; the end.
    const QString whole = QStringLiteral("printf '150\\r\\n3\\r\\n2\\r\\n4\\r\\n1\\r\\n0\\r\\n12"
                                         "\\r\\n1\\r\\n5\\r\\n-1\\r\\n-1\\r\\n' > results.txt");
    const QString script =
        QStringLiteral("rm -f results.txt; printf '150\\r\\n3\\r\\n2\\r\\n4\\r\\n' "
                       ">> results.txt; sleep 0.3; "
                       "printf '1\\r\\n0\\r\\n12\\r\\n1\\r\\n' >> results.txt; "
                       "sleep 0.3; printf '5\\r\\n-1\\r\\n-1\\r\\n' >> results.txt; sleep 1; ") +
        whole +
        QStringLiteral("; sleep 1; printf '7\\r\\n0\\r\\n0\\r\\n0\\r\\n2\\r\\n0\\r\\n0\\r\\n1"
                       "\\r\\n0\\r\\n-1\\r\\n-1\\r\\n' > results.txt; sleep 1");
    ASSERT_TRUE(QProcess::startDetached(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), script},
                                        dir.path(), &processId));
    watcher.watchGame(processId, launched, stampAtLaunch);
    ASSERT_TRUE(waitUntil([&] { return endsTold == 1; }));
    ASSERT_TRUE(settled(watcher));
    ASSERT_EQ(readings.size(), 3u);
    EXPECT_EQ(gameRunningWhenRead, (std::vector<bool>{true, true, true}))
        << "each flight is read while the game runs";
    EXPECT_EQ(readings[0].bytes, Flown);
    EXPECT_EQ(readings[1].bytes, Flown);
    EXPECT_NE(readings[0].stamp, readings[1].stamp) << "written anew: another stamp";
    EXPECT_EQ(readings[2].bytes.left(3), "7\r\n");
    for (const ResultsReading& reading : readings) {
        EXPECT_TRUE(reading.complete);
        EXPECT_EQ(reading.launch, launched.toString(Qt::ISODateWithMs));
        EXPECT_EQ(reading.fingerprint, resultsFingerprint(reading.bytes));
    }
    EXPECT_EQ(readings[2].stamp, resultsStamp(results()));
    EXPECT_EQ(readings[2].modified, QFileInfo(results()).lastModified().toUTC());
    EXPECT_EQ(endsTold, 1);

    // The game over, the same content again is not new.
    writeResults(readings[2].bytes, 0);
    ASSERT_TRUE(takenUpAndDone(watcher));
    EXPECT_EQ(readings.size(), 3u);
}

// Not a flight: reported once as incomplete, never as a flight.
TEST_F(ResultsWatcherTest, AFileThatIsNoWholeReportIsReportedOnceAsSuch) {
    QByteArray noise;
    for (int i = 0; i < 4096; ++i)
        noise.append(static_cast<char>((i * 7919 + 3) % 256));
    const QByteArray garbage[] = {"", noise, QByteArray(Flown).replace("150", "1e999"),
                                  "words\r\nonly\r\n"};
    ResultsWatcher watcher(dir.path(), Quick);
    for (const QByteArray& bytes : garbage) {
        SCOPED_TRACE(bytes.left(20).toStdString());
        QSignalSpy spy(&watcher, &ResultsWatcher::newResults);
        writeResults(bytes, 0);
        ASSERT_TRUE(waitUntil([&] { return spy.count() >= 1; }));
        const auto reading = spy.at(0).at(0).value<ResultsReading>();
        EXPECT_FALSE(reading.complete);
        EXPECT_TRUE(reading.fingerprint.isEmpty());
        ASSERT_TRUE(settled(watcher));
        setModified(QDateTime::currentDateTimeUtc()); // touched: not said again
        ASSERT_TRUE(takenUpAndDone(watcher));
        EXPECT_EQ(spy.count(), 1);
    }
}

TEST_F(ResultsWatcherTest, AFileThatAppearsIsNew) {
    ResultsWatcher watcher(dir.path(), Quick);
    QSignalSpy spy(&watcher, &ResultsWatcher::newResults);
    writeResults(Flown, 0);
    ASSERT_TRUE(waitUntil([&] { return spy.count() >= 1; }));
    EXPECT_EQ(spy.at(0).at(0).value<ResultsReading>().bytes, Flown);
}

} // namespace
