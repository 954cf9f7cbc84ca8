// SPDX-License-Identifier: GPL-3.0-or-later
// The briefing card's layout over a table of missions: every text whole, inside the page and
// clear of every other; both places marked and named inside the map with its margin; the legs
// and diverts as worked out from targets.dat; readable in grey and on paper.
#include "briefing_card.h"
#include "briefing_route.h"

#include "game_tables.h"
#include "support/temporary_game.h"
#include "terrain_view.h"
#include "world_frame.h"

#include <QFile>
#include <QPainter>
#include <QRegularExpression>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// Every whitespace character is removed, so texts the layout wrapped into several boxes, which
// joined() glues back with spaces, still compare equal to the unwrapped source.
QString withoutSpaces(QString text) {
    return text.remove(QRegularExpression(QStringLiteral("\\s")));
}

// The texts of `key`, their lines joined.
QString joined(const CardLayout& layout, const char* key) {
    // Texts are taken in the order of layout.texts, each followed by one space; a key with no
    // texts gives an empty string.
    QString all;
    for (const CardText& text : layout.texts)
        if (text.key == QLatin1String(key))
            all += text.text + QLatin1Char(' ');
    return all;
}

// Returns the first mark of that kind as a pointer into layout.marks, so it is only valid while
// the layout lives; nullptr when the layout has no such mark.
const CardMark* mark(const CardLayout& layout, CardMarkKind kind) {
    for (const CardMark& m : layout.marks)
        if (m.kind == kind)
            return &m;
    return nullptr;
}

// The demo game's tables with places of our own at the world's edges and corners after them.
class BriefingLayoutTest : public ::testing::Test {
protected:
    // targets is a copy of the demo table so placeAt can append records without touching tables,
    // and airfields must stay the same length as targets because the card reads them side by side.
    void SetUp() override {
        ASSERT_TRUE(game.made());
        tables = loadGameTables(GameFolders(game.path()));
        targets = tables.targets;
        airfields = airfieldMask(tables.targets, tables.airfields);
        card.aircraftNames = tables.aircraftNames;
        card.targets = &targets;
        card.airfields = &airfields;
        card.terrain =
            std::make_shared<const TerrainColours>(loadTerrainColours(GameFolders(game.path())));
        card.fileName = QStringLiteral("Raid.msn");
    }
    // A record of our own at (x, y) tiles from the world's top left corner.
    int placeAt(double x, double y, const char* name) {
        // Tile coordinates become world units by scaling with TileSize from MapLeft and MapTop,
        // then rounding; for example x 0.5 lands half a tile right of MapLeft. The pushed false
        // keeps the airfield mask in step with the table, and the returned index is the new last
        // record.
        targets.push_back(TargetRecord::at(qRound(MapLeft + x * TileSize),
                                           qRound(MapTop + y * TileSize), QString::fromUtf8(name)));
        airfields.push_back(false);
        return int(targets.size()) - 1;
    }
    // Searches only the demo records in tables, not places added by placeAt; a missing name adds a
    // non-fatal failure and falls back to record 0 so the test keeps going.
    int record(const char* name) const {
        for (std::size_t r = 0; r < tables.targets.size(); ++r)
            if (tables.targets[r].name == QLatin1String(name))
                return int(r);
        ADD_FAILURE() << name;
        return 0;
    }
    // Millimetres become inches by dividing by 25.4, then pixels at dpi, with no rounding; a 148
    // mm side at 200 dpi gives 148 / 25.4 * 200, about 1165.4.
    static QRectF page(CardSize size, double dpi = 200) {
        const QSizeF mm = cardSizeMillimetres(size);
        return {0, 0, mm.width() / 25.4 * dpi, mm.height() / 25.4 * dpi};
    }
    testsupport::TemporaryGame game;
    GameTables tables;
    TargetTable targets;
    TargetMask airfields;
    BriefingCard card;
};

TEST_F(BriefingLayoutTest, EveryTextWholeAndClearAndBothPlacesInsideTheMap) {
    // Ordinary prose cut to 260 characters, so the title must wrap at spaces; the unbroken text
    // below has the same length with no space at all, so it must be broken inside the word.
    const QString longest = QString(QStringLiteral("Escort the bombers to the yards at Calais and "
                                                   "bring every crew home before dusk. "))
                                .repeated(4)
                                .left(260);
    const QString unbroken(260, QLatin1Char('W'));
    // The longest warnings the checks give, some twice.
    const QStringList eight = {
        QStringLiteral("The enemy primary aircraft, Spitfire Mk IX, is British: it flies on my "
                       "side (British), not against it."),
        QStringLiteral("The enemy secondary aircraft, Hurricane Mk IIC, is British: it flies on "
                       "my side (British), not against it."),
        QStringLiteral("My support aircraft, Bf 109G-6, is German, not British."),
        QStringLiteral("My home base, Le Havre Fuel Depot, is not an airfield."),
        QStringLiteral("The target, Calais Docks, and my home base, Calais Marshalling Yards, lie "
                       "at the same place."),
        QStringLiteral("The file name \"default12\" starts with \"default\": \"Remove default msn "
                       "files\" would delete this mission."),
        QStringLiteral("The map shows no terrain: eaw.tm is missing."),
        QStringLiteral("Both enemy aircraft are None: no enemy will fly.")};
    // home and target are record indices into targets; warnings go to card.warnings as they stand.
    struct Case {
        const char* name;
        int home, target;
        QString description;
        QStringList warnings;
        bool groundStart;
    };
    // Demo records are looked up before placeAt appends, and appending only adds indices after the
    // demo ones, so all these indices stay valid together.
    const int stEval = record("St Eval Airfield"), schweinfurt = record("Schweinfurt Ball "
                                                                        "Bearing Works");
    // Places half a tile, or 0.2 tiles at the corners, from the ends of the 0 to 640 by 0 to 320
    // tile range used here, each later paired with the middle place or a demo record.
    const int left = placeAt(0.5, 160, "West Edge Depot"), right = placeAt(639.5, 160,
                                                                           "East "
                                                                           "Edge Depot");
    const int top = placeAt(320, 0.5, "North Edge Depot"), bottom = placeAt(320, 319.5,
                                                                            "South "
                                                                            "Edge Depot");
    const int topLeft = placeAt(0.2, 0.2, "North West Corner Works");
    const int topRight = placeAt(639.8, 0.2, "North East Corner Works");
    const int bottomLeft = placeAt(0.2, 319.8, "South West Corner Works");
    const int bottomRight = placeAt(639.8, 319.8, "South East Corner Works");
    const int inland = placeAt(320, 160, "Middle Airfield");
    // Covers each edge and corner, a single place, both start kinds, the longest texts and up to
    // sixteen warnings (eight + eight), where some may be left out.
    const Case cases[] = {
        {"demo route", 95, 200, QStringLiteral("Dawn raid"), {}, false},
        {"longest description", 95, 200, longest, {}, false},
        {"unbroken description", 95, 200, unbroken, {}, false},
        {"far apart", stEval, schweinfurt, QStringLiteral("Far"), {}, false},
        {"west edge", inland, left, QStringLiteral("Edge"), {}, false},
        {"east edge", inland, right, QStringLiteral("Edge"), {}, true},
        {"north edge", top, inland, QStringLiteral("Edge"), {}, false},
        {"south edge", inland, bottom, QStringLiteral("Edge"), {}, false},
        {"north west corner", topLeft, 95, QStringLiteral("Corner"), {}, false},
        {"north east corner", 95, topRight, QStringLiteral("Corner"), {}, false},
        {"south west corner", bottomLeft, 200, QStringLiteral("Corner"), {}, false},
        {"south east corner", 200, bottomRight, QStringLiteral("Corner"), {}, false},
        {"opposite corners", topLeft, bottomRight, longest, eight, false},
        {"same place", 95, 95, QStringLiteral("Same"), {}, true},
        {"air start", 95, 200, QStringLiteral("Air"), {}, false},
        {"ground start", 95, 200, QStringLiteral("Ground"), {}, true},
        {"eight warnings", 95, 200, QStringLiteral("Warned"), eight, false},
        {"everything at once", stEval, schweinfurt, longest, eight + eight, false},
    };
    // The same card is reused, so every field a case sets is set again on each pass; each case
    // runs at both card sizes.
    for (const Case& c : cases)
        for (const CardSize size : {CardSize::A5, CardSize::Kneeboard}) {
            SCOPED_TRACE(std::string(c.name) + (size == CardSize::A5 ? " A5" : " kneeboard"));
            card.choices.homeBaseIndex = c.home;
            card.choices.targetIndex = c.target;
            card.choices.description = c.description;
            card.choices.groundStart = c.groundStart;
            card.warnings = c.warnings;
            const CardLayout layout = layOutBriefingCard(card, page(size));
            const double u = layout.unit;
            // Every text box must lie on the page; map labels must lie inside the map and every
            // other text must not touch it at all.
            for (std::size_t i = 0; i < layout.texts.size(); ++i) {
                const CardText& a = layout.texts[i];
                EXPECT_TRUE(layout.page.contains(a.box)) << a.text.toStdString();
                const bool onMap = a.key == QLatin1String("label");
                if (onMap) {
                    EXPECT_TRUE(layout.map.contains(a.box)) << a.text.toStdString();
                } else {
                    EXPECT_FALSE(layout.map.intersects(a.box)) << a.text.toStdString();
                }
                // Each pair is checked once (k after i); an overlap area under 1e-6 lets boxes
                // share an edge but not overlap.
                for (std::size_t k = i + 1; k < layout.texts.size(); ++k) {
                    const QRectF common = a.box.intersected(layout.texts[k].box);
                    EXPECT_LT(common.width() * common.height(), 1e-6)
                        << a.text.toStdString() << " | " << layout.texts[k].text.toStdString();
                }
            }
            // Compared without whitespace because the title may be split over several boxes.
            EXPECT_EQ(withoutSpaces(joined(layout, "title")), withoutSpaces(c.description));
            EXPECT_TRUE(
                joined(layout, "option").contains(c.groundStart ? "Ground start" : "Air start"));
            const QString warnings = withoutSpaces(joined(layout, "warning"));
            // Only warnings that were not left out are required; this loop assumes the left-out
            // ones are the last. With sixteen warnings and five left out, the first eleven are
            // checked and "5 more warnings" must appear.
            for (int w = 0; w < c.warnings.size() - layout.warningsLeftOut; ++w)
                EXPECT_TRUE(warnings.contains(withoutSpaces(c.warnings[w]))) << w;
            if (layout.warningsLeftOut > 0) {
                EXPECT_TRUE(warnings.contains(
                    withoutSpaces(QStringLiteral("%1 more warnings").arg(layout.warningsLeftOut))));
            }
            // Eight warnings alone must all fit on both sizes.
            if (QLatin1String(c.name) == QLatin1String("eight warnings")) {
                EXPECT_EQ(layout.warningsLeftOut, 0);
            }
            // The map must keep some height in layout units even with the longest texts and most
            // warnings.
            EXPECT_GE(layout.map.height(), 20 * u) << "room for the map";

            const CardMark* home = mark(layout, CardMarkKind::HomeBase);
            const CardMark* target = mark(layout, CardMarkKind::Target);
            ASSERT_TRUE(home && target);
            // The map shrunk by CropMarginShare on each side, widened by 0.01 for rounding: mark
            // centres must fall inside this inner area, while each mark's whole box must stay
            // inside the map.
            const QRectF margin =
                layout.map.adjusted(CropMarginShare * layout.map.width() - 0.01,
                                    CropMarginShare * layout.map.height() - 0.01,
                                    -CropMarginShare * layout.map.width() + 0.01,
                                    -CropMarginShare * layout.map.height() + 0.01);
            for (const CardMark* m : {home, target}) {
                EXPECT_TRUE(margin.contains(m->at));
                EXPECT_TRUE(layout.map.contains(m->box()));
            }
            const QString labels = joined(layout, "label");
            const QString homeName = targets[std::size_t(c.home)].name;
            const QString targetName = targets[std::size_t(c.target)].name;
            // With both places at one record the card draws a single label, so the name must occur
            // exactly once among the labels.
            if (c.home == c.target) {
                EXPECT_EQ(labels.count(targetName), 1) << "one label for both";
            } else {
                EXPECT_TRUE(withoutSpaces(labels).contains(withoutSpaces(homeName)));
                EXPECT_TRUE(withoutSpaces(labels).contains(withoutSpaces(targetName)));
            }
        }
}

// The legs and the diverts equal what targets.dat gives: its own bytes, an atan2 of our own.
TEST_F(BriefingLayoutTest, LegsAndDivertsAreWorkedOutFromTheTargetFile) {
    // The file is read directly so the expected legs come from raw bytes rather than from the
    // loader under test.
    QFile file(game.path() + QStringLiteral("/targets.dat"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // Records of 32 bytes after a 4-byte count; X in bytes 1-4, Y in 5-8, little-endian.
    const auto at = [&](int record) {
        // Bytes are taken from the highest address down, each shifted in below the previous ones,
        // giving a little-endian word; the cast to int32 keeps negative coordinates, so FF FF FF
        // FF reads as -1.
        const auto word = [&](int offset) {
            std::uint32_t v = 0;
            for (int i = 3; i >= 0; --i)
                v = v << 8 | std::uint8_t(bytes[4 + record * 32 + offset + i]);
            return double(std::int32_t(v));
        };
        return QPointF(word(0), word(4));
    };
    // atan2(dx, -dy) makes 0 point toward smaller y and 90 toward larger x; a target straight to
    // the right gives "090°". Negative angles get 360 added, so -90 becomes "270°", and 359.6
    // rounds to 360 and wraps to "000°".
    const auto bearing = [](QPointF from, QPointF to) {
        const double degrees =
            std::atan2(to.x() - from.x(), from.y() - to.y()) * 180 / std::numbers::pi;
        return QStringLiteral("%1\u00B0")
            .arg((int(std::lround(degrees)) + 360) % 360, 3, 10, QLatin1Char('0'));
    };
    // The straight-line distance is divided by 262144 and printed with one decimal, so 393216
    // units reads "1.5 tiles".
    const auto distance = [](QPointF from, QPointF to) {
        const QPointF d = to - from;
        return QStringLiteral("%1 tiles").arg(std::hypot(d.x(), d.y()) / 262144, 0, 'f', 1);
    };
    // The table's row that starts with `first`: its cells.
    const auto row = [](const CardLayout& layout, const QString& first) {
        // Finds every table text equal to first, collects the table cells with exactly the same
        // top edge to its right, sorts them left to right and keeps at most two, the bearing and
        // the distance.
        std::vector<const CardText*> cells;
        for (const CardText& t : layout.texts)
            if (t.key == QLatin1String("table") && t.text == first)
                for (const CardText& cell : layout.texts)
                    if (cell.key == QLatin1String("table") && cell.box.top() == t.box.top() &&
                        cell.box.left() > t.box.left())
                        cells.push_back(&cell);
        std::sort(cells.begin(), cells.end(), [](const CardText* a, const CardText* b) {
            return a->box.left() < b->box.left();
        });
        QStringList texts;
        for (std::size_t i = 0; i < std::min<std::size_t>(2, cells.size()); ++i)
            texts << cells[i]->text;
        return texts;
    };
    const std::pair<const char*, const char*> routes[] = {
        {"St Eval Airfield", "Schweinfurt Ball Bearing Works"},
        {"Wunstorf Airfield", "Emden Fuel Depot"},
        {"Manston Airfield", "Calais Docks"}};
    for (const auto& [from, to] : routes) {
        SCOPED_TRACE(to);
        card.choices.homeBaseIndex = record(from);
        card.choices.targetIndex = record(to);
        const CardLayout layout = layOutBriefingCard(card, page(CardSize::A5));
        const QPointF home = at(record(from)), target = at(record(to));
        EXPECT_EQ(row(layout, QStringLiteral("Out")),
                  QStringList({bearing(home, target), distance(home, target)}));
        EXPECT_EQ(row(layout, QStringLiteral("Back")),
                  QStringList({bearing(target, home), distance(target, home)}));
        // The three nearest airfields but the two places, nearest first.
        std::vector<std::pair<double, int>> nearest;
        // Every record counted from the file size is a candidate if the demo airfield mask marks
        // it and it is neither place; distances are measured from the target, and stable_sort
        // keeps file order among equal distances.
        for (int r = 0; r < int((bytes.size() - 4) / 32); ++r)
            if (airfields[std::size_t(r)] && r != record(from) && r != record(to))
                nearest.emplace_back(std::hypot(at(r).x() - target.x(), at(r).y() - target.y()), r);
        std::stable_sort(nearest.begin(), nearest.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        // Each divert must appear as its rank and name, compared without spaces, and its bearing
        // and distance from the target, joined by one space.
        const QString diverts = joined(layout, "table");
        for (int i = 0; i < 3; ++i) {
            const int r = nearest[std::size_t(i)].second;
            const QString line =
                QStringLiteral("%1 %2").arg(i + 1).arg(tables.targets[std::size_t(r)].name);
            EXPECT_TRUE(withoutSpaces(diverts).contains(withoutSpaces(line))) << line.toStdString();
            EXPECT_TRUE(diverts.contains(bearing(target, at(r)) + QLatin1Char(' ') +
                                         distance(target, at(r))));
        }
    }
}

// WCAG's relative luminance and contrast ratio.
double luminance(QRgb c) {
    // Each channel is scaled to 0 to 1 and turned from sRGB to linear light, the low part by a
    // straight division and the rest by the 2.4 power curve.
    const auto channel = [](int v) {
        const double s = v / 255.0;
        return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(c)) + 0.7152 * channel(qGreen(c)) + 0.0722 * channel(qBlue(c));
}
// The order of the two colours does not matter; the ratio runs from 1 for equal colours to 21 for
// white on black, (1 + 0.05) / (0 + 0.05).
double contrast(QRgb a, QRgb b) {
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// A white image the size of the page; with withText false it shows only what lies under the texts,
// which the contrast test compares against.
QImage drawn(const BriefingCard& card, const CardLayout& layout, bool withText = true) {
    QImage image(layout.page.size().toSize(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    drawBriefingLayout(painter, layout, card, withText);
    return image;
}

// Every text has at least 4.5:1 against whatever lies under it (drawn without the texts), on
// the page and on the map, in both map colours, also where a name lies over dark terrain.
TEST_F(BriefingLayoutTest, EveryTextStandsOutFromWhatLiesUnderIt) {
    const std::pair<const char*, const char*> routes[] = {
        {"St Eval Airfield", "Schweinfurt Ball Bearing Works"},
        {"Wunstorf Airfield", "Emden Fuel Depot"}};
    // One warning is set so a warning text is among the texts checked.
    card.warnings = QStringList{QStringLiteral("My home base is not an airfield.")};
    for (const CardColours colours : {CardColours::Game, CardColours::PrintFriendly})
        for (const auto& [from, to] : routes) {
            SCOPED_TRACE(to);
            card.colours = colours;
            card.choices.homeBaseIndex = record(from);
            card.choices.targetIndex = record(to);
            const CardLayout layout = layOutBriefingCard(card, page(CardSize::A5, 100));
            const QImage under = drawn(card, layout, false);
            for (const CardText& text : layout.texts) {
                // The box is shrunk by one pixel on each side to skip the anti-aliased edge of the
                // background.
                const QRect box = text.box.toAlignedRect().adjusted(1, 1, -1, -1);
                // Starts at 21, the highest ratio possible, so the worst pixel under the text
                // wins.
                double least = 21;
                for (int y = box.top(); y <= box.bottom(); ++y)
                    for (int x = box.left(); x <= box.right(); ++x)
                        least = std::min(least, contrast(text.colour.rgb(), under.pixel(x, y)));
                EXPECT_GE(least, 4.5) << text.text.toStdString();
            }
        }
}

// Printed in grey, the home base and the target still differ by their shape: the dark parts of
// their drawings, on the map and in the legend, have little in common.
TEST_F(BriefingLayoutTest, InGreyTheMarksDifferByShape) {
    card.colours = CardColours::PrintFriendly;
    card.choices.homeBaseIndex = record("Manston Airfield");
    card.choices.targetIndex = record("Calais Docks");
    const CardLayout layout = layOutBriefingCard(card, page(CardSize::A5, 150));
    const QImage grey = drawn(card, layout).convertToFormat(QImage::Format_Grayscale8);
    // Samples a square of side 2r+1 around the mark's centre and records which pixels are darker
    // than mid grey.
    const auto shape = [&](const CardMark& m) {
        std::vector<bool> dark;
        const QPoint centre = m.at.toPoint();
        const int r = int(m.radius);
        for (int y = -r; y <= r; ++y)
            for (int x = -r; x <= r; ++x)
                dark.push_back(qGray(grey.pixel(centre + QPoint(x, y))) < 128);
        return dark;
    };
    // Dereferences the search result, so the layout must hold a mark of that kind.
    const auto find = [](const std::vector<CardMark>& marks, CardMarkKind kind) {
        return *std::find_if(marks.begin(), marks.end(),
                             [&](const CardMark& m) { return m.kind == kind; });
    };
    for (const auto* marks : {&layout.marks, &layout.legendMarks}) {
        CardMark home = find(*marks, CardMarkKind::HomeBase);
        const CardMark target = find(*marks, CardMarkKind::Target);
        // With equal radii both squares have the same size, so the two vectors can be compared
        // cell by cell.
        home.radius = target.radius; // the same square around both
        const std::vector<bool> a = shape(home), b = shape(target);
        int both = 0, either = 0;
        for (std::size_t i = 0; i < a.size(); ++i) {
            // both counts cells dark in both marks, either cells dark in either; their ratio must
            // stay under 0.6, so 30 shared of 60 gives 0.5 and passes.
            both += a[i] && b[i];
            either += a[i] || b[i];
        }
        ASSERT_GT(either, 0);
        EXPECT_LT(double(both) / either, 0.6) << "shared dark area of the two marks";
    }
}

// For paper the map is light and low in ink; the game's colours stay the game's.
TEST_F(BriefingLayoutTest, PaperGetsALightMap) {
    card.choices.homeBaseIndex = record("Manston Airfield");
    card.choices.targetIndex = record("Calais Docks");
    struct Case {
        CardColours colours;
        double lightest, darkest; // the range of the map's mean luminance
    };
    // PrintFriendly must give a mean map luminance from 0.7 to 1.0, Game one from 0 to 0.5.
    for (const Case c :
         {Case{CardColours::PrintFriendly, 0.7, 1.0}, Case{CardColours::Game, 0, 0.5}}) {
        card.colours = c.colours;
        const CardLayout layout = layOutBriefingCard(card, page(CardSize::A5, 100));
        const QImage image = drawn(card, layout, false);
        // The map is shrunk by two pixels on each side so its frame does not count toward the
        // mean.
        const QRect map = layout.map.toAlignedRect().adjusted(2, 2, -2, -2);
        double sum = 0;
        for (int y = map.top(); y <= map.bottom(); ++y)
            for (int x = map.left(); x <= map.right(); ++x)
                sum += luminance(image.pixel(x, y));
        const double mean = sum / (map.width() * map.height());
        EXPECT_GE(mean, c.lightest);
        EXPECT_LE(mean, c.darkest);
    }
}

} // namespace
