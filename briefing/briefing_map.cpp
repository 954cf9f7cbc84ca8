// SPDX-License-Identifier: GPL-3.0-or-later
// The briefing card's map: the crop of the world that holds the route and the diverts, its marks
// and their names (kept inside the map and clear of each other), the legend and the scale bar.
#include "briefing_parts.h"

#include "world_frame.h"

#include <QCoreApplication>
#include <QPainterPath>

#include <algorithm>
#include <array>
#include <cmath>

namespace briefing {
namespace {

// Works out where the map, its marks and every name on it go before anything is drawn, filling the
// CardLayout that drawMap reads. layOutMap settles the world crop against the height the legend
// needs. It then adds airfield marks, the diverts, the home base and the target, and places their
// names one at a time, each avoiding the boxes already taken. layOutLegend serves two purposes:
// with a null layout it only measures, for mapFooterReserve and for layOutMap's passes, and with a
// layout it adds the legend's samples, texts and scale bar. Because both uses share one path, the
// measured height matches the drawn one.
QFont legendFont(double u) {
    return cardFont(2.3 * u);
}
QFont labelFont(double u) {
    return cardFont(2.5 * u, true);
}

// The legend below the map from (`left`, `top`), `width` wide: a sample and a name for each mark,
// the scale bar `scaleWidth` long named `scaleText`, then `note` on lines of its own. Added to
// `layout` unless it is null; returns the height.
double layOutLegend(CardLayout* layout, double left, double top, double width, double u,
                    double scaleWidth, const QString& scaleText, const QString& note) {
    const QFont font = legendFont(u);
    const double row = lineHeight(font);
    const double right = left + width;
    double x = left, y = top;
    // room starts a new row only when the current row already holds something. An item wider than
    // the whole width therefore sits alone on a row instead of wrapping again and again.
    const auto room = [&](double itemWidth) {
        if (x > left && x + itemWidth > right) {
            x = left;
            y += row;
        }
    };
    const std::array<std::pair<CardMarkKind, QString>, 5> items = {
        std::pair{CardMarkKind::HomeBase, QCoreApplication::translate("BriefingCard", "Home base")},
        {CardMarkKind::Target, QCoreApplication::translate("BriefingCard", "Target")},
        {CardMarkKind::Airfield, QCoreApplication::translate("BriefingCard", "Airfield")},
        {CardMarkKind::Divert, QCoreApplication::translate("BriefingCard", "Divert")},
        {CardMarkKind::Route, QCoreApplication::translate("BriefingCard", "Route")}};
    for (const auto& [kind, text] : items) {
        const double textLeft = 3.4 * u;
        room(textLeft + textWidth(text, font));
        if (layout) {
            layout->legendMarks.push_back({kind, QPointF(x + 1.4 * u, y + row / 2), 1.2 * u});
            layout->texts.push_back({QStringLiteral("legend"), text,
                                     QRectF(x + textLeft, y, textWidth(text, font), row), font,
                                     TextColour});
        }
        x += textLeft + textWidth(text, font) + 3 * u;
    }
    // The scale bar and its text, one unit apart, stay on the current row if they fit there;
    // otherwise they start a new row. After them the row ends, so a note always begins on a line
    // of its own.
    room(scaleWidth + u + textWidth(scaleText, font));
    if (layout) {
        layout->scaleBar = QLineF(x, y + row / 2, x + scaleWidth, y + row / 2);
        layout->texts.push_back({QStringLiteral("scale"), scaleText,
                                 QRectF(x + scaleWidth + u, y, textWidth(scaleText, font), row),
                                 font, TextColour});
    }
    y += row;
    if (!note.isEmpty()) {
        for (const QString& line : wrappedLines(note, font, width)) {
            if (layout)
                layout->texts.push_back({QStringLiteral("note"), line,
                                         QRectF(left, y, textWidth(line, font), row), font,
                                         TextColour});
            y += row;
        }
    }
    return y - top;
}

QString scaleText(int tiles) {
    return QCoreApplication::translate("BriefingCard", "%n tiles", "the map's scale bar", tiles);
}

// Names a mark on a white plate beside it: to its right, left, above or below, moved inward at
// the map's edges, where it covers no other mark or name; where every place covers one, where it
// covers least.
void placeLabel(CardLayout& layout, std::vector<QRectF>& taken, const CardMark& mark,
                const QString& text, const QFont& font) {
    const double u = layout.unit;
    const double pad = 0.5 * u, gap = 0.4 * u;
    // Names keep 0.4 units clear of the map's edge. A name too wide for one line inside that
    // border is wrapped, and w is the widest line plus the plate's padding on both sides.
    const QRectF inner = layout.map.adjusted(0.4 * u, 0.4 * u, -0.4 * u, -0.4 * u);
    QStringList lines{text};
    if (textWidth(text, font) + 2 * pad > inner.width())
        lines = wrappedLines(text, font, inner.width() - 2 * pad);
    double w = 0;
    for (const QString& line : lines)
        w = std::max(w, textWidth(line, font) + 2 * pad);
    const double row = lineHeight(font), h = row * double(lines.size());
    const QPointF c = mark.at;
    const double r = mark.radius;
    // The eight places are in order of preference: right of the mark, then its upper and lower
    // right corners, the same three on the left, and finally centred above and below. The side and
    // centred places stand off by gap, while the corner places touch the mark's square.
    const std::array<QPointF, 8> candidates = {QPointF(c.x() + r + gap, c.y() - h / 2),
                                               QPointF(c.x() + r, c.y() - r - h),
                                               QPointF(c.x() + r, c.y() + r),
                                               QPointF(c.x() - r - gap - w, c.y() - h / 2),
                                               QPointF(c.x() - r - w, c.y() - r - h),
                                               QPointF(c.x() - r - w, c.y() + r),
                                               QPointF(c.x() - w / 2, c.y() - r - gap - h),
                                               QPointF(c.x() - w / 2, c.y() + r + gap)};
    QRectF best;
    double bestCover = -1;
    for (const QPointF& at : candidates) {
        // min keeps the right or bottom edge inside the inner map, then max keeps the left or top
        // edge inside. The left or top edge wins when the plate is wider or taller than the map.
        const QRectF box(std::max(inner.left(), std::min(at.x(), inner.right() - w)),
                         std::max(inner.top(), std::min(at.y(), inner.bottom() - h)), w, h);
        // Cover is the summed overlap area with every box already taken. The first place with no
        // cover is kept at once; otherwise the least-covered place wins, and the earlier place
        // wins ties because only a strict drop replaces the current best. The chosen plate is then
        // taken.
        double cover = 0;
        for (const QRectF& other : taken) {
            const QRectF common = box.intersected(other);
            cover += common.width() * common.height();
        }
        if (bestCover < 0 || cover < bestCover) {
            best = box;
            bestCover = cover;
        }
        if (cover == 0)
            break;
    }
    for (int i = 0; i < lines.size(); ++i)
        layout.texts.push_back({QStringLiteral("label"), lines[i],
                                QRectF(best.left(), best.top() + i * row, w, row), font, TextColour,
                                true});
    taken.push_back(best);
}

} // namespace

QRectF northArrow(const QRectF& map, double u) {
    return {map.right() - 5.2 * u, map.top() + 1.2 * u, 3.6 * u, 7.4 * u};
}

// Measures the legend once with each note routeNote can give, a bar a quarter of the width, and
// the scale text for 200 tiles, the largest count layOutMap picks. It keeps the tallest result
// plus one unit of gap. These notes must match routeNote's texts for the result to be a true
// maximum.
double mapFooterReserve(double unit, double width) {
    const QString notes[] = {
        QCoreApplication::translate("BriefingCard", "Home base and target lie at the same place."),
        QCoreApplication::translate("BriefingCard",
                                    "They lie far apart: the map shows the whole world."),
        QCoreApplication::translate("BriefingCard", "The map ends at the edge of the world.")};
    double most = 0;
    for (const QString& note : notes)
        most = std::max(most,
                        layOutLegend(nullptr, 0, 0, width, unit, width / 4, scaleText(200), note));
    return most + unit;
}

void layOutMap(CardLayout& layout, const BriefingCard& card, const CardRoute& route,
               const QRectF& area) {
    if (!route.known)
        return;
    const double u = layout.unit;
    // places holds the home base, the target and then the diverts in cardRoute's order. From index
    // 2 on, places holds only diverts.
    std::vector<QPointF> places = {route.homeBase, route.target};
    for (const CardDivert& d : route.diverts)
        places.push_back(QPointF((*card.targets)[std::size_t(d.record)].x(),
                                 (*card.targets)[std::size_t(d.record)].y()));
    // The note below the map takes room from the map, which may change the note: settle it.
    QString note;
    // Each pass measures the footer for the current note, fits the crop to the room above it and
    // asks routeNote again. An unchanged note ends the loop, and at most three passes run. For
    // example, the first pass reserves no note; if its crop runs past the world, the second pass
    // reserves the edge note's line and stops if the shorter room still gives that note.
    for (int pass = 0; pass < 3; ++pass) {
        const double footer =
            layOutLegend(nullptr, 0, 0, area.width(), u, area.width() / 4, scaleText(200), note) +
            u;
        const QRectF room(area.left(), area.top(), area.width(),
                          std::max(5 * u, area.height() - footer));
        layout.crop = briefingCrop(places, room.width() / room.height());
        const double aspect = layout.crop.width() / layout.crop.height();
        // briefingCrop may return another shape where the world caps it, so the map follows the
        // crop's own aspect. It takes the room's full width if the matching height fits, or else
        // the full height. The map is centred sideways and kept at the top.
        const QSizeF size = room.width() / aspect <= room.height()
                                ? QSizeF(room.width(), room.width() / aspect)
                                : QSizeF(room.height() * aspect, room.height());
        layout.map =
            QRectF(QPointF(room.left() + (room.width() - size.width()) / 2, room.top()), size);
        const QString now = routeNote(route, layout.crop);
        if (now == note)
            break;
        note = now;
    }
    const auto markAt = [&](CardMarkKind kind, QPointF world, double radius) {
        layout.marks.push_back({kind, layout.mapPoint(world), radius});
    };
    // Every airfield inside the crop gets a plain mark first, so the diverts, home base and target
    // added later are drawn over it. The plain marks are not added to taken, so names may cover
    // them; the north arrow's box is taken from the start.
    if (card.airfields)
        for (std::size_t r = 0; r < std::min(card.targets->size(), card.airfields->size()); ++r) {
            const QPointF at((*card.targets)[r].x(), (*card.targets)[r].y());
            if ((*card.airfields)[r] && layout.crop.contains(at))
                markAt(CardMarkKind::Airfield, at, 0.7 * u);
        }
    std::vector<QRectF> taken = {northArrow(layout.map, u)};
    for (std::size_t i = 2; i < places.size(); ++i)
        markAt(CardMarkKind::Divert, places[i], 0.9 * u);
    markAt(CardMarkKind::HomeBase, route.homeBase, 1.5 * u);
    markAt(CardMarkKind::Target, route.target, 1.6 * u);
    // The last ownMarks marks are the diverts, the home base and the target, in that order. The
    // home base is therefore second from the end and the target is last.
    const std::size_t ownMarks = places.size();
    for (std::size_t i = layout.marks.size() - ownMarks; i < layout.marks.size(); ++i)
        taken.push_back(layout.marks[i].box());
    const CardMark home = layout.marks[layout.marks.size() - 2];
    const CardMark target = layout.marks.back();
    // The target is named first and gets first choice of places. When the home base and target
    // coincide, one combined name stands for both.
    if (route.homeBase == route.target) {
        placeLabel(layout, taken, target,
                   QCoreApplication::translate("BriefingCard", "%1 (home base and target)")
                       .arg(route.targetName),
                   labelFont(u));
    } else {
        placeLabel(layout, taken, target, route.targetName, labelFont(u));
        placeLabel(layout, taken, home, route.homeBaseName, labelFont(u));
    }
    // Diverts are labelled 1, 2 and so on in places order, which cardRoute sorts nearest first.
    for (std::size_t i = 0; i + 2 < ownMarks; ++i)
        placeLabel(layout, taken, layout.marks[layout.marks.size() - ownMarks + i],
                   QString::number(i + 1), cardFont(2.2 * u, true));
    // The north arrow's letter, below the arrow.
    const QRectF arrow = northArrow(layout.map, u);
    const QFont north = cardFont(2.4 * u, true);
    const QString n = QCoreApplication::translate("BriefingCard", "N", "north, on the map's arrow");
    const double nWidth = textWidth(n, north) + 0.6 * u;
    layout.texts.push_back({QStringLiteral("label"), n,
                            QRectF(arrow.center().x() - nWidth / 2,
                                   arrow.bottom() - lineHeight(north), nWidth, lineHeight(north)),
                            north, TextColour, true});
    // The scale bar: a round number of tiles, up to a quarter of the map's width.
    const double perTile = layout.map.width() / (layout.crop.width() / TileSize);
    int tiles = 1;
    for (const int n : {2, 5, 10, 20, 50, 100, 200})
        if (n * perTile <= layout.map.width() / 4)
            tiles = n;
    // The legend starts one unit below the map and carries the note the passes settled on.
    layOutLegend(&layout, area.left(), layout.map.bottom() + u, area.width(), u, tiles * perTile,
                 scaleText(tiles), note);
}

} // namespace briefing
