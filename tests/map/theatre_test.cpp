// SPDX-License-Identifier: GPL-3.0-or-later
// The theatre: land masses, their sides by default and as painted, and the text that keeps them.
#include "game_folders.h"
#include "game_tables.h"
#include "temporary_game.h"
#include "theatre.h"
#include "world_frame.h"

#include <gtest/gtest.h>

namespace {

// Builds theatres from tile maps and from a temporary copy of the demo game, and checks their
// sides for each war year. By default the largest four-connected land mass is German and every
// other land mass Allied. Sea within two tiles of land takes that land's side; farther sea has
// none. paintLandMass and paintBrush record per-year corrections that clearYear drops. toText and
// readText keep the corrections as run-length text and refuse damaged text. A, G and N shorten the
// sides in the case tables.
constexpr WarSide A = WarSide::Allied;
constexpr WarSide G = WarSide::German;
constexpr WarSide N = WarSide::None;

// All sea, with land tiles set.
struct Tiles {
    QByteArray map = QByteArray(TileCount, 2);
    // Tiles are stored row by row, TilesAcross to a row.
    void land(int column, int row, char type = 3) { map[row * TilesAcross + column] = type; }
    void block(int left, int top, int width, int height) {
        for (int row = top; row < top + height; ++row)
            for (int column = left; column < left + width; ++column)
                land(column, row);
    }
};

QPointF centreOf(int column, int row) {
    // tileCentre numbers tiles from 1, hence the + 1.
    return tileCentre(row * TilesAcross + column + 1);
}

TEST(Theatre, LandMassesAreFourConnectedAndTheLargestIsGerman) {
    Tiles tiles;
    tiles.block(10, 10, 5, 5);      // 25 tiles: the largest
    tiles.block(100, 10, 4, 4);     // 16 tiles
    tiles.land(15, 15);             // touches the largest only at a corner: a land mass of its own
    tiles.land(200, 200, 66);       // type 66 is sea as well (66 mod 64 = 2)
    tiles.land(300, 300, char(67)); // 67 mod 64 = 3: land
    const Theatre theatre(tiles.map);
    // The four land masses are the 5 x 5 block, the 4 x 4 block, the corner tile and the type-67
    // tile; the type-66 tile is sea.
    EXPECT_EQ(theatre.landMassCount(), 4);
    EXPECT_EQ(theatre.landMassSize(theatre.largestLandMass()), 25);

    const struct {
        int column, row;
        WarSide side;
    } cases[] = {{12, 12, G},
                 {101, 11, A},
                 {15, 15, A},
                 {300, 300, A},
                 {200, 200, N},
                 {50, 50, N},
                 // sea within two tiles of land takes its side (a harbour), farther is nobody's
                 {16, 12, G},
                 {17, 12, N},
                 {99, 11, A}};
    // Nothing is painted, so every year gives the default side.
    for (const auto& c : cases)
        for (int year = 0; year < WarYearCount; ++year)
            EXPECT_EQ(theatre.sideAt(year, centreOf(c.column, c.row)), c.side)
                << c.column << "," << c.row << " year " << year;
    EXPECT_EQ(theatre.sideAt(0, QPointF(MapLeft - 1, MapTop)), N); // outside the frame
}

// The demo game's Channel: England Allied and the continent German in every year, and a 1944
// beachhead painted in Normandy.
TEST(Theatre, DemoGameDefaultAndAPainted1944Front) {
    testsupport::TemporaryGame game;
    ASSERT_TRUE(game.made());
    const GameFolders folders(game.path());
    const GameTables tables = loadGameTables(folders);
    Theatre theatre = readTheatre(folders);
    const auto position = [&](const QString& name) {
        // A missing name fails this expectation, and the index is held at 0 so the lookup below
        // stays in range.
        const qsizetype record = tables.targetNames.indexOf(name);
        EXPECT_GE(record, 0) << name.toStdString();
        const TargetRecord& target = tables.targets[std::size_t(std::max<qsizetype>(record, 0))];
        return QPointF(target.x(), target.y());
    };
    // Two dabs of the brush, Allied in 1944 only, at Bayeux and Caen.
    const auto lonLat = [](double lon, double lat) {
        // Puts longitude -6 at the left edge and latitude 53.4 at the top edge, spreading 16.5
        // degrees of longitude over the frame's width and 5.2 degrees of latitude over its height.
        return QPointF(MapLeft + (lon + 6.0) / 16.5 * MapWidth,
                       MapTop + (53.4 - lat) / 5.2 * MapHeight);
    };
    const std::vector<SidesByYear> before = targetSides(theatre, tables.targets);
    // Year index 2 is 1944, the third side in each table; 12 is the brush size, where 0 paints a
    // single tile.
    EXPECT_TRUE(theatre.paintBrush(2, lonLat(-0.70, 49.28), 12, A));
    EXPECT_TRUE(theatre.paintBrush(2, lonLat(-0.37, 49.18), 12, A));
    const std::vector<SidesByYear> after = targetSides(theatre, tables.targets);
    ASSERT_EQ(after.size(), tables.targets.size());

    const struct {
        const char* name;
        SidesByYear byDefault, painted;
    } cases[] = {
        {"Manston Airfield", {A, A, A, A}, {A, A, A, A}},
        {"Biggin Hill Airfield", {A, A, A, A}, {A, A, A, A}},
        {"Dover Docks", {A, A, A, A}, {A, A, A, A}},
        {"Calais Docks", {G, G, G, G}, {G, G, G, G}},
        {"St Omer-Longuenesse Airfield", {G, G, G, G}, {G, G, G, G}},
        {"Schiphol Airfield", {G, G, G, G}, {G, G, G, G}},
        {"Caen-Carpiquet Airfield", {G, G, G, G}, {G, G, A, G}},
        {"Bayeux Marshalling Yards", {G, G, G, G}, {G, G, A, G}},
        {"Caen Marshalling Yards", {G, G, G, G}, {G, G, A, G}},
        {"Cherbourg Docks", {G, G, G, G}, {G, G, G, G}},
        {"Le Havre Docks", {G, G, G, G}, {G, G, G, G}},
    };
    for (const auto& c : cases) {
        // A missing name gives -1, which becomes the largest size_t and fails the bound check.
        const auto record = std::size_t(tables.targetNames.indexOf(QString::fromUtf8(c.name)));
        ASSERT_LT(record, after.size()) << c.name;
        EXPECT_EQ(before[record], c.byDefault) << c.name;
        EXPECT_EQ(after[record], c.painted) << c.name;
        // sidesAt at the target's own position must agree with targetSides.
        EXPECT_EQ(theatre.sidesAt(position(QString::fromUtf8(c.name))), c.painted) << c.name;
    }

    // The corrections survive their text, which stays small, on the same terrain.
    const QString text = theatre.toText();
    EXPECT_LT(text.size(), 2000) << text.toStdString();
    Theatre read = readTheatre(folders);
    // readText returns an empty string on success and the reason otherwise.
    EXPECT_EQ(read.readText(text), QString());
    EXPECT_EQ(targetSides(read, tables.targets), after);
    EXPECT_EQ(sideTint(read, 2), sideTint(theatre, 2));
    // Only 1944 was painted, so its tint differs from 1943's.
    EXPECT_NE(sideTint(read, 2), sideTint(read, 1));
}

TEST(Theatre, PaintingLandMassesAndTilesAndClearingAYear) {
    Tiles tiles;
    tiles.block(10, 10, 20, 20); // German by default
    tiles.block(100, 10, 4, 4);  // Allied by default
    Theatre theatre(tiles.map);
    // landMassOf takes a tile index: row 10, column 101, inside the 4 x 4 island.
    const int island = theatre.landMassOf(10 * TilesAcross + 101);
    EXPECT_TRUE(theatre.paintLandMass(3, island, G));
    EXPECT_FALSE(theatre.paintLandMass(3, island, G));           // nothing more to change
    EXPECT_TRUE(theatre.paintBrush(0, centreOf(10, 10), 0, N));  // one tile
    EXPECT_FALSE(theatre.paintBrush(0, centreOf(50, 50), 5, A)); // the sea takes no paint

    // In year 3 the island is German, while year 2 keeps its default Allied. In year 0 only tile
    // (10, 10) becomes nobody's, so its neighbour, and the same tile in year 1, stay German.
    const struct {
        int year, column, row;
        WarSide side;
    } cases[] = {{3, 103, 13, G}, {2, 103, 13, A}, {0, 10, 10, N},
                 {0, 11, 10, G},  {1, 10, 10, G},  {3, 50, 50, N}};
    for (const auto& c : cases)
        EXPECT_EQ(theatre.sideAt(c.year, centreOf(c.column, c.row)), c.side)
            << c.year << ": " << c.column << "," << c.row;
    EXPECT_TRUE(theatre.hasCorrections());
    theatre.clearYear(3);
    theatre.clearYear(0);
    // Clearing year 3 restores the island's default side.
    EXPECT_EQ(theatre.sideAt(3, centreOf(103, 13)), A);
    // With years 3 and 0 cleared, no correction is left.
    EXPECT_FALSE(theatre.hasCorrections());
}

TEST(Theatre, TextOfRunsIsReadAndDamagedTextRefusedChangingNothing) {
    Tiles tiles;
    tiles.block(0, 0, 640, 2);
    Theatre theatre(tiles.map);
    // The text opens with a version line, skips comments and blank lines, and lists corrections by
    // year. A bare number skips that many tiles; a number followed by a, g or n sets that many
    // tiles to that side.
    ASSERT_EQ(theatre.readText(u"sortie-maker theatre 1\n# a comment\n\n1943 5 3a 2n\n1945 1g\n"),
              QString());
    // One land mass, the largest: German unless painted.
    const struct {
        int year, tile;
        WarSide side;
    } painted[] = {{1, 4, G},  {1, 5, A}, {1, 7, A}, {1, 8, N}, {1, 9, N},
                   {1, 10, G}, {0, 5, G}, {3, 0, G}, {3, 1, G}};
    for (const auto& c : painted)
        EXPECT_EQ(theatre.tileSide(c.year, c.tile), c.side) << c.year << ":" << c.tile;
    // Written back, every year gets a line, years without corrections stay bare, comments are
    // dropped, and 1945's one-tile run is kept even though it matches the default.
    EXPECT_EQ(theatre.toText(),
              QStringLiteral("sortie-maker theatre 1\n1940\n1943 5 3a 2n\n1944\n1945 1g\n"));

    // Each is refused: a missing or wrong version line, a year that is not a theatre year or is
    // repeated, an unknown letter, a zero, signed or missing count, runs past the last tile, or a
    // number too large.
    const char* damaged[] = {
        "",
        "sortie-maker theatre 2\n1940\n",
        "1940\n",
        "sortie-maker theatre 1\n1941 5a\n",
        "sortie-maker theatre 1\n19400 5a\n",
        "sortie-maker theatre 1\n1944 5a\n1944 3g\n",
        "sortie-maker theatre 1\n1944 5x\n",
        "sortie-maker theatre 1\n1944 0a\n",
        "sortie-maker theatre 1\n1944 -5a\n",
        "sortie-maker theatre 1\n1944 +5a\n",
        "sortie-maker theatre 1\n1944 a\n",
        "sortie-maker theatre 1\n1944 204800 1a\n",
        "sortie-maker theatre 1\n1944 99999999999999999999a\n",
    };
    const QString kept = theatre.toText();
    // A refused text returns its reason and leaves the corrections as they were.
    for (const char* text : damaged) {
        EXPECT_NE(theatre.readText(QString::fromUtf8(text)), QString()) << text;
        EXPECT_EQ(theatre.toText(), kept) << text;
    }
    // A single run of 204800 tiles ends exactly at the last tile and is accepted, unlike a skip of
    // that length followed by another run.
    EXPECT_EQ(theatre.readText(u"sortie-maker theatre 1\n1944 204800a\n"), QString());
}

} // namespace
