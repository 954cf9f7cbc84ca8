// SPDX-License-Identifier: GPL-3.0-or-later
#include "results_controller.h"

#include "extras.h"
#include "logbook_table_model.h"
#include "mission_document.h"
#include "results_report.h"
#include "results_watcher.h"

#include <QDir>
#include <QFileInfo>
#include <QWidget>

ResultsController::ResultsController(const GameFolders& folders, const MissionDocument& document,
                                     QWidget* window)
    : QObject(window), folders(folders), document(document), parentWindow(window) {}

ResultsController::~ResultsController() = default;

void ResultsController::start() {
    watcher = new ResultsWatcher(folders.gameFolder(), watchTimings, this);
    connect(watcher, &ResultsWatcher::newResults, this, &ResultsController::onNewResults);
}

// Results the logbook does not hold arrived while the builder was closed: recorded at once
// (the logbook holds each results once) and without a word, so the window starts as it always
// does; their report is what "Mission description" shows. An unusable logbook is reported with
// the next flight.
void ResultsController::recordUnseenResults() {
    if (!watcher)
        return;
    const ResultsReading found = watcher->read();
    if (found.complete)
        (void)recordFlight(found);
}

void ResultsController::watchGame(qint64 processId, const QDateTime& launched) {
    if (!watcher || processId <= 0)
        return;
    launchedMissions.insert(launched.toUTC().toString(Qt::ISODateWithMs), lastMission);
    watcher->watchGame(processId, launched); // its results are read when it ends
}

void ResultsController::rememberMission() {
    const MissionState& state = document.state();
    lastMission = {document.filePath(), state.choices.description,
                   document.aircraftName(state.choices.aircraftType[0]), state.targetName,
                   document.recordedHomeBaseName()};
}

QString ResultsController::logbookPath() const {
    return GameFolders::resolve(folders.savedataFolder(), LogbookFileName);
}

void ResultsController::onNewResults(const ResultsReading& reading) {
    if (!reading.error.isEmpty()) {
        emit failure(reading.error);
        return;
    }
    if (!reading.complete) {
        emit newReport(
            tr("%1 is not a whole report of a flight (empty, cut "
               "short or not numbers); nothing was recorded.")
                .arg(QDir::toNativeSeparators(folders.gameFile(QStringLiteral("results.txt")))));
        return;
    }
    emit newReport(reading.report);
    const QString problem = recordFlight(reading);
    if (!problem.isEmpty())
        emit failure(tr("%1\n\nThis flight is not in the logbook; the mission builder works on "
                        "without it.")
                         .arg(problem));
    appendToLogbookWindow();
}

// Only the flights recorded since the window was filled are read and added; a logbook that
// cannot be read fills it anew, with the problem.
void ResultsController::appendToLogbookWindow() {
    if (!window)
        return;
    QString error;
    if (store) {
        const std::vector<Flight> added = store->flights(&error, shownFlights->lastFlightId());
        if (error.isEmpty()) {
            shownFlights->appendFlights(added);
            return;
        }
    }
    refreshLogbookWindow();
}

LogbookStore* ResultsController::openLogbook(QString& error) {
    if (!store) {
        LogbookOpening opening = LogbookStore::open(logbookPath());
        if (!opening.store) {
            error = opening.error;
            return nullptr;
        }
        store = std::move(opening.store);
    }
    return store.get();
}

QString ResultsController::recordFlight(const ResultsReading& reading) {
    QString error;
    LogbookStore* logbook = openLogbook(error);
    if (!logbook)
        return error;
    // After a launch, the mission remembered at the launch; otherwise the last one.
    const MissionContext mission = launchedMissions.take(reading.launch);
    error = logbook->record(makeFlight(resultValues(reading.bytes),
                                       reading.launch.isEmpty() ? lastMission : mission,
                                       QDateTime::currentDateTimeUtc(), reading.fingerprint));
    if (!error.isEmpty())
        store.reset(); // looked at afresh for the next flight
    return error;
}

void ResultsController::showLogbook() {
    if (!window) {
        QString problem;
        ExtrasInterface* extras = extrasModule(&problem);
        if (!extras) {
            emit failure(problem);
            return;
        }
        shownFlights = new LogbookTableModel(this);
        window = extras->createLogbookWindow(shownFlights, parentWindow);
        connect(window, SIGNAL(openMissionRequested(QString)), this,
                SLOT(openMissionFromLogbook(QString)));
    }
    refreshLogbookWindow();
    window->show();
    window->raise();
    window->activateWindow();
}

void ResultsController::refreshLogbookWindow() {
    if (!window)
        return;
    std::vector<Flight> flights;
    QString note;
    // Looking does not create a logbook: that waits for the first flight.
    if (store || QFileInfo::exists(logbookPath())) {
        if (LogbookStore* logbook = openLogbook(note)) {
            flights = logbook->flights(&note);
            if (logbook->isReadOnly() && note.isEmpty())
                note = tr("The logbook %1 is read-only: new flights are not recorded.")
                           .arg(QDir::toNativeSeparators(logbook->path()));
        }
    }
    shownFlights->setFlights(std::move(flights));
    window->setProperty("note", note);
}

void ResultsController::openMissionFromLogbook(const QString& path) {
    if (path.isEmpty()) {
        emit failure(tr("No mission file was written before this flight."));
        return;
    }
    if (!GameFolders::isFile(path)) {
        emit failure(
            tr("The mission file %1 no longer exists.").arg(QDir::toNativeSeparators(path)));
        return;
    }
    emit openMissionRequested(path);
}
