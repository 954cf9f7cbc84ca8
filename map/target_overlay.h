#pragma once

#include "airfield_database.h"
#include "target_database.h"

#include <QPainter>
#include <QPointF>
#include <QString>

// The targets over the world map: blue circles, and the target under the mouse.

// Radius of the target circles and of the hover test, in world units: the frame height / 80 + 1
// in single precision (1048577).
[[nodiscard]] float targetRadius();

// Draws a circle of targetRadius (measured along the horizontal axis, round on screen)
// in blue for every target strictly inside the world frame, onto a painter whose device has
// the map view's size in pixels.
void drawTargets(QPainter& painter, const TargetTable& targets);

// What the mouse at world position (x, y) names (`onMapPointerMoved`).
struct MapHover {
    bool hit = false;
    int record = -1;       // record index of the target under the mouse, the latest record winning
    QString label;         // the name, followed by " (Airfield)" for an airfield
    bool airfield = false; // "Valid Airbase"
    QPointF labelPos;      // top-left of the following label in world units: (x + 2R, y - R)
};

// Hit when the distance from the rounded (half to even) mouse position is less than targetRadius.
[[nodiscard]] MapHover hoverTarget(const TargetTable& targets, const AirfieldTable& airfields,
                                   double x, double y);
