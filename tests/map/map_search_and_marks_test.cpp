// SPDX-License-Identifier: GPL-3.0-or-later
#include "map_marks.h"
#include "target_overlay.h"
#include "target_search.h"
#include "world_frame.h"
#include "world_map.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

namespace {

// The map's middle in world units; the single-target tests place their targets there.
constexpr std::int32_t MidX = MapLeft + MapWidth / 2;
constexpr std::int32_t MidY = MapTop + MapHeight / 2;
const QSizeF View(MapViewWidthPx, MapViewHeightPx);
// Blue is the colour the circle tests count for a target circle, and Navy is the outline of an
// airfield square.
const QRgb Blue = qRgb(0, 0, 255);
const QRgb Navy = qRgb(0, 0, 0x60);

// Targets that share a name are told apart by where they lie: the nearest other airfield, the
// side holding them and the direction from the home base; counted only where these agree.
TEST(TargetSearch, MatchesAnywhereWithoutRegardToCase) {
    // The lambda turns tile coordinates into world coordinates from MapLeft and MapTop; fractional
    // tiles give offsets such as 5 world units.
    const auto at = [](double column, double row, const char* name = "") {
        return TargetRecord::at(std::int32_t(MapLeft + column * TileSize),
                                std::int32_t(MapTop + row * TileSize), QString::fromUtf8(name));
    };
    // Record indexes: 0 is Manston (an airfield) and 1 is a Bridge. Records 3 and 5 are Bridges a
    // few units apart near Lille Airfield (record 6), and 4 is unnamed. 7 is a second Lille
    // Airfield 30 tiles below record 6.
    const TargetTable targets = {
        at(0, 0, "Manston Airfield"),
        at(10, 3, "Bridge"),
        at(320, 160, "Rouen Bridge"),
        at(20 + 5.0 / TileSize, 7, "Bridge"),
        at(320, 160),
        at(20 + 9.0 / TileSize, 7 + 9.0 / TileSize, "Bridge"),
        at(20, 10, "Lille Airfield"),
        at(22, 40, "Lille Airfield"),
    };
    const std::vector<bool> airfields = {true, false, false, false, false, false, true, true};
    // The side list covers records 0 to 5 only; the Lille airfields have no entry.
    const std::vector<WarSide> sides = {WarSide::Allied, WarSide::Allied, WarSide::German,
                                        WarSide::German, WarSide::None,   WarSide::None};
    struct Case {
        QString query;
        SearchPlaces places;
        std::vector<int> records;
        QStringList texts;
    };
    // SearchPlaces holds the airfield mask, the home base record and the sides. Queries are
    // trimmed, case-insensitive and match inside names. With no places, the three alike Bridges
    // are counted "1 of 3" to "3 of 3". With home base 0, records 3 and 5 still agree on airfield
    // and direction, so they alone are counted. With home base 3, record 3 is "the home base" and
    // record 5 lies 9 units right and 9 down, which is south-east. With sides, Allied 1, German 3
    // and None 5 differ, so no count remains. For airfields the nearest one skips itself: record 6
    // is nearer Manston (about 22 tiles) than record 7 (about 30).
    const Case cases[] = {
        {QStringLiteral("manSTON"), {}, {0}, {QStringLiteral("Manston Airfield")}},
        {QStringLiteral("ston air"), {}, {0}, {QStringLiteral("Manston Airfield")}},
        {QStringLiteral(" rouen "), {}, {2}, {QStringLiteral("Rouen Bridge")}},
        {QStringLiteral("bridge"),
         {},
         {1, 2, 3, 5},
         {QStringLiteral("Bridge (1 of 3)"), QStringLiteral("Rouen Bridge"),
          QStringLiteral("Bridge (2 of 3)"), QStringLiteral("Bridge (3 of 3)")}},
        {QStringLiteral("bridge"),
         {&airfields, 0},
         {1, 2, 3, 5},
         {QStringLiteral("Bridge (near Manston Airfield, east of the home base)"),
          QStringLiteral("Rouen Bridge"),
          QStringLiteral("Bridge (near Lille Airfield, east of the home base, 1 of 2)"),
          QStringLiteral("Bridge (near Lille Airfield, east of the home base, 2 of 2)")}},
        {QStringLiteral("bridge"),
         {&airfields, 3},
         {1, 2, 3, 5},
         {QStringLiteral("Bridge (near Manston Airfield, west of the home base)"),
          QStringLiteral("Rouen Bridge"),
          QStringLiteral("Bridge (near Lille Airfield, the home base)"),
          QStringLiteral("Bridge (near Lille Airfield, south-east of the home base)")}},
        // The side holding each one, where it is known, tells two alike apart.
        {QStringLiteral("bridge"),
         {&airfields, 0, &sides},
         {1, 2, 3, 5},
         {QStringLiteral("Bridge (near Manston Airfield, held by the Allies, east of the home "
                         "base)"),
          QStringLiteral("Rouen Bridge"),
          QStringLiteral("Bridge (near Lille Airfield, held by the German side, east of the home "
                         "base)"),
          QStringLiteral("Bridge (near Lille Airfield, east of the home base)")}},
        // The nearest airfield of an airfield is another one.
        {QStringLiteral("lille"),
         {&airfields, -1},
         {6, 7},
         {QStringLiteral("Lille Airfield (near Manston Airfield)"),
          QStringLiteral("Lille Airfield (near Lille Airfield)")}},
        {QString(), {}, {}, {}},
        {QStringLiteral("  "), {}, {}, {}},
        {QStringLiteral("Berlin"), {}, {}, {}},
    };
    for (const Case& c : cases) {
        // Records and texts are collected in the order searchTargets returns them.
        const std::vector<TargetMatch> matches = searchTargets(targets, c.query, c.places);
        std::vector<int> records;
        QStringList texts;
        for (const TargetMatch& match : matches) {
            records.push_back(match.record);
            texts.append(match.text);
        }
        EXPECT_EQ(records, c.records) << c.query.toStdString();
        EXPECT_EQ(texts, c.texts) << c.query.toStdString() << " home " << c.places.homeBase;
    }
}

TEST(TargetSearch, IgnoresAccentsAndPrefersTheGivenRecords) {
    // All seven records sit at one point, so only names decide these matches.
    const TargetTable targets = {
        TargetRecord::at(MidX, MidY, QStringLiteral("\u00CEle de R\u00E9 Radar")),
        TargetRecord::at(MidX, MidY, QStringLiteral("Rennes Depot")),
        TargetRecord::at(MidX, MidY, QStringLiteral("Rennes Airfield")),
        TargetRecord::at(MidX, MidY, QStringLiteral("Cr\u00E9cy Airfield")),
        TargetRecord::at(MidX, MidY, QStringLiteral("Saint-L\u00F4")),
        TargetRecord::at(MidX, MidY, QStringLiteral("St Omer-Longuenesse Airfield")),
        TargetRecord::at(MidX, MidY, QStringLiteral("Ste. M\u00E8re-\u00C9glise"))};
    // Accents are folded, so "é" matches every record with an e, which is all but Saint-Lô.
    // Hyphens and full stops separate words, "st" and "ste" stand for Saint and Sainte, and "saint
    // mere" finds nothing because Ste. means Sainte.
    const struct {
        const char* query;
        std::vector<int> records;
    } cases[] = {{"ile de re", {0}},
                 {"ÎLE DE RÉ", {0}},
                 {"crecy", {3}},
                 {"rennes", {1, 2}},
                 {"é", {0, 1, 2, 3, 5, 6}},
                 {"ile de rex", {}},
                 // punctuation and the short forms of Saint and Sainte
                 {"saint lo", {4}},
                 {"SAINT-LÔ", {4}},
                 {"st lo", {4}},
                 {"saint omer", {5}},
                 {"st.-omer longuenesse", {5}},
                 {"sainte mere", {6}},
                 {"ste-mère", {6}},
                 {"saint mere", {}},
                 {"de re radar", {0}}};
    for (const auto& c : cases) {
        std::vector<int> records;
        for (const TargetMatch& match : searchTargets(targets, QString::fromUtf8(c.query)))
            records.push_back(match.record);
        EXPECT_EQ(records, c.records) << c.query;
    }
    // preferredMatch picks the first airfield among the matches when a mask is given, else the
    // first match. A match list with no airfield keeps its first match, and an empty list gives
    // -1.
    const std::vector<bool> airfields = {false, false, true, true, false, true, false};
    const std::vector<TargetMatch> rennes = searchTargets(targets, QStringLiteral("rennes"));
    EXPECT_EQ(preferredMatch(rennes, &airfields), 2);
    EXPECT_EQ(preferredMatch(rennes, nullptr), 1);
    EXPECT_EQ(preferredMatch(searchTargets(targets, QStringLiteral("radar")), &airfields), 0);
    EXPECT_EQ(preferredMatch({}, &airfields), -1);
}

TEST(MapMarks, BearingFromHomeBaseToTarget) {
    struct Case {
        QPointF to;
        std::optional<int> degrees;
    };
    const QPointF home(MidX, MidY);
    // Bearings are clockwise from north, with north at smaller y. For (+1000, -1732), atan2(1000,
    // 1732) is 30 degrees. The same point has no bearing.
    const Case cases[] = {
        {{MidX, MidY - 1000}, 0},
        {{MidX + 1000, MidY}, 90},
        {{MidX, MidY + 5}, 180},
        {{MidX - 7, MidY}, 270},
        {{MidX + 1000, MidY - 1000}, 45},
        {{MidX - 1000, MidY + 1000}, 225},
        {{MidX - 6, MidY - 1000}, 0}, // 359.66 rounds to 360, which is 0
        {{MidX + 1000, MidY - 1000 * 1.7320508}, 30},
        {{MidX, MidY}, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(bearingDegrees(home, c.to), c.degrees) << c.to.x() << ", " << c.to.y();
}

QImage draw(const TargetTable& targets, const TargetMask& airfields, const MapViewport& viewport,
            const MapMarks& marks) {
    // The image starts white, so any other colour found comes from the drawing.
    QImage image(viewport.viewSize().toSize(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    // Targets are drawn through marks.shownTargets, so the marks' filter decides which circles
    // appear, and the marks are then drawn over them.
    drawTargets(painter, targets, viewport, marks.shownTargets(airfields));
    drawMapMarks(painter, targets, airfields, viewport, marks);
    return image;
}

// The area is clipped to the image, and QRect's inclusive bottom and right edges are read, so a 3
// by 3 rect covers nine pixels.
int countPixels(const QImage& image, const QRect& area, const std::function<bool(QRgb)>& test) {
    int count = 0;
    for (int y = std::max(0, area.top()); y <= std::min(image.height() - 1, area.bottom()); ++y)
        for (int x = std::max(0, area.left()); x <= std::min(image.width() - 1, area.right()); ++x)
            count += test(image.pixel(x, y));
    return count;
}

// The route is tested by a colour range rather than one colour, so pixels blended at its edges
// still count.
bool reddish(QRgb c) {
    return qRed(c) > 200 && qGreen(c) < 160 && qBlue(c) < 100;
}

TEST(MapMarks, CirclesKeepTheirSizeOnScreenAndMarksFollowTheChoices) {
    // Two targets far apart at the whole world, the home base an airfield.
    const TargetTable targets = {
        TargetRecord::at(MidX, MidY, QStringLiteral("Dock")),
        TargetRecord::at(MidX + 100 * TileSize, MidY, QStringLiteral("Field"))};
    const TargetMask airfields = {false, true};
    MapViewport zoomed(View);
    zoomed.centreOn({MidX, MidY}, 8);
    const QPoint centre = zoomed.worldToView({MidX, MidY}).toPoint();
    MapMarks marks;
    marks.target = 0;
    marks.homeBase = 1;
    marks.homeBaseRole = true;

    // At 8x the circle is still about 6 pixels across the radius.
    const QImage plain = draw(targets, airfields, zoomed, marks);
    const auto isBlue = [](QRgb c) { return c == Blue; };
    // Blue 5 to 7 pixels right of centre, none within 3 pixels and none beyond 8 show a ring of
    // about 6 pixels at 8x.
    EXPECT_GT(countPixels(plain, QRect(centre + QPoint(5, -1), QSize(3, 3)), isBlue), 0);
    EXPECT_EQ(countPixels(plain, QRect(centre - QPoint(3, 3), QSize(7, 7)), isBlue), 0);
    EXPECT_EQ(countPixels(plain, plain.rect(), isBlue),
              countPixels(plain, QRect(centre - QPoint(8, 8), QSize(17, 17)), isBlue));
    // Marks not shown: nothing but the circle.
    EXPECT_EQ(countPixels(plain, plain.rect(),
                          [](QRgb c) { return c != Blue && c != qRgb(255, 255, 255); }),
              0);

    // Shown: the route leaves the view to the right, towards the home base.
    marks.shown = true;
    const QImage routed = draw(targets, airfields, zoomed, marks);
    // The home base lies 100 tiles east, beyond the view, so the red route runs right from the
    // target and nothing red lies left of it.
    EXPECT_GT(countPixels(routed, QRect(centre.x() + 20, centre.y() - 2, 400, 5), reddish), 100);
    EXPECT_EQ(countPixels(routed, QRect(0, 0, centre.x() - 10, routed.height()), reddish), 0);

    // Airfields only, while the home base is being picked: the dock is neither drawn nor hit.
    marks.airfieldsOnly = true;
    // With airfieldsOnly and homeBaseRole both set, the dock is neither drawn nor hit by hover.
    // Clearing homeBaseRole alone brings the hit back, so the filter needs both.
    const QImage filtered = draw(targets, airfields, zoomed, marks);
    EXPECT_EQ(countPixels(filtered, filtered.rect(), isBlue), 0);
    EXPECT_FALSE(hoverTarget(targets, {}, MidX, MidY, 8, marks.shownTargets(airfields)).hit);
    marks.homeBaseRole = false;
    EXPECT_TRUE(hoverTarget(targets, {}, MidX, MidY, 8, marks.shownTargets(airfields)).hit);

    // The airfield stands out by its square while the home base is picked, not otherwise.
    MapViewport atField(View);
    atField.centreOn({MidX + 100.0 * TileSize, MidY}, 8);
    const QPoint field = atField.worldToView({MidX + 100.0 * TileSize, MidY}).toPoint();
    const QRect square(field - QPoint(9, 9), QSize(19, 19));
    const auto outline = [](QRgb c) { return c == Navy; }; // the square's outline
    marks.airfieldsOnly = false;
    // With nothing picked and homeBaseRole off, the airfield shows no navy square; turning
    // homeBaseRole on draws more than 40 navy pixels.
    marks.target = marks.homeBase = -1;
    EXPECT_EQ(countPixels(draw(targets, airfields, atField, marks), square, outline), 0);
    marks.homeBaseRole = true;
    const QImage standingOut = draw(targets, airfields, atField, marks);
    EXPECT_GT(countPixels(standingOut, square, outline), 40);
    // Its corners: a square, not a circle.
    EXPECT_GT(countPixels(standingOut, QRect(field + QPoint(-8, -8), QSize(3, 3)), outline), 0);
}

// Airfield squares are drawn in colours no terrain tile and not the sea can have: on the
// darkest and the brightest land they keep a white middle and a navy outline.
TEST(MapMarks, AirfieldSquaresNeverTakeATerrainColour) {
    // Every height from 0 to 255 is checked, along with the sea background, so a white or navy
    // pixel can only come from a mark.
    for (int height = 0; height <= 255; ++height)
        for (const QRgb mark : {qRgb(255, 255, 255), Navy}) {
            ASSERT_NE(rgbFromBgr(tileColour(height, 255)), mark) << height;
            ASSERT_NE(rgbFromBgr(MapBackgroundColour), mark);
        }
    const TargetTable targets = {TargetRecord::at(MidX, MidY, QStringLiteral("Field"))};
    MapViewport zoomed(View);
    zoomed.centreOn({MidX, MidY}, 8);
    const QPoint centre = zoomed.worldToView({MidX, MidY}).toPoint();
    MapMarks marks;
    marks.shown = marks.homeBaseRole = true;
    for (const int height : {0, 128, 255}) {
        SCOPED_TRACE(height);
        QImage image(View.toSize(), QImage::Format_RGB32);
        // The background is a real tile colour, so the counts below show that the square stays
        // white and navy on dark, middle and bright land.
        image.fill(rgbFromBgr(tileColour(height, 255)));
        QPainter painter(&image);
        drawMapMarks(painter, targets, {true}, zoomed, marks);
        painter.end();
        const QRect square(centre - QPoint(10, 10), QSize(21, 21));
        EXPECT_GT(countPixels(image, square, [](QRgb c) { return c == qRgb(255, 255, 255); }), 40);
        EXPECT_GT(countPixels(image, square, [](QRgb c) { return c == Navy; }), 40);
    }
}

TEST(MapMarks, HoverFollowsTheZoom) {
    // Two targets a tile apart: at the whole world the later one covers the earlier; at 8x each
    // is found where it is drawn.
    const TargetTable targets = {TargetRecord::at(MidX, MidY, QStringLiteral("Mill")),
                                 TargetRecord::at(MidX + TileSize, MidY, QStringLiteral("Depot"))};
    struct Case {
        double zoom;
        double x;
        int record;
    };
    // At 1x the later target covers the earlier at both points, and at 8x each is found at its own
    // position. The pairs on each side of a radius show that a distance equal to it misses: 131073
    // units at 8x misses while 131072 hits.
    const Case cases[] = {
        {1, MidX, 1},          {1, MidX + TileSize, 1}, {8, MidX, 0}, {8, MidX + TileSize, 1},
        {16, MidX - 65000, 0}, {16, MidX - 66000, -1}, // radius at 16x: 65537
        {8, MidX - 131072, 0}, {8, MidX - 131073, -1}, // radius at 8x: 131073
    };
    for (const Case& c : cases) {
        const MapHover hover = hoverTarget(targets, {}, c.x, MidY, c.zoom);
        EXPECT_EQ(hover.record, c.record) << c.zoom << " " << c.x;
        if (hover.hit) {
            // The label sits two radii right of and one radius above the hover point, not the
            // target.
            EXPECT_EQ(hover.labelPos, QPointF(c.x + 2 * double(targetRadius(c.zoom)),
                                              MidY - double(targetRadius(c.zoom))));
        }
    }
    EXPECT_EQ(targetRadius(8), 131073.0f);
    EXPECT_EQ(targetRadius(16), 65537.0f);
}

} // namespace
