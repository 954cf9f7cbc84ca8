// The target map page: the world map, the targets over it, hover and picking; zoom and pan,
// the target search, airfields, the route and its bearing.
#include "main_window.h"

#include "click_label.h"
#include "game_file_error.h"
#include "map_view.h"
#include "splash_window.h"
#include "target_overlay.h"
#include "twips.h"
#include "widget_helpers.h"
#include "world_map.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QCompleter>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QShortcut>
#include <QStringListModel>

namespace {

// The page reaches down to the window's edge: the strip below the pick row holds the map tools.
// Its controls above the strip keep their places.
constexpr double MapPageTop = (11580 - 10305) / 2.0;
// Page coordinates: the pick row starts at 9840 and is 330 high, so it ends at 10170 and the tools
// strip begins 75 below it.
constexpr double MapToolsTop = 10245;

} // namespace

// Builds the page and wires the map view's signals to the window. The top is MapPageTop = (11580 -
// 10305) / 2 = 637.5, and the height 11580 - 637.5 = 10942.5 runs to the bottom. The left edge
// (15090 - 14895) / 2 = 97.5 leaves equal margins on both sides of the 14895-wide page within
// 15090.
void MainWindow::createMapPage() {
    mapPage = new QFrame(this);
    mapPage->setGeometry(twipsRect((15090 - 14895) / 2.0, MapPageTop, 14895, 11580 - MapPageTop));

    mapView = new MapView(mapPage);
    mapView->setGeometry(twipsRect(30, 30, 14835, 9345));
    connect(mapView, &MapView::mouseMoved, this,
            [this](double x, double y) { onMapPointerMoved(x, y); });
    connect(mapView, &MapView::clicked, this, &MainWindow::onMapClicked);
    connect(mapView, &MapView::viewChanged, this, &MainWindow::onMapViewChanged);
    connect(mapView, &MapView::viewReset, this, &MainWindow::onMapViewReset);
    // The loader is only handed to the view here. When it runs, a GameFileError becomes a shown
    // failure and a null terrain; any other exception is not caught inside the lambda.
    mapView->setTerrainLoader([this]() -> std::shared_ptr<const TerrainColours> {
        try {
            return std::make_shared<const TerrainColours>(loadTerrainColours(*gameFolders));
        } catch (const GameFileError& error) {
            showFailure(error.message());
            return nullptr;
        }
    });

    mapHoverLabel = new QLabel(mapView);
    mapHoverLabel->setFont(QFont(QStringLiteral("Arial Black"), 10, QFont::Black));
    // Mouse events pass through the label to the map view, so the label drawn near the pointer
    // never takes the moves and clicks that drive hovering and picking.
    mapHoverLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
    setTextColour(mapHoverLabel, Qt::black);

    QFont bold = font();
    bold.setBold(true);
    hoverCaptionLabel =
        makeLabel(QStringLiteral("The mouse is over"), mapPage, twipsRect(30, 9450, 1650, 300));
    hoverNameLabel = makeLabel(QString(), mapPage, twipsRect(1710, 9450, 5400, 300));
    hoverNameLabel->setFont(bold);
    airbaseLabel = makeLabel(QString(), mapPage, twipsRect(7200, 9450, 2400, 300));
    airbaseLabel->setFont(bold);
    setTextColour(airbaseLabel, QColor(0, 128, 0));

    const std::array<QString, 2> targoCaptions = {QStringLiteral("My Mission Target"),
                                                  QStringLiteral("My Home Base")};
    const std::array<int, 2> targoLefts = {30, 6300};
    for (std::size_t i = 0; i < 2; ++i) {
        pickRoleButtons[i] = new QRadioButton(targoCaptions[i], mapPage);
        pickRoleButtons[i]->setGeometry(twipsRect(targoLefts[i], 9840, 2100, 330));
        pickedNameLabels[i] =
            makeLabel(QString(), mapPage, twipsRect(targoLefts[i] + 2130, 9840, 3900, 330));
        pickedNameLabels[i]->setFont(bold);
    }
    // The home base role is the one checked at start, so the first click picks the home base;
    // onMapClicked then switches the role after every pick.
    pickRoleButtons[1]->setChecked(true);
    // The two are exclusive: every change of role toggles the home base button.
    connect(pickRoleButtons[1], &QRadioButton::toggled, this, &MainWindow::updateMapMarks);

    newMapCommand = makeCommand(QStringLiteral("Make a new map"), mapPage,
                                twipsRect(12450, 9435, 2400, 360), &MainWindow::rebuildWorldMap);
    aircraftPageCommand =
        makeCommand(QStringLiteral("Aircraft Page"), mapPage, twipsRect(12450, 9855, 2400, 360),
                    &MainWindow::showAircraftPage);
    createMapTools();
}

// The strip below the pick row: the target search, "Airfields only" and the bearing.
void MainWindow::createMapTools() {
    targetSearchEdit = new QLineEdit(mapPage);
    targetSearchEdit->setGeometry(twipsRect(30, MapToolsTop, 3900, 330));
    targetSearchEdit->setPlaceholderText(QStringLiteral("Find a target (Ctrl+F)"));
    targetSearchEdit->setClearButtonEnabled(true);
    targetMatchModel = new QStringListModel(this);
    targetCompleter = new QCompleter(targetMatchModel, this);
    // The model is refilled with searchTargets results on every edit, so the popup shows that list
    // as it is instead of filtering it again by the typed prefix.
    targetCompleter->setCompletionMode(QCompleter::UnfilteredPopupCompletion);
    targetCompleter->setMaxVisibleItems(12);
    targetSearchEdit->setCompleter(targetCompleter);
    connect(targetSearchEdit, &QLineEdit::textEdited, this, &MainWindow::onTargetSearchEdited);
    // qOverload selects the activated signal that carries the match text, which chooseFoundTarget
    // compares with searchMatches.
    connect(targetCompleter, qOverload<const QString&>(&QCompleter::activated), this,
            &MainWindow::chooseFoundTarget);
    // Return on a highlighted match reaches the field first, then the list picks the match.
    connect(targetSearchEdit, &QLineEdit::returnPressed, this, [this] {
        const QAbstractItemView* list = targetCompleter->popup();
        // When a match in the popup is current, the completer's activated signal does the picking,
        // so the field picks here only otherwise. If the typed text equals no match,
        // chooseFoundTarget takes the first one.
        if (!(list->isVisible() && list->currentIndex().isValid()))
            chooseFoundTarget(targetSearchEdit->text());
    });
    auto* findShortcut = new QShortcut(QKeySequence::Find, mapPage);
    connect(findShortcut, &QShortcut::activated, this, [this] {
        targetSearchEdit->setFocus(Qt::ShortcutFocusReason);
        targetSearchEdit->selectAll();
    });

    airfieldsOnlyCheck = new QCheckBox(QStringLiteral("Airfields only"), mapPage);
    airfieldsOnlyCheck->setGeometry(twipsRect(4080, MapToolsTop, 1800, 330));
    connect(airfieldsOnlyCheck, &QCheckBox::toggled, this, [this](bool checked) {
        // Checking turns the marks on. Unchecking leaves mapMarksShown as it was, so only a view
        // reset turns the marks off again.
        mapMarksShown = mapMarksShown || checked;
        updateMapMarks();
    });
    bearingLabel = makeLabel(QString(), mapPage, twipsRect(6300, MapToolsTop, 6000, 330));
}

// Loads the cached map or builds it; a build shows its progress on the splash window, which
// start-up shows before it reads the game.
void MainWindow::showWorldMap() {
    bool building = false;
    // This runs only when loadOrBuildWorldMap decides to build. The busy cursor, and its restore
    // below, therefore happen only for a build, and the override-cursor stack stays balanced.
    const auto beforeBuild = [&building] {
        building = true;
        QGuiApplication::setOverrideCursor(Qt::BusyCursor);
    };
    const auto progress = [this](int tilesDone) {
        if (splashWindow)
            splashWindow->showMessage(tilemapProgressText(tilesDone));
    };
    WorldMapResult result;
    try {
        result = loadOrBuildWorldMap(*gameFolders, progress, beforeBuild);
    } catch (...) {
        if (building)
            QGuiApplication::restoreOverrideCursor();
        throw;
    }
    if (building)
        QGuiApplication::restoreOverrideCursor();
    mapView->setMap(result.image);
    // Terrain is handed to the view only after a build; a map loaded from the cache sets none
    // here. A save error still leaves the new map shown and is only reported.
    if (result.built)
        mapView->setTerrain(std::make_shared<const TerrainColours>(std::move(result.terrain)));
    if (!result.saveError.isEmpty())
        showFailure(result.saveError);
    repaint();
}

void MainWindow::drawTargets() {
    // The view gets the addresses of targetTable and airfieldFlags, not copies of them.
    mapView->setTargets(&targetTable, &airfieldFlags);
    updateMapMarks();
}

void MainWindow::rebuildWorldMap() {
    // The caption is saved so it can be put back after the build. The repaint shows the building
    // text at once, because the build below blocks the event loop until it ends.
    const QString caption = newMapCommand->text();
    newMapCommand->setText(QStringLiteral("..building.."));
    newMapCommand->repaint();
    QGuiApplication::setOverrideCursor(Qt::BusyCursor);
    try {
        // A caught GameFileError leaves the old map shown and is reported. On success, drawTargets
        // puts the targets over the new map and refreshes the marks.
        WorldMapResult result = buildWorldMap(*gameFolders);
        mapView->setMap(result.image);
        mapView->setTerrain(std::make_shared<const TerrainColours>(std::move(result.terrain)));
        if (!result.saveError.isEmpty())
            showFailure(result.saveError);
        drawTargets();
    } catch (const GameFileError& error) {
        showFailure(error.message());
    }
    QGuiApplication::restoreOverrideCursor();
    newMapCommand->setText(caption);
}

void MainWindow::onMapPointerMoved(double x, double y) {
    // The hit test uses the current zoom, only the targets the current marks show, and the target
    // grid.
    const MapHover hover = hoverTarget(targetTable, airfieldTable, x, y, mapView->viewport().zoom(),
                                       mapView->marks().shownTargets(airfieldFlags), &targetGrid);
    // The labels and the accessible description are updated before the hit is checked, so a miss
    // sets them as well.
    hoverNameLabel->setText(hover.label);
    mapHoverLabel->setText(hover.label);
    mapView->setAccessibleDescription(hover.label);
    QFont font = mapHoverLabel->font();
    font.setPointSize(10);
    mapHoverLabel->setFont(font);
    // On a miss the method stops here. hoveredRecord and the airbase text keep the last target
    // hit, so a click afterwards still picks that target.
    if (!hover.hit)
        return;
    mapHoverLabel->adjustSize();
    mapHoverLabel->move(mapView->toWidget(hover.labelPos).toPoint());
    hoveredRecord = hover.record;
    airbaseLabel->setText(hover.airfield ? QStringLiteral("Valid Airbase") : QString());
    airbaseLabel->repaint();
}

void MainWindow::onMapClicked() {
    const int r = hoveredRecord;
    // The range check makes a click do nothing when hoveredRecord is negative or past the end of
    // the table.
    if (r < 0 || r >= static_cast<int>(targetTable.size()))
        return;
    const QString name = targetTable[static_cast<std::size_t>(r)].name;
    // The pick goes to the checked role, and then the other role is checked, so clicks alternate.
    // With the target role checked, a click on record 42 sets mission.targetIndex to 42, and the
    // next click sets the home base. Checking a role button also runs updateMapMarks through the
    // toggled connection.
    if (pickRoleButtons[0]->isChecked()) {
        pickedNameLabels[0]->setText(name);
        mission.targetIndex = r;
        pickRoleButtons[1]->setChecked(true);
    } else {
        pickedNameLabels[1]->setText(name + QStringLiteral(" (Airfield)"));
        mission.homeBaseIndex = r;
        pickRoleButtons[0]->setChecked(true);
    }
    // updateMission and recordChange come after the index change, so the new pick is part of the
    // mission and of the undo step; the marks are then forced on.
    updateMission();
    recordChange();
    mapMarksShown = true;
    updateMapMarks();
}

void MainWindow::onMapViewChanged() {
    mapMarksShown = true;
    updateMapMarks();
}

// Back to the whole world as at the start: no marks, every target.
void MainWindow::onMapViewReset() {
    // mapMarksShown is cleared before the box is unchecked. The box's toggled handler, which runs
    // only if the box was checked, therefore keeps the marks off.
    mapMarksShown = false;
    foundRecord = -1;
    airfieldsOnlyCheck->setChecked(false);
    updateMapMarks();
}

void MainWindow::onTargetSearchEdited(const QString& text) {
    // textEdited fires only for the user's typing, not for setText. The matches are kept because
    // chooseFoundTarget later maps the chosen text back to a record; with no matches no popup
    // opens.
    searchMatches = searchTargets(targetTable, text);
    QStringList texts;
    for (const TargetMatch& match : searchMatches)
        texts.append(match.text);
    targetMatchModel->setStringList(texts);
    if (!texts.isEmpty())
        targetCompleter->complete();
}

void MainWindow::chooseFoundTarget(const QString& text) {
    if (searchMatches.empty())
        return;
    const auto chosen = std::find_if(searchMatches.begin(), searchMatches.end(),
                                     [&](const TargetMatch& match) { return match.text == text; });
    // An exact text match wins; otherwise the first match is picked, so typing part of a name and
    // pressing Return takes the top entry.
    pickFoundTarget(chosen != searchMatches.end() ? chosen->record : searchMatches.front().record);
}

void MainWindow::pickFoundTarget(int record) {
    if (record < 0 || record >= static_cast<int>(targetTable.size()))
        return;
    constexpr double FoundZoom = 8;
    const TargetRecord& target = targetTable[static_cast<std::size_t>(record)];
    foundRecord = record;
    // The view is centred on the target at zoom 8. foundRecord is set first, so the marks that
    // onMapClicked refreshes at the end include the found target.
    mapView->centreOn(QPointF(target.x(), target.y()), FoundZoom);
    mapView->setAccessibleDescription(target.name); // the target now in the map's focus
    // Setting hoveredRecord and calling onMapClicked picks the found target in the current role
    // exactly as a click on it would, including the role switch and the undo step.
    hoveredRecord = record;
    onMapClicked();
}

void MainWindow::updateMapMarks() {
    MapMarks marks;
    // Marks show when something has turned them on or when the viewport is not the whole world.
    marks.shown = mapMarksShown || !mapView->viewport().isWholeWorld();
    marks.homeBaseRole = pickRoleButtons[1]->isChecked();
    marks.airfieldsOnly = airfieldsOnlyCheck->isChecked();
    marks.target = mission.targetIndex;
    marks.homeBase = mission.homeBaseIndex;
    marks.found = foundRecord;
    mapView->setMarks(marks);

    const auto target = targetPosition(targetTable, mission.targetIndex);
    const auto homeBase = targetPosition(targetTable, mission.homeBaseIndex);
    QString text;
    // The bearing needs both picks. targetPosition gives nothing for an index without a target,
    // and bearingDegrees gives nothing when the two points coincide, a case that gets its own
    // text.
    if (target && homeBase) {
        const auto bearing = bearingDegrees(*homeBase, *target);
        text = bearing ? QStringLiteral("Bearing from home base to target: %1\u00B0").arg(*bearing)
                       : QStringLiteral("Home base and target lie at the same place");
    }
    bearingLabel->setText(text);
}
