// SPDX-License-Identifier: GPL-3.0-or-later
// The target map page's controls, the world map, and how the page shows the mission document.
#include "map_page.h"

#include "command_button.h"
#include "game_file_error.h"
#include "game_tables.h"
#include "lock_gesture.h"
#include "map_view.h"
#include "mission_document.h"
#include "splash_window.h"
#include "theatre_tool.h"
#include "twips.h"
#include "widget_helpers.h"
#include "world_map.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalBlocker>

namespace {
// The page reaches down to the window's edge: the strip below the pick row holds the map tools.
constexpr double MapPageTop = (11580 - 10305) / 2.0;
} // namespace

// The page reads the mission from the document. In this constructor it writes only the pick role
// back, and showDocument, connected last, redraws the page on each change.
MapPage::MapPage(MissionDocument& document, const GameFolders& folders,
                 const MapPageCommands& commands, QWidget* parent)
    : QFrame(parent), document(document), folders(folders), commands(commands) {
    setObjectName(QStringLiteral("mapPage"));
    setGeometry(twipsRect((15090 - 14895) / 2.0, MapPageTop, 14895, 11580 - MapPageTop));

    mapView = new MapView(this);
    mapView->setObjectName(QStringLiteral("mapView"));
    mapView->setAccessibleName(tr("World map"));
    mapView->setAccessibleDescription(tr("No target under the pointer"));
    mapView->setGeometry(twipsRect(30, 30, 14835, 9345));
    connect(mapView, &MapView::mouseMoved, this,
            [this](double x, double y) { onMapPointerMoved(x, y); });
    connect(mapView, &MapView::clicked, this, &MapPage::onMapClicked);
    connect(mapView, &MapView::viewChanged, this, &MapPage::onMapViewChanged);
    connect(mapView, &MapView::viewReset, this, &MapPage::onMapViewReset);
    mapView->setTerrainLoader([this] { return loadZoomTerrain(); });
    // The theatre tool's failures and announcements are passed on through the page's own signals.
    theatre = new TheatreTool(mapView, folders, this);
    connect(theatre, &TheatreTool::failure, this, &MapPage::failure);
    connect(theatre, &TheatreTool::announcement, this, &MapPage::announcement);
    // Right-clicking the map shows the view's own actions, here the two from the theatre tool.
    mapView->setContextMenuPolicy(Qt::ActionsContextMenu);
    mapView->addActions({theatre->openAction(), theatre->showSidesAction()});

    mapHoverLabel = new QLabel(mapView);
    mapHoverLabel->setObjectName(QStringLiteral("mapHoverLabel"));
    mapHoverLabel->setFont(QFont(QStringLiteral("Arial Black"), 10, QFont::Black));
    // Mouse events pass through the hover label, so it never takes the moves and clicks meant for
    // the map view.
    mapHoverLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
    setTextColour(mapHoverLabel, Qt::black);

    QFont bold = font();
    bold.setBold(true);
    makeLabel(tr("The mouse is over"), this, twipsRect(30, 9450, 1650, 300))
        ->setObjectName(QStringLiteral("hoverCaptionLabel"));
    hoverNameLabel = makeLabel(QString(), this, twipsRect(1710, 9450, 5400, 300));
    hoverNameLabel->setObjectName(QStringLiteral("hoverNameLabel"));
    hoverNameLabel->setFont(bold);
    airbaseLabel = makeLabel(QString(), this, twipsRect(7200, 9450, 2400, 300));
    airbaseLabel->setObjectName(QStringLiteral("airbaseLabel"));
    airbaseLabel->setFont(bold);
    setTextColour(airbaseLabel, QColor(0, 128, 0));

    const std::array<QString, 2> roleCaptions = {tr("My Mission Target"), tr("My Home Base")};
    const std::array<QString, 2> pickedNames = {tr("My mission target"), tr("My home base")};
    const std::array<int, 2> roleLefts = {30, 6300};
    for (std::size_t i = 0; i < 2; ++i) {
        pickRoleButtons[i] = new QRadioButton(roleCaptions[i], this);
        pickRoleButtons[i]->setObjectName(QStringLiteral("pickRoleButton%1").arg(i));
        pickRoleButtons[i]->setGeometry(twipsRect(roleLefts[i], 9840, 2100, 330));
        pickedNameLabels[i] =
            makeLabel(QString(), this, twipsRect(roleLefts[i] + 2130, 9840, 3900, 330));
        pickedNameLabels[i]->setObjectName(QStringLiteral("pickedNameLabel%1").arg(i));
        pickedNameLabels[i]->setAccessibleDescription(pickedNames[i]);
        pickedNameLabels[i]->setFont(bold);
        const PickRole role = i == 0 ? PickRole::Target : PickRole::HomeBase;
        // Only the button that becomes checked writes the role, so each switch reaches the
        // document once even though both buttons emit toggled.
        connect(pickRoleButtons[i], &QRadioButton::toggled, this, [this, role](bool checked) {
            if (checked)
                this->document.setPickRole(role);
        });
    }
    // This runs before the changed connection below, so the initial home base role goes into the
    // document without calling showDocument.
    pickRoleButtons[1]->setChecked(true);

    newMapCommand = new CommandButton(commands.newMap, this, twipsRect(12450, 9435, 2400, 360));
    newMapCommand->setObjectName(QStringLiteral("newMapCommand"));
    aircraftPageCommand =
        new CommandButton(commands.aircraftPage, this, twipsRect(12450, 9855, 2400, 360));
    aircraftPageCommand->setObjectName(QStringLiteral("aircraftPageCommand"));
    createLockGestures();
    createMapKeys();
    connect(&document, &MissionDocument::changed, this, &MapPage::showDocument);
}

void MapPage::setGame(const GameTables& tables) {
    // The tables are copied into the page, and the grid and airfield mask are built from those
    // copies. showMap passes the addresses of these members to the view.
    targetTable = tables.targets;
    airfieldTable = tables.airfields;
    targetGrid = TargetGrid(targetTable);
    airfieldFlags = airfieldMask(targetTable, airfieldTable);
}

QWidget* MapPage::firstControl() const {
    return mapView; // the zoom and pan keys work at once
}

std::vector<QWidget*> MapPage::tabOrder() const {
    std::vector<QWidget*> order = {mapView, pickRoleButtons[0], pickRoleButtons[1]};
    // The search field and the check box join the order only when they exist.
    if (targetSearchEdit)
        order.insert(order.end(), {targetSearchEdit, airfieldsOnlyCheck});
    order.insert(order.end(), {newMapCommand, aircraftPageCommand});
    return order;
}

void MapPage::showDocument() {
    const MissionState& state = document.state();
    const ChoiceLocks& locks = document.locks();
    pickedNameLabels[0]->setText(
        LockGesture::marked(state.targetName, locks.has(ChoiceField::Target)));
    pickedNameLabels[1]->setText(
        LockGesture::marked(state.homeBaseName, locks.has(ChoiceField::HomeBase)));
    for (std::size_t i = 0; i < 2; ++i) // heard with the role, where the focus is
        pickRoleButtons[i]->setAccessibleDescription(
            tr("Picked: %1").arg(pickedNameLabels[i]->text()));
    const std::size_t role = state.pickRole == PickRole::Target ? 0 : 1;
    // Both buttons are blocked because checking one unchecks the other, and each would emit
    // toggled. Without the blockers, the handler would write the role straight back into the
    // document while it is being shown.
    if (!pickRoleButtons[role]->isChecked()) {
        const QSignalBlocker target(pickRoleButtons[0]);
        const QSignalBlocker homeBase(pickRoleButtons[1]);
        pickRoleButtons[role]->setChecked(true);
    }
    updateMapMarks();
}

// Loads the cached map or builds it; a build shows its progress on the splash window, which
// start-up shows before it reads the game.
void MapPage::showWorldMap(SplashWindow* splash) {
    bool building = false;
    // This runs only when a build starts. It records the build so the busy cursor is restored only
    // then, and it redraws the splash with its current message.
    const auto beforeBuild = [&building, splash] {
        building = true;
        QGuiApplication::setOverrideCursor(Qt::BusyCursor);
        if (splash) // a build takes seconds: the splash window is drawn whole first
            splash->showMessage(splash->message());
    };
    const auto progress = [splash](int tilesDone) {
        if (splash)
            splash->showMessage(tilemapProgressText(tilesDone));
    };
    WorldMapResult result;
    try {
        result = loadOrBuildWorldMap(folders, progress, beforeBuild);
    } catch (...) {
        // On any exception the cursor is restored before the exception goes on to the caller.
        if (building)
            QGuiApplication::restoreOverrideCursor();
        throw;
    }
    if (building)
        QGuiApplication::restoreOverrideCursor();
    showMap(result);
}

void MapPage::rebuildWorldMap() {
    // The caption lives on the command shared through commands, so it is changed there and
    // restored afterwards. Repainting the button shows the building text before the blocking build
    // starts.
    const QString caption = commands.newMap->text();
    commands.newMap->setText(tr("..building.."));
    newMapCommand->repaint();
    QGuiApplication::setOverrideCursor(Qt::BusyCursor);
    try {
        WorldMapResult result = buildWorldMap(folders);
        // A failed build that throws GameFileError leaves the old map shown and is emitted as
        // failure.
        showMap(result);
    } catch (const GameFileError& error) {
        emit failure(error.message());
    }
    QGuiApplication::restoreOverrideCursor();
    commands.newMap->setText(caption);
}

// The map picture, the terrain a build read for zoomed views, and the targets over them.
void MapPage::showMap(WorldMapResult& result) {
    mapView->setMap(result.image);
    // Terrain is replaced only after a build; a map from the cache sets none here. A save error is
    // emitted while the new map stays shown.
    if (result.built)
        mapView->setTerrain(std::make_shared<const TerrainColours>(std::move(result.terrain)));
    if (!result.saveError.isEmpty())
        emit failure(result.saveError);
    // The targets are set again with each map, and the marks are refreshed over it.
    mapView->setTargets(&targetTable, &airfieldFlags);
    updateMapMarks();
}

// The terrain for zoomed views when the map came from the cache, read at the first zoom. The user
// hears once that the cache shows another world than the zoomed views, or why there is no zoom.
std::shared_ptr<const TerrainColours> MapPage::loadZoomTerrain() {
    try {
        // The terrain is read for the map the view holds now. An out-of-date cache still returns
        // its terrain after the warning; only a read error returns null.
        CachedMapTerrain loaded = loadTerrainForCachedMap(folders, mapView->map());
        if (loaded.cacheOutOfDate)
            emit failure(
                tr("The saved map %1 is out of date: it was drawn from other terrain than the "
                   "game's terrain files hold now, so the whole world and the zoomed views show "
                   "different maps.\n\"Make a new map\" draws it again from the terrain files.")
                    .arg(QDir::toNativeSeparators(folders.gameFile(WorldMapCacheName))));
        return std::make_shared<const TerrainColours>(std::move(loaded.terrain));
    } catch (const GameFileError& error) {
        emit failure(
            tr("Zoom is unavailable: zoomed views are drawn from the game's terrain files, "
               "and one cannot be read.\n%1")
                .arg(error.message()));
        return nullptr;
    }
}
