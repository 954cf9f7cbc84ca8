// SPDX-License-Identifier: GPL-3.0-or-later
#include "logbook_table_model.h"

#include "translated_text.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <algorithm>

namespace {

constexpr int MissionColumns = LogbookTableModel::FirstResultColumn;
constexpr int Columns = MissionColumns + static_cast<int>(ResultColumns.size());

[[nodiscard]] std::size_t resultIndex(int column) {
    return static_cast<std::size_t>(column - MissionColumns);
}

[[nodiscard]] bool isNumber(int column) {
    return column == LogbookTableModel::IdColumn ||
           (column >= MissionColumns && !ResultColumns[resultIndex(column)].code);
}

[[nodiscard]] const QString& missionText(const Flight& flight, int column) {
    const MissionContext& mission = flight.mission;
    switch (column) {
    case 3:
        return mission.description;
    case 4:
        return mission.aircraft;
    case 5:
        return mission.target;
    default:
        return mission.homeBase;
    }
}

} // namespace

LogbookTableModel::LogbookTableModel(QObject* parent) : QAbstractTableModel(parent) {}

// The whole list is replaced, so this is a model reset rather than inserted rows; lastFlight
// becomes the highest id among the new flights, and 0 when the list is empty.
void LogbookTableModel::setFlights(std::vector<Flight> flights) {
    beginResetModel();
    rows = std::move(flights);
    lastFlight = 0;
    for (const Flight& flight : rows)
        lastFlight = std::max(lastFlight, flight.id);
    endResetModel();
}

// The early return matters because beginInsertRows with a last row below the first is invalid.
// With 10 rows shown and 3 new flights, rows 10 to 12 are inserted.
void LogbookTableModel::appendFlights(const std::vector<Flight>& flights) {
    if (flights.empty())
        return;
    const auto first = static_cast<int>(rows.size());
    beginInsertRows({}, first, first + static_cast<int>(flights.size()) - 1);
    rows.insert(rows.end(), flights.begin(), flights.end());
    for (const Flight& flight : flights)
        lastFlight = std::max(lastFlight, flight.id);
    endInsertRows();
}

int LogbookTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(rows.size());
}

int LogbookTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : Columns;
}

// checkIndex rejects an index from another model or out of range before rows is indexed with it.
QVariant LogbookTableModel::data(const QModelIndex& index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};
    const Flight& flight = rows[static_cast<std::size_t>(index.row())];
    const int column = index.column();
    switch (role) {
    case Qt::DisplayRole:
        return display(flight, column);
    case ValueRole:
        return value(flight, column);
    case Qt::TextAlignmentRole:
        if (isNumber(column))
            return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
        return {};
    // The mission cell shows only the file name; Qt::UserRole and the tooltip both give the full
    // path.
    case Qt::UserRole:
    case Qt::ToolTipRole:
        if (column == MissionColumn)
            return flight.mission.missionFile;
        return {};
    default:
        return {};
    }
}

// The record time is shown in local time; coded results are shown as words through resultText.
// Every other cell shows its ValueRole value.
QVariant LogbookTableModel::display(const Flight& flight, int column) const {
    if (column == RecordedColumn)
        return shownDateTime(flight.recorded.toLocalTime(), QStringLiteral("yyyy-MM-dd HH:mm"));
    if (column >= MissionColumns) {
        const std::size_t i = resultIndex(column);
        if (ResultColumns[i].code)
            return resultText(i, flight.results[i]);
    }
    return value(flight, column); // numbers the view shows in the user's notation
}

// Static because the result depends only on the flight. A result missing from the results file
// gives an empty QVariant, so sorting and plotting can tell it apart from zero.
QVariant LogbookTableModel::value(const Flight& flight, int column) {
    switch (column) {
    case IdColumn:
        return flight.id;
    case RecordedColumn:
        return flight.recorded.toMSecsSinceEpoch();
    case MissionColumn:
        return QFileInfo(flight.mission.missionFile).fileName();
    default:
        break;
    }
    if (column < MissionColumns)
        return missionText(flight, column);
    if (const std::optional<double>& result = flight.results[resultIndex(column)])
        return *result;
    return {};
}

// Only horizontal display headings in range are answered here; any other request goes to the base
// class. Headings are translated in the context "LogbookHeading".
QVariant LogbookTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 ||
        section >= Columns)
        return QAbstractTableModel::headerData(section, orientation, role);
    const char* heading = section < MissionColumns
                              ? MissionHeadings[static_cast<std::size_t>(section)]
                              : ResultColumns[resultIndex(section)].heading;
    return QCoreApplication::translate("LogbookHeading", heading);
}
