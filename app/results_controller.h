// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "flight.h"
#include "logbook_store.h"
#include "results_watcher.h"

#include <QHash>
#include <QObject>

#include <memory>
#include <optional>

class GameFolders;
class LogbookTableModel;
class MissionDocument;
class QWidget;
struct ResultsReading;

// The results loop and the logbook: watches the game's results.txt, records each new flight in
// the logbook, starts the game (FLY!) as a launch the logbook keeps, and shows the logbook
// window on request. What to show of a new report is the window's: it is handed on by
// `newReport`.
//
// Who records is decided by the logbook, which every builder on the folder shares: a flight
// that comes while a launch is open belongs to that launch and is recorded by its builder
// alone, under the mission named at FLY!; the others only show the report. A launch whose
// builder has ended (its process gone, or the id now another process's: the start time
// differs) is taken over by the next builder that looks. Results that come while no launch is
// open are recorded with the file's time and no mission.
class ResultsController : public QObject {
    Q_OBJECT
public:
    ResultsController(const GameFolders& folders, const MissionDocument& document, QWidget* window);
    ~ResultsController() override;

    // How long the results watcher waits (tests wait less); set before start().
    void setWatchTimings(const ResultsWatchTimings& timings) { watchTimings = timings; }
    // Starts watching results.txt (after start-up).
    void start();
    // Takes up what happened while this builder was not running: a launch whose builder has
    // ended, and results written since the logbook was made that it does not hold. The window
    // asks for it once it has been painted; without a logbook there is nothing to take up, and
    // none is made.
    void recordUnseenResults();
    // FLY!: notes the launch in the logbook, then starts the game and watches it. Returns an
    // empty text, or why the game could not start.
    [[nodiscard]] QString launchGame();
    // The document was written to or read from its file: the next launch flies it.
    void rememberMission();
    // Opens the logbook window with every flight (loading the extras module the first time).
    void showLogbook();
    [[nodiscard]] QWidget* logbookWindow() const { return window; }
    [[nodiscard]] QString logbookPath() const;

signals:
    void newReport(const QString& text);
    void failure(const QString& message);
    void openMissionRequested(const QString& path);

private:
    void onNewResults(const ResultsReading& reading);
    void onGameEnded();
    // Records `reading` as the logbook's open launch decides: nothing while another builder's
    // launch is open. Returns an empty text or the failure.
    [[nodiscard]] QString recordFlight(const ResultsReading& reading);
    // Takes over `launch` when its builder has ended; whether this builder records it now.
    [[nodiscard]] bool takeOverEnded(LogbookStore& logbook, Launch& launch, QString& problem);
    [[nodiscard]] QString recordInLaunch(LogbookStore& logbook, const ResultsReading& reading,
                                         const Launch& launch);
    // After a take-over: the launch's game still runs and is watched, or the launch is closed.
    void followTakenOver(LogbookStore& logbook, const Launch& launch, const QString& stamp);
    [[nodiscard]] LogbookStore* openLogbook(QString& error);
    void refreshLogbookWindow();
    void appendToLogbookWindow();
private slots:
    void openMissionFromLogbook(const QString& path); // the window's request, by name
private:
    const GameFolders& folders;
    const MissionDocument& document;
    QWidget* parentWindow;
    ResultsWatchTimings watchTimings;
    ResultsWatcher* watcher = nullptr;
    MissionContext lastMission;   // the mission file last written or opened, for the next launch
    ProcessMark builder;          // this program's process
    QString recorder;             // this builder's name in the logbook's launches
    std::optional<Launch> launch; // the launch whose flights this builder records
    std::unique_ptr<LogbookStore> store;       // opened when first needed
    LogbookTableModel* shownFlights = nullptr; // what the logbook window shows
    QWidget* window = nullptr; // the logbook window, a child window of parentWindow once created
};
