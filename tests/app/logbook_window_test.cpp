// SPDX-License-Identifier: GPL-3.0-or-later
// The logbook window on its own, offscreen: the table, the two plots, the keys that close it.
#include "logbook_window.h"
#include "support/application.h"

#include <QAbstractItemModel>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QLabel>
#include <QLineSeries>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTableView>
#include <QTest>
#include <QValueAxis>

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Flights first to first + count - 1; flight n scores n * 10 - 35 and shot down n % 4.
std::vector<Flight> flights(qint64 first, qint64 count) {
    std::vector<Flight> made;
    for (qint64 n = first; n < first + count; ++n) {
        const auto v = static_cast<double>(n);
        Flight flight =
            makeFlight({v * 10 - 35, std::fmod(v, 4), 6, 4, 1, 0, 2, 1, 0, -1, 3},
                       {QStringLiteral("/g/Savedata/M%1.msn").arg(n), {}, {}, {}, {}},
                       QDateTime::fromSecsSinceEpoch(n * 3600, Qt::UTC), QString::number(n));
        flight.id = n;
        made.push_back(flight);
    }
    return made;
}

QLineSeries* line(QChartView* view, int index) {
    return qobject_cast<QLineSeries*>(view->chart()->series().at(index));
}

QValueAxis* axis(QChartView* view, Qt::Orientation orientation) {
    return qobject_cast<QValueAxis*>(view->chart()->axes(orientation).at(0));
}

class LogbookWindowTest : public testing::Test {
protected:
    static void SetUpTestSuite() { testsupport::ensureApplication(); }
    LogbookWindow window;
};

TEST_F(LogbookWindowTest, AnEmptyLogbookSaysNoFlightsYet) {
    window.setFlights({});
    auto* shown = qobject_cast<QLabel*>(window.plots->currentWidget());
    ASSERT_NE(shown, nullptr) << "the plots are shown without a flight";
    EXPECT_EQ(shown->text(), QStringLiteral("No flights yet"));
    EXPECT_EQ(window.table->model()->rowCount(), 0);
    EXPECT_EQ(window.table->model()->headerData(9, Qt::Horizontal).toString(), "Fate");

    window.setFlights(flights(1, 1));
    EXPECT_EQ(window.plots->currentIndex(), 1);
    window.setFlights({});
    EXPECT_EQ(window.plots->currentWidget(), shown);
}

// New flights are added to what is shown: no row is removed, the plot follows.
TEST_F(LogbookWindowTest, NewFlightsAreAppendedWithoutAReload) {
    window.setFlights(flights(1, 3));
    QAbstractItemModel* rows = window.table->model();
    QSignalSpy removed(rows, &QAbstractItemModel::rowsRemoved);
    QSignalSpy reset(rows, &QAbstractItemModel::modelReset);
    window.appendFlights(flights(4, 2));
    EXPECT_EQ(removed.count(), 0);
    EXPECT_EQ(reset.count(), 0);
    ASSERT_EQ(rows->rowCount(), 5);
    EXPECT_EQ(window.lastFlightId(), 5);
    EXPECT_EQ(rows->index(0, 0).data().toInt(), 5) << "the latest flight on top";
    EXPECT_EQ(line(window.scoreView, 0)->count(), 5);
    EXPECT_EQ(line(window.scoreView, 0)->at(4), QPointF(5, 15));
    EXPECT_EQ(line(window.countView, 0)->at(4), QPointF(5, 1));

    // Codes in the report's words, counts as numbers.
    const std::vector<std::pair<int, QString>> cells{{9, "You were killed"},
                                                     {10, "EXCEPTIONAL"},
                                                     {11, "The mission was accomplished"},
                                                     {12, "2"},
                                                     {15, "None"},
                                                     {16, "Awarded a medal"}};
    for (const auto& [column, text] : cells)
        EXPECT_EQ(rows->index(0, column).data().toString(), text) << column;
}

// Score above, counts below, on one flight axis; every tick a whole number.
TEST_F(LogbookWindowTest, TwoPlotsShareTheFlightAxisAndTickAtWholeNumbers) {
    for (const qint64 count : {1, 2, 7, 40, 150}) {
        SCOPED_TRACE(count);
        window.setFlights(flights(1, count));
        std::vector<QValueAxis*> axes;
        for (QChartView* view : {window.scoreView, window.countView})
            for (const Qt::Orientation o : {Qt::Horizontal, Qt::Vertical})
                axes.push_back(axis(view, o));
        EXPECT_EQ(axes[0]->min(), axes[2]->min());
        EXPECT_EQ(axes[0]->max(), axes[2]->max());
        EXPECT_LE(axes[0]->max(), static_cast<double>(count) + 10);
        for (QValueAxis* a : axes) {
            EXPECT_EQ(a->tickType(), QValueAxis::TicksDynamic);
            EXPECT_GE(a->tickInterval(), 1);
            EXPECT_EQ(a->tickInterval(), std::round(a->tickInterval()));
            EXPECT_EQ(a->tickAnchor(), std::round(a->tickAnchor()));
            EXPECT_EQ(a->labelFormat(), "%.0f");
        }
        EXPECT_LE(axes[1]->min(), count <= 100 ? -25 : 0); // the score's lowest point shows
        EXPECT_GE(axes[1]->max(), static_cast<double>(count) * 10 - 35);
    }

    window.resize(900, 700);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QTest::qWait(50);
    const QRectF score = window.scoreView->chart()->plotArea();
    const QRectF counts = window.countView->chart()->plotArea();
    EXPECT_NEAR(score.left(), counts.left(), 1.0) << "the flight axes line up";
    EXPECT_NEAR(score.right(), counts.right(), 1.0);
}

// The last 100 flights as they are, or every flight thinned to the plot's width.
TEST_F(LogbookWindowTest, ManyFlightsShowTheLastHundredOrAllThinned) {
    window.setFlights(flights(1, 2000));
    QLineSeries* score = line(window.scoreView, 0);
    ASSERT_EQ(score->count(), LogbookWindow::RecentFlights);
    EXPECT_EQ(score->at(0).x(), 1901);
    EXPECT_EQ(axis(window.scoreView, Qt::Horizontal)->min(), 1900);

    window.allFlightsCheck->setChecked(true);
    EXPECT_LE(score->count(), 1000);
    EXPECT_GE(score->count(), LogbookWindow::RecentFlights);
    EXPECT_LE(axis(window.scoreView, Qt::Horizontal)->min(), 1);
    EXPECT_TRUE(window.allFlightsCheck->text().contains("mean of"))
        << window.allFlightsCheck->text().toStdString();

    window.allFlightsCheck->setChecked(false);
    EXPECT_EQ(score->count(), LogbookWindow::RecentFlights);
}

TEST_F(LogbookWindowTest, NamedForScreenReadersAndClosedByEscOrCtrlW) {
    EXPECT_EQ(window.table->accessibleName(), "Flights");
    EXPECT_EQ(window.scoreView->accessibleName(), "Score over the flights");
    EXPECT_EQ(window.countView->accessibleName(), "Kills and losses over the flights");
    window.setFlights(flights(1, 3));
    for (const QKeySequence& keys : {QKeySequence(Qt::Key_Escape), QKeySequence("Ctrl+W")}) {
        SCOPED_TRACE(keys.toString().toStdString());
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        window.table->setFocus();
        QTest::keySequence(window.table, keys);
        EXPECT_FALSE(window.isVisible());
    }
}

} // namespace
