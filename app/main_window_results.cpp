// The results loop and the logbook: new results of the game are shown as the last mission's
// report without a click and recorded in the logbook; the logbook window on request.
#include "main_window.h"

#include "click_label.h"
#include "logbook_window.h"
#include "results_report.h"
#include "results_watcher.h"

#include <QDir>
#include <QFileInfo>
#include <QKeySequence>
#include <QLabel>
#include <QShortcut>

void MainWindow::startResultsLoop() {
    // The watcher is given the game folder and reports new results through onNewResults. Ctrl+L
    // opens the logbook while this window is active.
    resultsWatcher = new ResultsWatcher(gameFolders->gameFolder(), this);
    connect(resultsWatcher, &ResultsWatcher::newResults, this, &MainWindow::onNewResults);
    auto* shortcut = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_L), this);
    connect(shortcut, &QShortcut::activated, this, &MainWindow::showLogbook);
}

void MainWindow::rememberMission(const QString& path) {
    // This snapshot is taken whenever a mission is opened. The flight recorded for the next
    // results gets this path, the description, the aircraft and the picked names exactly as the
    // labels show them.
    lastMission = {path, mission.description, aircraftName(mission.aircraftType[0]),
                   pickedNameLabels[0]->text(), pickedNameLabels[1]->text()};
}

QString MainWindow::logbookPath() const {
    return GameFolders::resolve(gameFolders->savedataFolder(), LogbookFileName);
}

void MainWindow::onNewResults(const ResultsReading& reading) {
    // A reading with an error shows only the error: there is no report and no logbook entry.
    if (!reading.error.isEmpty()) {
        showFailure(reading.error);
        return;
    }
    showReport(reading.report);
    // The report is shown before recording, so a logbook failure never hides the results.
    const QString problem = recordFlight(reading);
    if (!problem.isEmpty())
        showFailure(problem + QStringLiteral("\n\nThis flight is not in the logbook; the "
                                             "mission builder works on without it."));
    refreshLogbookWindow();
}

LogbookStore* MainWindow::openLogbook(QString& error) {
    // The store is opened once and kept. A failed open keeps nothing, so the next call tries
    // again.
    if (!logbookStore) {
        LogbookOpening opening = LogbookStore::open(logbookPath());
        if (!opening.store) {
            error = opening.error;
            return nullptr;
        }
        logbookStore = std::move(opening.store);
    }
    return logbookStore.get();
}

QString MainWindow::recordFlight(const ResultsReading& reading) {
    QString error;
    LogbookStore* store = openLogbook(error);
    if (!store)
        return error;
    // Only the newest entry's fingerprint is compared with the reading.
    if (store->lastFingerprint() == reading.fingerprint)
        return {}; // recorded before, by an earlier run
    error = store->record(makeFlight(resultValues(reading.bytes), lastMission,
                                     QDateTime::currentDateTimeUtc(), reading.fingerprint));
    if (!error.isEmpty())
        logbookStore.reset(); // looked at afresh for the next flight
    return error;
}

void MainWindow::showLogbook() {
    // The window is made and connected once; later calls only refresh it and bring it to the
    // front.
    if (!logbookWindow) {
        logbookWindow = new LogbookWindow(this);
        connect(logbookWindow, &LogbookWindow::openMissionRequested, this,
                &MainWindow::openMissionFromLogbook);
    }
    refreshLogbookWindow();
    logbookWindow->show();
    logbookWindow->raise();
    logbookWindow->activateWindow();
}

void MainWindow::refreshLogbookWindow() {
    if (!logbookWindow)
        return;
    std::vector<Flight> flights;
    QString note;
    // Looking does not create a logbook: that waits for the first flight.
    if (logbookStore || QFileInfo::exists(logbookPath())) {
        if (LogbookStore* store = openLogbook(note)) {
            flights = store->flights(&note);
            // A read-only store still lists its flights. The read-only note is added only when
            // reading the flights left no note of its own.
            if (store->isReadOnly() && note.isEmpty())
                note = QStringLiteral("The logbook %1 is read-only: new flights are not recorded.")
                           .arg(QDir::toNativeSeparators(store->path()));
        }
    }
    logbookWindow->setFlights(flights, note);
}

void MainWindow::openMissionFromLogbook(const QString& path) {
    // An empty path means no mission file came before the flight. A path whose file is gone is
    // reported instead of being opened.
    if (path.isEmpty()) {
        showFailure(QStringLiteral("No mission file was written before this flight."));
        return;
    }
    if (!GameFolders::isFile(path)) {
        showFailure(QStringLiteral("The mission file %1 no longer exists.")
                        .arg(QDir::toNativeSeparators(path)));
        return;
    }
    openMissionFile(path);
}

void MainWindow::showLogbookLink() {
    if (!logbookLink) {
        // The link is made once as a child of the report label. Its href text is not read, since
        // any activated link opens the logbook.
        logbookLink = new QLabel(
            QStringLiteral("<a href=\"logbook\" style=\"color: #9fd0ff;\">Logbook (Ctrl+L)</a>"),
            fileNameLabel);
        logbookLink->setTextFormat(Qt::RichText);
        logbookLink->setAlignment(Qt::AlignCenter);
        logbookLink->setCursor(Qt::PointingHandCursor);
        // The report's own frame and padding are not for the link.
        logbookLink->setStyleSheet(QStringLiteral(
            "QLabel { background: transparent; border: none; padding: 0; font-size: 9pt; }"));
        connect(logbookLink, &QLabel::linkActivated, this, &MainWindow::showLogbook);
    }
    const QRect report = fileNameLabel->rect();
    // The link is placed from the label's current size on every call. With a label 200 pixels
    // high, bottom() is 199, so the link spans y 165 to 186 across the full width.
    logbookLink->setGeometry(report.x(), report.bottom() - 34, report.width(), 22);
    logbookLink->show();
    logbookLink->raise();
}
