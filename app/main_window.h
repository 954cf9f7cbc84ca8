// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game_folders.h"
#include "mission_document.h"
#include "user_settings.h"

#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

class AircraftPage;
class MapPage;
class MissionAnnouncements;
class PhaseTimer;
class ResultsController;
class SplashWindow;
class UserSettingsController;
class QAction;
class QLabel;

// The main window: composes the aircraft page and the target map page over one mission
// document, owns the commands as actions, switches pages, and runs start-up, saving, opening
// and the game. The pages show the document; this window holds no state of the mission.
//
// Start-up (`start`) throws GameFileError when a game file is missing or bad; after start-up
// every failure is shown in a message box and the program goes on.
class MainWindow : public QWidget {
    Q_OBJECT
public:
    // `settings`: the user's settings (presets, recent files), one object a run.
    explicit MainWindow(const QString& gameFolder, UserSettings settings = UserSettings());
    ~MainWindow() override;

    // Shows the splash window, reads the game, draws the map and shows this window; marks its
    // phases on `phases` when given.
    void start(PhaseTimer* phases = nullptr);

    // --- Commands ---
    void showMapPage();
    void showAircraftPage();
    void startGame();
    void exitProgram();
    // Shows the last mission's report, or closes it when it shows.
    void showLastMissionReport();
    void removeDefaultMissionFiles();
    // Saves to the file named in the file name box, in Savedata; asks (`confirm`) before
    // replacing a file that is not the document's own.
    void saveMission();
    void showLogbook();
    // The briefing card's preview of the mission as it stands (Ctrl+P).
    void showBriefingCard();
    // Asks for another game folder (`chooseGameFolder`, starting in this one); when one is
    // chosen, the window's run ends and nextGameFolder() names it, so the program starts the
    // window again there (Ctrl+Shift+G).
    void changeGameFolder();
    // The program's name, version, licence and home page.
    void showAbout();
    // The folder dialog with its checks: the game folder chosen, or empty when cancelled
    // (GameFolderChooser::chooseFolder; the program sets it, tests replace it).
    std::function<QString(const QString& currentFolder)> chooseGameFolder;
    // The game folder the user changed to; empty while he has not.
    [[nodiscard]] const QString& nextGameFolder() const { return changedGameFolder; }

    // --- Mission files (Ctrl+O, a dropped file, a file named on the command line) ---
    // Opens a mission file as the document. A damaged file is refused with a message; one whose
    // checksum alone is wrong opens once `confirm` agrees. Returns whether it opened; nothing
    // changes when it did not.
    bool openMissionFile(const QString& path);
    // A file dialog in Savedata, then openMissionFile.
    void chooseMissionFile();
    // Asks the user a yes-or-no question (a question box; tests replace it).
    std::function<bool(const QString& question)> confirm;
    // Asks the user for a line of text, offering `suggestion`; empty when cancelled (tests
    // replace it).
    std::function<QString(const QString& question, const QString& suggestion)> askText;

    [[nodiscard]] MissionDocument& document() { return mission; }
    [[nodiscard]] const GameFolders& folders() const { return gameFolders; }
    [[nodiscard]] SplashWindow* splash() const { return splashWindow.get(); }
    [[nodiscard]] QWidget* logbookView() const;
    [[nodiscard]] QString logbookPath() const;

signals:
    // A failure after start-up, already shown to the user (tests listen to it).
    void failureShown(const QString& message);

protected:
    void closeEvent(QCloseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QAction* addCommand(const QString& text, const QKeySequence& keys,
                        void (MainWindow::*handler)(), const QString& tip = {});
    void createPages();
    void readGameAndDrawMap(PhaseTimer& phases);
    void showPage(QWidget* page);
    void showFailure(const QString& message);
    void showArrivedReport(const QString& text);
    void closeReport();
    void showFileState();

    GameFolders gameFolders;
    MissionDocument mission;
    std::unique_ptr<SplashWindow> splashWindow;
    AircraftPage* aircraftPage = nullptr;
    MapPage* mapPage = nullptr;
    ResultsController* results = nullptr;
    MissionAnnouncements* announcements = nullptr; // every change heard once, in words
    // Presets and recent files.
    UserSettingsController* userSettings = nullptr;
    QAction* closeReportCommand = nullptr; // Esc, while the last mission's report shows
    QLabel* mapReport = nullptr;           // the report over the map page, once one arrived there
    std::vector<QAction*> aircraftPageActions; // enabled while the aircraft page shows
    std::vector<QAction*> mapPageActions;      // enabled while the map page shows
    std::vector<QString> weaponNames;
    bool painted = false; // the window has been painted once
    QString changedGameFolder;
};
