// SPDX-License-Identifier: GPL-3.0-or-later
#include "target_overlay.h"

#include "world_frame.h"
#include "world_map.h"

#include <QCoreApplication>
#include <QSet>

#include <cmath>
#include <cstdint>

namespace {

constexpr std::uint32_t TargetCircleColour = 0xFF0000; // 0x00BBGGRR: blue

// A null mask shows every record; with a mask, a record past its end counts as hidden.
bool isShown(const TargetMask* shown, std::size_t record) {
    return !shown || (record < shown->size() && (*shown)[record]);
}

} // namespace

float targetRadius(double zoom) {
    // Doubling the zoom halves the first term, so in pixels the circle keeps its size apart from
    // the added unit, whose pixels grow with the zoom.
    return float(MapHeight / zoom) / 80.0f + 1.0f;
}

TargetMask airfieldMask(const TargetTable& targets, const AirfieldTable& airfields) {
    // Matches by name: every target whose name equals some airfield's name is flagged, so several
    // records sharing that name are all flagged.
    QSet<QString> names;
    for (const AirfieldRecord& airfield : airfields)
        names.insert(airfield.name);
    TargetMask mask(targets.size());
    for (std::size_t r = 0; r < targets.size(); ++r)
        mask[r] = names.contains(targets[r].name);
    return mask;
}

void drawTargets(QPainter& painter, const TargetTable& targets) {
    // A new viewport is zoom 1 at the frame's corner, so this draws the whole world at the
    // standard view size.
    drawTargets(painter, targets, MapViewport(QSizeF(MapViewWidthPx, MapViewHeightPx)));
}

void drawTargets(QPainter& painter, const TargetTable& targets, const MapViewport& viewport,
                 const TargetMask* shown) {
    const QRectF visible = viewport.visibleWorld();
    const double radius = targetRadius(viewport.zoom());
    const double radiusPx = radius * viewport.viewSize().width() / visible.width();
    // Centres a little outside the visible part still count, so circles cut by the view's edge are
    // drawn in part.
    const QRectF reach = visible.adjusted(-radius, -2 * radius, radius, 2 * radius);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QColor(rgbFromBgr(TargetCircleColour)));
    painter.setBrush(Qt::NoBrush);
    for (std::size_t r = 0; r < targets.size(); ++r) {
        const std::int32_t x = targets[r].x();
        const std::int32_t y = targets[r].y();
        // Strict bounds: a target on the frame's edge or outside it gets no circle, whatever the
        // mask.
        if (x > MapLeft && x < MapRight && y > MapTop && y < MapBottom && isShown(shown, r) &&
            reach.contains(x, y))
            painter.drawEllipse(viewport.worldToView(QPointF(x, y)), radiusPx, radiusPx);
    }
    painter.restore();
}

MapHover hoverTarget(const TargetTable& targets, const AirfieldTable& airfields, double x, double y,
                     double zoom, const TargetMask* shown, const TargetGrid* grid) {
    MapHover hover;
    const double radius = targetRadius(zoom);
    // The mouse is rounded to whole world units before the distance test; the label position uses
    // the unrounded point.
    const double mouseX = roundHalfEven(x);
    const double mouseY = roundHalfEven(y);
    const auto isHit = [&](std::size_t r) {
        const double dx = mouseX - targets[r].x();
        const double dy = mouseY - targets[r].y();
        return std::sqrt(dy * dy + dx * dx) < radius && isShown(shown, r);
    };
    if (grid) {
        // The latest record among the hits, as the scan from the last record finds it.
        grid->forEachNear(mouseX, mouseY, radius, [&](int r) {
            // Keeping the highest index among the hits gives the same record as the scan from the
            // end, whatever order the grid visits in; the size check skips indexes past the end of
            // `targets`.
            if (r > hover.record && std::size_t(r) < targets.size() && isHit(std::size_t(r)))
                hover.record = r;
        });
        hover.hit = hover.record >= 0;
    } else {
        // From the last record down, so where circles overlap the later record wins.
        for (std::size_t r = targets.size(); r-- > 0;) {
            if (isHit(r)) {
                hover.hit = true;
                hover.record = int(r);
                break;
            }
        }
    }
    if (!hover.hit)
        return hover;
    const QString& name = targets[std::size_t(hover.record)].name;
    hover.airfield = isAirfieldName(airfields, name);
    hover.label = hover.airfield
                      ? QCoreApplication::translate("MissionNames", "%1 (Airfield)").arg(name)
                      : name;
    hover.labelPos = QPointF(x + 2 * radius, y - radius);
    return hover;
}
