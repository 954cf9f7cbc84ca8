// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "flight.h"
#include "logbook_store.h"
#include "results_watcher.h"

#include <QHash>
#include <QObject>

#include <memory>

class GameFolders;
class LogbookTableModel;
class MissionDocument;
class QWidget;
struct ResultsReading;

// The results loop and the logbook: watches the game's results.txt, records each new flight in
// the logbook under the mission file last written or opened, and shows the logbook window on
// request. What to show of a new report is the window's: it is handed on by `newReport`.
class ResultsController : public QObject {
    Q_OBJECT
public:
    ResultsController(const GameFolders& folders, const MissionDocument& document, QWidget* window);
    ~ResultsController() override;

    // How long the results watcher waits (tests wait less); set before start().
    void setWatchTimings(const ResultsWatchTimings& timings) { watchTimings = timings; }
    // Starts watching results.txt (after start-up).
    void start();
    // Records results found at start-up that the logbook does not hold (they arrived while the
    // builder was closed). The window asks for it once it has been painted: the logbook is
    // not opened before the user sees the window.
    void recordUnseenResults();
    // Reads the results when the game `processId`, started at `launched`, ends; they are filed
    // under the mission remembered now.
    void watchGame(qint64 processId, const QDateTime& launched);
    // The document was written to or read from its file: the next flight is filed under it.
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
    [[nodiscard]] QString recordFlight(const ResultsReading& reading);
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
    MissionContext lastMission; // the mission file last written or opened, for the next flight
    QHash<QString, MissionContext> launchedMissions; // by launch time: the mission flown
    std::unique_ptr<LogbookStore> store;             // opened when first needed
    LogbookTableModel* shownFlights = nullptr;       // what the logbook window shows
    QWidget* window = nullptr; // the logbook window, a child window of parentWindow once created
};
