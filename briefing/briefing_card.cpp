// SPDX-License-Identifier: GPL-3.0-or-later
#include "briefing_card.h"

#include "map_marks.h"
#include "mission_rules.h"
#include "option_groups.h"
#include "terrain_view.h"
#include "translated_text.h"
#include "world_frame.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPainterPath>

#include <algorithm>
#include <array>
#include <cmath>

namespace {

constexpr double MinimumSpan = 24.0 * TileSize; // the smallest crop: a few airfields around
constexpr double Margin = 0.25;                 // a quarter of the route's extent on each side
constexpr double MapTopShare = 0.6;             // the map fills the page below 60 % of its height
const QColor RouteColour(200, 0, 0);
const QColor AirfieldColour(255, 140, 0);
const QColor HomeBaseColour(0, 70, 200);

// The options as the board names them.
const std::array<const char*, 10> OptionTitles = {
    QT_TRANSLATE_NOOP("BriefingCard", "Year"),
    QT_TRANSLATE_NOOP("BriefingCard", "Time of day"),
    QT_TRANSLATE_NOOP("BriefingCard", "Weather"),
    QT_TRANSLATE_NOOP("BriefingCard", "Mission type"),
    QT_TRANSLATE_NOOP("BriefingCard", "Altitude"),
    QT_TRANSLATE_NOOP("BriefingCard", "Formation size"),
    QT_TRANSLATE_NOOP("BriefingCard", "Friendly skill"),
    QT_TRANSLATE_NOOP("BriefingCard", "Enemy activity"),
    QT_TRANSLATE_NOOP("BriefingCard", "Enemy skill"),
    QT_TRANSLATE_NOOP("BriefingCard", "AAA")};

QString aircraftText(const BriefingCard& card, int slot) {
    const int position = card.choices.aircraftType[static_cast<std::size_t>(slot)];
    const QString name = listedAircraftName(card.aircraftNames, position);
    const QString nation = aircraftNationName(position);
    return nation.isEmpty() ? name
                            : QCoreApplication::translate("BriefingCard", "%1 (%2)")
                                  .arg(name, shownName(nation));
}

const TargetRecord* target(const BriefingCard& card, int record) {
    if (!card.targets || record < 0 || record >= static_cast<int>(card.targets->size()))
        return nullptr;
    return &(*card.targets)[static_cast<std::size_t>(record)];
}

bool isAirfield(const BriefingCard& card, int record) {
    return card.airfields && record >= 0 && record < static_cast<int>(card.airfields->size()) &&
           (*card.airfields)[static_cast<std::size_t>(record)];
}

QString placeText(const BriefingCard& card, int record) {
    const TargetRecord* place = target(card, record);
    const QString name =
        place ? place->name : QCoreApplication::translate("BriefingCard", "target %1").arg(record);
    return isAirfield(card, record)
               ? QCoreApplication::translate("BriefingCard", "%1 (airfield)").arg(name)
               : name;
}

// The crop and what the card says of it: both places in one spot, or lying so far apart or so
// near the edge that the map shows the whole world or ends at its edge.
QString routeNote(QPointF home, QPointF target, const QRectF& crop) {
    if (home == target)
        return QCoreApplication::translate("BriefingCard",
                                           "Home base and target lie at the same place.");
    if (crop.width() >= MapWidth * 0.999 || crop.height() >= MapHeight * 0.999)
        return QCoreApplication::translate("BriefingCard",
                                           "They lie far apart: the map shows the whole world.");
    if (crop.left() <= MapLeft || crop.right() >= MapRight || crop.top() <= MapTop ||
        crop.bottom() >= MapBottom)
        return QCoreApplication::translate("BriefingCard",
                                           "The map ends at the edge of the world.");
    return {};
}

QRectF fitted(const QRectF& area, double aspect) {
    QSizeF size(area.width(), area.width() / aspect);
    if (size.height() > area.height())
        size = QSizeF(area.height() * aspect, area.height());
    QRectF rect(QPointF(), size);
    rect.moveCenter(area.center());
    return rect;
}

QFont cardFont(double pixels, bool bold = false) {
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(pixels))));
    font.setBold(bold);
    return font;
}

// A name beside a mark, in black with a white halo so it reads on any terrain; to the left of
// the mark where the map ends on its right.
void drawLabel(QPainter& painter, QPointF mark, QPointF offset, const QString& text, double size,
               double rightEdge = 1e300) {
    const QFont font = cardFont(size, true);
    const double width = QFontMetricsF(font).horizontalAdvance(text);
    QPointF at = mark + offset;
    if (at.x() + width > rightEdge)
        at.setX(mark.x() - offset.x() - width);
    QPainterPath path;
    path.addText(at, font, text);
    painter.setPen(QPen(Qt::white, size / 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(path);
    painter.fillPath(path, Qt::black);
}

void drawNorthMark(QPainter& painter, const QRectF& map, double u) {
    const QPointF tip(map.right() - 4 * u, map.top() + 2 * u);
    QPainterPath arrow;
    arrow.moveTo(tip);
    arrow.lineTo(tip + QPointF(1.6 * u, 4 * u));
    arrow.lineTo(tip + QPointF(0, 3 * u));
    arrow.lineTo(tip + QPointF(-1.6 * u, 4 * u));
    arrow.closeSubpath();
    painter.setPen(QPen(Qt::white, 0.3 * u));
    painter.setBrush(Qt::black);
    painter.drawPath(arrow);
    drawLabel(painter, tip, QPointF(-1 * u, 7.2 * u),
              QCoreApplication::translate("BriefingCard", "N", "north, on the map's arrow"), 3 * u);
}

void drawMap(QPainter& painter, const QRectF& area, const BriefingCard& card, double u) {
    const TargetRecord* home = target(card, card.choices.homeBaseIndex);
    const TargetRecord* goal = target(card, card.choices.targetIndex);
    if (!home || !goal)
        return;
    const QPointF homeAt(home->x(), home->y());
    const QPointF goalAt(goal->x(), goal->y());
    const QRectF crop = briefingCrop(homeAt, goalAt, area.width() / area.height());
    const QRectF map = fitted(area, crop.width() / crop.height());

    if (card.terrain && !card.terrain->isEmpty()) {
        // At the resolution of the device, so that a print is as sharp as its printer.
        const QRect device = painter.deviceTransform().mapRect(map).toAlignedRect();
        QImage terrain(device.size().expandedTo(QSize(1, 1)), QImage::Format_RGB32);
        card.terrain->render(crop, terrain);
        painter.drawImage(map, terrain);
    } else {
        painter.fillRect(map, QColor(0, 128, 128));
    }
    painter.save();
    painter.setClipRect(map);
    const auto at = [&](QPointF world) { return briefingMapPoint(area, crop, world); };
    if (card.targets) {
        painter.setPen(QPen(Qt::black, 0.2 * u));
        painter.setBrush(AirfieldColour);
        for (std::size_t r = 0; r < card.targets->size(); ++r) {
            const TargetRecord& t = (*card.targets)[r];
            if (isAirfield(card, static_cast<int>(r)) && crop.contains(QPointF(t.x(), t.y())))
                painter.drawRect(QRectF(at(QPointF(t.x(), t.y())) - QPointF(0.7 * u, 0.7 * u),
                                        QSizeF(1.4 * u, 1.4 * u)));
        }
    }
    painter.setPen(QPen(RouteColour, 0.6 * u, Qt::DashLine, Qt::RoundCap));
    painter.drawLine(at(homeAt), at(goalAt));
    painter.setPen(QPen(Qt::white, 0.3 * u));
    painter.setBrush(HomeBaseColour);
    painter.drawEllipse(at(homeAt), 1.4 * u, 1.4 * u);
    painter.setBrush(RouteColour);
    painter.drawEllipse(at(goalAt), 1.4 * u, 1.4 * u);
    drawLabel(painter, at(homeAt), QPointF(2 * u, 3.5 * u), home->name, 2.6 * u, map.right());
    drawLabel(painter, at(goalAt), QPointF(2 * u, -1.5 * u), goal->name, 2.6 * u, map.right());
    drawNorthMark(painter, map, u);
    painter.restore();
    painter.setPen(QPen(Qt::black, 0.3 * u));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(map);
}

} // namespace

QSizeF cardSizeMillimetres(CardSize size) {
    return size == CardSize::A5 ? QSizeF(148, 210) : QSizeF(139.7, 215.9);
}

QStringList briefingLines(const BriefingCard& card, const QRectF& page) {
    const MissionChoices& c = card.choices;
    QStringList lines;
    lines << (c.description.isEmpty() ? QCoreApplication::translate("BriefingCard", "Mission")
                                      : c.description);
    // The file's date as the locale writes it.
    lines << (card.fileName.isEmpty() ? QCoreApplication::translate("BriefingCard", "Not saved yet")
              : card.fileDate.isValid()
                  ? QCoreApplication::translate("BriefingCard", "%1, %2")
                        .arg(card.fileName,
                             shownDateTime(card.fileDate, QStringLiteral("yyyy-MM-dd HH:mm")))
                  : card.fileName);
    lines << QCoreApplication::translate("BriefingCard", "My aircraft: %1, %n planes", nullptr,
                                         c.aircraftCount)
                 .arg(aircraftText(card, 0));
    lines << QCoreApplication::translate("BriefingCard", "My support aircraft: %1")
                 .arg(aircraftText(card, 1));
    lines << QCoreApplication::translate("BriefingCard", "Enemy aircraft: %1")
                 .arg(aircraftText(card, 2));
    lines << QCoreApplication::translate("BriefingCard", "Enemy support aircraft: %1")
                 .arg(aircraftText(card, 3));
    for (const OptionGroup& group : optionGroups())
        lines << QCoreApplication::translate("BriefingCard", "%1: %2")
                     .arg(QCoreApplication::translate(
                              "BriefingCard", OptionTitles[static_cast<std::size_t>(group.id)]),
                          shownName(selectedCaption(c, group.id)));
    lines << (c.groundStart ? QCoreApplication::translate("BriefingCard", "Ground start")
                            : QCoreApplication::translate("BriefingCard", "Air start"));
    lines << QCoreApplication::translate("BriefingCard", "Target: %1")
                 .arg(placeText(card, c.targetIndex));
    lines << QCoreApplication::translate("BriefingCard", "Home base: %1")
                 .arg(placeText(card, c.homeBaseIndex));
    const TargetRecord* home = target(card, c.homeBaseIndex);
    const TargetRecord* goal = target(card, c.targetIndex);
    if (home && goal) {
        const QPointF from(home->x(), home->y()), to(goal->x(), goal->y());
        if (const auto bearing = bearingDegrees(from, to))
            lines << QCoreApplication::translate("BriefingCard",
                                                 "Bearing from home base to target: %1\u00B0")
                         .arg(*bearing);
        const QRectF area = briefingMapArea(page);
        const QString note =
            routeNote(from, to, briefingCrop(from, to, area.width() / area.height()));
        if (!note.isEmpty())
            lines << note;
    }
    return lines;
}

QRectF briefingCrop(QPointF homeBase, QPointF target, double aspect) {
    const QRectF route = QRectF(homeBase, target).normalized();
    double width = std::max(route.width() * (1 + 2 * Margin), MinimumSpan);
    double height = std::max(route.height() * (1 + 2 * Margin), MinimumSpan / aspect);
    if (width / height < aspect)
        width = height * aspect;
    else
        height = width / aspect;
    // Never more than the world; where the route needs it, the world's whole width or height.
    const double shrink = std::min({1.0, MapWidth / width, MapHeight / height});
    width = std::max(width * shrink, std::min<double>(route.width(), MapWidth));
    height = std::max(height * shrink, std::min<double>(route.height(), MapHeight));
    const QPointF centre = route.center();
    const double left = std::clamp(centre.x() - width / 2, double(MapLeft), MapRight - width);
    const double top = std::clamp(centre.y() - height / 2, double(MapTop), MapBottom - height);
    return {left, top, width, height};
}

QRectF briefingMapArea(const QRectF& page) {
    const double u = page.width() / 100;
    const double top = page.top() + page.height() * MapTopShare;
    return {page.left() + 5 * u, top, page.width() - 10 * u, page.bottom() - 5 * u - top};
}

QPointF briefingMapPoint(const QRectF& mapArea, const QRectF& crop, QPointF world) {
    const QRectF map = fitted(mapArea, crop.width() / crop.height());
    return {map.left() + (world.x() - crop.left()) / crop.width() * map.width(),
            map.top() + (world.y() - crop.top()) / crop.height() * map.height()};
}

void drawBriefingCard(QPainter& painter, const QRectF& page, const BriefingCard& card) {
    const double u = page.width() / 100;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.fillRect(page, Qt::white);
    const QStringList lines = briefingLines(card, page);
    const double left = page.left() + 5 * u;
    const double width = page.width() - 10 * u;
    double y = page.top() + 5 * u;
    const auto line = [&](const QString& text, const QFont& font, double height,
                          const QColor& colour = Qt::black) {
        painter.setFont(font);
        painter.setPen(colour);
        painter.drawText(
            QRectF(left, y, width, height), Qt::AlignLeft | Qt::AlignVCenter,
            painter.fontMetrics().elidedText(text, Qt::ElideRight, static_cast<int>(width)));
        y += height;
    };
    line(lines[0], cardFont(6 * u, true), 8 * u);
    line(lines[1], cardFont(2.6 * u), 4 * u, Qt::darkGray);
    y += 2 * u;
    for (int i = 2; i < 6; ++i)
        line(lines[i], cardFont(2.8 * u, i == 2), 3.8 * u);
    y += 1.5 * u;
    // The ten options in two columns, then the start, the places and the route.
    const double optionsTop = y;
    for (int k = 0; k < 10; ++k) {
        painter.setFont(cardFont(2.8 * u));
        painter.setPen(Qt::black);
        painter.drawText(
            QRectF(left + (k % 2) * width / 2, optionsTop + (k / 2) * 3.8 * u, width / 2, 3.8 * u),
            Qt::AlignLeft | Qt::AlignVCenter, lines[6 + k]);
    }
    y = optionsTop + 5 * 3.8 * u;
    for (int i = 16; i < lines.size(); ++i)
        line(lines[i], cardFont(2.8 * u, i == 17 || i == 18), 3.8 * u);
    for (const QString& warning : card.warnings)
        if (y + 3.4 * u < briefingMapArea(page).top())
            line(warning, cardFont(2.4 * u), 3.4 * u, QColor(170, 0, 0));
    drawMap(painter, briefingMapArea(page), card, u);
    painter.restore();
}
