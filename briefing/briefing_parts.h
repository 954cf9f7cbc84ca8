// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the parts of the briefing card's layout share (inside the briefing library only).

#include "briefing_card.h"
#include "briefing_route.h"

#include <QFont>
#include <QString>
#include <QStringList>

namespace briefing {

inline const QColor TextColour(0, 0, 0);
inline const QColor QuietTextColour(85, 85, 85); // 7.5:1 on white
inline const QColor WarningColour(170, 0, 0);    // 7.7:1 on white

// The card's typeface at `pixels` (page units), unhinted so that every device measures alike.
[[nodiscard]] QFont cardFont(double pixels, bool bold = false);
// The height of one line of `font`, with a little air.
[[nodiscard]] double lineHeight(const QFont& font);
[[nodiscard]] double textWidth(const QString& text, const QFont& font);
// `text` broken into lines no wider than `width`: between words, inside a word only where it
// is wider than a line. Never empty.
[[nodiscard]] QStringList wrappedLines(const QString& text, const QFont& font, double width);

// Lays out the map with its legend, scale bar and what the card says of it inside `area`; the
// map takes what the legend leaves. Nothing when the route is not known.
void layOutMap(CardLayout& layout, const BriefingCard& card, const CardRoute& route,
               const QRectF& area);
// The height the legend below the map needs at most on a card `width` wide, with a note.
[[nodiscard]] double mapFooterReserve(double unit, double width);

// Where the north arrow and its letter lie on `map`.
[[nodiscard]] QRectF northArrow(const QRectF& map, double unit);
void drawMap(QPainter& painter, const CardLayout& layout, const BriefingCard& card);
void drawMark(QPainter& painter, const CardMark& mark, double unit);

} // namespace briefing
