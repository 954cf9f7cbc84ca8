// SPDX-License-Identifier: GPL-3.0-or-later
// The logbook's table model: what each cell shows and means, sorting by meaning, appending.
#include "logbook_format.h"
#include "logbook_table_model.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QSortFilterProxyModel>

#include <gtest/gtest.h>

#include <limits>

namespace {

// Flight `id` with the results `lines` (line k at index k), recorded `hours` after the epoch.
Flight flight(qint64 id, const std::vector<double>& lines, qint64 hours = 0,
              const QString& description = {}) {
    // makeFlight receives the result lines, a mission context whose path is built from the id, the
    // description and the aircraft, and a recorded time of `hours` * 3600 seconds in UTC. For id 7
    // the path is "/g/Savedata/M7.msn", which the display test expects to show as "M7.msn".
    Flight made = makeFlight(lines,
                             {QStringLiteral("/g/Savedata/M%1.msn").arg(id),
                              description,
                              QStringLiteral("Hurricane"),
                              {},
                              {}},
                             QDateTime::fromSecsSinceEpoch(hours * 3600, Qt::UTC), {});
    // The id is set after makeFlight, because none of makeFlight's arguments carries it; the id
    // column, its sort case and lastFlightId all read this field.
    made.id = id;
    return made;
}

constexpr int ScoreColumn = LogbookTableModel::FirstResultColumn;
constexpr int FateColumn = LogbookTableModel::FirstResultColumn + 2;
constexpr int RatingColumn = LogbookTableModel::FirstResultColumn + 3;
// The description column is a fixed index, not an offset from FirstResultColumn; the display test
// expects the aircraft "Hurricane" in the column after it.
constexpr int DescriptionColumn = 3;

// The column's display texts, top to bottom, once the proxy sorts by it in ascending order.
QStringList sortedTexts(LogbookTableModel& model, int column) {
    // The proxy sorts by ValueRole rather than by the shown text, so "10" falls after "9" and a
    // code falls by its number, not by its words. Without the case-insensitive setting, "sweep"
    // would sort before "Escort" and "Patrol".
    QSortFilterProxyModel sorted;
    sorted.setSortRole(LogbookTableModel::ValueRole);
    sorted.setSortCaseSensitivity(Qt::CaseInsensitive);
    sorted.setSourceModel(&model);
    sorted.sort(column, Qt::AscendingOrder);
    // Texts are read in proxy row order, so the list is the column as the sorted view shows it.
    QStringList texts;
    for (int row = 0; row < sorted.rowCount(); ++row)
        texts << sorted.index(row, column).data().toString();
    return texts;
}

// Codes sort in the game's scale, numbers and times as numbers, text as text; a value the
// results file lacked sorts after every value.
TEST(LogbookTableModel, SortsEachColumnByWhatItMeans) {
    struct Case {
        const char* name;
        int column;
        std::vector<Flight> flights;
        QStringList ascending;
    };
    // The rating and fate cases only hold if codes sort by value. Rating codes 0 to 4 run from
    // "TERRIBLE!" to "EXCEPTIONAL", and fate codes 0, 3, 6 run from survived to killed. Flight 2
    // of the score case has no line at all, so it shows "" and must come last. The time case
    // builds its expected texts with the same local-time format, so it holds in any time zone.
    const std::vector<Case> cases{
        {"rating in the game's scale",
         RatingColumn,
         {flight(1, {0, 0, 0, 2}), flight(2, {0, 0, 0, 4}), flight(3, {0, 0, 0, 3}),
          flight(4, {0, 0, 0, 1}), flight(5, {0, 0, 0, 0})},
         {"TERRIBLE!", "POOR", "AVERAGE", "GOOD", "EXCEPTIONAL"}},
        {"fate by its code",
         FateColumn,
         {flight(1, {0, 0, 6}), flight(2, {0, 0, 0}), flight(3, {0, 0, 3})},
         {"You survived OK", "You crashed your plane", "You were killed"}},
        {"score as a number, a missing one last",
         ScoreColumn,
         {flight(1, {40}), flight(2, {}), flight(3, {310}), flight(4, {-20}), flight(5, {5})},
         {"-20", "5", "40", "310", ""}},
        {"flight number as a number",
         LogbookTableModel::IdColumn,
         {flight(100, {}), flight(9, {}), flight(10, {})},
         {"9", "10", "100"}},
        {"record time as a time",
         LogbookTableModel::RecordedColumn,
         {flight(1, {}, 30000), flight(2, {}, 5), flight(3, {}, 200)},
         {flight(2, {}, 5).recorded.toLocalTime().toString("yyyy-MM-dd HH:mm"),
          flight(3, {}, 200).recorded.toLocalTime().toString("yyyy-MM-dd HH:mm"),
          flight(1, {}, 30000).recorded.toLocalTime().toString("yyyy-MM-dd HH:mm")}},
        {"description as text, whatever its case",
         DescriptionColumn,
         {flight(1, {}, 0, "sweep"), flight(2, {}, 0, "Escort"), flight(3, {}, 0, "Patrol")},
         {"Escort", "Patrol", "sweep"}},
    };
    // Each case gets a fresh model, and SCOPED_TRACE labels any failure with the case's name.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LogbookTableModel model;
        model.setFlights(c.flights);
        EXPECT_EQ(sortedTexts(model, c.column), c.ascending);
    }
}

// What each cell shows: codes in the report's words, counts as numbers, the mission by its
// file name with the full path under Qt::UserRole; headings those of the text forms.
TEST(LogbookTableModel, ShowsEachFlightAsTheReportTellsIt) {
    LogbookTableModel model;
    // The tester checks the model's consistency, and the Fatal mode stops the test at the first
    // breach, including any during setFlights.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    // Flight 7 has eleven result lines and flight 8 only one, so most of flight 8's result cells
    // have no value.
    model.setFlights({flight(7, {150, 3, 6, 4, 1, 0, 12, 1, 5, 2, -1}), flight(8, {2.5})});

    // The model's headings must match the text forms' headings column for column, with "Recorded"
    // as the time heading.
    QStringList headings = logbookHeadings(QStringLiteral("Recorded"));
    ASSERT_EQ(model.columnCount(), headings.size());
    for (int column = 0; column < model.columnCount(); ++column)
        EXPECT_EQ(model.headerData(column, Qt::Horizontal, Qt::DisplayRole).toString(),
                  headings[column]);

    const auto cell = [&](int row, int column, int role = Qt::DisplayRole) {
        return model.index(row, column).data(role);
    };
    const std::vector<std::tuple<int, int, QString>> texts{
        {0, 0, "7"},
        {0, LogbookTableModel::MissionColumn, "M7.msn"},
        {0, 4, "Hurricane"},
        {0, ScoreColumn, "150"},
        {0, FateColumn, "You were killed"},
        {0, RatingColumn, "EXCEPTIONAL"},
        {0, ScoreColumn + 4, "The mission was accomplished"},
        {0, ScoreColumn + 5, "12"},
        {0, ScoreColumn + 8, "To be promoted"},
        {0, ScoreColumn + 9, "None"},
        {1, ScoreColumn, "2.5"},
        {1, FateColumn, ""},
    };
    for (const auto& [row, column, text] : texts)
        EXPECT_EQ(cell(row, column).toString(), text) << row << "," << column;

    // The display role shows only the file name, while Qt::UserRole keeps the whole path.
    EXPECT_EQ(cell(0, LogbookTableModel::MissionColumn, Qt::UserRole).toString(),
              "/g/Savedata/M7.msn");
    // ValueRole gives the raw code, not the word, which is what the sort test relies on.
    EXPECT_EQ(cell(0, RatingColumn, LogbookTableModel::ValueRole).toDouble(), 4);
    // An invalid value marks a missing result; a missing score sorted by this role came last.
    EXPECT_FALSE(cell(1, FateColumn, LogbookTableModel::ValueRole).isValid())
        << "a value the results file lacked is none, not 0";
    // Numbers are right-aligned, while the rating words carry no alignment and keep the view's
    // default.
    EXPECT_EQ(cell(0, ScoreColumn, Qt::TextAlignmentRole).toInt(),
              int(Qt::AlignRight | Qt::AlignVCenter));
    EXPECT_FALSE(cell(0, RatingColumn, Qt::TextAlignmentRole).isValid());
}

// New flights are inserted rows after those shown: no reset, nothing removed.
TEST(LogbookTableModel, AppendsNewFlightsAsInsertedRows) {
    LogbookTableModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    // An empty model reports 0 as its last flight id.
    EXPECT_EQ(model.lastFlightId(), 0);
    model.setFlights({flight(1, {10}), flight(2, {20})});
    // The spies start after setFlights, so only signals from the appends are counted.
    QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
    QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);

    // Appending an empty list inserts nothing and emits no rowsInserted.
    model.appendFlights({});
    EXPECT_EQ(inserted.count(), 0);
    model.appendFlights({flight(3, {30}), flight(4, {40})});
    EXPECT_EQ(reset.count(), 0);
    EXPECT_EQ(removed.count(), 0);
    ASSERT_EQ(inserted.count(), 1);
    // The arguments of rowsInserted are parent, first and last; rows 2 and 3 follow the two rows
    // already shown.
    EXPECT_EQ(inserted.at(0).at(1).toInt(), 2);
    EXPECT_EQ(inserted.at(0).at(2).toInt(), 3);
    ASSERT_EQ(model.rowCount(), 4);
    EXPECT_EQ(model.index(3, ScoreColumn).data().toDouble(), 40);
    // lastFlightId follows the id of the last flight appended.
    EXPECT_EQ(model.lastFlightId(), 4);

    // An empty setFlights clears the rows and sets lastFlightId back to 0.
    model.setFlights({});
    EXPECT_EQ(model.rowCount(), 0);
    EXPECT_EQ(model.lastFlightId(), 0);
}

} // namespace
