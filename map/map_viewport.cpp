// SPDX-License-Identifier: GPL-3.0-or-later
#include "map_viewport.h"

#include "world_frame.h"

#include <algorithm>

MapViewport::MapViewport(QSizeF viewPx) : view(viewPx), topLeft(MapLeft, MapTop) {}

QRectF MapViewport::visibleWorld() const {
    // Zoom z shows 1/z of the frame on each axis, starting at topLeft; at zoom 2 the width is
    // MapWidth / 2.
    return {topLeft, QSizeF(MapWidth / zoomLevel, MapHeight / zoomLevel)};
}

// At zoom 1 these are the whole-world formulas of worldToView/viewToWorld term for term, so the
// start view maps every point to the same pixel.
QPointF MapViewport::worldToView(QPointF world) const {
    return {(world.x() - topLeft.x()) * view.width() / (MapWidth / zoomLevel),
            (world.y() - topLeft.y()) * view.height() / (MapHeight / zoomLevel)};
}

QPointF MapViewport::viewToWorld(QPointF px) const {
    return {topLeft.x() + px.x() * (MapWidth / zoomLevel) / view.width(),
            topLeft.y() + px.y() * (MapHeight / zoomLevel) / view.height()};
}

void MapViewport::zoomAt(QPointF px, double factor) {
    // Taken before the zoom changes: topLeft is then solved so that this world point lands back
    // under `px`, and only the frame clamp may shift it.
    const QPointF anchor = viewToWorld(px);
    zoomLevel = std::clamp(zoomLevel * factor, 1.0, MaxZoom);
    // Within a rounding error of the whole world is the whole world.
    if (zoomLevel < 1.0 + 1e-9)
        zoomLevel = 1.0;
    topLeft = anchor - QPointF(px.x() * (MapWidth / zoomLevel) / view.width(),
                               px.y() * (MapHeight / zoomLevel) / view.height());
    clampToFrame();
}

void MapViewport::panBy(QPointF deltaPx) {
    topLeft -= QPointF(deltaPx.x() * (MapWidth / zoomLevel) / view.width(),
                       deltaPx.y() * (MapHeight / zoomLevel) / view.height());
    clampToFrame();
}

void MapViewport::centreOn(QPointF world, double zoom) {
    zoomLevel = std::clamp(zoom, 1.0, MaxZoom);
    const QRectF visible = visibleWorld();
    topLeft = world - QPointF(visible.width() / 2, visible.height() / 2);
    clampToFrame();
}

void MapViewport::reset() {
    zoomLevel = 1.0;
    topLeft = QPointF(MapLeft, MapTop);
}

void MapViewport::setViewSize(QSizeF viewPx) {
    // Only the pixel size changes: zoom and topLeft stay, so the same part of the world is
    // stretched over the new size.
    view = viewPx;
}

void MapViewport::clampToFrame() {
    // Zoom exactly 1 snaps to the frame's corner, so the view compares equal to a new or reset one
    // and isWholeWorld holds.
    if (zoomLevel == 1.0) {
        topLeft = QPointF(MapLeft, MapTop);
        return;
    }
    const QRectF visible = visibleWorld();
    // Keeps the visible rectangle inside the frame on each axis: a pan past the east edge stops
    // with the view's right side on MapRight.
    topLeft.setX(std::clamp(topLeft.x(), double(MapLeft), MapRight - visible.width()));
    topLeft.setY(std::clamp(topLeft.y(), double(MapTop), MapBottom - visible.height()));
}
