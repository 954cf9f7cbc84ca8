// SPDX-License-Identifier: GPL-3.0-or-later
#include "target_overlay.h"
#include "world_frame.h"

#include <QImage>

#include <gtest/gtest.h>

namespace {

// Checks the target overlay. hoverTarget turns a mouse position in world units into the target
// under it, its label, and whether its name is an airfield's; it can scan the full table or narrow
// the search with a TargetGrid. drawTargets paints a blue ring round each target strictly inside
// the frame. The hover cases pin the radius edge with the mouse rounded half to even, the last
// record winning among overlaps, and exact-name airfield matching shared with airfieldMask. They
// also check that non-finite or huge positions hit nothing. The airfield helper makes a record
// that has only a name.
AirfieldRecord airfield(const QString& name) {
    AirfieldRecord record;
    record.name = name;
    return record;
}

// The centre of the frame, in integer world units.
constexpr std::int32_t MidX = MapLeft + MapWidth / 2;
constexpr std::int32_t MidY = MapTop + MapHeight / 2;
const QRgb Blue = qRgb(0, 0, 255);

TEST(TargetOverlay, HitRadiusIsFourTilesAndOneUnit) {
    // Compared exactly as a float; 1048577 is below 2^24, so a float holds it without rounding.
    EXPECT_EQ(targetRadius(), 1048577.0f);
}

TEST(TargetOverlay, HoverEdge) {
    // Mouse offsets from a target, in world units. The mouse position is rounded half to even
    // before the distance is taken.
    struct Case {
        double dx, dy;
        bool hit;
    };
    // A hit needs the rounded distance below the radius: an offset of 1048576 hits and 1048577
    // misses. Halves round to even, so 1048576.5 becomes 1048576 and hits, while 1048576.6 becomes
    // 1048577 and misses. On the diagonal, 741455 gives 1048576.3 and hits.
    const Case cases[] = {
        {1048577, 0, false},     {1048576, 0, true},   {-1048577, 0, false},
        {-1048576, 0, true},     {0, 1048577, false},  {0, -1048576, true},
        {1048576.5, 0, true},    {1048576.4, 0, true}, {1048576.6, 0, false},
        {-1048576.5, 0, true},   {0, 1048576.5, true}, {741455, 741455, true}, // 1048576.3
        {741456, 741456, false},                                               // 1048577.7
    };
    const std::int32_t x = 1000000; // even, so that the halves above round towards the target
    const std::int32_t y = -400000000;
    const TargetTable targets = {TargetRecord::at(x, y, QStringLiteral("Bridge"))};
    for (const Case& c : cases) {
        const MapHover hover = hoverTarget(targets, {}, x + c.dx, y + c.dy);
        EXPECT_EQ(hover.hit, c.hit) << c.dx << ", " << c.dy;
        // Without a hit, the record is -1 and the label is empty.
        EXPECT_EQ(hover.record, c.hit ? 0 : -1);
        EXPECT_EQ(hover.label, c.hit ? QStringLiteral("Bridge") : QString());
    }
}

TEST(TargetOverlay, LabelSitsRightOfAndAboveTheUnroundedMouse) {
    const TargetTable targets = {TargetRecord::at(MidX, MidY, QStringLiteral("Dock"))};
    const MapHover hover = hoverTarget(targets, {}, MidX + 10.5, MidY - 20.25);
    ASSERT_TRUE(hover.hit);
    // The label position starts from the mouse before rounding, adds two radii to x and takes one
    // radius off y.
    EXPECT_EQ(hover.labelPos, QPointF(MidX + 10.5 + 2 * 1048577.0, MidY - 20.25 - 1048577.0));
}

TEST(TargetOverlay, LatestRecordWinsAmongOverlappingTargets) {
    TargetTable targets;
    // Targets sit 400000 units apart, so 800000 lies inside the radius and 1200000 outside.
    for (int i = 0; i < 400; ++i) // far more than the game's usual few hundred
        targets.push_back(TargetRecord::at(MapLeft + 100 + i * 400000, MidY, QString::number(i)));
    // Around target k the targets k-2..k+2 lie within the radius.
    for (const int k : {0, 1, 200, 399}) {
        const MapHover hover = hoverTarget(targets, {}, MapLeft + 100 + k * 400000, MidY);
        ASSERT_TRUE(hover.hit);
        // The latest target in reach wins: k + 2, except at the end of the table.
        EXPECT_EQ(hover.record, std::min(k + 2, 399)) << k;
        EXPECT_EQ(hover.label, QString::number(hover.record));
    }
}

TEST(TargetOverlay, AirfieldNamesGetTheSuffix) {
    const AirfieldTable airfields = {airfield(QStringLiteral("7")),
                                     airfield(QStringLiteral("Manston"))};
    struct Case {
        QString name;
        bool airfield;
        QString label;
    };
    // Only an exact, case-sensitive match with an airfield name counts, with no trimming; an empty
    // name matches neither airfield.
    const Case cases[] = {
        {QStringLiteral("Manston"), true, QStringLiteral("Manston (Airfield)")},
        {QStringLiteral("manston"), false, QStringLiteral("manston")}, // case counts
        {QStringLiteral("Manston "), false, QStringLiteral("Manston ")},
        {QStringLiteral("Calais"), false, QStringLiteral("Calais")},
        {QString(), false, QString()},
    };
    TargetTable all;
    for (const Case& c : cases) {
        const MapHover hover =
            hoverTarget({TargetRecord::at(MidX, MidY, c.name)}, airfields, MidX, MidY);
        ASSERT_TRUE(hover.hit);
        EXPECT_EQ(hover.airfield, c.airfield) << c.name.toStdString();
        EXPECT_EQ(hover.label, c.label);
        all.push_back(TargetRecord::at(MidX, MidY, c.name));
    }
    // The same rule flags every record of a table at once (for drawing airfields).
    const TargetMask mask = airfieldMask(all, airfields);
    ASSERT_EQ(mask.size(), std::size(cases));
    for (std::size_t i = 0; i < mask.size(); ++i)
        EXPECT_EQ(mask[i], cases[i].airfield) << cases[i].name.toStdString();
}

TEST(TargetOverlay, NonsenseMousePositionsHitNothing) {
    const TargetTable targets = {TargetRecord::at(MidX, MidY)};
    // NaN, infinite and out-of-range positions hit nothing, even though a target exists.
    for (const double v : {std::nan(""), 1e300, -1e300, double(INFINITY)})
        EXPECT_FALSE(hoverTarget(targets, {}, v, MidY).hit) << v;
    // An empty table hits nothing.
    EXPECT_FALSE(hoverTarget({}, {}, MidX, MidY).hit);
}

TEST(TargetOverlay, GridFindsWhatTheFullScanFinds) {
    // Crowded and scattered targets, some on or far outside the frame's edges.
    TargetTable targets;
    std::uint32_t random = 7;
    // A linear congruential generator with a fixed seed, so every run checks the same points.
    const auto next = [&random] { return random = random * 1664525u + 1013904223u; };
    for (int i = 0; i < 3000; ++i) {
        // Every third target is scattered over the frame's width; the rest crowd into about four
        // radii round the centre, so many overlap.
        const auto spread = std::uint32_t(i % 3 == 0 ? MapWidth : 4 * 1048576);
        targets.push_back(TargetRecord::at(
            MidX - std::int32_t(spread / 2) + std::int32_t(next() % spread),
            MidY - std::int32_t(spread / 4) + std::int32_t(next() % (spread / 2))));
    }
    // Targets on the edges, just outside a corner, and at the int32 extremes.
    for (const auto& [x, y] :
         std::vector<std::pair<std::int32_t, std::int32_t>>{{MapLeft, MidY},
                                                            {MapRight, MidY},
                                                            {MidX, MapBottom},
                                                            {MapLeft - 5, MapTop - 5},
                                                            {INT32_MIN, INT32_MAX},
                                                            {MapRight - 1, MapBottom - 1}})
        targets.push_back(TargetRecord::at(x, y));
    // Marks records 0, 3, 6 and so on; it is passed to both searches as the shown mask, as is the
    // null pointer.
    TargetMask everyThird(targets.size());
    for (std::size_t r = 0; r < targets.size(); r += 3)
        everyThird[r] = true;
    const TargetGrid grid(targets);
    const std::vector<const TargetMask*> masks = {nullptr, &everyThird};

    std::vector<QPointF> mice = {{MapLeft, MidY},         {MapRight + 1000, MidY},
                                 {MapLeft - 2e6, MapTop}, {INT32_MIN, INT32_MAX},
                                 {1e300, -1e300},         {std::nan(""), MidY}};
    for (int i = 0; i < 2000; ++i)
        mice.emplace_back(MidX - 3e6 + double(next() % 6000000),
                          MidY - 2e6 + double(next() % 4000000));
    int hits = 0;
    for (const double zoom : {1.0, 3.0, 16.0})
        for (const TargetMask* shown : masks)
            for (const QPointF mouse : mice) {
                const MapHover scan = hoverTarget(targets, {}, mouse.x(), mouse.y(), zoom, shown);
                const MapHover near =
                    hoverTarget(targets, {}, mouse.x(), mouse.y(), zoom, shown, &grid);
                // The grid search must return the same record as the full scan for every mouse
                // position, zoom and mask.
                ASSERT_EQ(near.record, scan.record)
                    << mouse.x() << ", " << mouse.y() << " at " << zoom;
                hits += scan.hit;
            }
    // Guards against the two searches agreeing only on misses.
    EXPECT_GT(hits, 1000); // the cases reach real hits
    EXPECT_TRUE(hoverTarget(targets, {}, MapLeft, MidY, 1, nullptr, &grid).hit); // on the edge
}

QImage showTargets(const TargetTable& targets) {
    // A white image the size of the map view, for drawTargets to paint on.
    QImage image(MapViewWidthPx, MapViewHeightPx, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    drawTargets(painter, targets);
    return image;
}

int bluePixels(const QImage& image, const QRect& area) {
    // Counts exactly blue pixels in the area, clipped to the image, so shaded edge pixels are not
    // counted.
    int count = 0;
    for (int y = std::max(0, area.top()); y <= std::min(image.height() - 1, area.bottom()); ++y)
        for (int x = std::max(0, area.left()); x <= std::min(image.width() - 1, area.right()); ++x)
            count += image.pixel(x, y) == Blue;
    return count;
}

TEST(TargetOverlay, TargetsInsideTheFrameGetARoundBlueCircle) {
    const QImage image = showTargets({TargetRecord::at(MidX, MidY)});
    const QPoint centre(494, 311); // MidX, MidY on the view
    // A radius of 1048577 world units along the horizontal axis is 6.18 pixels.
    EXPECT_EQ(image.pixel(centre), qRgb(255, 255, 255));
    // Each 3 x 3 window round a point six pixels out must hold some blue.
    for (const QPoint offset : {QPoint(6, 0), QPoint(-6, 0), QPoint(0, 6), QPoint(0, -6)})
        EXPECT_GT(bluePixels(image, QRect(centre + offset - QPoint(1, 1), QSize(3, 3))), 0)
            << offset.x() << ", " << offset.y();
    // Nothing blue within three pixels of the centre: a ring, not a filled disc.
    EXPECT_EQ(bluePixels(image, QRect(centre - QPoint(3, 3), QSize(7, 7))), 0);
    // All the blue lies within eight pixels of the centre.
    EXPECT_EQ(bluePixels(image, image.rect()),
              bluePixels(image, QRect(centre - QPoint(8, 8), QSize(17, 17))));
}

TEST(TargetOverlay, TargetsOnOrOutsideTheFrameGetNoCircle) {
    // Targets exactly on an edge count as outside, like those beyond it.
    const TargetTable targets = {
        TargetRecord::at(MapLeft, MidY),        TargetRecord::at(MapRight, MidY),
        TargetRecord::at(MidX, MapTop),         TargetRecord::at(MidX, MapBottom),
        TargetRecord::at(MapLeft - 1, MidY),    TargetRecord::at(MidX, MapBottom + 100),
        TargetRecord::at(INT32_MIN, INT32_MIN), TargetRecord::at(INT32_MAX, INT32_MAX),
    };
    EXPECT_EQ(bluePixels(showTargets(targets), QRect(0, 0, MapViewWidthPx, MapViewHeightPx)), 0);

    // ... but they are still found by the mouse.
    EXPECT_TRUE(hoverTarget({TargetRecord::at(MapLeft, MidY)}, {}, MapLeft + 5000, MidY).hit);

    // One unit inside the corner is enough for a ring.
    const QImage inside = showTargets({TargetRecord::at(MapLeft + 1, MapTop + 1)});
    EXPECT_GT(bluePixels(inside, inside.rect()), 0);
}

} // namespace
