// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "airfield_database.h"
#include "map_viewport.h"
#include "target_database.h"
#include "target_grid.h"

#include <QPainter>
#include <QPointF>
#include <QString>

#include <vector>

// The targets over the world map: blue circles, and the target under the mouse.

// Radius of the target circles and of the hover test, in world units: the height of the visible
// frame / 80 + 1 in single precision (1048577 for the whole world). The circles keep their size
// on the screen at every zoom.
[[nodiscard]] float targetRadius(double zoom = 1.0);

// One flag per target record; a table of targets filtered by it (`nullptr`: every target).
using TargetMask = std::vector<bool>;

// Which records are airfields: their name equals an airfield's name, case counting.
[[nodiscard]] TargetMask airfieldMask(const TargetTable& targets, const AirfieldTable& airfields);

// Draws a circle of targetRadius (measured along the horizontal axis, round on screen)
// in blue for every target strictly inside the world frame, onto a painter whose device has
// the map view's size in pixels.
void drawTargets(QPainter& painter, const TargetTable& targets);

// The same at any zoom, for the targets in `shown` (all when null) whose circles reach into
// the view; the painter's device has the viewport's view size.
void drawTargets(QPainter& painter, const TargetTable& targets, const MapViewport& viewport,
                 const TargetMask* shown = nullptr);

// What the mouse at world position (x, y) names (`onMapPointerMoved`).
struct MapHover {
    bool hit = false;
    int record = -1;       // record index of the target under the mouse, the latest record winning
    QString label;         // the name, followed by " (Airfield)" for an airfield
    bool airfield = false; // "Valid Airbase"
    QPointF labelPos;      // top-left of the following label in world units: (x + 2R, y - R)
};

// Hit when the distance from the rounded (half to even) mouse position is less than
// targetRadius(zoom); only targets in `shown` count (all when null). With the grid of the same
// table only the targets near the mouse are looked at; the result is the same.
[[nodiscard]] MapHover hoverTarget(const TargetTable& targets, const AirfieldTable& airfields,
                                   double x, double y, double zoom = 1.0,
                                   const TargetMask* shown = nullptr,
                                   const TargetGrid* grid = nullptr);
