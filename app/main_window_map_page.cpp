// The target map page: the world map, the targets over it, hover and picking.
#include "main_window.h"

#include "click_label.h"
#include "game_file_error.h"
#include "map_view.h"
#include "splash_window.h"
#include "target_overlay.h"
#include "twips.h"
#include "widget_helpers.h"
#include "world_map.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QRadioButton>

void MainWindow::createMapPage() {
    mapPage = new QFrame(this);
    mapPage->setGeometry(twipsRect((15090 - 14895) / 2.0, (11580 - 10305) / 2.0, 14895, 10305));

    mapView = new MapView(mapPage);
    mapView->setGeometry(twipsRect(30, 30, 14835, 9345));
    connect(mapView, &MapView::mouseMoved, this,
            [this](double x, double y) { onMapPointerMoved(x, y); });
    connect(mapView, &MapView::clicked, this, &MainWindow::onMapClicked);

    mapHoverLabel = new QLabel(mapView);
    mapHoverLabel->setFont(QFont(QStringLiteral("Arial Black"), 10, QFont::Black));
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
    pickRoleButtons[1]->setChecked(true);

    newMapCommand = makeCommand(QStringLiteral("Make a new map"), mapPage,
                                twipsRect(12450, 9435, 2400, 360), &MainWindow::rebuildWorldMap);
    aircraftPageCommand =
        makeCommand(QStringLiteral("Aircraft Page"), mapPage, twipsRect(12450, 9855, 2400, 360),
                    &MainWindow::showAircraftPage);
}

// Loads the cached map or builds it; a build shows its progress on the splash window, which
// start-up shows before it reads the game.
void MainWindow::showWorldMap() {
    bool building = false;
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
    if (!result.saveError.isEmpty())
        showFailure(result.saveError);
    repaint();
}

void MainWindow::drawTargets() {
    QPainter painter(&mapView->map());
    ::drawTargets(painter, targetTable);
    painter.end();
    mapView->update();
}

void MainWindow::rebuildWorldMap() {
    const QString caption = newMapCommand->text();
    newMapCommand->setText(QStringLiteral("..building.."));
    newMapCommand->repaint();
    QGuiApplication::setOverrideCursor(Qt::BusyCursor);
    try {
        const WorldMapResult result = buildWorldMap(*gameFolders);
        mapView->setMap(result.image);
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
    const MapHover hover = hoverTarget(targetTable, airfieldTable, x, y);
    hoverNameLabel->setText(hover.label);
    mapHoverLabel->setText(hover.label);
    QFont font = mapHoverLabel->font();
    font.setPointSize(10);
    mapHoverLabel->setFont(font);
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
    if (r < 0 || r >= static_cast<int>(targetTable.size()))
        return;
    const QString name = targetTable[static_cast<std::size_t>(r)].name;
    if (pickRoleButtons[0]->isChecked()) {
        pickedNameLabels[0]->setText(name);
        mission.targetIndex = r;
        pickRoleButtons[1]->setChecked(true);
    } else {
        pickedNameLabels[1]->setText(name + QStringLiteral(" (Airfield)"));
        mission.homeBaseIndex = r;
        pickRoleButtons[0]->setChecked(true);
    }
    updateMission();
}
