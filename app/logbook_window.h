// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "flight.h"

#include <QWidget>

#include <vector>

class QChart;
class QChartView;
class QLabel;
class QSortFilterProxyModel;
class QStandardItemModel;
class QTableView;

// The logbook, a separate window opened on request: a sortable table of every flight and a plot
// of the score, kills and losses over the flights. It shows what it is given and reads or
// writes no file itself; a double click asks for the flight's mission file to be opened.
class LogbookWindow : public QWidget {
    Q_OBJECT
public:
    explicit LogbookWindow(QWidget* parent = nullptr);

    // Shows `flights` (in the order recorded) and `note` above them (a problem, or empty).
    void setFlights(const std::vector<Flight>& flights, const QString& note = {});

    // The column of the table that holds the mission file (its full path under Qt::UserRole).
    static constexpr int MissionColumn = 2;

    QLabel* noteLabel;
    QTableView* table;
    QChartView* chartView;

signals:
    void openMissionRequested(const QString& path);

private:
    void plot(const std::vector<Flight>& flights);

    QStandardItemModel* model;
    QSortFilterProxyModel* sortedModel;
    QChart* chart;
};
