#include "target_overlay.h"

#include "world_frame.h"
#include "world_map.h"

#include <cmath>
#include <cstdint>

namespace {

constexpr std::uint32_t TargetCircleColour = 0xFF0000; // 0x00BBGGRR: blue

} // namespace

float targetRadius() {
    return float(MapHeight) / 80.0f + 1.0f;
}

void drawTargets(QPainter& painter, const TargetTable& targets) {
    const QSizeF view(MapViewWidthPx, MapViewHeightPx);
    const double radiusPx = double(targetRadius()) * view.width() / MapWidth;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QColor(rgbFromBgr(TargetCircleColour)));
    painter.setBrush(Qt::NoBrush);
    for (const TargetRecord& target : targets) {
        const std::int32_t x = target.x();
        const std::int32_t y = target.y();
        if (x > MapLeft && x < MapRight && y > MapTop && y < MapBottom)
            painter.drawEllipse(worldToView(QPointF(x, y), view), radiusPx, radiusPx);
    }
    painter.restore();
}

MapHover hoverTarget(const TargetTable& targets, const AirfieldTable& airfields, double x,
                     double y) {
    MapHover hover;
    const double radius = targetRadius();
    const double mouseX = roundHalfEven(x);
    const double mouseY = roundHalfEven(y);
    for (std::size_t r = targets.size(); r-- > 0;) {
        const double dx = mouseX - targets[r].x();
        const double dy = mouseY - targets[r].y();
        if (std::sqrt(dy * dy + dx * dx) < radius) {
            hover.hit = true;
            hover.record = int(r);
            break;
        }
    }
    if (!hover.hit)
        return hover;
    const QString& name = targets[std::size_t(hover.record)].name;
    hover.airfield = isAirfieldName(airfields, name);
    hover.label = hover.airfield ? name + QStringLiteral(" (Airfield)") : name;
    hover.labelPos = QPointF(x + 2 * radius, y - radius);
    return hover;
}
