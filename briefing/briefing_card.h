// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "mission_choices.h"
#include "target_database.h"
#include "target_overlay.h"

#include <QDateTime>
#include <QPainter>
#include <QRectF>
#include <QSizeF>
#include <QStringList>

#include <memory>

class TerrainColours;

// A briefing card: the mission on one portrait page for the pilot's knee. Drawn by one function
// over a QPainter, so the same code paints the window's preview, a PDF, a picture and paper.

// What the card shows: the choices with the game's names, the file, and the map's data.
struct BriefingCard {
    MissionChoices choices;
    QStringList aircraftNames;            // by list position
    QString fileName;                     // the mission file's name, or empty when not saved
    QDateTime fileDate;                   // when it was written; invalid when not saved
    const TargetTable* targets = nullptr; // every target of the game
    const TargetMask* airfields = nullptr;
    std::shared_ptr<const TerrainColours> terrain; // null: the map crop shows no terrain
    QStringList warnings;                          // the mission's warnings, if any
};

// The card's page sizes: A5 (148 x 210 mm) and a kneeboard card (5.5 x 8.5 in).
enum class CardSize { A5, Kneeboard };
[[nodiscard]] QSizeF cardSizeMillimetres(CardSize size);

// The lines of text the card drawn on `page` shows, in the order drawn: title, file, the four
// aircraft, the ten options, the start, target, home base, bearing and what the card says of
// the route (the places in one spot, the whole world, the edge of the world).
[[nodiscard]] QStringList briefingLines(const BriefingCard& card, const QRectF& page);

// The part of the world (world units) the card's map shows: home base and target with a margin,
// at the aspect ratio `aspect` (width / height), inside the world frame; the whole frame's width
// or height where they lie further apart than it.
[[nodiscard]] QRectF briefingCrop(QPointF homeBase, QPointF target, double aspect);

// Draws the card onto `page` (any units; text and lines scale with the page's width).
void drawBriefingCard(QPainter& painter, const QRectF& page, const BriefingCard& card);

// The card's map area inside `page`, and where a world position lands on it.
[[nodiscard]] QRectF briefingMapArea(const QRectF& page);
[[nodiscard]] QPointF briefingMapPoint(const QRectF& mapArea, const QRectF& crop, QPointF world);
