// SPDX-License-Identifier: GPL-3.0-or-later
// The map page by keyboard: Page Down and Page Up move a cursor over the targets the map shows,
// nearest the view's centre first, each one spoken; Return, Enter or Space picks it as a click
// on it would. The view's own keys (+, -, the arrows, Home) say what the view shows.
#include "map_page.h"

#include "map_view.h"
#include "target_overlay.h"

#include <QCoreApplication>
#include <QLabel>

#include <algorithm>
#include <cmath>

void MapPage::createMapKeys() {
    connect(mapView, &MapView::cursorStepped, this, &MapPage::stepMapCursor);
    connect(mapView, &MapView::cursorChosen, this, &MapPage::pickMapCursor);
    connect(mapView, &MapView::viewKeyPressed, this, &MapPage::announceMapView);
    // A view the user moved starts the cursor again from its new centre.
    connect(mapView, &MapView::viewChanged, this, [this] {
        if (!cursorMovesView)
            cursorPosition = -1;
    });
    connect(mapView, &MapView::viewReset, this, [this] { cursorPosition = -1; });
}

std::vector<int> MapPage::targetsNearCentre() const {
    const QPointF centre = mapView->toWorld(QPointF(mapView->width(), mapView->height()) / 2);
    const TargetMask* shown = mapView->marks().shownTargets(airfieldFlags);
    std::vector<std::pair<double, int>> byDistance;
    for (std::size_t r = 0; r < targetTable.size(); ++r) {
        if ((shown && !(r < shown->size() && (*shown)[r])) || targetTable[r].name.isEmpty())
            continue;
        const double dx = targetTable[r].x() - centre.x(), dy = targetTable[r].y() - centre.y();
        byDistance.emplace_back(std::hypot(dx, dy), static_cast<int>(r));
    }
    std::stable_sort(byDistance.begin(), byDistance.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<int> records;
    records.reserve(byDistance.size());
    for (const auto& [distance, record] : byDistance)
        records.push_back(record);
    return records;
}

void MapPage::stepMapCursor(int step) {
    if (cursorPosition < 0)
        cursorTargets = targetsNearCentre();
    if (cursorTargets.empty()) {
        emit announcement(tr("No target on the map"));
        return;
    }
    const auto count = static_cast<int>(cursorTargets.size());
    cursorPosition = cursorPosition < 0 ? (step > 0 ? 0 : count - 1)
                                        : ((cursorPosition + step) % count + count) % count;
    const int record = cursorTargets[static_cast<std::size_t>(cursorPosition)];
    const TargetRecord& target = targetTable[static_cast<std::size_t>(record)];
    const QPointF place(target.x(), target.y());
    const QPointF shownAt = mapView->toWidget(place);
    if (!mapView->rect().contains(shownAt.toPoint())) {
        cursorMovesView = true;
        mapView->centreOn(place, mapView->viewport().zoom());
        cursorMovesView = false;
    }
    showHoveredTarget(record);
    //: The target under the map's keyboard cursor: its name, its place in the cursor's order.
    emit announcement(tr("%1, %2 of %3; Enter picks it")
                          .arg(hoverNameLabel->text(), QString::number(cursorPosition + 1),
                               QString::number(count)));
}

// The cursor's target shown as the pointer shows the target it is over.
void MapPage::showHoveredTarget(int record) {
    const TargetRecord& target = targetTable[static_cast<std::size_t>(record)];
    const MapHover hover = hoverTarget(targetTable, airfieldTable, target.x(), target.y(),
                                       mapView->viewport().zoom(), nullptr, &targetGrid);
    const bool airfield = airfieldFlags[static_cast<std::size_t>(record)];
    const QString label =
        airfield ? QCoreApplication::translate("MissionNames", "%1 (Airfield)").arg(target.name)
                 : target.name;
    hoveredRecord = record;
    hoverNameLabel->setText(label);
    mapHoverLabel->setText(label);
    mapHoverLabel->adjustSize();
    if (hover.hit)
        mapHoverLabel->move(mapView->toWidget(hover.labelPos).toPoint());
    mapView->setAccessibleDescription(label);
    airbaseLabel->setText(airfield ? tr("Valid Airbase") : QString());
}

void MapPage::pickMapCursor() {
    if (cursorPosition < 0) {
        emit announcement(tr("No target under the cursor: Page Down moves it to the nearest"));
        return;
    }
    pickRecord(cursorTargets[static_cast<std::size_t>(cursorPosition)]);
}

void MapPage::announceMapView() {
    const MapViewport& view = mapView->viewport();
    if (view.isWholeWorld()) {
        emit announcement(tr("The whole world"));
        return;
    }
    const std::vector<int> near = targetsNearCentre();
    const QString zoom = QString::number(view.zoom(), 'g', 3);
    if (near.empty())
        emit announcement(tr("Zoom %1").arg(zoom));
    else
        emit announcement(tr("Zoom %1, centred near %2")
                              .arg(zoom, targetTable[static_cast<std::size_t>(near[0])].name));
}
