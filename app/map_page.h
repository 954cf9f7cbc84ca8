// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "airfield_database.h"
#include "target_database.h"
#include "target_grid.h"
#include "target_overlay.h"
#include "target_search.h"

#include <QFrame>

#include <array>
#include <memory>
#include <vector>

class CommandButton;
class GameFolders;
class MapView;
class MissionDocument;
class SplashWindow;
class TheatreTool;
class TerrainColours;
class QAction;
class QCheckBox;
class QCompleter;
class QLabel;
class QLineEdit;
class QRadioButton;
class QStringListModel;
struct GameTables;
struct WorldMapResult;

// The commands the map page shows, owned by the main window.
struct MapPageCommands {
    QAction* newMap;
    QAction* aircraftPage;
    QAction* find;     // Ctrl+F: the search field
    QAction* briefing; // the briefing card, shown in the strip below the pick row
};

// The target map page: the world map with its targets, the name under the pointer, the pick
// of the mission target and the home base, and in the strip below the pick row the target
// search, "Airfields only" and the bearing. It shows the mission document's picks and sends the
// user's picks to it; hover, search and marks come from the map library. Controls are found by
// their object names.
class MapPage : public QFrame {
    Q_OBJECT
public:
    MapPage(MissionDocument& document, const GameFolders& folders, const MapPageCommands& commands,
            QWidget* parent);

    // The targets and airfields read at start-up.
    void setGame(const GameTables& tables);
    // Loads the cached world map or builds it (progress on `splash` when given), then draws the
    // targets. Throws GameFileError when the terrain cannot be read for a build.
    void showWorldMap(SplashWindow* splash);
    // "Make a new map": draws the map again from the terrain files.
    void rebuildWorldMap();
    [[nodiscard]] QWidget* firstControl() const;
    // The page's controls in Tab order; the strip's tools join it when they are built.
    [[nodiscard]] std::vector<QWidget*> tabOrder() const;
    // Builds the strip below the pick row (search, "Airfields only", bearing, briefing card)
    // unless it is there: the page builds it when first shown, since start-up does not show it.
    void buildTools();
    // Hides what belongs to the page alone (the search's list) when the page is hidden.
    void leave();

    // --- Positions in world units ---
    void onMapPointerMoved(double x, double y);
    // Picks the target the hover named last for the selected role, unless "Airfields only" hides
    // it.
    void onMapClicked();
    void onTargetSearchEdited(const QString& text);
    // Picks the search match with this text (or, when none has it, the first match; the first
    // airfield match while the home base is picked).
    void chooseFoundTarget(const QString& text);
    // Centres the map on a target, marks it and picks it for the selected role like a click.
    void pickFoundTarget(int record);
    [[nodiscard]] int hoveredTarget() const { return hoveredRecord; }
    [[nodiscard]] const TargetTable& targets() const { return targetTable; }
    [[nodiscard]] const TargetMask& airfields() const { return airfieldFlags; }
    // The sides of the war: the theatre, its tint and its paint tool.
    [[nodiscard]] TheatreTool* theatreTool() const { return theatre; }

signals:
    void failure(const QString& message);
    // A pick, told to screen readers: the focus stays where the pick was made.
    void announcement(const QString& text);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void showDocument();
    void showMap(WorldMapResult& result);
    void onMapViewChanged();
    void pickRecord(int record);
    void onMapViewReset();
    void updateMapMarks();
    std::shared_ptr<const TerrainColours> loadZoomTerrain();
    void createLockGestures();
    // The map by keyboard (map_page_keys.cpp): a cursor over the shown targets, nearest the
    // view's centre first, and the view told after each key.
    void createMapKeys();
    [[nodiscard]] std::vector<int> targetsNearCentre() const;
    void stepMapCursor(int step);
    void pickMapCursor();
    void announceMapView();
    void showHoveredTarget(int record);

    MissionDocument& document;
    const GameFolders& folders;
    TargetTable targetTable;
    AirfieldTable airfieldTable;
    TargetMask airfieldFlags;
    TargetGrid targetGrid;
    int hoveredRecord = 0;      // the target the hover named last
    bool mapMarksShown = false; // the user has worked with the map since the start or a reset
    int foundRecord = -1;       // the target the last search chose
    std::vector<TargetMatch> searchMatches;
    std::vector<int> cursorTargets; // the cursor's targets, nearest the centre first
    int cursorPosition = -1;        // in cursorTargets; -1 before the first step
    bool cursorMovesView = false;   // the view moves to show the cursor's target

    MapPageCommands commands;
    MapView* mapView;
    TheatreTool* theatre;
    QLabel* mapHoverLabel; // the name under the mouse, beside the target inside the map
    QLabel* hoverNameLabel;
    QLabel* airbaseLabel;
    std::array<QRadioButton*, 2> pickRoleButtons{}; // mission target, home base
    std::array<QLabel*, 2> pickedNameLabels{};      // names of the mission target and home base
    CommandButton* newMapCommand;
    CommandButton* aircraftPageCommand;
    // The strip's tools: null until built.
    QLineEdit* targetSearchEdit = nullptr;
    QCompleter* targetCompleter = nullptr;
    QStringListModel* targetMatchModel = nullptr;
    QCheckBox* airfieldsOnlyCheck = nullptr;
    QLabel* bearingLabel = nullptr;
};
