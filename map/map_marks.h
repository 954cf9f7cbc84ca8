// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "map_viewport.h"
#include "target_database.h"
#include "target_overlay.h"

#include <QPainter>
#include <QPointF>

#include <optional>

// What the map draws over the target circles once the user works with the map: airfields that
// stand out while the home base is being picked, the route from the home base to the target,
// and the target chosen by a search. The whole-world view at the start shows none of these.
struct MapMarks {
    bool shown = false;        // draw the marks at all
    bool homeBaseRole = false; // the next pick sets the home base
    bool airfieldsOnly = false;
    int target = -1; // record indexes; -1 or out of range: none
    int homeBase = -1;
    int found = -1; // the target a search chose

    // The targets to draw and to hover: with "airfields only" while the home base is being
    // picked, the airfields of `airfields`; otherwise every target (null).
    [[nodiscard]] const TargetMask* shownTargets(const TargetMask& airfields) const {
        return shown && homeBaseRole && airfieldsOnly ? &airfields : nullptr;
    }
};

// Draws the marks onto a painter whose device has the viewport's view size. `airfields` flags
// the airfield records (airfieldMask).
void drawMapMarks(QPainter& painter, const TargetTable& targets, const TargetMask& airfields,
                  const MapViewport& viewport, const MapMarks& marks);

// World position of a record; none when `record` is not in the table.
[[nodiscard]] std::optional<QPointF> targetPosition(const TargetTable& targets, int record);

// Bearing from `from` to `to` in world units, in whole degrees 0..359: 0 is up on the map
// (towards smaller Y), 90 to the right. None when the points coincide.
[[nodiscard]] std::optional<int> bearingDegrees(QPointF from, QPointF to);
