// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "flight.h"

#include <QAbstractTableModel>

#include <vector>

// The logbook's flights as a table, one row a flight in the order recorded, the columns of
// logbookHeadings. Display texts are made when asked for, so a long logbook costs its flights
// and no more; new flights are appended as inserted rows, never by a reset.
//
// Under ValueRole each cell holds what it means rather than what it shows: numbers as numbers
// (the flight's number, a score, a count), the record time as milliseconds, a code (fate,
// rating, outcome, promotion, medal) as its value in the game's scale rather than its words,
// text as text; nothing when the results file lacked the value. The window sorts by it and
// plots it. The mission column holds the mission file's full path under Qt::UserRole.
class LogbookTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    static constexpr int ValueRole = Qt::UserRole + 1;
    static constexpr int IdColumn = 0;
    static constexpr int RecordedColumn = 1;
    static constexpr int MissionColumn = 2;
    static constexpr int FirstResultColumn = 7; // then ResultColumns in their order

    explicit LogbookTableModel(QObject* parent = nullptr);

    // Shows `flights` (in the order recorded) instead of those shown.
    void setFlights(std::vector<Flight> flights);
    // Adds flights recorded after those shown.
    void appendFlights(const std::vector<Flight>& flights);
    [[nodiscard]] const std::vector<Flight>& flights() const { return rows; }
    // The number of the last flight shown; 0 when none is.
    [[nodiscard]] qint64 lastFlightId() const { return lastFlight; }

    [[nodiscard]] int rowCount(const QModelIndex& parent = {}) const override;
    [[nodiscard]] int columnCount(const QModelIndex& parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override;
    [[nodiscard]] QVariant headerData(int section, Qt::Orientation orientation,
                                      int role) const override;

private:
    [[nodiscard]] QVariant display(const Flight& flight, int column) const;
    [[nodiscard]] static QVariant value(const Flight& flight, int column);

    std::vector<Flight> rows;
    qint64 lastFlight = 0;
};
