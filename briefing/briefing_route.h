// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "briefing_card.h"

#include <QPointF>
#include <QRectF>
#include <QString>

#include <optional>
#include <vector>

// The route of a briefing card in the map's own units: legs, diverts, the crop of the world.
// Distances are in tiles, the unit the terrain is drawn in (the game's files give no scale in
// kilometres); bearings in whole degrees, 0 up the map (north), 90 to the right.

// A leg or the way to a divert.
struct CardLeg {
    std::optional<int> bearing; // none between two places at one spot
    double tiles = 0;
};

struct CardDivert {
    int record = -1;
    QString name;
    CardLeg fromTarget;
};

struct CardRoute {
    bool known = false; // both places are records of the table
    QPointF homeBase, target;
    QString homeBaseName, targetName;
    CardLeg out, back;               // home base to target, target to home base
    std::vector<CardDivert> diverts; // nearest the target first
};

// Each place lies at least this share of the crop's width (and height) inside it.
inline constexpr double CropMarginShare = 0.08;
inline constexpr int DivertCount = 3;

// The route of `card`: the legs and the DivertCount airfields nearest the target (neither the
// target nor the home base, nor one at the target's place).
[[nodiscard]] CardRoute cardRoute(const BriefingCard& card);

[[nodiscard]] CardLeg cardLeg(QPointF from, QPointF to);

// The part of the world (world units) a map of shape `aspect` (width / height) shows to hold
// `places`: each of them at least CropMarginShare of the crop inside each edge, at least
// MinimumCropTiles across. The world frame alone bounds the crop: it reaches past the world's
// edge by no more than the margin, and shows more than the whole world only where places lie
// outside it. The crop keeps `aspect` unless the world ends it first.
inline constexpr double MinimumCropTiles = 24;
[[nodiscard]] QRectF briefingCrop(const std::vector<QPointF>& places, double aspect);

// What the card says of the map, or an empty text: home base and target in one spot, a crop
// that holds the whole world, or one that reaches past the world's edge.
[[nodiscard]] QString routeNote(const CardRoute& route, const QRectF& crop);

// "087°" and "152.3 tiles", as the card prints them.
[[nodiscard]] QString bearingText(const std::optional<int>& bearing);
[[nodiscard]] QString distanceText(double tiles);
