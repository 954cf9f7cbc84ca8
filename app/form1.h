#pragma once

#include "airfield_database.h"
#include "choice_board.h"
#include "game_folders.h"
#include "mission_choices.h"
#include "mission_record.h"
#include "picture_index.h"
#include "picture_store.h"
#include "target_database.h"

#include <QWidget>

#include <array>
#include <memory>
#include <vector>

class ClickLabel;
class MapView;
class PictureArea;
class SplashWindow;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;

// The main window: both pages with every control of the window design, the program's state and
// the thin handlers that call the subsystem libraries and show their results.
//
// Start-up (`Form_Load`) throws GameFileError when a game file is missing or bad; after
// start-up every failure is shown in a message box and the program goes on.
class Form1 : public QWidget {
    Q_OBJECT
public:
    explicit Form1(const QString& gameFolder);
    ~Form1() override;

    // The load sequence. Shows the splash window, reads the game, shows this window.
    void Form_Load();

    // --- Public operations of the window ---
    void ShowChoice();
    void TargDisplay();
    void TargShow();
    void PicShow(const QString& name);

    // --- Handlers: page switching, launch, exit, report, removal ---
    void Label12_Click(); // "Target Map Page"
    void Label13_Click(); // "Aircraft Page"
    void Label16_Click(); // "FLY!"
    void Label17_Click(); // "EXIT"
    void Label23_Click(); // "Mission description": last mission report
    void Label14_Click(); // "Remove default msn files"
    void Label27_Click(); // "Make *.msn mission"
    void Label4_Click();  // "Make a new map"
    void Check1_Click();  // "Groundstart"
    void Text2_Change();  // description
    void Text3_Change();  // file name

    // --- Choice board and aircraft slots ---
    void Image2_MouseMove(int button, double x, double y);
    void Image2_MouseUp(int button, double x, double y);
    void Label21_MouseUp(int index, int button);
    void Label18_MouseDown(int index, int button);
    void Label18_MouseUp(int index, int button);
    void PNat_Click(int nation);
    // Selects option `index` of a group and stores its record byte at once.
    void selectOption(OptionGroupId group, int index);

    // --- Map page ---
    void Picture1_MouseMove(double x, double y);
    void Picture1_Click();

    // --- State, readable by tests ---
    [[nodiscard]] const MissionChoices& choices() const { return mission; }
    [[nodiscard]] const MissionRecord& record() const { return MG; }
    [[nodiscard]] const GameFolders& folders() const { return *gameFolders; }
    [[nodiscard]] const BoardState& boardState() const { return board; }
    [[nodiscard]] const QStringList& aircraftList() const { return PList; }
    [[nodiscard]] const TargetTable& targets() const { return Tg; }
    [[nodiscard]] int currentTarget() const { return TgCurrentRecord; }
    [[nodiscard]] const QString& summary() const { return summaryText; }
    [[nodiscard]] const QString& report() const { return reportText; }
    [[nodiscard]] SplashWindow* splash() const { return frmSplash.get(); }

    // --- Visible controls (window design names) ---
    QGroupBox* Frame2;  // aircraft page, "Aircraft"
    QWidget* Frame4;    // target map page
    PictureArea* Image2;
    std::array<ClickLabel*, 32> Label18{}; // aircraft cells
    std::array<ClickLabel*, 11> Label21{}; // option cells
    QLabel* Label19;    // "Currently selecting"
    QLabel* Label20;    // selection caption
    QGroupBox* Frame5;  // "Nation"
    std::array<QRadioButton*, 3> PNat{}; // "German", "British", "US"
    QLabel* Label9;     // summary
    QCheckBox* Check1;  // "Groundstart"
    QLineEdit* Text2;   // description
    QLineEdit* Text3;   // mission file name
    ClickLabel* Label22; // "MSN file filename" / the last mission report
    ClickLabel* Label23; // "Mission description"
    ClickLabel* Label27; // "Make *.msn mission"
    ClickLabel* Label14; // "Remove default msn files"
    ClickLabel* Label12; // "Target Map Page"
    ClickLabel* Label16; // "FLY!"
    ClickLabel* Label17; // "EXIT"
    MapView* Picture1;
    QLabel* Label10;    // name under the mouse, inside the map
    ClickLabel* Label4; // "Make a new map"
    std::array<QRadioButton*, 2> Targo{}; // "My Mission Target", "My Home Base"
    std::array<QLabel*, 2> Label2{};      // target and home-base names
    QLabel* Label6;     // name under the mouse
    QLabel* Label7;     // "The mouse is over"
    QLabel* Label8;     // "" or "Valid Airbase"
    ClickLabel* Label13; // "Aircraft Page"

signals:
    // A failure after start-up, already shown to the user (tests listen to it).
    void failureShown(const QString& message);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void createAircraftPage();
    void createMapPage();
    void layOutBoardCells();
    ClickLabel* makeCommand(const QString& text, QWidget* parent, QRect geometry,
                            void (Form1::*handler)());
    void showFailure(const QString& message);
    void hideReport();
    void hideAllCells();
    void applySelectionCaption();
    void stepOptionRow(int button);
    [[nodiscard]] QString aircraftName(int index) const;

    std::unique_ptr<GameFolders> gameFolders;
    std::unique_ptr<SplashWindow> frmSplash;

    // Game data.
    QStringList PList;
    QStringList TList;
    TargetTable Tg;
    AirfieldTable ADat;
    std::vector<QString> WeaponNames;
    PictureNames PicNames;
    PictureStore pictures;

    // Choices, record and the board.
    MissionChoices mission;
    MissionRecord MG;
    BoardState board;
    BoardGeometry geometry;
    QString summaryText;           // Label9's text, lines ending in "\r"
    QString reportText;            // the last mission report shown in Label22
    QStringList failedPictures;    // pictures already reported as unreadable

    // Map picking.
    int TgCurrentRecord = 0; // the target the hover named last (the grid's current row)
};
