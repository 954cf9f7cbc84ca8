// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QPointF>
#include <QWidget>

#include <array>

class QAbstractItemModel;
class QChart;
class QChartView;
class QCheckBox;
class QLabel;
class QLineSeries;
class QModelIndex;
class QSortFilterProxyModel;
class QStackedWidget;
class QTableView;
class QValueAxis;

// The logbook, a separate window opened on request: a sortable table of every flight and, one
// above the other on a shared flight axis, a plot of the score and one of the kills and losses
// (the last 100 flights, or all of them with each point the mean of a run of flights). It shows
// the flights of a LogbookTableModel the program owns and keeps up with it, sorting by and
// plotting its ValueRole; it reads or writes no file itself. A double click, or Return, Enter or
// Space on a flight, asks for the flight's mission file to be opened. Tab leaves the table for
// "Show all flights" and the plots. Esc and Ctrl+W close it, Ctrl+Q quits the program.
class LogbookWindow : public QWidget {
    Q_OBJECT
    // A problem with the logbook, shown above the flights; empty when there is none.
    Q_PROPERTY(QString note READ note WRITE setNote)
public:
    explicit LogbookWindow(QAbstractItemModel* flights, QWidget* parent = nullptr);

    [[nodiscard]] QString note() const;
    void setNote(const QString& note);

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
    void openFlight(const QModelIndex& index);
    void reload();
    void addRows(int first, int last);
    void widenColumns(int first, int last);
    void replot();
    void alignPlotAreas();

    QAbstractItemModel* model;
    QSortFilterProxyModel* sortedModel;
    Plot scorePlot;
    Plot countPlot;
    static constexpr std::size_t Lines = 4;
    std::array<QLineSeries*, Lines> series{};
    std::array<QList<QPointF>, Lines> points; // every flight's value of each line
    double lastFlight = 0;
};
