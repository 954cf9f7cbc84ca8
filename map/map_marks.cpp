// SPDX-License-Identifier: GPL-3.0-or-later
#include "map_marks.h"

#include "world_map.h"

#include <cmath>
#include <numbers>

namespace {

// Terrain tiles have no blue (tileColour) and the sea is teal: airfield squares are white with a
// navy outline, colours no part of the map can have, so they never vanish into mountains.
constexpr std::uint32_t AirfieldColour = 0xFFFFFF;        // 0x00BBGGRR: white
constexpr std::uint32_t AirfieldOutlineColour = 0x600000; // navy
constexpr std::uint32_t RouteColour = 0x0000FF;           // red
constexpr std::uint32_t FoundColour = 0xFF00FF;           // magenta

// Airfields as squares around their circles, two pixels wide within a one-pixel outline: they
// differ from the other targets in shape as well as colour.
void drawAirfields(QPainter& painter, const TargetTable& targets, const TargetMask& airfields,
                   const MapViewport& viewport) {
    const QRectF visible = viewport.visibleWorld();
    const double radius = targetRadius(viewport.zoom());
    const double half = radius * viewport.viewSize().width() / visible.width() + 1;
    const QRectF reach = visible.adjusted(-2 * radius, -2 * radius, 2 * radius, 2 * radius);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false); // pure colours, never blended
    painter.setBrush(Qt::NoBrush);
    for (const auto& [colour, width] :
         {std::pair{AirfieldOutlineColour, 4}, std::pair{AirfieldColour, 2}}) {
        painter.setPen(QPen(QColor(rgbFromBgr(colour)), width));
        for (std::size_t r = 0; r < targets.size() && r < airfields.size(); ++r) {
            const QPointF world(targets[r].x(), targets[r].y());
            if (airfields[r] && reach.contains(world)) {
                const QPointF centre = viewport.worldToView(world);
                painter.drawRect(
                    QRectF(centre - QPointF(half, half), QSizeF(2 * half, 2 * half)).toRect());
            }
        }
    }
    painter.restore();
}

} // namespace

void drawMapMarks(QPainter& painter, const TargetTable& targets, const TargetMask& airfields,
                  const MapViewport& viewport, const MapMarks& marks) {
    if (!marks.shown)
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    if (marks.homeBaseRole)
        drawAirfields(painter, targets, airfields, viewport);
    const auto target = targetPosition(targets, marks.target);
    const auto homeBase = targetPosition(targets, marks.homeBase);
    if (target && homeBase) {
        painter.setPen(QPen(QColor(rgbFromBgr(RouteColour)), 2, Qt::DashLine));
        painter.drawLine(viewport.worldToView(*homeBase), viewport.worldToView(*target));
    }
    if (const auto found = targetPosition(targets, marks.found)) {
        // Cross hairs around the found target, outside its circle.
        const QPointF centre = viewport.worldToView(*found);
        const double inner = double(targetRadius(viewport.zoom())) * viewport.viewSize().width() /
                                 viewport.visibleWorld().width() +
                             3;
        const double outer = inner + 10;
        painter.setPen(QPen(QColor(rgbFromBgr(FoundColour)), 2));
        for (const QPointF direction :
             {QPointF(1, 0), QPointF(-1, 0), QPointF(0, 1), QPointF(0, -1)})
            painter.drawLine(centre + direction * inner, centre + direction * outer);
    }
    painter.restore();
}

std::optional<QPointF> targetPosition(const TargetTable& targets, int record) {
    if (record < 0 || std::size_t(record) >= targets.size())
        return std::nullopt;
    const TargetRecord& target = targets[std::size_t(record)];
    return QPointF(target.x(), target.y());
}

std::optional<int> bearingDegrees(QPointF from, QPointF to) {
    const double dx = to.x() - from.x();
    const double dy = to.y() - from.y();
    if (dx == 0 && dy == 0)
        return std::nullopt;
    const double degrees = std::atan2(dx, -dy) * 180.0 / std::numbers::pi;
    const int whole = int(std::lround(degrees));
    return (whole % 360 + 360) % 360;
}
