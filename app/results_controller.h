#pragma once

#include "flight.h"
#include "logbook_store.h"

#include <QObject>

#include <memory>

class GameFolders;
class LogbookWindow;
class MissionDocument;
class ResultsWatcher;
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

    // Starts watching results.txt (after start-up; the file found then counts as seen).
    void start();
    // Reads the results when the started game `processId` ends.
    void watchGame(qint64 processId);
    // The document was written to or read from its file: the next flight is filed under it.
    void rememberMission();
    // Opens the logbook window with every flight.
    void showLogbook();
    [[nodiscard]] LogbookWindow* logbookWindow() const { return window; }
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
    void openMissionFromLogbook(const QString& path);

    const GameFolders& folders;
    const MissionDocument& document;
    QWidget* parentWindow;
    ResultsWatcher* watcher = nullptr;
    MissionContext lastMission; // the mission file last written or opened, for the next flight
    std::unique_ptr<LogbookStore> store; // opened when first needed
    LogbookWindow* window = nullptr;
};
