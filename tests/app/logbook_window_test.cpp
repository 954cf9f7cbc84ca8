// SPDX-License-Identifier: GPL-3.0-or-later
// The logbook window on its own, offscreen, loaded from the extras module as the program loads
// it: the table, the two plots, the keys that close it.
#include "accessible_board.h"
#include "extras.h"
#include "logbook_table_model.h"
#include "support/application.h"

#include <QAbstractItemModel>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QLabel>
#include <QLineSeries>
#include <QSignalSpy>
#include <QSortFilterProxyModel>
#include <QStackedWidget>
#include <QTableView>
#include <QTest>
#include <QValueAxis>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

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

// The flights the plot shows unless all are asked for.
constexpr int RecentFlights = 100;

template <class Widget> Widget* named(QWidget* window, const QString& accessibleName) {
    for (Widget* widget : window->findChildren<Widget*>())
        if (widget->accessibleName() == accessibleName)
            return widget;
    return nullptr;
}

class LogbookWindowTest : public testing::Test {
protected:
    static void SetUpTestSuite() {
        testsupport::ensureApplication();
        installAccessibleInterfaces(); // as the program does before any window
    }
    void SetUp() override {
        QString error;
        ExtrasInterface* extras = extrasModule(&error);
        ASSERT_NE(extras, nullptr) << error.toStdString();
        window.reset(extras->createLogbookWindow(&model, nullptr));
        table = window->findChild<QTableView*>();
        plots = window->findChild<QStackedWidget*>();
        scoreView = named<QChartView>(window.get(), QStringLiteral("Score over the flights"));
        countView =
            named<QChartView>(window.get(), QStringLiteral("Kills and losses over the flights"));
        allFlightsCheck = window->findChild<QCheckBox*>();
        ASSERT_TRUE(table && plots && scoreView && countView && allFlightsCheck);
    }

    LogbookTableModel model; // the program's, outliving its window
    std::unique_ptr<QWidget> window;
    QTableView* table = nullptr;
    QStackedWidget* plots = nullptr;
    QChartView* scoreView = nullptr;
    QChartView* countView = nullptr;
    QCheckBox* allFlightsCheck = nullptr;
};

TEST_F(LogbookWindowTest, AnEmptyLogbookSaysNoFlightsYet) {
    model.setFlights({});
    auto* shown = qobject_cast<QLabel*>(plots->currentWidget());
    ASSERT_NE(shown, nullptr) << "the plots are shown without a flight";
    EXPECT_EQ(shown->text(), QStringLiteral("No flights yet"));
    EXPECT_EQ(table->model()->rowCount(), 0);
    EXPECT_EQ(table->model()->headerData(9, Qt::Horizontal).toString(), "Fate");

    model.setFlights(flights(1, 1));
    EXPECT_EQ(plots->currentIndex(), 1);
    model.setFlights({});
    EXPECT_EQ(plots->currentWidget(), shown);
}

// New flights are added to what is shown: no row is removed, the plot follows.
TEST_F(LogbookWindowTest, NewFlightsAreAppendedWithoutAReload) {
    model.setFlights(flights(1, 3));
    QAbstractItemModel* rows = table->model();
    QSignalSpy removed(rows, &QAbstractItemModel::rowsRemoved);
    QSignalSpy reset(rows, &QAbstractItemModel::modelReset);
    model.appendFlights(flights(4, 2));
    EXPECT_EQ(removed.count(), 0);
    EXPECT_EQ(reset.count(), 0);
    ASSERT_EQ(rows->rowCount(), 5);
    EXPECT_EQ(model.lastFlightId(), 5);
    EXPECT_EQ(rows->index(0, 0).data().toInt(), 5) << "the latest flight on top";
    EXPECT_EQ(line(scoreView, 0)->count(), 5);
    EXPECT_EQ(line(scoreView, 0)->at(4), QPointF(5, 15));
    EXPECT_EQ(line(countView, 0)->at(4), QPointF(5, 1));

    // Codes in the report's words, counts as numbers.
    const std::vector<std::pair<int, QString>> cells{{9, "You were killed"},
                                                     {10, "EXCEPTIONAL"},
                                                     {11, "The mission was accomplished"},
                                                     {12, "2"},
                                                     {15, "None"},
                                                     {16, "Awarded a medal"}};
    for (const auto& [column, text] : cells)
        EXPECT_EQ(rows->index(0, column).data().toString(), text) << column;

    // A longer text than any shown widens its column; the others keep their width.
    const int description = 3;
    const int before = table->columnWidth(description);
    const int aircraftWidth = table->columnWidth(4);
    std::vector<Flight> longer = flights(6, 1);
    longer[0].mission.description = QString(80, QLatin1Char('W'));
    model.appendFlights(longer);
    EXPECT_GT(table->columnWidth(description), before);
    EXPECT_GE(table->columnWidth(description),
              table->fontMetrics().horizontalAdvance(longer[0].mission.description));
    EXPECT_EQ(table->columnWidth(4), aircraftWidth);
}

// The table sorts by what a column means: numbers as numbers, the rating in the game's scale;
// a double click asks for the flight's mission file; a note tells of a problem above.
TEST_F(LogbookWindowTest, SortsByMeaningOpensMissionsAndShowsANote) {
    std::vector<Flight> shown = flights(1, 3);
    const std::vector<std::pair<double, double>> scoreAndRating{{40, 3}, {310, 0}, {5, 4}};
    for (std::size_t i = 0; i < shown.size(); ++i) {
        shown[i].results[0] = scoreAndRating[i].first;
        shown[i].results[3] = scoreAndRating[i].second;
    }
    model.setFlights(shown);
    QAbstractItemModel* rows = table->model();
    const auto column = [&](int c) {
        QStringList texts;
        for (int row = 0; row < rows->rowCount(); ++row)
            texts << rows->index(row, c).data().toString();
        return texts;
    };
    const int score = LogbookTableModel::FirstResultColumn;
    const int rating = LogbookTableModel::FirstResultColumn + 3;
    table->sortByColumn(score, Qt::AscendingOrder);
    EXPECT_EQ(column(score), QStringList({"5", "40", "310"}));
    table->sortByColumn(rating, Qt::DescendingOrder);
    EXPECT_EQ(column(rating), QStringList({"EXCEPTIONAL", "GOOD", "TERRIBLE!"}));

    QSignalSpy opened(window.get(), SIGNAL(openMissionRequested(QString)));
    emit table->doubleClicked(rows->index(1, 3)); // flight 1, rated GOOD
    ASSERT_EQ(opened.count(), 1);
    EXPECT_EQ(opened.at(0).at(0).toString(), "/g/Savedata/M1.msn");

    auto* note = window->findChild<QLabel*>();
    window->show();
    EXPECT_FALSE(note->isVisible());
    window->setProperty("note", QStringLiteral("The logbook is read-only."));
    EXPECT_TRUE(note->isVisible());
    EXPECT_EQ(note->text(), "The logbook is read-only.");
    window->setProperty("note", QString());
    EXPECT_FALSE(note->isVisible());
}

// Score above, counts below, on one flight axis; every tick a whole number.
TEST_F(LogbookWindowTest, TwoPlotsShareTheFlightAxisAndTickAtWholeNumbers) {
    for (const qint64 count : {1, 2, 7, 40, 150}) {
        SCOPED_TRACE(count);
        model.setFlights(flights(1, count));
        std::vector<QValueAxis*> axes;
        for (QChartView* view : {scoreView, countView})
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
        EXPECT_GT(axes[1]->max(), static_cast<double>(count) * 10 - 35) << "room above the top";
    }

    window->resize(900, 700);
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    QTest::qWait(50);
    const QRectF score = scoreView->chart()->plotArea();
    const QRectF counts = countView->chart()->plotArea();
    EXPECT_NEAR(score.left(), counts.left(), 1.0) << "the flight axes line up";
    EXPECT_NEAR(score.right(), counts.right(), 1.0);
}

// The last 100 flights as they are, or every flight thinned to the plot's width.
TEST_F(LogbookWindowTest, ManyFlightsShowTheLastHundredOrAllThinned) {
    model.setFlights(flights(1, 2000));
    QLineSeries* score = line(scoreView, 0);
    ASSERT_EQ(score->count(), RecentFlights);
    EXPECT_EQ(score->at(0).x(), 1901);
    EXPECT_EQ(axis(scoreView, Qt::Horizontal)->min(), 1900);

    allFlightsCheck->setChecked(true);
    EXPECT_LE(score->count(), 1000);
    EXPECT_GE(score->count(), RecentFlights);
    EXPECT_LE(axis(scoreView, Qt::Horizontal)->min(), 1);
    EXPECT_EQ(axis(scoreView, Qt::Horizontal)->max(), 2000) << "the axis ends at the last flight";
    EXPECT_TRUE(allFlightsCheck->text().contains("mean of"))
        << allFlightsCheck->text().toStdString();

    allFlightsCheck->setChecked(false);
    EXPECT_EQ(score->count(), RecentFlights);
}

TEST_F(LogbookWindowTest, NamedForScreenReadersAndClosedByEscOrCtrlW) {
    EXPECT_EQ(table->accessibleName(), "Flights");
    EXPECT_EQ(scoreView->accessibleName(), "Score over the flights");
    EXPECT_EQ(countView->accessibleName(), "Kills and losses over the flights");
    model.setFlights(flights(1, 3));
    for (const QKeySequence& keys : {QKeySequence(Qt::Key_Escape), QKeySequence("Ctrl+W")}) {
        SCOPED_TRACE(keys.toString().toStdString());
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        table->setFocus();
        QTest::keySequence(table, keys);
        EXPECT_FALSE(window->isVisible());
    }
}

// By keyboard: Return, Enter or Space on a flight asks for its mission file; Tab leaves the
// table for "Show all flights" and the two plots, one stop each, and comes back; Ctrl+Q quits.
TEST_F(LogbookWindowTest, KeysOpenAFlightAndTabLeavesTheTable) {
    model.setFlights(flights(1, 3));
    window->show();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    table->setFocus(Qt::TabFocusReason);
    QSignalSpy opened(window.get(), SIGNAL(openMissionRequested(QString)));
    const struct {
        Qt::Key key;
        int row; // in the table as sorted: the latest flight first
        const char* path;
    } opens[] = {{Qt::Key_Return, 0, "/g/Savedata/M3.msn"},
                 {Qt::Key_Enter, 2, "/g/Savedata/M1.msn"},
                 {Qt::Key_Space, 1, "/g/Savedata/M2.msn"}};
    for (const auto& open : opens) {
        table->setCurrentIndex(table->model()->index(open.row, 2));
        QTest::keyClick(table, open.key);
        ASSERT_EQ(opened.count(), 1) << open.path;
        EXPECT_EQ(opened.takeFirst().at(0).toString(), open.path);
    }

    const std::vector<QWidget*> stops = {allFlightsCheck, scoreView, countView, table};
    for (QWidget* stop : stops) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), stop)
            << QApplication::focusWidget()->metaObject()->className();
    }
    EXPECT_EQ(QAccessible::queryAccessibleInterface(window.get())->role(), QAccessible::Window);

    // Ctrl+Q quits as in the main window (not pressed: it would end the tests' application).
    const QList<QAction*> actions = window->actions();
    EXPECT_TRUE(std::any_of(actions.begin(), actions.end(), [](const QAction* action) {
        return action->shortcut() == QKeySequence(QKeySequence::Quit) && action->isEnabled();
    }));
}

} // namespace
