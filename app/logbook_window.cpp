// SPDX-License-Identifier: GPL-3.0-or-later
#include "logbook_window.h"

#include <QChart>
#include <QChartView>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QLineSeries>
#include <QSortFilterProxyModel>
#include <QSplitter>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>
#include <QValueAxis>

#include <cmath>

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

// The series plotted, each with the value it takes from a flight and the axis it uses.
struct PlotLine {
    const char* name;
    std::size_t result; // index into Flight::results
    bool counts;        // the right axis (counts) rather than the left (score)
};
constexpr PlotLine PlotLines[] = {
    {"Score", 0, false},
    {"Kills (destroyed)", 1, true},
    {"Squadron kills", 5, true},
    {"Squadron losses", 6, true},
};

} // namespace

LogbookWindow::LogbookWindow(QWidget* parent)
    : QWidget(parent, Qt::Window), noteLabel(new QLabel(this)), table(new QTableView),
      chartView(new QChartView), model(new QStandardItemModel(this)),
      sortedModel(new QSortFilterProxyModel(this)), chart(new QChart) {
    setWindowTitle(QStringLiteral("Logbook"));
    resize(1000, 640);

    noteLabel->setWordWrap(true);
    noteLabel->setStyleSheet(QStringLiteral("QLabel { color: #a00000; }"));
    noteLabel->hide();

    sortedModel->setSourceModel(model);
    table->setModel(sortedModel);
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

    chart->setTitle(QStringLiteral("Score, kills and losses over the flights"));
    chart->legend()->setAlignment(Qt::AlignBottom);
    chartView->setChart(chart); // the view owns the chart
    chartView->setRenderHint(QPainter::Antialiasing);
    chartView->setMinimumHeight(220);

    auto* splitter = new QSplitter(Qt::Vertical);
    splitter->addWidget(table);
    splitter->addWidget(chartView);
    splitter->setSizes({340, 300});
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(noteLabel);
    layout->addWidget(splitter);
}

void LogbookWindow::setFlights(const std::vector<Flight>& flights, const QString& note) {
    noteLabel->setText(note);
    noteLabel->setVisible(!note.isEmpty());

    model->clear();
    QStringList headings{QStringLiteral("#"),        QStringLiteral("Recorded"),
                         QStringLiteral("Mission"),  QStringLiteral("Description"),
                         QStringLiteral("Aircraft"), QStringLiteral("Target"),
                         QStringLiteral("Home base")};
    for (const ResultColumn& column : ResultColumns)
        headings << QString::fromLatin1(column.heading);
    model->setHorizontalHeaderLabels(headings);
    for (const Flight& flight : flights) {
        QList<QStandardItem*> row;
        row << numberItem(static_cast<double>(flight.id))
            << textItem(flight.recorded.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm")));
        QStandardItem* mission = textItem(QFileInfo(flight.mission.missionFile).fileName());
        mission->setData(flight.mission.missionFile, Qt::UserRole);
        mission->setToolTip(flight.mission.missionFile);
        row << mission << textItem(flight.mission.description) << textItem(flight.mission.aircraft)
            << textItem(flight.mission.target) << textItem(flight.mission.homeBase);
        for (const std::optional<double>& value : flight.results)
            row << numberItem(value);
        model->appendRow(row);
    }
    table->resizeColumnsToContents();
    plot(flights);
}

void LogbookWindow::plot(const std::vector<Flight>& flights) {
    chart->removeAllSeries();
    for (QAbstractAxis* axis : chart->axes()) {
        chart->removeAxis(axis); // gives the axis back to us rather than deleting it
        delete axis;
    }

    auto* flightAxis = new QValueAxis;
    flightAxis->setTitleText(QStringLiteral("Flight"));
    flightAxis->setLabelFormat(QStringLiteral("%g"));
    auto* scoreAxis = new QValueAxis;
    scoreAxis->setTitleText(QStringLiteral("Score"));
    scoreAxis->setLabelFormat(QStringLiteral("%g"));
    auto* countAxis = new QValueAxis;
    countAxis->setTitleText(QStringLiteral("Kills and losses"));
    countAxis->setLabelFormat(QStringLiteral("%g"));
    chart->addAxis(flightAxis, Qt::AlignBottom);
    chart->addAxis(scoreAxis, Qt::AlignLeft);
    chart->addAxis(countAxis, Qt::AlignRight);

    double scoreLow = 0, scoreHigh = 1, countHigh = 1;
    for (const PlotLine& line : PlotLines) {
        auto* series = new QLineSeries;
        series->setName(QString::fromLatin1(line.name));
        series->setPointsVisible(flights.size() < 60);
        for (const Flight& flight : flights) {
            const std::optional<double>& value = flight.results[line.result];
            if (!value || !std::isfinite(*value))
                continue;
            series->append(static_cast<double>(flight.id), *value);
            if (line.counts) {
                countHigh = std::max(countHigh, *value);
            } else {
                scoreLow = std::min(scoreLow, *value);
                scoreHigh = std::max(scoreHigh, *value);
            }
        }
        chart->addSeries(series);
        series->attachAxis(flightAxis);
        series->attachAxis(line.counts ? countAxis : scoreAxis);
    }
    const double lastFlight = flights.empty() ? 1.0 : static_cast<double>(flights.back().id);
    flightAxis->setRange(1, std::max(2.0, lastFlight));
    scoreAxis->setRange(scoreLow, scoreHigh);
    countAxis->setRange(0, countHigh);
    flightAxis->applyNiceNumbers();
    scoreAxis->applyNiceNumbers();
    countAxis->applyNiceNumbers();
}
