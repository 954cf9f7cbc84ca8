// SPDX-License-Identifier: GPL-3.0-or-later
#include "briefing_card.h"

#include "briefing_parts.h"
#include "mission_rules.h"
#include "option_groups.h"
#include "translated_text.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QTextLayout>

#include <algorithm>
#include <array>
#include <cmath>

using namespace briefing;

namespace {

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

// `slot` 0..3 picks the list position of my, my support, enemy and enemy support aircraft. The
// result is the listed name, with the nation in brackets when `aircraftNationName` gives one, e.g.
// "Name (Nation)".
QString aircraftText(const BriefingCard& card, int slot) {
    const int position = card.choices.aircraftType[static_cast<std::size_t>(slot)];
    const QString name = listedAircraftName(card.aircraftNames, position);
    const QString nation = aircraftNationName(position);
    return nation.isEmpty() ? name
                            : QCoreApplication::translate("BriefingCard", "%1 (%2)")
                                  .arg(name, shownName(nation));
}

// A record inside the target table gives that target's name, and any other record gives "target N"
// (a record of -1 gives "target -1"). " (airfield)" is appended only when the airfield mask
// exists, covers the record and marks it.
QString placeText(const BriefingCard& card, int record) {
    const bool known = card.targets && record >= 0 && record < int(card.targets->size());
    const QString name = known
                             ? (*card.targets)[std::size_t(record)].name
                             : QCoreApplication::translate("BriefingCard", "target %1").arg(record);
    const bool airfield = card.airfields && record >= 0 && record < int(card.airfields->size()) &&
                          (*card.airfields)[std::size_t(record)];
    return airfield ? QCoreApplication::translate("BriefingCard", "%1 (airfield)").arg(name) : name;
}

// The texts above the map, each a paragraph: title, file, aircraft, options with the start,
// target and home base.
struct Paragraphs {
    // `title` is the card's heading, and `file` is the line shown below it.
    QString title, file;
    QStringList aircraft, options, places;
};

// Both the drawn card and `briefingLines` build their texts here, so the page and the screen
// reader say the same things.
Paragraphs paragraphs(const BriefingCard& card) {
    const MissionChoices& c = card.choices;
    Paragraphs p;
    p.title = c.description.isEmpty() ? QCoreApplication::translate("BriefingCard", "Mission")
                                      : c.description;
    // The file's date as the locale writes it.
    p.file = card.fileName.isEmpty() ? QCoreApplication::translate("BriefingCard", "Not saved yet")
             : card.fileDate.isValid()
                 ? QCoreApplication::translate("BriefingCard", "%1, %2")
                       .arg(card.fileName,
                            shownDateTime(card.fileDate, QStringLiteral("yyyy-MM-dd HH:mm")))
                 : card.fileName;
    // The %n form makes the plane count agree with its plural, e.g. "1 plane" or "4 planes".
    p.aircraft << QCoreApplication::translate("BriefingCard", "My aircraft: %1, %n planes", nullptr,
                                              c.aircraftCount)
                      .arg(aircraftText(card, 0))
               << QCoreApplication::translate("BriefingCard", "My support aircraft: %1")
                      .arg(aircraftText(card, 1))
               << QCoreApplication::translate("BriefingCard", "Enemy aircraft: %1")
                      .arg(aircraftText(card, 2))
               << QCoreApplication::translate("BriefingCard", "Enemy support aircraft: %1")
                      .arg(aircraftText(card, 3));
    // The options follow the order of `optionGroups()`. Each title is looked up by the group's id,
    // so the ids must be valid indexes into the ten entries of OptionTitles.
    for (const OptionGroup& group : optionGroups())
        p.options << QCoreApplication::translate("BriefingCard", "%1: %2")
                         .arg(QCoreApplication::translate(
                                  "BriefingCard", OptionTitles[static_cast<std::size_t>(group.id)]),
                              shownName(selectedCaption(c, group.id)));
    // The start is appended as the last entry of the options, so it takes its place in the
    // two-column grid with them.
    p.options << (c.groundStart ? QCoreApplication::translate("BriefingCard", "Ground start")
                                : QCoreApplication::translate("BriefingCard", "Air start"));
    p.places << QCoreApplication::translate("BriefingCard", "Target: %1")
                    .arg(placeText(card, c.targetIndex))
             << QCoreApplication::translate("BriefingCard", "Home base: %1")
                    .arg(placeText(card, c.homeBaseIndex));
    return p;
}

// Lines of a paragraph wrapped to `width` from (`x`, `top`), added to `out` unless it is null;
// returns their height.
double addLines(std::vector<CardText>* out, const QString& key, const QString& text,
                const QFont& font, const QColor& colour, double x, double width, double top) {
    // With a null `out` nothing is added and only the height is measured; `layOutWarnings` relies
    // on this to try sizes before placing anything. The height is the number of wrapped lines
    // times one line height.
    const double height = lineHeight(font);
    double at = top;
    for (const QString& line : wrappedLines(text, font, width)) {
        if (out)
            out->push_back({key, line, QRectF(x, at, textWidth(line, font), height), font, colour});
        at += height;
    }
    return at - top;
}

// Lines going down the page from `y`, `width` wide from `left`.
struct Flow {
    // `texts` refers to the layout's own list. Only `paragraph` moves `y`, so callers can `add`
    // several columns at the same `y` and then advance by the tallest one.
    std::vector<CardText>& texts;
    double left, width, y;

    double add(const QString& key, const QString& text, const QFont& font, const QColor& colour,
               double x, double w, double top) {
        return addLines(&texts, key, text, font, colour, x, w, top);
    }
    void paragraph(const QString& key, const QString& text, const QFont& font,
                   const QColor& colour = TextColour) {
        y += add(key, text, font, colour, left, width, y);
    }
};

// The description as large as it fits: on one line, then on more lines at smaller sizes down to
// a floor, then on as many lines as it takes.
void layOutTitle(Flow& flow, const QString& title, double u) {
    struct Step {
        double size;
        int lines;
    };
    // The sizes are tried in order: 6u and 5.2u on one line, 4.4u on up to two lines, 3.6u on up
    // to three, then 3.0u on any number of lines (a limit of 0 means no limit). For example, a
    // title needing two lines at 5.2u but fitting two lines at 4.4u is set at 4.4u.
    for (const Step step : {Step{6.0, 1}, Step{5.2, 1}, Step{4.4, 2}, Step{3.6, 3}, Step{3.0, 0}}) {
        const QFont font = cardFont(step.size * u, true);
        if (step.lines == 0 || wrappedLines(title, font, flow.width).size() <= step.lines) {
            flow.paragraph(QStringLiteral("title"), title, font);
            return;
        }
    }
}

// A table: the first row its heading, in bold; each column as wide as its widest cell.
using Rows = std::vector<QStringList>;
struct Table {
    Rows rows;
    QFont body, heading;
    double gap;
    std::vector<double> widths;

    // The column count comes from the heading row, so `rows` must not be empty and every row needs
    // at least that many cells. Row 0 is measured in bold.
    Table(Rows cells, double u)
        : rows(std::move(cells)), body(cardFont(2.6 * u)), heading(cardFont(2.6 * u, true)),
          gap(2.5 * u), widths(std::size_t(rows.front().size()), 0) {
        for (std::size_t r = 0; r < rows.size(); ++r)
            for (std::size_t c = 0; c < widths.size(); ++c)
                widths[c] = std::max(widths[c], textWidth(rows[r][int(c)], r ? body : heading));
    }
    [[nodiscard]] double width() const {
        // Only the spaces between columns count, not the outer edges: three columns of widths a, b
        // and c give a + b + c + 2 gaps.
        double sum = gap * double(widths.size() - 1);
        for (const double w : widths)
            sum += w;
        return sum;
    }
    // Adds the cells at (`x`, `top`), the first column wrapping within `firstColumn` where it
    // is given; returns the height.
    double place(std::vector<CardText>& out, double x, double top, double firstColumn = 0) {
        // Narrowing the first column changes `widths` for good, so `width()` called afterwards
        // reports the narrower table. The other columns never wrap.
        if (firstColumn > 0)
            widths[0] = std::min(widths[0], firstColumn);
        double y = top;
        for (std::size_t r = 0; r < rows.size(); ++r) {
            double cx = x, height = 0;
            for (std::size_t c = 0; c < widths.size(); ++c) {
                // A row is as tall as its tallest cell, so a wrapped name in the first column
                // pushes the whole next row down.
                height =
                    std::max(height, addLines(&out, QStringLiteral("table"), rows[r][int(c)],
                                              r ? body : heading, TextColour, cx, widths[c], y));
                cx += widths[c] + gap;
            }
            y += height;
        }
        return y - top;
    }
};

// The legs and the diverts, side by side where they fit, else one under the other.
void layOutTables(Flow& flow, const CardRoute& route, double u) {
    // Without a known route there are no legs to show, so neither table appears.
    if (!route.known)
        return;
    Table legs({{QCoreApplication::translate("BriefingCard", "Leg"),
                 QCoreApplication::translate("BriefingCard", "Bearing"),
                 QCoreApplication::translate("BriefingCard", "Distance")},
                {QCoreApplication::translate("BriefingCard", "Out"), bearingText(route.out.bearing),
                 distanceText(route.out.tiles)},
                {QCoreApplication::translate("BriefingCard", "Back"),
                 bearingText(route.back.bearing), distanceText(route.back.tiles)}},
               u);
    Rows divertRows = {{QCoreApplication::translate("BriefingCard", "Diverts from the target"),
                        QCoreApplication::translate("BriefingCard", "Bearing"),
                        QCoreApplication::translate("BriefingCard", "Distance")}};
    for (std::size_t i = 0; i < route.diverts.size(); ++i) {
        const CardDivert& d = route.diverts[i];
        divertRows.push_back(
            {QCoreApplication::translate("BriefingCard", "%1 %2", "divert number, its name")
                 .arg(int(i) + 1)
                 .arg(d.name),
             bearingText(d.fromTarget.bearing), distanceText(d.fromTarget.tiles)});
    }
    const double legsHeight = legs.place(flow.texts, flow.left, flow.y);
    // Only the heading row means there are no diverts, so no divert table is drawn.
    if (divertRows.size() == 1) {
        flow.y += legsHeight;
        return;
    }
    // Beside the legs where the names fit there, else below them.
    Table diverts(divertRows, u);
    // The divert table would start two gaps to the right of the legs table.
    const double besideLeft = flow.left + legs.width() + 2 * legs.gap;
    // This is the room left for the name column once the divert table's other columns and gaps are
    // placed beside the legs. For example, left 5, width 90, besideLeft 50 and other columns 30
    // give 5 + 90 − 50 − 30 = 15.
    const double nameRoom =
        flow.left + flow.width - besideLeft - (diverts.width() - diverts.widths[0]);
    // The table goes beside the legs only when the widest name fits unwrapped. The cap passed to
    // `place` is then no narrower than that name, so nothing wraps.
    if (nameRoom >= diverts.widths[0]) {
        flow.y += std::max(legsHeight, diverts.place(flow.texts, besideLeft, flow.y, nameRoom));
    } else {
        // Below the legs, after a gap of one unit, the names may wrap within the full width less
        // the other columns.
        flow.y += legsHeight + u;
        flow.y += diverts.place(flow.texts, flow.left, flow.y,
                                flow.width - (diverts.width() - diverts.widths[0]));
    }
}

// The warnings in one column, then in two, then smaller, above `bottom`; what is still left over
// is counted on the card.
void layOutWarnings(Flow& flow, CardLayout& layout, const QStringList& warnings, double bottom,
                    double u) {
    if (warnings.isEmpty())
        return;
    struct Try {
        double size;
        int columns;
    };
    // The warnings start one unit below the text above them.
    const double top = flow.y + u;
    // The attempts in order are: 2.4u in one column, 2.4u in two, 2.0u in two, and 1.8u in two.
    // The first layout whose taller column ends above `bottom` is used.
    for (const Try t : {Try{2.4, 1}, Try{2.4, 2}, Try{2.0, 2}, Try{1.8, 2}}) {
        const QFont font = cardFont(t.size * u);
        const double gap = 3 * u;
        const double columnWidth = (flow.width - (t.columns - 1) * gap) / t.columns;
        // Drop nothing before the smallest size in two columns.
        const int fewest = t.size > 1.8 ? int(warnings.size()) : 0;
        for (int shown = int(warnings.size()); shown >= fewest; --shown) {
            QStringList list = warnings.mid(0, shown);
            // When warnings are dropped, a line counting them is added, and that line also has to
            // fit.
            if (shown < warnings.size())
                list << QCoreApplication::translate(
                    "BriefingCard", "%n more warnings left out: no room on the card.", nullptr,
                    int(warnings.size()) - shown);
            std::vector<double> heights;
            double total = 0;
            for (const QString& w : list)
                total += heights.emplace_back(
                    addLines(nullptr, {}, w, font, WarningColour, 0, columnWidth, 0));
            // Two columns split where the taller of them is lowest.
            std::size_t split = heights.size();
            double tallest = total;
            if (t.columns == 2) {
                double sum = 0;
                // `k` runs from 0 to the count, with `sum` being the height of the first `k`
                // warnings. The strict "<" keeps the earliest best split. Heights 3, 2, 2 give
                // maxima of 7, 4, 5 and 7, so the split is at 1 and the height is 4.
                for (std::size_t k = 0; k <= heights.size(); ++k) {
                    if (std::max(sum, total - sum) < tallest) {
                        tallest = std::max(sum, total - sum);
                        split = k;
                    }
                    if (k < heights.size())
                        sum += heights[k];
                }
            }
            // An attempt that overflows tries one warning fewer. With none shown, the count line
            // alone is placed even if it runs past `bottom`.
            if (top + tallest > bottom && shown > 0)
                continue;
            double y = top;
            for (std::size_t i = 0; i < heights.size(); ++i) {
                // The second column starts again at the top.
                if (i == split)
                    y = top;
                const double x = i >= split ? flow.left + columnWidth + gap : flow.left;
                y += flow.add(QStringLiteral("warning"), list[int(i)], font, WarningColour, x,
                              columnWidth, y);
            }
            // The card records how many warnings it left out, and the flow continues below the
            // taller column.
            layout.warningsLeftOut = int(warnings.size()) - shown;
            flow.y = top + tallest;
            return;
        }
    }
}

} // namespace

QSizeF cardSizeMillimetres(CardSize size) {
    // A kneeboard card of 5.5 × 8.5 inches is 139.7 × 215.9 millimetres.
    return size == CardSize::A5 ? QSizeF(148, 210) : QSizeF(139.7, 215.9);
}

// Follows the card's reading order. The whole card is laid out only to collect the "note" texts
// about the map, and only when the route is known. Every warning is listed, including any the page
// had no room for.
QStringList briefingLines(const BriefingCard& card, const QRectF& page) {
    const Paragraphs p = paragraphs(card);
    QStringList lines;
    lines << p.title << p.file << p.aircraft << p.options << p.places;
    const CardRoute route = cardRoute(card);
    if (route.known) {
        lines << QCoreApplication::translate("BriefingCard",
                                             "Bearing from home base to target: %1, %2")
                     .arg(bearingText(route.out.bearing), distanceText(route.out.tiles))
              << QCoreApplication::translate("BriefingCard",
                                             "Bearing from target to home base: %1, %2")
                     .arg(bearingText(route.back.bearing), distanceText(route.back.tiles));
        for (std::size_t i = 0; i < route.diverts.size(); ++i) {
            const CardDivert& d = route.diverts[i];
            lines << QCoreApplication::translate("BriefingCard",
                                                 "Divert %1: %2, bearing %3 from the target, %4")
                         .arg(int(i) + 1)
                         .arg(d.name, bearingText(d.fromTarget.bearing),
                              distanceText(d.fromTarget.tiles));
        }
        // The map's notes exist only in the layout, so it has to be built here too.
        const CardLayout layout = layOutBriefingCard(card, page);
        for (const CardText& text : layout.texts)
            if (text.key == QLatin1String("note"))
                lines << text.text;
    }
    lines << card.warnings;
    return lines;
}

CardLayout layOutBriefingCard(const BriefingCard& card, const QRectF& page) {
    CardLayout layout;
    layout.page = page;
    // Every size is a multiple of `u`. A 148 mm wide A5 page gives u = 1.48 mm, so the margins are
    // 7.4 mm at the sides and 5.92 mm at the top.
    const double u = page.width() / 100;
    layout.unit = u;
    Flow flow{layout.texts, page.left() + 5 * u, page.width() - 10 * u, page.top() + 4 * u};
    const Paragraphs p = paragraphs(card);
    // The order matters: each step starts where the previous one left `flow.y`.
    layOutTitle(flow, p.title, u);
    flow.paragraph(QStringLiteral("file"), p.file, cardFont(2.5 * u), QuietTextColour);
    flow.y += 1.5 * u;
    for (int i = 0; i < p.aircraft.size(); ++i)
        flow.paragraph(QStringLiteral("aircraft"), p.aircraft[i], cardFont(2.7 * u, i == 0));
    flow.y += u;
    // The options and the start in two columns, row by row.
    const double columnWidth = (flow.width - 3 * u) / 2;
    // The entries are taken in pairs, left and right, and each row advances by the taller of the
    // two. An odd last entry stands alone in the left column.
    for (int i = 0; i < p.options.size(); i += 2) {
        double height = 0;
        for (int k = i; k < std::min(i + 2, int(p.options.size())); ++k)
            height =
                std::max(height, flow.add(QStringLiteral("option"), p.options[k], cardFont(2.7 * u),
                                          TextColour, flow.left + (k - i) * (columnWidth + 3 * u),
                                          columnWidth, flow.y));
        flow.y += height;
    }
    flow.y += u;
    for (const QString& place : p.places)
        flow.paragraph(QStringLiteral("place"), place, cardFont(2.7 * u, true));
    flow.y += 1.5 * u;
    const CardRoute route = cardRoute(card);
    layOutTables(flow, route, u);
    const double bottom = page.bottom() - 4 * u;
    // The map keeps at least 26 units plus its footer reserve, so the warnings must end that far
    // above the bottom margin.
    const double mapMinimum = 26 * u + mapFooterReserve(u, flow.width);
    layOutWarnings(flow, layout, card.warnings, bottom - mapMinimum, u);
    // The map gets all the height left under the text, after a gap of 1.5 units.
    layOutMap(layout, card, route,
              QRectF(flow.left, flow.y + 1.5 * u, flow.width, bottom - flow.y - 1.5 * u));
    return layout;
}

QPointF CardLayout::mapPoint(QPointF world) const {
    // A linear mapping from `crop` to `map`, so the centre of `crop` lands on the centre of `map`.
    return {map.left() + (world.x() - crop.left()) / crop.width() * map.width(),
            map.top() + (world.y() - crop.top()) / crop.height() * map.height()};
}

void drawBriefingLayout(QPainter& painter, const CardLayout& layout, const BriefingCard& card,
                        bool withText) {
    // Saving and restoring the painter's state leaves the caller's painter as it was before.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.fillRect(layout.page, Qt::white);
    // The layers are drawn in order: white page, map, legend samples, then the texts. Plates are
    // filled even without text, so they cover whatever lies beneath them.
    drawMap(painter, layout, card);
    for (const CardMark& mark : layout.legendMarks)
        drawMark(painter, mark, layout.unit);
    for (const CardText& text : layout.texts) {
        if (text.plate)
            painter.fillRect(text.box, Qt::white);
        if (!withText)
            continue;
        painter.setFont(text.font);
        painter.setPen(text.colour);
        // Plate labels are centred in their plate. TextDontClip keeps glyphs that reach past the
        // measured box from being cut off.
        painter.drawText(text.box,
                         (text.plate ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignVCenter |
                             Qt::TextDontClip,
                         text.text);
    }
    painter.restore();
}

void drawBriefingCard(QPainter& painter, const QRectF& page, const BriefingCard& card) {
    // The card is laid out anew on every call; a caller drawing often can keep a layout and call
    // `drawBriefingLayout` instead.
    drawBriefingLayout(painter, layOutBriefingCard(card, page), card);
}
