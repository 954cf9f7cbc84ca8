// SPDX-License-Identifier: GPL-3.0-or-later
#include "logbook_window.h"

#include "flight_plot.h"
#include "logbook_format.h"

#include <QAction>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QEvent>
#include <QFileInfo>
#include <QGraphicsLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLegendMarker>
#include <QLineSeries>
#include <QSortFilterProxyModel>
#include <QSplitter>
#include <QStackedWidget>
#include <QStandardItemModel>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>
#include <QValueAxis>

#include <algorithm>

namespace {

QStandardItem* textItem(const QString& text) {
    auto* item = new QStandardItem(text);
    item->setEditable(false);
    return item;
}

// Numbers sort as numbers; a missing value stays empty.
QStandardItem* numberItem(const std::optional<double>& value) {
    auto* item = new QStandardItem;
    item->setEditable(false);
    if (value)
        item->setData(*value, Qt::DisplayRole);
    item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return item;
}

// The lines plotted, each with the value it takes from a flight; the score above, the counts
// below.
struct PlotLine {
    const char* name;
    std::size_t result; // index into Flight::results
};
constexpr PlotLine PlotLines[] = {
    {"Score", 0},
    {"Kills (destroyed)", 1},
    {"Squadron kills", 5},
    {"Squadron losses", 6},
};

// Room around each chart's plot area; the left and right ones grow to line the plots up.
constexpr int ChartMargin = 6;

void applyAxis(QValueAxis* axis, const WholeNumberAxis& range) {
    axis->setRange(range.low, range.high);
    axis->setTickAnchor(range.low);
    axis->setTickInterval(range.step);
}

} // namespace

LogbookWindow::LogbookWindow(QWidget* parent)
    : QWidget(parent, Qt::Window), noteLabel(new QLabel(this)), table(new QTableView),
      plots(new QStackedWidget), scoreView(new QChartView), countView(new QChartView),
      allFlightsCheck(new QCheckBox(QStringLiteral("Show all flights"))),
      model(new QStandardItemModel(this)), sortedModel(new QSortFilterProxyModel(this)),
      scorePlot(makePlot(scoreView, QStringLiteral("Score"))),
      countPlot(makePlot(countView, QStringLiteral("Kills and losses"))) {
    setWindowTitle(QStringLiteral("Logbook"));
    resize(1000, 760);

    noteLabel->setWordWrap(true);
    noteLabel->setStyleSheet(QStringLiteral("QLabel { color: #a00000; }"));
    noteLabel->hide();

    model->setHorizontalHeaderLabels(logbookHeadings(QStringLiteral("Recorded")));
    sortedModel->setSourceModel(model);
    table->setModel(sortedModel);
    table->setAccessibleName(QStringLiteral("Flights"));
    table->setSortingEnabled(true);
    table->sortByColumn(0, Qt::DescendingOrder); // the latest flight on top
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setAlternatingRowColors(true);
    table->verticalHeader()->hide();
    table->verticalHeader()->setDefaultSectionSize(table->fontMetrics().height() + 8);
    table->setToolTip(QStringLiteral("Double-click a flight to open its mission file"));
    connect(table, &QTableView::doubleClicked, this, [this](const QModelIndex& index) {
        const QModelIndex source = sortedModel->mapToSource(index);
        emit openMissionRequested(
            model->item(source.row(), MissionColumn)->data(Qt::UserRole).toString());
    });

    for (std::size_t i = 0; i < Lines; ++i) {
        series[i] = new QLineSeries;
        series[i]->setName(QString::fromLatin1(PlotLines[i].name));
        const Plot& plot = i == 0 ? scorePlot : countPlot;
        plot.chart->addSeries(series[i]);
        series[i]->attachAxis(plot.flightAxis);
        series[i]->attachAxis(plot.valueAxis);
    }
    scorePlot.chart->legend()->hide(); // one line, named by its axis
    countPlot.chart->legend()->setAlignment(Qt::AlignRight);
    scorePlot.flightAxis->setTitleVisible(false); // the flight axis is named once, below
    scoreView->setAccessibleName(QStringLiteral("Score over the flights"));
    countView->setAccessibleName(QStringLiteral("Kills and losses over the flights"));
    scoreView->installEventFilter(this); // a new size lines the plots up anew
    countView->installEventFilter(this);
    allFlightsCheck->setToolTip(
        QStringLiteral("Plot every flight rather than the last %1").arg(RecentFlights));
    connect(allFlightsCheck, &QCheckBox::toggled, this, &LogbookWindow::replot);

    auto* empty = new QLabel(QStringLiteral("No flights yet"));
    empty->setAlignment(Qt::AlignCenter);
    empty->setObjectName(QStringLiteral("noFlightsLabel"));
    auto* charts = new QWidget;
    auto* chartLayout = new QVBoxLayout(charts);
    chartLayout->setContentsMargins(0, 0, 0, 0);
    chartLayout->setSpacing(0);
    chartLayout->addWidget(allFlightsCheck);
    chartLayout->addWidget(scoreView, 1); // the two plots equally tall
    chartLayout->addWidget(countView, 1);
    plots->addWidget(empty);
    plots->addWidget(charts);

    auto* splitter = new QSplitter(Qt::Vertical);
    splitter->addWidget(table);
    splitter->addWidget(plots);
    splitter->setSizes({300, 440});
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(noteLabel);
    layout->addWidget(splitter);

    auto* close = new QAction(QStringLiteral("Close"), this);
    close->setShortcuts({QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)});
    connect(close, &QAction::triggered, this, &QWidget::close);
    addAction(close);
}

LogbookWindow::Plot LogbookWindow::makePlot(QChartView* view, const QString& valueTitle) {
    auto* chart = new QChart;
    chart->setMargins(QMargins(ChartMargin, ChartMargin, ChartMargin, ChartMargin));
    auto* flightAxis = new QValueAxis;
    flightAxis->setTitleText(QStringLiteral("Flight"));
    auto* valueAxis = new QValueAxis;
    valueAxis->setTitleText(valueTitle);
    for (QValueAxis* axis : {flightAxis, valueAxis}) {
        axis->setTickType(QValueAxis::TicksDynamic); // whole numbers only
        axis->setLabelFormat(QStringLiteral("%.0f"));
    }
    chart->addAxis(flightAxis, Qt::AlignBottom);
    chart->addAxis(valueAxis, Qt::AlignLeft);
    view->setChart(chart); // the view owns the chart, the chart its axes and series
    view->setRenderHint(QPainter::Antialiasing);
    view->setMinimumHeight(150);
    return {chart, flightAxis, valueAxis};
}

void LogbookWindow::setFlights(const std::vector<Flight>& flights, const QString& note) {
    noteLabel->setText(note);
    noteLabel->setVisible(!note.isEmpty());
    model->removeRows(0, model->rowCount());
    for (QList<QPointF>& line : points)
        line.clear();
    lastFlight = 0;
    addRows(flights);
    table->resizeColumnsToContents();
    replot();
}

void LogbookWindow::appendFlights(const std::vector<Flight>& flights) {
    if (flights.empty())
        return;
    addRows(flights);
    replot();
}

void LogbookWindow::addRows(const std::vector<Flight>& flights) {
    for (const Flight& flight : flights) {
        QList<QStandardItem*> row;
        row << numberItem(static_cast<double>(flight.id))
            << textItem(flight.recorded.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm")));
        QStandardItem* mission = textItem(QFileInfo(flight.mission.missionFile).fileName());
        mission->setData(flight.mission.missionFile, Qt::UserRole);
        mission->setToolTip(flight.mission.missionFile);
        row << mission << textItem(flight.mission.description) << textItem(flight.mission.aircraft)
            << textItem(flight.mission.target) << textItem(flight.mission.homeBase);
        for (std::size_t i = 0; i < ResultColumns.size(); ++i)
            row << (ResultColumns[i].code ? textItem(resultText(i, flight.results[i]))
                                          : numberItem(flight.results[i]));
        model->appendRow(row);

        const auto x = static_cast<double>(flight.id);
        for (std::size_t i = 0; i < Lines; ++i)
            if (const std::optional<double>& value = flight.results[PlotLines[i].result])
                points[i].append({x, *value});
        lastFlight = std::max(lastFlight, flight.id);
    }
}

void LogbookWindow::replot() {
    plots->setCurrentIndex(lastFlight > 0 ? 1 : 0);
    const bool all = allFlightsCheck->isChecked();
    const qsizetype maxPoints = std::max(RecentFlights, scoreView->width() / 2);
    const auto last = static_cast<double>(lastFlight);
    double scoreLow = 0, scoreHigh = 0, countHigh = 0;
    qsizetype flightsPerPoint = 1;
    for (std::size_t i = 0; i < Lines; ++i) {
        const PlottedPoints shown =
            plottedPoints(points[i], last, all ? 0 : RecentFlights, maxPoints);
        series[i]->replace(shown.points);
        series[i]->setPointsVisible(shown.points.size() <= 60);
        flightsPerPoint = std::max(flightsPerPoint, shown.flightsPerPoint);
        for (const QPointF& point : shown.points) {
            if (i == 0) {
                scoreLow = std::min(scoreLow, point.y());
                scoreHigh = std::max(scoreHigh, point.y());
            } else {
                countHigh = std::max(countHigh, point.y());
            }
        }
    }
    const double first = all ? 1.0 : std::max(1.0, last - RecentFlights + 1);
    const WholeNumberAxis flights = wholeNumberAxis(first, std::max(last, first + 1), 10);
    applyAxis(scorePlot.flightAxis, flights);
    applyAxis(countPlot.flightAxis, flights);
    applyAxis(scorePlot.valueAxis, wholeNumberAxis(scoreLow, scoreHigh, 5));
    applyAxis(countPlot.valueAxis, wholeNumberAxis(0, countHigh, 5));
    QTimer::singleShot(0, this, &LogbookWindow::alignPlotAreas); // new labels, new room
    allFlightsCheck->setText(
        all && flightsPerPoint > 1
            ? QStringLiteral("Show all flights (each point the mean of %1 flights)")
                  .arg(flightsPerPoint)
            : QStringLiteral("Show all flights"));
}

bool LogbookWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Resize)
        QTimer::singleShot(0, this, &LogbookWindow::alignPlotAreas); // after the charts' own
    return QWidget::eventFilter(watched, event);
}

// The charts share the flight axis: their plot areas start and end at the same x, whatever
// room each one's value labels and legend need. Laid out once with the usual margins, then
// the margins grow by what the other chart needs more.
void LogbookWindow::alignPlotAreas() {
    const std::array<QChart*, 2> charts{scorePlot.chart, countPlot.chart};
    std::array<QRectF, 2> natural;
    for (std::size_t i = 0; i < charts.size(); ++i) {
        charts[i]->setMargins(QMargins(ChartMargin, ChartMargin, ChartMargin, ChartMargin));
        charts[i]->layout()->activate();
        natural[i] = charts[i]->plotArea();
    }
    const qreal left = std::max(natural[0].left(), natural[1].left());
    const qreal right = std::min(natural[0].right(), natural[1].right());
    for (std::size_t i = 0; i < charts.size(); ++i) {
        charts[i]->setMargins(QMargins(ChartMargin + qRound(left - natural[i].left()), ChartMargin,
                                       ChartMargin + qRound(natural[i].right() - right),
                                       ChartMargin));
        charts[i]->layout()->activate();
    }
}
