// SPDX-License-Identifier: GPL-3.0-or-later
#include "results_controller.h"

#include "extras.h"
#include "game_launcher.h"
#include "logbook_table_model.h"
#include "mission_document.h"
#include "results_report.h"
#include "results_watcher.h"

#include <QCoreApplication>
#include <QDir>
#include <QUuid>
#include <QWidget>

namespace {

// Whether `process` still runs: its id is in use, by the same process (its start unchanged)
// where the system tells the start.
bool isRunning(const ProcessMark& process) {
    if (!isProcessRunning(process.id))
        return false;
    const QString started = processStarted(process.id);
    return process.started.isEmpty() || started.isEmpty() || started == process.started;
}

} // namespace

ResultsController::ResultsController(const GameFolders& folders, const MissionDocument& document,
                                     QWidget* window)
    : QObject(window), folders(folders), document(document),
      parentWindow(window), builder{QCoreApplication::applicationPid(),
                                    processStarted(QCoreApplication::applicationPid())},
      recorder(QUuid::createUuid().toString(QUuid::WithoutBraces)) {}

// A builder that ends while its game runs hands the launch over: the next builder that looks
// takes it, as it would from one that was killed.
ResultsController::~ResultsController() {
    if (launch && store) {
        bool handedOver = false;
        (void)store->adoptLaunch(*launch, ProcessMark{}, QString(), &handedOver);
    }
}

void ResultsController::start() {
    watcher = new ResultsWatcher(folders.gameFolder(), watchTimings, this);
    connect(watcher, &ResultsWatcher::newResults, this, &ResultsController::onNewResults);
    connect(watcher, &ResultsWatcher::gameEnded, this, &ResultsController::onGameEnded);
}

// What happened while this builder was not running is taken up without a word, so the window
// starts as it always does; the report of results found is what "Mission description" shows.
// A results file older than the logbook (a game's file from before, the demo game's) is not a
// flight of it; without a logbook nothing is recorded, and no logbook is made. An unusable
// logbook is reported with the next flight.
void ResultsController::recordUnseenResults() {
    if (!watcher || !logbookFileIsThere(logbookPath()))
        return;
    QString problem;
    LogbookStore* logbook = openLogbook(problem);
    if (!logbook)
        return;
    const ResultsReading found = watcher->read();
    if (std::optional<Launch> open = logbook->openLaunchNow(&problem)) {
        // A builder that ended during its game: its results are recorded under its launch.
        // (This builder's own launch, FLY! before the first paint, is watched already.)
        if (open->recorder != recorder && takeOverEnded(*logbook, *open, problem)) {
            if (found.complete && found.stamp != open->resultsStamp)
                (void)recordInLaunch(*logbook, found, *open);
            followTakenOver(*logbook, *open, found.stamp);
        }
        return;
    }
    const QDateTime created = logbook->created();
    if (problem.isEmpty() && found.complete && (!created.isValid() || found.modified >= created))
        (void)logbook->record(
            makeFlight(resultValues(found.bytes), {}, found.modified, found.fingerprint));
}

QString ResultsController::launchGame() {
    const LaunchPlan plan = planLaunch(folders.gameFolder());
    if (!plan.exeFound)
        return {};
    if (plan.program.isEmpty())
        return plan.problem;
    // Written before the game starts, so that no builder takes its results for another's.
    Launch started;
    started.launched = QDateTime::currentDateTimeUtc();
    started.mission = lastMission;
    started.builder = builder;
    started.recorder = recorder;
    started.resultsStamp = resultsStamp(folders.gameFile(QStringLiteral("results.txt")));
    QString problem;
    LogbookStore* logbook = openLogbook(problem);
    if (logbook && launch)
        (void)logbook->closeLaunch(launch->id); // FLY! again: the earlier game is left alone
    launch.reset();
    if (logbook)
        problem = logbook->openLaunch(started);
    qint64 processId = 0;
    const QString failed = ::launchGame(folders.gameFolder(), &processId);
    if (!failed.isEmpty()) {
        if (logbook && started.id != 0)
            (void)logbook->closeLaunch(started.id);
        return failed;
    }
    if (logbook && started.id != 0) {
        started.game = {processId, processStarted(processId)};
        (void)logbook->setLaunchGame(started.id, started.game);
        launch = started;
    }
    if (watcher)
        watcher->watchGame(processId, started.launched, started.resultsStamp);
    if (!problem.isEmpty()) {
        store.reset(); // looked at afresh for the next flight
        emit failure(tr("%1\n\nThe game has started; its flights are recorded without their "
                        "mission if the logbook can be written by then.")
                         .arg(problem));
    }
    return {};
}

void ResultsController::onGameEnded() {
    if (!launch)
        return;
    QString problem;
    if (LogbookStore* logbook = openLogbook(problem))
        (void)logbook->closeLaunch(launch->id);
    launch.reset();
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
    const std::optional<Launch> open = logbook->openLaunchNow(&error);
    if (error.isEmpty() && !open) {
        // Nobody launched it from here: the file's time, and no mission.
        error = logbook->record(
            makeFlight(resultValues(reading.bytes), {}, reading.modified, reading.fingerprint));
    } else if (error.isEmpty()) {
        Launch current = *open;
        if (takeOverEnded(*logbook, current, error)) {
            error = recordInLaunch(*logbook, reading, current);
            if (!launch || launch->id != current.id)
                followTakenOver(*logbook, current, reading.stamp); // taken over just now
        } // else another builder's launch: that builder records it
    }
    if (!error.isEmpty())
        store.reset(); // looked at afresh for the next flight
    return error;
}

bool ResultsController::takeOverEnded(LogbookStore& logbook, Launch& open, QString& problem) {
    if (open.recorder == recorder)
        return true;
    if (isRunning(open.builder))
        return false;
    bool adopted = false;
    problem = logbook.adoptLaunch(open, builder, recorder, &adopted);
    return adopted;
}

QString ResultsController::recordInLaunch(LogbookStore& logbook, const ResultsReading& reading,
                                          const Launch& open) {
    return logbook.record(
        makeFlight(resultValues(reading.bytes), open.mission, reading.modified,
                   sessionFingerprint(reading.fingerprint, open.launched, reading.stamp)),
        nullptr, &open);
}

void ResultsController::followTakenOver(LogbookStore& logbook, const Launch& taken,
                                        const QString& stamp) {
    if (taken.game.id != 0 && isRunning(taken.game)) {
        launch = taken;
        if (watcher)
            watcher->watchGame(taken.game.id, taken.launched, stamp);
        return;
    }
    (void)logbook.closeLaunch(taken.id);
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
    // Looking does not create a logbook: that waits for the first flight or launch.
    if (store || logbookFileIsThere(logbookPath())) {
        if (LogbookStore* logbook = openLogbook(note)) {
            flights = logbook->flights(&note);
            if (logbook->isReadOnly() && note.isEmpty())
                note = tr("The logbook %1 is read-only: new flights are not recorded. Make the "
                          "file writable to record them.")
                           .arg(QDir::toNativeSeparators(logbook->path()));
        }
    }
    shownFlights->setFlights(std::move(flights));
    window->setProperty("note", note);
}

void ResultsController::openMissionFromLogbook(const QString& path) {
    if (path.isEmpty()) {
        emit failure(tr("No mission file was written or opened before this flight: it was not "
                        "launched from here, or the mission was never saved."));
        return;
    }
    if (!GameFolders::isFile(path)) {
        emit failure(
            tr("The mission file %1 no longer exists.").arg(QDir::toNativeSeparators(path)));
        return;
    }
    emit openMissionRequested(path);
}
