// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "accessible_board.h"
#include "board_focus.h"
#include "choice_board.h"
#include "picture_index.h"
#include "picture_store.h"

#include <QGroupBox>

#include <array>

class ClickLabel;
class CommandButton;
class GameFolders;
class MissionDocument;
class PictureArea;
class QAction;
class QCheckBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class RandomMissionPanel;

// The commands the aircraft page shows, owned by the main window.
struct AircraftPageCommands {
    QAction* report;
    QAction* save;
    QAction* removeDefaults;
    QAction* mapPage;
    QAction* fly;
    QAction* exit;
    QAction* random; // a random mission, from the corner beside the nation frame
};

// The aircraft page: the choice board over its pictures, the nation, the summary, "Groundstart",
// the description and file name boxes, the commands, and the last mission's report laid over
// the board. It shows the mission document and sends the user's choices to it; the board's
// logic lives in the board library. Controls are found by their object names.
class AircraftPage : public QGroupBox, public AccessibleBoard {
    Q_OBJECT
public:
    AircraftPage(MissionDocument& document, const GameFolders& folders,
                 const AircraftPageCommands& commands, QWidget* parent);

    // The picture index, once read at start-up; lays out the board cells.
    void setPictureNames(const PictureNames& names);
    // Shows picture `name` of the data folder behind the board (a failure is told once).
    void showPicture(const QString& name);
    // The control that takes the keyboard focus when the page is shown.
    [[nodiscard]] QWidget* firstControl() const;
    // The board's controls in reading order, for the window's tab order.
    [[nodiscard]] std::vector<QWidget*> tabOrder() const;

    // The last mission's report over the board, away from the cells shown, until it is closed
    // (the window closes it by Esc or a click on "Mission description"); it takes no focus and
    // is announced.
    void showReport(const QString& text);
    void hideReport();
    [[nodiscard]] bool isReportShown() const { return reportShown; }
    [[nodiscard]] const QString& report() const { return reportText; }
    // The confirmation of a save, in the save command's tooltip.
    void showSaved(const QString& path);
    // A save that did not happen, in the save command's tooltip; `tell`: also shown at once
    // where the user looks (beside the save command, or the focus on the map page) and announced.
    void showNotSaved(const QString& why, bool tell);
    // The warnings of the document's choices; shown again by the window when what the checks
    // know changes without a change of the choices (the sides of the war painted anew).
    void showWarnings();

    // --- The board; button codes 1 left, 2 right, 4 middle; positions in 1/1440 inch ---
    void onBoardPointerMoved(int button, double x, double y);
    void onBoardButtonReleased(int button, double x, double y);
    void onOptionCellReleased(int row, int button);
    void onAircraftCellPressed(int cell, int button);
    void onAircraftCellReleased(int cell, int button);
    // Arrows, Home and End move the focus cell; Enter or Space is a left click on it,
    // Backspace a right click; M held shows every aircraft.
    void onBoardKeyPressed(int key, bool autoRepeat);
    void onBoardKeyReleased(int key, bool autoRepeat);
    [[nodiscard]] const BoardState& boardState() const { return board; }
    [[nodiscard]] BoardFocus boardFocusCell() const { return boardFocus; }

    // --- The board's cells for assistive tools ---
    [[nodiscard]] int accessibleCellCount() const override { return BoardCellCount; }
    [[nodiscard]] Cell accessibleCell(int index) const override;
    [[nodiscard]] int accessibleFocusCell() const override { return boardCellIndex(boardFocus); }
    void pressAccessibleCell(int index, int button) override;

signals:
    // A failure to show the user (an unreadable picture).
    void failure(const QString& message);
    // What a key on the board or a save did, for screen readers.
    void announcement(const QString& text);
    void logbookRequested();

private:
    void createBoard();
    void createSideControls(const AircraftPageCommands& commands);
    void showDocument();
    void onDocumentReplaced();
    void applyBoardHover(const BoardHover& hover);
    void applySelectionCaption();
    void stepOptionRow(int button);
    void showBoardFocus();
    void moveBoardFocusTo(BoardFocus cell);
    void clickFocusCell(int button);
    void updateAccessibleNames();
    void hideAllCells();
    void showLogbookLink();
    void placeReport();
    void createLockGestures();
    void toggleCellLock(BoardFocus cell);
    void showLocks();
    void markServiceYears(ClickLabel* cell, int position);

    MissionDocument& document;
    const GameFolders& folders;
    PictureNames pictureNames;
    PictureStore pictures;
    QStringList failedPictures; // pictures already reported as unreadable
    BoardState board;
    BoardGeometry geometry;
    BoardFocus boardFocus;
    QString reportText; // the last mission's report while it is shown
    bool reportShown = false;
    bool reportBelow = false;   // the report in the board's lower part, away from the cells shown
    bool keepCellTexts = false; // a change that recomputes no cell caption (a right click)

    PictureArea* boardPicture;
    std::array<ClickLabel*, AircraftCellCount> aircraftCells{};
    std::array<ClickLabel*, OptionRowCount> optionCells{};
    QLabel* selectionCaptionLabel;
    std::array<QRadioButton*, 3> nationButtons{}; // German, British, US
    QLabel* summaryLabel;
    QLabel* warningsLabel; // the checks before saving
    QCheckBox* groundStartCheck;
    QLineEdit* descriptionEdit;
    QLineEdit* missionFileNameEdit;
    ClickLabel* fileNameLabel; // names the file name box; doubles as the last mission's report
    QLabel* logbookLink = nullptr;
    CommandButton* saveCommand;
    RandomMissionPanel* randomPanel;
};
