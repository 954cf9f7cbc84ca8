#include "results_report.h"
#include "results_watcher.h"
#include "support/application.h"
#include "support/files.h"
#include "support/wait_until.h"

#include <QDir>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using testsupport::waitUntil;

void writeBytes(const QString& path, const QByteArray& bytes) {
    ASSERT_TRUE(testsupport::writeFile(path, bytes));
}

TEST(ResultsFingerprint, ChangesWithTheBytesAndTheTimeOnly) {
    const QDateTime time = QDateTime::fromSecsSinceEpoch(1000, Qt::UTC);
    const QString base = resultsFingerprint("150\r\n3\r\n", time);
    EXPECT_EQ(resultsFingerprint("150\r\n3\r\n", time), base);
    EXPECT_NE(resultsFingerprint("150\r\n4\r\n", time), base);
    EXPECT_NE(resultsFingerprint("150\r\n3\r\n", time.addMSecs(1)), base);
    EXPECT_NE(resultsFingerprint("", time), resultsFingerprint(QByteArray(1, '\0'), time));
}

class ResultsWatcherTest : public testing::Test {
protected:
    static void SetUpTestSuite() { testsupport::ensureApplication(); }
    QString results() const { return dir.filePath(QStringLiteral("results.txt")); }
    // Writes the file as the game would, with a modification time of its own.
    void writeResults(const QByteArray& bytes, int secondsAgo) {
        writeBytes(results(), bytes);
        QFile file(results());
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(QDateTime::currentDateTimeUtc().addSecs(-secondsAgo),
                                     QFileDevice::FileModificationTime));
    }
    QTemporaryDir dir;
};

TEST_F(ResultsWatcherTest, ReportsEachNewVersionOnceAndNotTheOneFoundAtTheStart) {
    writeResults("10\r\n1\r\n", 100);
    ResultsWatcher watcher(dir.path());
    QSignalSpy spy(&watcher, &ResultsWatcher::newResults);
    watcher.check();
    EXPECT_EQ(spy.count(), 0) << "the file found at the start is not new";

    const QByteArray flown = "150\r\n3\r\n2\r\n4\r\n1\r\n0\r\n12\r\n1\r\n5\r\n-1\r\n-1\r\n";
    writeResults(flown, 50);
    ASSERT_TRUE(waitUntil([&] { return spy.count() >= 1; }));
    const auto reading = spy.at(0).at(0).value<ResultsReading>();
    EXPECT_EQ(reading.bytes, flown);
    EXPECT_EQ(reading.report, buildResultsReport(flown));
    EXPECT_TRUE(reading.error.isEmpty());

    watcher.check();
    writeBytes(dir.filePath(QStringLiteral("other.txt")), "x"); // the folder changes
    QTest::qWait(1000);                                         // nothing is to arrive meanwhile
    EXPECT_EQ(spy.count(), 1) << "the same file is reported once";

    // The game replaces the file: the same bytes written later are a new flight.
    const QString fresh = dir.filePath(QStringLiteral("fresh.txt"));
    writeBytes(fresh, flown);
    ASSERT_TRUE(QFile::remove(results()));
    ASSERT_TRUE(QFile::rename(fresh, results()));
    ASSERT_TRUE(waitUntil([&] { return spy.count() >= 2; }));
    EXPECT_EQ(spy.at(1).at(0).value<ResultsReading>().bytes, flown);
}

TEST_F(ResultsWatcherTest, AFileThatAppearsIsNew) {
    ResultsWatcher watcher(dir.path());
    QSignalSpy spy(&watcher, &ResultsWatcher::newResults);
    writeResults("7\r\n", 0);
    ASSERT_TRUE(waitUntil([&] { return spy.count() >= 1; }));
    EXPECT_EQ(spy.at(0).at(0).value<ResultsReading>().bytes, "7\r\n");
}

} // namespace
