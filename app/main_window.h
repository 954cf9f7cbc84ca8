#pragma once

#include "airfield_database.h"
#include "board_focus.h"
#include "choice_board.h"
#include "choice_history.h"
#include "flight.h"
#include "game_folders.h"
#include "logbook_store.h"
#include "map_marks.h"
#include "mission_choices.h"
#include "mission_record.h"
#include "picture_index.h"
#include "picture_store.h"
#include "target_database.h"
#include "target_grid.h"
#include "target_search.h"

#include <QElapsedTimer>
#include <QWidget>

#include <array>
#include <functional>
#include <memory>
#include <vector>

class ClickLabel;
class LogbookWindow;
class MapView;
class ResultsWatcher;
struct ResultsReading;
class PictureArea;
class SplashWindow;
class QCheckBox;
class QCompleter;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QUndoStack;
class QStringListModel;

// The main window: the aircraft page and the target map page, the program's state, and thin
// handlers that call the subsystem libraries and show their results.
//
// Start-up (`start`) throws GameFileError when a game file is missing or bad; after start-up
// every failure is shown in a message box and the program goes on.
class MainWindow : public QWidget {
    Q_OBJECT
public:
    explicit MainWindow(const QString& gameFolder);
    ~MainWindow() override;

    // Shows the splash window, reads the game, draws the map and shows this window.
    void start();

    // Rebuilds the mission record, the summary and the aircraft cell captions from the choices.
    void updateMission();
    // Loads the cached world map, or builds it, showing the progress on the splash window.
    void showWorldMap();
    // Draws every target onto the map view's picture.
    void drawTargets();
    // Shows picture `name` of the data folder behind the board.
    void showPicture(const QString& name);

    // --- Commands ---
    void showMapPage();
    void showAircraftPage();
    void startGame();
    void exitProgram();
    void showLastMissionReport();
    void removeDefaultMissionFiles();
    void saveMission();
    void rebuildWorldMap();
    // Opens the logbook window (Ctrl+L, or the link under the report) with every flight.
    void showLogbook();

    // --- Mission files (Ctrl+O, a dropped file, a file named on the command line) ---
    // Opens a mission file and sets every control as if the user had made its choices. A
    // damaged file is refused with a message; one whose checksum alone is wrong opens once
    // confirmOpening agrees. Returns whether it opened; nothing changes when it did not.
    bool openMissionFile(const QString& path);
    // A file dialog in Savedata, then openMissionFile.
    void chooseMissionFile();
    // Asks the user whether to open a file whose checksum is wrong (a question box; tests
    // replace it).
    std::function<bool(const QString& message)> confirmOpening;

    // --- Edits ---
    void onGroundStartToggled();
    void onDescriptionEdited();
    void onFileNameEdited();

    // --- Choice board and aircraft slots; button codes 1 left, 2 right, 4 middle ---
    void onBoardPointerMoved(int button, double x, double y);
    void onBoardButtonReleased(int button, double x, double y);
    void onOptionCellReleased(int row, int button);
    void onAircraftCellPressed(int cell, int button);
    void onAircraftCellReleased(int cell, int button);
    void selectNation(int nation);
    // Selects option `index` of a group and stores its record byte at once.
    void selectOption(OptionGroupId group, int index);

    // --- The board by keyboard: arrows, Home and End move the focus cell; Enter or Space is a
    // left click on it, Backspace a right click; M held shows every aircraft ---
    void onBoardKeyPressed(int key, bool autoRepeat);
    void onBoardKeyReleased(int key, bool autoRepeat);
    [[nodiscard]] BoardFocus boardFocusCell() const { return boardFocus; }

    // --- Undo and redo of every change of a choice (Ctrl+Z; Ctrl+Shift+Z or Ctrl+Y) ---
    void undo();
    void redo();
    [[nodiscard]] const QUndoStack& choiceHistory() const { return *history; }
    // Sets a command's tooltip and its description for screen readers, naming its shortcut.
    static void setCommandTip(ClickLabel* command, const QString& tip);

    // --- Map page; positions in world units ---
    void onMapPointerMoved(double x, double y);
    void onMapClicked();
    void onMapViewChanged();
    void onMapViewReset();
    void onTargetSearchEdited(const QString& text);
    // Picks the search match with this text (or, when none has it, the first match).
    void chooseFoundTarget(const QString& text);
    // Centres the map on a target, marks it and picks it for the selected role like a click.
    void pickFoundTarget(int record);
    // Airfield style, "airfields only", route and bearing from the current choices.
    void updateMapMarks();

    // --- State, readable by tests ---
    [[nodiscard]] const MissionChoices& choices() const { return mission; }
    [[nodiscard]] const MissionRecord& record() const { return missionRecord; }
    [[nodiscard]] const GameFolders& folders() const { return *gameFolders; }
    [[nodiscard]] const BoardState& boardState() const { return board; }
    [[nodiscard]] const QStringList& aircraftList() const { return aircraftNames; }
    [[nodiscard]] const TargetTable& targets() const { return targetTable; }
    [[nodiscard]] int hoveredTarget() const { return hoveredRecord; }
    [[nodiscard]] const QString& summary() const { return summaryText; }
    [[nodiscard]] const QString& report() const { return reportText; }
    [[nodiscard]] SplashWindow* splash() const { return splashWindow.get(); }
    [[nodiscard]] LogbookWindow* logbookView() const { return logbookWindow; }
    [[nodiscard]] QString logbookPath() const;

    // --- Aircraft page ---
    QGroupBox* aircraftPage;
    PictureArea* boardPicture;
    std::array<ClickLabel*, 32> aircraftCells{};
    std::array<ClickLabel*, 11> optionCells{};
    QLabel* selectingLabel;
    QLabel* selectionCaptionLabel; // the slot a left click on an aircraft cell fills
    QGroupBox* nationBox;
    std::array<QRadioButton*, 3> nationButtons{}; // German, British, US
    QLabel* summaryLabel;
    QCheckBox* groundStartCheck;
    QLineEdit* descriptionEdit;
    QLineEdit* missionFileNameEdit;
    ClickLabel* fileNameLabel; // names the file name box; doubles as the last mission's report
    ClickLabel* reportCommand;
    ClickLabel* saveCommand;
    ClickLabel* removeDefaultsCommand;
    ClickLabel* mapPageCommand;
    ClickLabel* flyCommand;
    ClickLabel* exitCommand;

    // --- Target map page ---
    QWidget* mapPage;
    MapView* mapView;
    QLabel* mapHoverLabel; // the name under the mouse, beside the target inside the map
    ClickLabel* newMapCommand;
    std::array<QRadioButton*, 2> pickRoleButtons{}; // mission target, home base
    std::array<QLabel*, 2> pickedNameLabels{};      // names of the mission target and home base
    QLabel* hoverCaptionLabel;
    QLabel* hoverNameLabel;
    QLabel* airbaseLabel;
    ClickLabel* aircraftPageCommand;
    // In the strip below the pick row.
    QLineEdit* targetSearchEdit;
    QCompleter* targetCompleter;
    QStringListModel* targetMatchModel;
    QCheckBox* airfieldsOnlyCheck;
    QLabel* bearingLabel;

    // --- Results and logbook ---
    QLabel* logbookLink = nullptr; // under the last mission's report

signals:
    // A failure after start-up, already shown to the user (tests listen to it).
    void failureShown(const QString& message);

protected:
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void readGameAndDrawMap();
    void createAircraftPage();
    void createMapPage();
    void createMapTools();
    void layOutBoardCells();
    void createOpenCommands();
    void createKeyboardAccess();
    void createHistory();
    void applyBoardHover(const BoardHover& hover);
    void showBoardFocus();
    void updateAccessibleNames();
    // Pushes an undo step when the choices differ from the last recorded ones.
    void recordChange(ChoiceEdit edit = ChoiceEdit::Other);
    [[nodiscard]] ChoiceSnapshot snapshot() const;
    // Sets every control from a snapshot without recording a change.
    void applySnapshot(const ChoiceSnapshot& s);
    void restoreSnapshot(const ChoiceSnapshot& s); // undo and redo
    ClickLabel* makeCommand(const QString& text, QWidget* parent, QRect geometry,
                            void (MainWindow::*handler)());
    void showFailure(const QString& message);
    void hideReport();
    void hideAllCells();
    void applySelectionCaption();
    void stepOptionRow(int button);
    [[nodiscard]] QString aircraftName(int index) const;
    void showReport(const QString& text);
    void showLogbookLink();

    // The results loop and the logbook (main_window_results.cpp).
    void startResultsLoop();
    void onNewResults(const ResultsReading& reading);
    void rememberMission(const QString& path);
    [[nodiscard]] QString recordFlight(const ResultsReading& reading);
    [[nodiscard]] LogbookStore* openLogbook(QString& error);
    void refreshLogbookWindow();
    void openMissionFromLogbook(const QString& path);

    std::unique_ptr<GameFolders> gameFolders;
    std::unique_ptr<SplashWindow> splashWindow;

    // Game data.
    QStringList aircraftNames;
    QStringList targetNamesByRecord;
    TargetTable targetTable;
    AirfieldTable airfieldTable;
    std::vector<QString> weaponNames;
    PictureNames pictureNames;
    PictureStore pictures;

    // Choices, record and the board.
    MissionChoices mission;
    MissionRecord missionRecord;
    BoardState board;
    BoardGeometry geometry;
    QString summaryText;        // lines ending in "\r"
    QString reportText;         // the last mission's report while it is shown
    QStringList failedPictures; // pictures already reported as unreadable

    // Keyboard and undo.
    BoardFocus boardFocus;
    QUndoStack* history = nullptr;
    ChoiceSnapshot recorded; // the choices as the last undo step left them
    bool applyingSnapshot = false;
    ChoiceEdit lastEdit = ChoiceEdit::Other;
    int editBurst = 0;
    QElapsedTimer editPause;

    // Map picking.
    int hoveredRecord = 0; // the target the hover named last

    // Results and logbook.
    ResultsWatcher* resultsWatcher = nullptr;
    MissionContext lastMission; // the mission file last written or opened, for the next flight
    std::unique_ptr<LogbookStore> logbookStore; // opened when first needed
    LogbookWindow* logbookWindow = nullptr;
    TargetMask airfieldFlags;
    TargetGrid targetGrid;
    bool mapMarksShown = false; // the user has worked with the map since the start or a reset
    int foundRecord = -1;       // the target the last search chose
    std::vector<TargetMatch> searchMatches;
};
