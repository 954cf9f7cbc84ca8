// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "extras.h"
#include "flight.h"

#include <QList>
#include <QPointF>
#include <QWidget>

#include <array>
#include <vector>

class QChart;
class QChartView;
class QCheckBox;
class QLabel;
class QLineSeries;
class QSortFilterProxyModel;
class QStackedWidget;
class QStandardItemModel;
class QTableView;
class QValueAxis;

// The logbook, a separate window opened on request: a sortable table of every flight and, one
// above the other on a shared flight axis, a plot of the score and one of the kills and losses
// (the last 100 flights, or all of them with each point the mean of a run of flights). It
// shows what it is given and reads or writes no file itself; a double click asks for the
// flight's mission file to be opened. Esc and Ctrl+W close it. Part of the extras module.
class LogbookWindow : public QWidget, public LogbookView {
    Q_OBJECT
public:
    explicit LogbookWindow(QWidget* parent = nullptr);

    [[nodiscard]] QWidget* widget() override { return this; }
    void setFlights(const std::vector<Flight>& flights, const QString& note = {}) override;
    void appendFlights(const std::vector<Flight>& flights) override;
    [[nodiscard]] qint64 lastFlightId() const override { return lastFlight; }

    // The column of the table that holds the mission file (its full path under Qt::UserRole).
    static constexpr int MissionColumn = 2;
    // The flights the plot shows unless all are asked for.
    static constexpr int RecentFlights = 100;

    QLabel* noteLabel;
    QTableView* table;
    QStackedWidget* plots; // "No flights yet", or the two charts
    QChartView* scoreView; // above: the score
    QChartView* countView; // below: kills and losses, on the same flight axis
    QCheckBox* allFlightsCheck;

signals:
    void openMissionRequested(const QString& path);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Plot {
        QChart* chart;
        QValueAxis* flightAxis;
        QValueAxis* valueAxis;
    };
    [[nodiscard]] Plot makePlot(QChartView* view, const QString& valueTitle);
    void addRows(const std::vector<Flight>& flights);
    void replot();
    void alignPlotAreas();

    QStandardItemModel* model;
    QSortFilterProxyModel* sortedModel;
    Plot scorePlot;
    Plot countPlot;
    static constexpr std::size_t Lines = 4;
    std::array<QLineSeries*, Lines> series{};
    std::array<QList<QPointF>, Lines> points; // every flight's value of each line
    qint64 lastFlight = 0;
};
