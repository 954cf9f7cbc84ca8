// SPDX-License-Identifier: GPL-3.0-or-later
// Drawing the briefing card's map and marks from its layout.
#include "briefing_parts.h"

#include "terrain_view.h"
#include "world_frame.h"
#include "world_map.h"

#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace briefing {
namespace {

// Paints the map part of a briefing card from a CardLayout that was worked out earlier. It draws
// the terrain first, then the grey band past the world's edge, the route line, the marks and the
// north arrow, all clipped to the map, and last the map's frame and the scale bar below it. The
// colours here are the marks' own and the paper palette that replaces the game's terrain shades on
// a print-friendly card. No step changes the layout.
const QColor RouteColour(200, 0, 0);
const QColor AirfieldColour(255, 140, 0);
const QColor HomeBaseColour(0, 70, 200);
const QColor OutsideColour(226, 226, 226); // past the world's edge
const QColor PaperSea(214, 230, 240);
const QColor PaperLowland(246, 243, 230);
const QColor PaperHighland(196, 184, 160);

// Light, low-ink colours for paper: the sea pale blue, the land from a pale sand to a light
// brown with its height (the game shades it from green to black).
void makePrintFriendly(QImage& image) {
    // Only pixels exactly equal to the game's sea colour count as sea; every other pixel is
    // treated as land.
    const QRgb sea = rgbFromBgr(MapBackgroundColour);
    const auto mix = [](int low, int high, double t) {
        return int(std::lround(low + (high - low) * t));
    };
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (line[x] == sea) {
                line[x] = PaperSea.rgb();
                continue;
            }
            // t runs from 0 at full green to 1 at black, with green weighted 256 times over red. A
            // pixel with green 128 and red 0 gives t = 1 - 32768/65280, about 0.50, so its red
            // channel becomes 246 + (196 - 246) × 0.50 = 221. The clamp pulls t back to 0 when red
            // pushes the sum past 65280.
            const double t =
                std::clamp(1.0 - (qGreen(line[x]) * 256 + qRed(line[x])) / 65280.0, 0.0, 1.0);
            line[x] = qRgb(mix(PaperLowland.red(), PaperHighland.red(), t),
                           mix(PaperLowland.green(), PaperHighland.green(), t),
                           mix(PaperLowland.blue(), PaperHighland.blue(), t));
        }
    }
}

void drawTerrain(QPainter& painter, const CardLayout& layout, const BriefingCard& card) {
    const bool paper = card.colours == CardColours::PrintFriendly;
    // With no terrain, or an empty one, the map is a flat fill: pale sea on paper, teal otherwise.
    // drawMap still draws the marks over it.
    if (!card.terrain || card.terrain->isEmpty()) {
        painter.fillRect(layout.map, paper ? PaperSea : QColor(0, 128, 128));
        return;
    }
    // At the resolution of the device, so that a print is as sharp as its printer.
    const QRect device = painter.deviceTransform().mapRect(layout.map).toAlignedRect();
    QImage terrain(device.size().expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    card.terrain->render(layout.crop, terrain);
    if (paper)
        makePrintFriendly(terrain);
    // drawImage scales the device-sized picture back into the map's page rectangle, giving one
    // image pixel per device pixel. expandedTo above keeps that picture at least one pixel each
    // way.
    painter.drawImage(layout.map, terrain);
}

// Past the world's edge the map is grey and hatched: there is no terrain there.
void drawOutsideWorld(QPainter& painter, const CardLayout& layout) {
    // The world's corners go through the same mapping as the marks, so the grey covers exactly the
    // part of the crop that lies past the world.
    const QRectF world(layout.mapPoint(QPointF(MapLeft, MapTop)),
                       layout.mapPoint(QPointF(MapRight, MapBottom)));
    QPainterPath outside;
    outside.addRect(layout.map);
    QPainterPath inside;
    inside.addRect(world);
    outside = outside.subtracted(inside);
    if (outside.isEmpty())
        return;
    painter.fillPath(outside, OutsideColour);
    painter.fillPath(outside, QBrush(QColor(190, 190, 190), Qt::BDiagPattern));
}

void drawNorthArrow(QPainter& painter, const CardLayout& layout) {
    const double u = layout.unit;
    const QRectF box = northArrow(layout.map, u);
    const QPointF tip(box.center().x(), box.top());
    QPainterPath arrow;
    arrow.moveTo(tip);
    // The head is 3.2 units wide and 4 tall, with a notch 3 units below the tip. This leaves the
    // lower part of the northArrow box free for the letter N.
    arrow.lineTo(tip + QPointF(1.6 * u, 4 * u));
    arrow.lineTo(tip + QPointF(0, 3 * u));
    arrow.lineTo(tip + QPointF(-1.6 * u, 4 * u));
    arrow.closeSubpath();
    painter.setPen(QPen(Qt::white, 0.3 * u));
    painter.setBrush(Qt::black);
    painter.drawPath(arrow);
}

// Black and white halves with ends, as long as the scale's tiles.
void drawScaleBar(QPainter& painter, const CardLayout& layout) {
    const double u = layout.unit;
    const QLineF bar = layout.scaleBar;
    if (bar.length() <= 0)
        return;
    // The bar is 0.8 units tall and centred on the legend's row. It is drawn white and framed,
    // then its left half is filled black over it; a zero-length bar draws nothing.
    const QRectF whole(bar.p1() - QPointF(0, 0.4 * u), QSizeF(bar.dx(), 0.8 * u));
    painter.setPen(QPen(Qt::black, 0.2 * u));
    painter.setBrush(Qt::white);
    painter.drawRect(whole);
    painter.fillRect(QRectF(whole.topLeft(), QSizeF(whole.width() / 2, whole.height())), Qt::black);
}

} // namespace

void drawMark(QPainter& painter, const CardMark& mark, double u) {
    const double r = mark.radius;
    switch (mark.kind) {
    // The radius is cut by 0.2 units so that the outer half of the 0.35-unit white pen ends at r -
    // 0.025u, still inside the mark's radius.
    case CardMarkKind::HomeBase:
        // A filled circle.
        painter.setPen(QPen(Qt::white, 0.35 * u));
        painter.setBrush(HomeBaseColour);
        painter.drawEllipse(mark.at, r - 0.2 * u, r - 0.2 * u);
        break;
    case CardMarkKind::Target: {
        // A cross of two bars, outlined in black.
        const double d = (r - 0.3 * u) / std::sqrt(2.0);
        const QLineF one(mark.at - QPointF(d, d), mark.at + QPointF(d, d));
        const QLineF two(mark.at - QPointF(d, -d), mark.at + QPointF(d, -d));
        painter.setPen(QPen(Qt::black, 1.0 * u, Qt::SolidLine, Qt::SquareCap));
        painter.drawLine(one);
        painter.drawLine(two);
        painter.setPen(QPen(RouteColour, 0.55 * u, Qt::SolidLine, Qt::SquareCap));
        painter.drawLine(one);
        painter.drawLine(two);
        break;
    }
    // Both kinds share one shape. A divert is larger only because layOutMap gives it a radius of
    // 0.9 units against 0.7.
    case CardMarkKind::Airfield:
    case CardMarkKind::Divert:
        // A square; a divert's larger, with a heavier edge.
        painter.setPen(QPen(Qt::black, (mark.kind == CardMarkKind::Divert ? 0.3 : 0.2) * u));
        painter.setBrush(AirfieldColour);
        painter.drawRect(mark.box().adjusted(0.1 * u, 0.1 * u, -0.1 * u, -0.1 * u));
        break;
    case CardMarkKind::Route:
        painter.setPen(QPen(RouteColour, 0.6 * u, Qt::DashLine, Qt::FlatCap));
        painter.drawLine(mark.at - QPointF(r, 0), mark.at + QPointF(r, 0));
        break;
    }
}

void drawMap(QPainter& painter, const CardLayout& layout, const BriefingCard& card) {
    if (layout.map.isEmpty())
        return;
    const double u = layout.unit;
    drawTerrain(painter, layout, card);
    // The clip keeps the grey band, the route line, the marks and the arrow inside the map.
    // restore lifts the clip before the frame and the scale bar, which lies below the map.
    painter.save();
    painter.setClipRect(layout.map);
    drawOutsideWorld(painter, layout);
    // The route line runs from the home base mark to the mark right after it, and layOutMap adds
    // the target straight after the home base. The line is drawn before the marks so that they
    // cover its ends.
    const auto own = std::find_if(layout.marks.begin(), layout.marks.end(), [](const CardMark& m) {
        return m.kind == CardMarkKind::HomeBase;
    });
    if (own != layout.marks.end() && own + 1 != layout.marks.end()) {
        painter.setPen(QPen(RouteColour, 0.6 * u, Qt::DashLine, Qt::RoundCap));
        painter.drawLine(own->at, (own + 1)->at);
    }
    for (const CardMark& mark : layout.marks)
        drawMark(painter, mark, u);
    drawNorthArrow(painter, layout);
    painter.restore();
    painter.setPen(QPen(Qt::black, 0.3 * u));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(layout.map);
    drawScaleBar(painter, layout);
}

} // namespace briefing
