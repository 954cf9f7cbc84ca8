// SPDX-License-Identifier: GPL-3.0-or-later
#include "logbook_window.h"

#include "flight_plot.h"
#include "logbook_table_model.h"

#include <QAction>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QCoreApplication>
#include <QEvent>
#include <QGraphicsLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLegendMarker>
#include <QLineSeries>
#include <QSortFilterProxyModel>
#include <QSplitter>
#include <QStackedWidget>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>
#include <QValueAxis>

#include <algorithm>

namespace {

// The lines plotted, each with the table column it takes its values from; the score above, the
// counts below.
struct PlotLine {
    const char* name;
    int column;
};
constexpr PlotLine PlotLines[] = {
    {QT_TRANSLATE_NOOP("LogbookWindow", "Score"), LogbookTableModel::FirstResultColumn},
    {QT_TRANSLATE_NOOP("LogbookWindow", "Kills (destroyed)"),
     LogbookTableModel::FirstResultColumn + 1},
    {QT_TRANSLATE_NOOP("LogbookWindow", "Squadron kills"),
     LogbookTableModel::FirstResultColumn + 5},
    {QT_TRANSLATE_NOOP("LogbookWindow", "Squadron losses"),
     LogbookTableModel::FirstResultColumn + 6},
};

// Room around each chart's plot area; the left and right ones grow to line the plots up.
constexpr int ChartMargin = 6;

// The rows a column's width is measured on when the table is filled: those in view and this
// many more, so that a long logbook opens at once.
constexpr int MeasuredRows = 200;
// New flights widen a column when their text needs it; of many, the last this many are measured.
constexpr int MeasuredNewRows = 200;

// The axis makes a tick item for each step of its range at once: a wider step is set before the
// wider range it is for, a narrower one after the narrower range, never thousands of ticks.
void applyAxis(QValueAxis* axis, const WholeNumberAxis& range) {
    const bool wider = range.step > axis->tickInterval();
    if (wider)
        axis->setTickInterval(range.step);
    axis->setRange(range.low, range.high);
    axis->setTickAnchor(range.anchor);
    if (!wider)
        axis->setTickInterval(range.step);
}

} // namespace

LogbookWindow::LogbookWindow(QAbstractItemModel* flights, QWidget* parent)
    : QWidget(parent, Qt::Window), noteLabel(new QLabel(this)), table(new QTableView),
      plots(new QStackedWidget), scoreView(new QChartView), countView(new QChartView),
      allFlightsCheck(new QCheckBox(tr("Show all flights"))), model(flights),
      sortedModel(new QSortFilterProxyModel(this)), scorePlot(makePlot(scoreView, tr("Score"))),
      countPlot(makePlot(countView, tr("Kills and losses"))) {
    setWindowTitle(tr("Logbook"));
    resize(1000, 760);

    noteLabel->setWordWrap(true);
    noteLabel->setStyleSheet(QStringLiteral("QLabel { color: #a00000; }"));
    noteLabel->hide();

    sortedModel->setSortRole(LogbookTableModel::ValueRole); // codes, numbers, times by meaning
    sortedModel->setSortCaseSensitivity(Qt::CaseInsensitive);
    sortedModel->setSourceModel(model);
    table->setModel(sortedModel);
    table->setAccessibleName(tr("Flights"));
    table->setSortingEnabled(true);
    table->sortByColumn(0, Qt::DescendingOrder); // the latest flight on top
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setAlternatingRowColors(true);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->horizontalHeader()->setResizeContentsPrecision(MeasuredRows);
    table->verticalHeader()->hide();
    table->verticalHeader()->setDefaultSectionSize(table->fontMetrics().height() + 8);
    table->setToolTip(tr("Double-click a flight to open its mission file"));
    table->setAccessibleDescription(
        tr("Return opens the flight's mission file; Tab leaves the table"));
    // Tab goes on to "Show all flights" and the plots; the arrows move in the table.
    table->setTabKeyNavigation(false);
    table->installEventFilter(this); // Return, Enter and Space open the current flight
    connect(table, &QTableView::doubleClicked, this, &LogbookWindow::openFlight);

    for (std::size_t i = 0; i < Lines; ++i) {
        series[i] = new QLineSeries;
        series[i]->setName(tr(PlotLines[i].name));
        const Plot& plot = i == 0 ? scorePlot : countPlot;
        plot.chart->addSeries(series[i]);
        series[i]->attachAxis(plot.flightAxis);
        series[i]->attachAxis(plot.valueAxis);
    }
    scorePlot.chart->legend()->hide(); // one line, named by its axis
    countPlot.chart->legend()->setAlignment(Qt::AlignRight);
    scorePlot.flightAxis->setTitleVisible(false); // the flight axis is named once, below
    scoreView->setAccessibleName(tr("Score over the flights"));
    countView->setAccessibleName(tr("Kills and losses over the flights"));
    // Each plot is one stop of Tab, named with its drawing area (whose focus is the plot's).
    for (QChartView* view : {scoreView, countView}) {
        view->setFocusPolicy(Qt::StrongFocus);
        view->viewport()->setAccessibleName(view->accessibleName());
    }
    scoreView->installEventFilter(this); // a new size lines the plots up anew
    countView->installEventFilter(this);
    allFlightsCheck->setToolTip(tr("Plot every flight rather than the last %1").arg(RecentFlights));
    connect(allFlightsCheck, &QCheckBox::toggled, this, &LogbookWindow::replot);

    auto* empty = new QLabel(tr("No flights yet"));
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

    auto* close = new QAction(tr("Close"), this);
    close->setShortcuts({QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)});
    connect(close, &QAction::triggered, this, &QWidget::close);
    auto* quit = new QAction(tr("Quit"), this);
    quit->setShortcut(QKeySequence::Quit); // as in the main window
    connect(quit, &QAction::triggered, this, [] { QCoreApplication::exit(0); });
    addActions({close, quit});

    connect(model, &QAbstractItemModel::modelReset, this, &LogbookWindow::reload);
    connect(model, &QAbstractItemModel::rowsInserted, this,
            [this](const QModelIndex&, int first, int last) {
                addRows(first, last);
                widenColumns(first, last);
                replot();
            });
    reload();
}

QString LogbookWindow::note() const {
    return noteLabel->text();
}

void LogbookWindow::setNote(const QString& note) {
    noteLabel->setText(note);
    noteLabel->setVisible(!note.isEmpty());
}

LogbookWindow::Plot LogbookWindow::makePlot(QChartView* view, const QString& valueTitle) {
    auto* chart = new QChart;
    chart->setMargins(QMargins(ChartMargin, ChartMargin, ChartMargin, ChartMargin));
    auto* flightAxis = new QValueAxis;
    flightAxis->setTitleText(tr("Flight"));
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

void LogbookWindow::reload() {
    for (QList<QPointF>& line : points)
        line.clear();
    lastFlight = 0;
    addRows(0, model->rowCount() - 1);
    table->resizeColumnsToContents();
    replot();
}

void LogbookWindow::addRows(int first, int last) {
    for (int row = first; row <= last; ++row) {
        const double x = model->index(row, LogbookTableModel::IdColumn)
                             .data(LogbookTableModel::ValueRole)
                             .toDouble();
        for (std::size_t i = 0; i < Lines; ++i) {
            const QVariant value =
                model->index(row, PlotLines[i].column).data(LogbookTableModel::ValueRole);
            if (value.isValid())
                points[i].append({x, value.toDouble()});
        }
        lastFlight = std::max(lastFlight, x);
    }
}

// Only the new rows are measured: a column grows to fit them and never shrinks.
void LogbookWindow::widenColumns(int first, int last) {
    first = std::max(first, last - MeasuredNewRows + 1);
    for (int column = 0; column < model->columnCount(); ++column) {
        int width = table->columnWidth(column);
        for (int row = first; row <= last; ++row)
            width = std::max(
                width,
                table->sizeHintForIndex(sortedModel->mapFromSource(model->index(row, column)))
                    .width());
        table->setColumnWidth(column, width);
    }
}

void LogbookWindow::replot() {
    plots->setCurrentIndex(lastFlight > 0 ? 1 : 0);
    const bool all = allFlightsCheck->isChecked();
    const qsizetype maxPoints = std::max(RecentFlights, scoreView->width() / 2);
    const double last = lastFlight;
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
    const WholeNumberAxis flights = flightAxis(first, last, 10);
    applyAxis(scorePlot.flightAxis, flights);
    applyAxis(countPlot.flightAxis, flights);
    applyAxis(scorePlot.valueAxis, valueAxis(scoreLow, scoreHigh, 5));
    applyAxis(countPlot.valueAxis, valueAxis(0, countHigh, 5));
    QTimer::singleShot(0, this, &LogbookWindow::alignPlotAreas); // new labels, new room
    allFlightsCheck->setText(all && flightsPerPoint > 1
                                 ? tr("Show all flights (each point the mean of %n flights)",
                                      nullptr, static_cast<int>(flightsPerPoint))
                                 : tr("Show all flights"));
}

void LogbookWindow::openFlight(const QModelIndex& index) {
    if (!index.isValid())
        return;
    const QModelIndex source = sortedModel->mapToSource(index);
    emit openMissionRequested(
        model->index(source.row(), LogbookTableModel::MissionColumn).data(Qt::UserRole).toString());
}

bool LogbookWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == table && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter ||
             key->key() == Qt::Key_Space) &&
            key->modifiers() == Qt::NoModifier) {
            openFlight(table->currentIndex());
            return true;
        }
        return QWidget::eventFilter(watched, event);
    }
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
