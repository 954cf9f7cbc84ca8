// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPointF>
#include <QRectF>
#include <QSizeF>

// The part of the world frame the map view shows, and the mapping between world units and
// pixels of the view at that zoom. Zoom 1 shows the whole frame stretched over the view, exactly
// as the whole-world map; up to MaxZoom the view shows a part of the frame, never anything
// outside it. Pure state: no drawing, no events.
class MapViewport {
public:
    static constexpr double MaxZoom = 16.0;

    // `viewPx`: the view's size in pixels (both sides positive).
    explicit MapViewport(QSizeF viewPx);

    [[nodiscard]] QSizeF viewSize() const { return view; }
    [[nodiscard]] double zoom() const { return zoomLevel; }
    [[nodiscard]] bool isWholeWorld() const { return zoomLevel == 1.0; }
    // The visible part of the frame in world units (left, top, width, height).
    [[nodiscard]] QRectF visibleWorld() const;

    [[nodiscard]] QPointF worldToView(QPointF world) const;
    [[nodiscard]] QPointF viewToWorld(QPointF px) const;

    // Multiplies the zoom by `factor` (clamped to 1..MaxZoom), keeping the world point under
    // the view pixel `px` where it is as far as the frame allows.
    void zoomAt(QPointF px, double factor);
    // Moves the picture by `deltaPx` view pixels (a drag to the right shows more of the west).
    void panBy(QPointF deltaPx);
    // Centres the view on a world point at `zoom` (clamped), as far as the frame allows.
    void centreOn(QPointF world, double zoom);
    // The whole world, exactly as at the start.
    void reset();
    void setViewSize(QSizeF viewPx);

    friend bool operator==(const MapViewport&, const MapViewport&) = default;

private:
    void clampToFrame();

    QSizeF view;
    double zoomLevel = 1.0;
    QPointF topLeft; // world position of the view's top-left corner
};
