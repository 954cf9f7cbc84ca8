// SPDX-License-Identifier: GPL-3.0-or-later
// The results loop with a stand-in game, and the logbook window, on the main window offscreen.
#include "click_label.h"
#include "demo_game.h"
#include "logbook_store.h"
#include "logbook_table_model.h"
#include "main_window.h"
#include "qt_print.h"
#include "results_loop_fixture.h"
#include "results_report.h"
#include "support/application.h"
#include "support/files.h"
#include "support/wait_until.h"
#include "window_controls.h"

#include <QAbstractAxis>
#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QSignalSpy>
#include <QSortFilterProxyModel>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace {

using testsupport::readFile;
using testsupport::waitUntil;

// Each stage builds on the row counts left by the one before (1, 1, 2, 3, 3), so the stages must
// stay in this order within one fixture.
TEST_F(ResultsLoopTest, AFlightIsReportedAndRecordedOnce) {
    EXPECT_FALSE(QFile::exists(logbook())) << "no flight, no logbook";
    ui.descriptionEdit->setText(QStringLiteral("Dawn raid"));
    ui.missionFileNameEdit->setText(QStringLiteral("Raid"));
    window->saveMission();

    fly(FlownResults);
    ASSERT_TRUE(waitUntil([&] { return !ui.aircraftPage->report().isEmpty(); }));
    EXPECT_EQ(ui.aircraftPage->report(), buildResultsReport(FlownResults));
    EXPECT_TRUE(ui.fileNameLabel->isVisible());
    EXPECT_TRUE(ui.fileNameLabel->text().startsWith(ResultsReportTitle));
    EXPECT_TRUE(window->findChild<QLabel*>(QStringLiteral("logbookLink"))->isVisible());

    std::vector<Flight> recorded = flights();
    ASSERT_EQ(recorded.size(), 1u);
    const Flight& flight = recorded[0];
    EXPECT_EQ(flight.mission.missionFile, QDir(game).filePath(QStringLiteral("Savedata/Raid.msn")));
    EXPECT_EQ(flight.mission.description, QStringLiteral("Dawn raid"));
    EXPECT_EQ(flight.mission.aircraft,
              window->document().aircraftNames()[window->document().choices().aircraftType[0]]);
    EXPECT_EQ(flight.mission.target, ui.pickedNameLabels[0]->text());
    EXPECT_EQ(flight.mission.homeBase, ui.pickedNameLabels[1]->text());
    // FlownResults has eleven lines but ten values are recorded: its sixth line, a 0, is not among
    // them.
    const std::array<std::optional<double>, 10> values{150, 3, 2, 4, 1, 12, 1, 5, -1, 0};
    EXPECT_EQ(flight.results, values);
    // Checks that the row's time was taken at recording, within a minute of now.
    EXPECT_LE(flight.recorded.secsTo(QDateTime::currentDateTimeUtc()), 60);

    // The report is closed; a flight that leaves results.txt as it was is not reported.
    QTest::mouseClick(ui.reportCommand, Qt::LeftButton);
    // Closing the report puts back the default caption, which gives the baseline that the
    // no-results flight below must leave alone.
    ASSERT_EQ(ui.fileNameLabel->text(), QStringLiteral("MSN file filename"));
    fly({});
    ASSERT_TRUE(resultsSettled(*window)); // the end of the game seen, the file read
    EXPECT_EQ(ui.fileNameLabel->text(), QStringLiteral("MSN file filename"));
    EXPECT_EQ(flights().size(), 1u);

    // Results written while no game of ours runs are picked up as well.
    const QByteArray other = "20\r\n1\r\n6\r\n0\r\n2\r\n\r\n3\r\n0\r\n0\r\n-1\r\n-1\r\n";
    // Written directly, with no launch from this window.
    writeFile(QDir(game).filePath(QStringLiteral("results.txt")), other);
    ASSERT_TRUE(waitUntil([&] { return flights().size() == 2; }));
    EXPECT_EQ(ui.aircraftPage->report(), buildResultsReport(other));
    // The sixth line here is empty and is skipped as in FlownResults: results[4] is 2 from the
    // fifth line, and results[5] is 3 from the seventh.
    EXPECT_EQ(flights()[1].results[4], 2.0);
    EXPECT_EQ(flights()[1].results[5], 3.0);

    // Two builders open on the same game folder record a flight once.
    MainWindow second(game);
    startQuickly(second);
    // The score 75 makes these results differ from the last ones. Waiting on both windows' reports
    // means both watchers have handled the change before the row count is checked.
    const QByteArray third = QByteArray(FlownResults).replace("150", "75");
    writeFile(QDir(game).filePath(QStringLiteral("results.txt")), third);
    ASSERT_TRUE(waitUntil([&] {
        return WindowControls(second).aircraftPage->report() == buildResultsReport(third);
    }));
    ASSERT_TRUE(waitUntil([&] { return ui.aircraftPage->report() == buildResultsReport(third); }));
    EXPECT_EQ(flights().size(), 3u);

    // A new run of the builder does not record the results it finds at its start.
    reopenWindow();
    EXPECT_EQ(flights().size(), 3u);
    EXPECT_TRUE(ui.aircraftPage->report().isEmpty());
}

// A logbook the builder cannot use: a message naming it, the file untouched, the report shown
// and the builder at work.
TEST_F(ResultsLoopTest, UnusableLogbookGivesAMessageAndTheBuilderGoesOn) {
    // Each case turns the logbook path into a file the window cannot record into. release undoes a
    // hold that would otherwise carry into the next case.
    struct Case {
        const char* name;
        std::function<void(const QString& path)> make;
        std::function<void()> release; // undoes what the case holds, if anything
    };
    QSqlDatabase locker;
    const std::vector<Case> cases{
        {"damaged", [](const QString& path) { writeFile(path, QByteArray(4096, '\x17')); }, {}},
        {"read-only",
         [](const QString& path) {
             // A valid logbook is created first, then write permission is dropped.
             ASSERT_EQ(LogbookStore::open(path).error, QString());
             ASSERT_TRUE(QFile::setPermissions(path, QFile::ReadOwner));
         },
         {}},
        {"locked",
         [&](const QString& path) {
             ASSERT_EQ(LogbookStore::open(path).error, QString());
             // A second connection named "locker" holds an exclusive transaction, so the window
             // cannot write to the file until release runs.
             locker = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), "locker");
             locker.setDatabaseName(path);
             ASSERT_TRUE(locker.open());
             ASSERT_TRUE(QSqlQuery(locker).exec(QStringLiteral("BEGIN EXCLUSIVE")));
         },
         [&] {
             // The handle is closed and cleared before removeDatabase, because Qt warns when a
             // connection that is still referenced is removed.
             locker.close();
             locker = {};
             QSqlDatabase::removeDatabase("locker");
         }},
    };
    int flown = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The read-only case leaves the file without write permission, so permission is restored
        // before the file is removed and remade.
        QFile::setPermissions(logbook(), QFile::ReadOwner | QFile::WriteOwner);
        QFile::remove(logbook());
        c.make(logbook());
        // Compared afterwards to show that the window left the file byte for byte as it was.
        const QByteArray before = readFile(logbook());
        QSignalSpy failures(window.get(), &MainWindow::failureShown);

        // ++flown gives each case a new score (1, 2, 3), so results.txt changes every time.
        const QByteArray results =
            QByteArray(FlownResults).replace("150", QByteArray::number(++flown));
        writeFile(QDir(game).filePath(QStringLiteral("results.txt")), results);
        ASSERT_TRUE(waitUntil([&] { return failures.count() > 0; }));
        const QString message = failures.at(0).at(0).toString();
        EXPECT_TRUE(message.contains(QDir::toNativeSeparators(logbook()))) << message.toStdString();
        EXPECT_EQ(ui.aircraftPage->report(), buildResultsReport(results));
        EXPECT_EQ(readFile(logbook()), before);

        // Saving a mission after the failure shows that the builder goes on working.
        ui.missionFileNameEdit->setText(QStringLiteral("After%1").arg(flown));
        window->saveMission();
        EXPECT_TRUE(
            QFile::exists(QDir(game).filePath(QStringLiteral("Savedata/After%1.msn").arg(flown))));
        if (c.release)
            c.release();
    }
    QFile::setPermissions(logbook(), QFile::ReadOwner | QFile::WriteOwner);
}

// Three rows are recorded straight into the store with scores 40, 310 and 5. Their .msn files are
// never written.
TEST_F(ResultsLoopTest, LogbookWindowListsSortsAndOpensFlights) {
    {
        LogbookOpening opening = LogbookStore::open(logbook());
        ASSERT_TRUE(opening.store);
        const std::vector<double> scores{40, 310, 5};
        for (std::size_t i = 0; i < scores.size(); ++i) {
            MissionContext mission{
                QDir(game).filePath(QStringLiteral("Savedata/Gone%1.msn").arg(i)),
                QStringLiteral("Sortie %1").arg(i),
                {},
                {},
                {}};
            ASSERT_EQ(opening.store->record(makeFlight({scores[i]}, mission,
                                                       QDateTime::currentDateTimeUtc(),
                                                       QString::number(i))),
                      QString());
        }
    }
    // The window is made active first so that Ctrl+L reaches it.
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    QTest::keyClick(window.get(), Qt::Key_L, Qt::ControlModifier);
    QWidget* view = window->logbookView();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->isVisible());
    auto* table = view->findChild<QTableView*>();
    ASSERT_NE(table, nullptr);
    QAbstractItemModel* rows = table->model();
    // The table shows a sort proxy; its source is the program's model, which is kept to empty it
    // further down.
    auto* flights =
        qobject_cast<LogbookTableModel*>(qobject_cast<QSortFilterProxyModel*>(rows)->sourceModel());
    ASSERT_NE(flights, nullptr) << "the window shows the program's flights";
    ASSERT_EQ(rows->rowCount(), 3);

    // The header check confirms that column 7 is the score column.
    const int scoreColumn = 7;
    EXPECT_EQ(rows->headerData(scoreColumn, Qt::Horizontal).toString(), QStringLiteral("Score"));
    table->sortByColumn(scoreColumn, Qt::DescendingOrder);
    // Sorted descending, 310 comes first and 5 last, so row 0 is "Sortie 1", the row recorded with
    // i = 1.
    EXPECT_EQ(rows->index(0, scoreColumn).data().toDouble(), 310);
    EXPECT_EQ(rows->index(2, scoreColumn).data().toDouble(), 5);
    EXPECT_EQ(rows->index(0, 3).data().toString(), QStringLiteral("Sortie 1"));

    QSignalSpy failures(window.get(), &MainWindow::failureShown);
    // Row 0 points at Gone1.msn, which was never written, so opening it must give exactly one
    // message.
    emit table->doubleClicked(rows->index(0, 3));
    ASSERT_EQ(failures.count(), 1);
    EXPECT_TRUE(failures.at(0).at(0).toString().contains(QStringLiteral("Gone1.msn")));
    EXPECT_TRUE(failures.at(0).at(0).toString().contains(QStringLiteral("no longer exists")));

    // The plots keep their axes: a refresh neither adds axes nor leaves old ones behind.
    std::vector<QPointer<QAbstractAxis>> axes;
    const QList<QChartView*> charts = view->findChildren<QChartView*>();
    ASSERT_EQ(charts.size(), 2);
    for (QChartView* chart : charts)
        for (QAbstractAxis* axis : chart->chart()->axes())
            axes.emplace_back(axis);
    ASSERT_EQ(axes.size(), 4u);
    // After the model is emptied, each chart still has two axes and none of the four original axes
    // is gone.
    flights->setFlights({});
    for (QChartView* chart : charts)
        EXPECT_EQ(chart->chart()->axes().size(), 2);
    for (const QPointer<QAbstractAxis>& axis : axes)
        EXPECT_FALSE(axis.isNull());

    // A flight arriving while the window is open is added to it: one row more, none reloaded.
    window->showLogbook();
    ASSERT_EQ(rows->rowCount(), 3);
    // The rowsRemoved spy shows that the new flight is appended rather than the model being
    // cleared and reloaded.
    QSignalSpy removed(rows, &QAbstractItemModel::rowsRemoved);
    writeFile(results(), FlownResults);
    ASSERT_TRUE(waitUntil([&] { return rows->rowCount() == 4; }));
    EXPECT_EQ(removed.count(), 0);
    // The fourth recorded flight gets id 4, after the three recorded above.
    EXPECT_EQ(flights->lastFlightId(), 4);
}

} // namespace
