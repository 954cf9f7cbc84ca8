// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "mission_choices.h"
#include "target_database.h"
#include "target_overlay.h"

#include <QColor>
#include <QDateTime>
#include <QFont>
#include <QPainter>
#include <QRectF>
#include <QSizeF>
#include <QStringList>

#include <memory>
#include <vector>

class TerrainColours;

// A briefing card: the mission on one portrait page for the pilot's knee. Laid out once as data
// (every text with its box, the map, its marks) and drawn from that over a QPainter, so the same
// code paints the window's preview, a PDF, a picture and paper.

// The colours of the map's terrain: light, low-ink colours for paper, or the game's own.
enum class CardColours { PrintFriendly, Game };

// What the card shows: the choices with the game's names, the file, and the map's data.
struct BriefingCard {
    MissionChoices choices;
    QStringList aircraftNames;            // by list position
    QString fileName;                     // the mission file's name, or empty when not saved
    QDateTime fileDate;                   // when it was written; invalid when not saved
    const TargetTable* targets = nullptr; // every target of the game
    const TargetMask* airfields = nullptr;
    std::shared_ptr<const TerrainColours> terrain; // null: the map crop shows no terrain
    CardColours colours = CardColours::Game;
    QStringList warnings; // the mission's warnings, if any
};

// The card's page sizes: A5 (148 x 210 mm) and a kneeboard card (5.5 x 8.5 in).
enum class CardSize { A5, Kneeboard };
[[nodiscard]] QSizeF cardSizeMillimetres(CardSize size);

// One line of text on the card, as drawn. `key` says what it belongs to ("title", "file",
// "aircraft", "option", "place", "table", "warning", "note", "label", "legend", "scale").
struct CardText {
    QString key;
    QString text;
    QRectF box; // on the page; a label's box is its plate
    QFont font;
    QColor colour;
    bool plate = false; // drawn on a white plate (over the map)
};

// The marks of the map and its legend.
enum class CardMarkKind { HomeBase, Target, Airfield, Divert, Route };
struct CardMark {
    CardMarkKind kind;
    QPointF at;    // its centre on the page
    double radius; // half its drawn size
    [[nodiscard]] QRectF box() const {
        return {at.x() - radius, at.y() - radius, 2 * radius, 2 * radius};
    }
};

// The card laid out on a page.
struct CardLayout {
    QRectF page;
    double unit = 1; // a hundredth of the page's width: every size is a multiple of it
    std::vector<CardText> texts;
    QRectF map;  // the map's frame on the page (empty: no map, the places are not known)
    QRectF crop; // the part of the world (world units) the map shows
    std::vector<CardMark> marks;       // on the map: airfields first, then home base and target
    std::vector<CardMark> legendMarks; // the legend's samples
    QLineF scaleBar;                   // on the page, below the map
    int warningsLeftOut = 0;           // warnings the page had no room for (the card says so)

    // Where a world position lands on the map.
    [[nodiscard]] QPointF mapPoint(QPointF world) const;
};

// Lays the card out on `page` (any units; text and lines scale with the page's width).
[[nodiscard]] CardLayout layOutBriefingCard(const BriefingCard& card, const QRectF& page);

// Draws a laid-out card; without `withText`, everything but the letters (the plates under the
// map's names included), to check what lies under the texts.
void drawBriefingLayout(QPainter& painter, const CardLayout& layout, const BriefingCard& card,
                        bool withText = true);
// Lays the card out on `page` and draws it.
void drawBriefingCard(QPainter& painter, const QRectF& page, const BriefingCard& card);

// What the card laid out on `page` says, a sentence a line in reading order, for a screen
// reader: title, file, the four aircraft, the ten options, the start, target, home base, the
// legs, the diverts, what the card says of the map (the places in one spot, the whole world, the
// edge of the world) and every warning.
[[nodiscard]] QStringList briefingLines(const BriefingCard& card, const QRectF& page);
