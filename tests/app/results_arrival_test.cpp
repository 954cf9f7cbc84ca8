// SPDX-License-Identifier: GPL-3.0-or-later
// How results arrive: written in pieces, during FLY!, by two builders, while the builder was
// closed, not a report at all, and while the map page shows.
#include "aircraft_page.h"
#include "results_loop_fixture.h"
#include "results_report.h"

#include <QApplication>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>

namespace {

using testsupport::waitUntil;

QByteArray resultsScoring(int score) {
    return QByteArray(FlownResults).replace("150", QByteArray::number(score));
}

// A game that writes its results in three pieces `spacing` apart while it ends; the mission
// is saved under another name during the flight. One row, filed under the mission flown. The
// flight itself lasts 0.3 s before it writes: results complete before the new window has
// been painted would count as having arrived while it was closed.
TEST_F(ResultsLoopTest, AFlightWrittenInPiecesIsOneRowUnderTheMissionFlown) {
    // Closer together than the watcher's settle period, and farther apart.
    for (const int spacing : {10, 70, 150}) {
        SCOPED_TRACE(spacing);
        const QString flown = QStringLiteral("Flown%1").arg(spacing);
        ui.missionFileNameEdit->setText(flown);
        window->saveMission();
        const std::size_t before = flights().size();
        const QByteArray bytes = resultsScoring(spacing);
        const QByteArray pause = "sleep " + QByteArray::number(spacing / 1000.0) + "\n";
        writeFile(bin + "/next-flight",
                  "rm -f results.txt\nsleep 0.3\n" + pause + "printf '" +
                      bytes.left(9).replace("\r\n", "\\r\\n") + "' >> results.txt\n" + pause +
                      "printf '" + bytes.mid(9, 9).replace("\r\n", "\\r\\n") +
                      "' >> results.txt\n" + pause + "printf '" +
                      bytes.mid(18).replace("\r\n", "\\r\\n") + "' >> results.txt\n");
        window->startGame();
        ui.missionFileNameEdit->setText(QStringLiteral("SavedDuringFlight%1").arg(spacing));
        window->saveMission();
        ASSERT_TRUE(
            waitUntil([&] { return ui.aircraftPage->report() == buildResultsReport(bytes); }));
        ASSERT_TRUE(resultsSettled(*window)); // no second row is to come
        const std::vector<Flight> recorded = flights();
        ASSERT_EQ(recorded.size(), before + 1);
        EXPECT_EQ(recorded.back().results[0], spacing);
        EXPECT_EQ(recorded.back().mission.missionFile,
                  QDir(game).filePath(QStringLiteral("Savedata/%1.msn").arg(flown)));
    }
}

// The same results again are a new flight after FLY!, and only then.
TEST_F(ResultsLoopTest, TheSameResultsAgainAreANewFlightOnlyAfterALaunch) {
    writeFile(results(), FlownResults);
    ASSERT_TRUE(waitUntil([&] { return flights().size() == 1; }));
    writeFile(results(), FlownResults); // rewritten, touched: the same flight
    ASSERT_TRUE(changeTakenUp(*window));
    EXPECT_EQ(flights().size(), 1u);
    writeFile(bin + "/next-flight", "printf '" +
                                        QByteArray(FlownResults).replace("\r\n", "\\r\\n") +
                                        "' > results.txt\n");
    window->startGame();
    ASSERT_TRUE(waitUntil([&] { return flights().size() == 2; }));
    ASSERT_TRUE(resultsSettled(*window));
    EXPECT_EQ(flights().size(), 2u);
}

// Two builders open on one folder, results changing again and again: one row each.
TEST_F(ResultsLoopTest, TwoBuildersRecordEachFlightOnce) {
    MainWindow second(game);
    startQuickly(second);
    const WindowControls other(second);
    constexpr int Flights = 24;
    for (int n = 1; n <= Flights; ++n) {
        const QByteArray bytes = resultsScoring(1000 + n);
        writeFile(results(), bytes);
        ASSERT_TRUE(waitUntil([&] {
            return ui.aircraftPage->report() == buildResultsReport(bytes) &&
                   other.aircraftPage->report() == buildResultsReport(bytes);
        })) << n;
    }
    const std::vector<Flight> recorded = flights();
    ASSERT_EQ(recorded.size(), static_cast<std::size_t>(Flights));
    for (int n = 1; n <= Flights; ++n)
        EXPECT_EQ(recorded[static_cast<std::size_t>(n - 1)].results[0], 1000 + n);
}

// Results that arrive while the builder is closed are recorded when it starts, once (in a game
// folder that has a logbook: without one, results found at the start came before it).
TEST_F(ResultsLoopTest, ResultsThatArrivedWhileClosedAreRecordedAtTheStart) {
    ASSERT_TRUE(LogbookStore::open(logbook()).store);
    window.reset();
    writeFile(results(), FlownResults);
    openWindow();
    // The logbook is opened once the window has been painted.
    ASSERT_TRUE(waitUntil([&] { return flights().size() == 1u; }));
    EXPECT_EQ(flights()[0].results[0], 150);
    EXPECT_TRUE(ui.aircraftPage->report().isEmpty()) << "the window starts as it always does";
    reopenWindow();
    EXPECT_EQ(flights().size(), 1u);
}

// Not a flight's report: said in the report area, no row, no message box; a whole report
// after it is recorded.
TEST_F(ResultsLoopTest, AFileThatIsNoReportIsSaidAndNotRecorded) {
    QByteArray noise;
    for (int i = 0; i < 4096; ++i)
        noise.append(static_cast<char>((i * 7919 + 5) % 256));
    const QByteArray garbage[] = {noise, "", QByteArray(FlownResults).replace("150", "1e999")};
    QSignalSpy failures(window.get(), &MainWindow::failureShown);
    int score = 0;
    for (const QByteArray& bytes : garbage) {
        SCOPED_TRACE(score);
        writeFile(results(), bytes);
        ASSERT_TRUE(waitUntil([&] {
            return ui.aircraftPage->report().contains(QStringLiteral("not a whole report"));
        })) << ui.aircraftPage->report().toStdString();
        const QByteArray whole = resultsScoring(++score);
        writeFile(results(), whole);
        ASSERT_TRUE(
            waitUntil([&] { return ui.aircraftPage->report() == buildResultsReport(whole); }));
    }
    const std::vector<Flight> recorded = flights();
    ASSERT_EQ(recorded.size(), std::size(garbage));
    for (std::size_t i = 0; i < recorded.size(); ++i)
        EXPECT_EQ(recorded[i].results[0], static_cast<double>(i + 1));
    EXPECT_EQ(failures.count(), 0);
}

// While the map page shows, the report shows over it; the page stays, and so does the keyboard
// focus: what the user types goes on into the search box. Esc closes the report on both pages.
TEST_F(ResultsLoopTest, TheReportShowsOnTheMapPage) {
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    window->showMapPage();
    QTest::mouseClick(ui.targetSearchEdit, Qt::LeftButton);
    QTest::keyClicks(ui.targetSearchEdit, QStringLiteral("zz"));
    writeFile(results(), FlownResults);
    QLabel* report = nullptr;
    ASSERT_TRUE(waitUntil([&] {
        report = window->findChild<QLabel*>(QStringLiteral("mapReport"));
        return report && report->isVisible();
    }));
    EXPECT_EQ(report->text(), buildResultsReport(FlownResults).replace(u'\r', u'\n'));
    EXPECT_TRUE(ui.mapPage->isVisible());
    EXPECT_EQ(ui.aircraftPage->report(), buildResultsReport(FlownResults));
    EXPECT_FALSE(report->geometry().intersects(ui.targetSearchEdit->geometry()));
    EXPECT_EQ(QApplication::focusWidget(), ui.targetSearchEdit);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("top"));
    EXPECT_EQ(ui.targetSearchEdit->text(), QStringLiteral("zztop"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_FALSE(report->isVisible());
    EXPECT_FALSE(ui.aircraftPage->isReportShown());
    EXPECT_EQ(QApplication::focusWidget(), ui.targetSearchEdit);
}

} // namespace
