// SPDX-License-Identifier: GPL-3.0-or-later
#include "briefing_route.h"

#include "map_marks.h"
#include "world_frame.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

namespace {

// Derives the route the card shows from the chosen home base and target records. This covers the
// legs out and back, the airfields nearest the target as diverts, the world crop that frames them
// all, and the texts for the note, bearings and distances. cardRoute returns a route not marked
// known when either index lies outside the target list, and routeNote then gives no note.
// briefingCrop and routeNote use the same world rectangle, so the note reports whether the crop
// reaches past it.
const TargetRecord* place(const BriefingCard& card, int record) {
    if (!card.targets || record < 0 || record >= static_cast<int>(card.targets->size()))
        return nullptr;
    return &(*card.targets)[static_cast<std::size_t>(record)];
}

QPointF positionOf(const TargetRecord& record) {
    return {double(record.x()), double(record.y())};
}

} // namespace

CardLeg cardLeg(QPointF from, QPointF to) {
    const QPointF d = to - from;
    // Distance is counted in tiles: a leg 3 × TileSize across and 4 × TileSize down is 5 tiles.
    return {bearingDegrees(from, to), std::hypot(d.x(), d.y()) / TileSize};
}

CardRoute cardRoute(const BriefingCard& card) {
    CardRoute route;
    const TargetRecord* home = place(card, card.choices.homeBaseIndex);
    const TargetRecord* goal = place(card, card.choices.targetIndex);
    if (!home || !goal)
        return route;
    route.known = true;
    route.homeBase = positionOf(*home);
    route.target = positionOf(*goal);
    route.homeBaseName = home->name;
    route.targetName = goal->name;
    route.out = cardLeg(route.homeBase, route.target);
    route.back = cardLeg(route.target, route.homeBase);
    if (!card.airfields)
        return route;
    const std::size_t count = std::min(card.targets->size(), card.airfields->size());
    for (std::size_t r = 0; r < count; ++r) {
        const int record = static_cast<int>(r);
        // The home base and the target never count as diverts, and an airfield whose leg from the
        // target has no bearing is left out.
        if (!(*card.airfields)[r] || record == card.choices.targetIndex ||
            record == card.choices.homeBaseIndex)
            continue;
        const TargetRecord& airfield = (*card.targets)[r];
        const CardLeg leg = cardLeg(route.target, positionOf(airfield));
        if (leg.bearing)
            route.diverts.push_back({record, airfield.name, leg});
    }
    // Nearest first; of two at one distance, the earlier record.
    std::stable_sort(route.diverts.begin(), route.diverts.end(),
                     [](const CardDivert& a, const CardDivert& b) {
                         return a.fromTarget.tiles < b.fromTarget.tiles;
                     });
    if (route.diverts.size() > DivertCount)
        route.diverts.resize(DivertCount);
    return route;
}

QRectF briefingCrop(const std::vector<QPointF>& places, double aspect) {
    if (places.empty())
        return {double(MapLeft), double(MapTop), double(MapWidth), double(MapHeight)};
    double left = places.front().x(), right = left, top = places.front().y(), bottom = top;
    for (const QPointF& p : places) {
        left = std::min(left, p.x());
        right = std::max(right, p.x());
        top = std::min(top, p.y());
        bottom = std::max(bottom, p.y());
    }
    const QRectF bounds(QPointF(left, top), QPointF(right, bottom));
    // Dividing by inner leaves a margin of CropMarginShare of the crop on each side. Were the
    // share 0.1, a span of 40 tiles would get a 50-tile crop with 5 tiles on each side.
    const double inner = 1 - 2 * CropMarginShare;
    const QRectF world(MapLeft, MapTop, MapWidth, MapHeight);
    const QRectF frame = world.united(bounds);
    // The crop is at least MinimumCropTiles wide, with the height matched to the aspect. The side
    // that falls short of the aspect is then grown so that width over height equals it.
    double width = std::max(bounds.width() / inner, MinimumCropTiles * TileSize);
    double height = std::max(bounds.height() / inner, MinimumCropTiles * TileSize / aspect);
    if (width / height < aspect)
        width = height * aspect;
    else
        height = width / aspect;
    // No more than the world with a margin round it: the map's shape gives way instead.
    width = std::min(width, frame.width() / inner);
    height = std::min(height, frame.height() / inner);
    // The world is united with the places, so a place outside the world still fits. Capping width
    // at frame width / inner keeps the clamp's low bound at or below its high one while inner is
    // positive. The crop centres on the places and reaches past the frame by no more than its
    // margin.
    const double cropLeft =
        std::clamp(bounds.center().x() - width / 2, frame.left() - CropMarginShare * width,
                   frame.right() + CropMarginShare * width - width);
    const double cropTop =
        std::clamp(bounds.center().y() - height / 2, frame.top() - CropMarginShare * height,
                   frame.bottom() + CropMarginShare * height - height);
    return {cropLeft, cropTop, width, height};
}

QString routeNote(const CardRoute& route, const QRectF& crop) {
    if (!route.known)
        return {};
    // The checks run in order: one shared place first, then a crop that holds the whole world,
    // then a crop that reaches past it. mapFooterReserve measures these same three texts.
    if (route.homeBase == route.target)
        return QCoreApplication::translate("BriefingCard",
                                           "Home base and target lie at the same place.");
    const QRectF world(MapLeft, MapTop, MapWidth, MapHeight);
    if (crop.contains(world))
        return QCoreApplication::translate("BriefingCard",
                                           "They lie far apart: the map shows the whole world.");
    if (!world.contains(crop))
        return QCoreApplication::translate("BriefingCard",
                                           "The map ends at the edge of the world.");
    return {};
}

QString bearingText(const std::optional<int>& bearing) {
    if (!bearing)
        return QCoreApplication::translate("BriefingCard", "none", "no bearing: the same place");
    // Bearings are padded to three digits, so 45 shows as 045°.
    return QCoreApplication::translate("BriefingCard", "%1\u00B0", "a bearing in degrees")
        .arg(*bearing, 3, 10, QLatin1Char('0'));
}

QString distanceText(double tiles) {
    // %L1 writes the number in the locale's form with one decimal, so 12.34 becomes 12.3 tiles in
    // English.
    return QCoreApplication::translate("BriefingCard", "%L1 tiles", "a distance on the map")
        .arg(tiles, 0, 'f', 1);
}
