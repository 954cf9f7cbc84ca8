// SPDX-License-Identifier: GPL-3.0-or-later
#include "results_report.h"
#include "results_watcher.h"
#include "support/application.h"
#include "support/files.h"
#include "support/wait_until.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using testsupport::waitUntil;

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
    // Appends `bytes` to the results file in `pieces` pieces, `spacing` apart.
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
    QTemporaryDir dir;
};

TEST_F(ResultsWatcherTest, ReportsEachNewFlightOnceAndNotTheOneFoundAtTheStart) {
    writeResults(Flown, 100);
    ResultsWatcher watcher(dir.path());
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
    setModified(QDateTime::currentDateTimeUtc());
    const QString fresh = dir.filePath(QStringLiteral("fresh.txt"));
    writeBytes(fresh, QByteArray(other).replace("\r\n", "\r"));
    ASSERT_TRUE(QFile::remove(results()));
    ASSERT_TRUE(QFile::rename(fresh, results()));
    writeBytes(dir.filePath(QStringLiteral("other.txt")), "x");
    QTest::qWait(2500); // nothing is to arrive meanwhile
    EXPECT_EQ(spy.count(), 1) << "the same content is reported once";
}

// The game writes the file while it ends, in pieces: only the whole file is read, once.
TEST_F(ResultsWatcherTest, AFileWrittenInPiecesIsReadOnceWhole) {
    for (const int spacing : {100, 400, 1000, 1500}) {
        SCOPED_TRACE(spacing);
        ResultsWatcher watcher(dir.path());
        QSignalSpy spy(&watcher, &ResultsWatcher::newResults);
        const QByteArray bytes = QByteArray(Flown).replace("150", QByteArray::number(spacing));
        writeInPieces(bytes, 4, spacing);
        ASSERT_TRUE(waitUntil([&] { return spy.count() >= 1; }));
        QTest::qWait(1500);
        ASSERT_EQ(spy.count(), 1);
        const auto reading = spy.at(0).at(0).value<ResultsReading>();
        EXPECT_TRUE(reading.complete);
        EXPECT_EQ(reading.bytes, bytes);
    }
}

// A whole report rewritten every 0.9 s is read once, a second or more after the last write.
TEST_F(ResultsWatcherTest, AFileIsReadOnlyAfterASecondOfQuiet) {
    ResultsWatcher watcher(dir.path());
    QElapsedTimer sinceLastWrite;
    std::vector<qint64> quietWhenRead;
    QObject::connect(&watcher, &ResultsWatcher::newResults, &watcher,
                     [&] { quietWhenRead.push_back(sinceLastWrite.elapsed()); });
    QByteArray bytes;
    for (int n = 1; n <= 4; ++n) {
        bytes = QByteArray(Flown).replace("150", QByteArray::number(n));
        writeResults(bytes, 0);
        sinceLastWrite.start();
        QTest::qWait(n < 4 ? 900 : 0);
    }
    ASSERT_TRUE(waitUntil([&] { return !quietWhenRead.empty(); }));
    QTest::qWait(1500);
    ASSERT_EQ(quietWhenRead.size(), 1u);
    EXPECT_GE(quietWhenRead[0], 1000);
}

// A game started with FLY! that writes slowly: read when it ends, its launch named.
TEST_F(ResultsWatcherTest, AStartedGameIsReadWhenItEndsAndTheSameContentIsNewAfterIt) {
    writeResults(Flown, 100);
    ResultsWatcher watcher(dir.path());
    QSignalSpy spy(&watcher, &ResultsWatcher::newResults);
    const QDateTime launched = QDateTime::currentDateTimeUtc();
    qint64 processId = 0;
    // The same content as the last flight, in three pieces 1.2 s apart.
    const QString script =
        QStringLiteral("rm -f results.txt; printf '150\\r\\n3\\r\\n2\\r\\n4\\r\\n' "
                       ">> results.txt; sleep 1.2; "
                       "printf '1\\r\\n0\\r\\n12\\r\\n1\\r\\n' >> results.txt; "
                       "sleep 1.2; printf '5\\r\\n-1\\r\\n-1\\r\\n' >> results.txt");
    ASSERT_TRUE(QProcess::startDetached(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), script},
                                        dir.path(), &processId));
    watcher.watchGame(processId, launched);
    QTest::qWait(1800);
    EXPECT_EQ(spy.count(), 0) << "nothing is read while the game runs";
    ASSERT_TRUE(waitUntil([&] { return spy.count() >= 1; }));
    QTest::qWait(1500);
    ASSERT_EQ(spy.count(), 1);
    const auto reading = spy.at(0).at(0).value<ResultsReading>();
    EXPECT_EQ(reading.bytes, Flown);
    EXPECT_EQ(reading.launch, launched.toString(Qt::ISODateWithMs));
    EXPECT_EQ(reading.fingerprint, resultsFingerprint(Flown) + u'@' + reading.launch);
}

// Not a flight: reported once as incomplete, never as a flight.
TEST_F(ResultsWatcherTest, AFileThatIsNoWholeReportIsReportedOnceAsSuch) {
    QByteArray noise;
    for (int i = 0; i < 4096; ++i)
        noise.append(static_cast<char>((i * 7919 + 3) % 256));
    const QByteArray garbage[] = {"", noise, QByteArray(Flown).replace("150", "1e999"),
                                  "words\r\nonly\r\n"};
    ResultsWatcher watcher(dir.path());
    for (const QByteArray& bytes : garbage) {
        SCOPED_TRACE(bytes.left(20).toStdString());
        QSignalSpy spy(&watcher, &ResultsWatcher::newResults);
        writeResults(bytes, 0);
        ASSERT_TRUE(waitUntil([&] { return spy.count() >= 1; }));
        const auto reading = spy.at(0).at(0).value<ResultsReading>();
        EXPECT_FALSE(reading.complete);
        EXPECT_TRUE(reading.fingerprint.isEmpty());
        setModified(QDateTime::currentDateTimeUtc()); // touched: not said again
        QTest::qWait(1500);
        EXPECT_EQ(spy.count(), 1);
    }
}

TEST_F(ResultsWatcherTest, AFileThatAppearsIsNew) {
    ResultsWatcher watcher(dir.path());
    QSignalSpy spy(&watcher, &ResultsWatcher::newResults);
    writeResults(Flown, 0);
    ASSERT_TRUE(waitUntil([&] { return spy.count() >= 1; }));
    EXPECT_EQ(spy.at(0).at(0).value<ResultsReading>().bytes, Flown);
}

} // namespace
