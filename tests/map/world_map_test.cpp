// SPDX-License-Identifier: GPL-3.0-or-later
#include "game_file_error.h"
#include "world_frame.h"
#include "world_map.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <vector>

namespace {

// Type 2 is sea and is left undrawn; SeaTypeIsNotDrawn shows which other bytes behave the same.
constexpr char Sea = 2;

// 640 x 320 tiles, all of one type, every height 0.
struct Terrain {
    QByteArray tileMap = QByteArray(TileCount, Sea);
    QByteArray heightMap = QByteArray(2 * TileCount, 0);

    // Tiles are numbered from 1. Tile u uses byte u − 1 of the tile map and bytes 2(u − 1) and 2(u
    // − 1) + 1 of the height map, low byte first.
    void setTile(int u, char type, int height = 0) {
        tileMap[u - 1] = type;
        heightMap[2 * (u - 1)] = char(height & 0xFF);
        heightMap[2 * (u - 1) + 1] = char(height >> 8);
    }
    [[nodiscard]] QImage render() const { return renderWorldMap(tileMap, heightMap); }
};

// Tile u of the given column (0..639) and row (0..319).
int tileAt(int column, int row) {
    // Row-major and 1-based: column 0 of row 1 is tile 641, as in the frame test.
    return row * TilesAcross + column + 1;
}

// For points inside the frame the view coordinates are not negative, so int() truncation floors
// them to the pixel that contains them.
QPoint pixelOf(QPointF world) {
    const QPointF px = worldToView(world, QSizeF(MapViewWidthPx, MapViewHeightPx));
    return {int(px.x()), int(px.y())};
}

QPoint centrePixel(int u) {
    return pixelOf(tileCentre(u));
}

// The colour left where nothing is drawn; it equals rgbFromBgr(0x808000), the first case of
// ColoursAreBgrValues.
const QRgb Background = qRgb(0, 128, 128);

TEST(WorldMap, ProgressText) {
    // The total is always the tile count, 204800 = 640 × 320, whatever count is done.
    EXPECT_EQ(tilemapProgressText(204800), "Reading the tilemap: 204800 out of 204800 tiles!");
    EXPECT_EQ(tilemapProgressText(1), "Reading the tilemap: 1 out of 204800 tiles!");
}

TEST(WorldMap, ColoursAreBgrValues) {
    // Blue sits in the high byte and red in the low byte, so 0xFF0000 is pure blue and 0x007F80
    // has red 0x80.
    EXPECT_EQ(rgbFromBgr(0x808000), qRgb(0, 128, 128));
    EXPECT_EQ(rgbFromBgr(0xFF0000), qRgb(0, 0, 255));
    EXPECT_EQ(rgbFromBgr(0x007F80), qRgb(0x80, 0x7F, 0));
}

TEST(WorldMap, TileColour) {
    struct Case {
        int height, maxHeight;
        std::uint32_t colour;
    };
    // The expected colours fit 0xFF00 × (max − height) / max, taken as one integer and rounded
    // half to even. For example, 8191 of 32764 gives 65280 × 0.75 = 48960 = 0x00BF40, and 511 of
    // 512 gives 127.5, which rounds to 128. A max of 0 yields full green.
    const Case cases[] = {
        {0, 32764, 0x00FF00},     {8191, 32764, 0x00BF40}, // a quarter of the highest
        {16382, 32764, 0x007F80}, {32764, 32764, 0},       {0, 0, 0x00FF00}, // every height 0
        {511, 512, 128},          {509, 512, 382}, // 127.5 and 382.5: halves to even
        {65535, 65535, 0},        {1, 65535, 65279},
    };
    for (const Case& c : cases)
        EXPECT_EQ(tileColour(c.height, c.maxHeight), c.colour) << c.height << " of " << c.maxHeight;
}

TEST(WorldMap, MaxHeight) {
    // Heights are unsigned 16-bit little-endian words, and the largest over the whole array is
    // returned.
    QByteArray heights(2 * TileCount, 0);
    EXPECT_EQ(maxHeight(heights), 0);
    heights[2 * 1000] = char(0x34);
    heights[2 * 1000 + 1] = char(0x12);
    EXPECT_EQ(maxHeight(heights), 0x1234);
    // The result 0xFF00 beats 0x1234 only because the top bit is not read as a sign.
    heights[2 * (TileCount - 1) + 1] = char(0xFF); // top bit set: an unsigned height
    EXPECT_EQ(maxHeight(heights), 0xFF00);

    // An empty array gives 0, the same as an all-zero one.
    EXPECT_EQ(maxHeight(QByteArray()), 0);
    EXPECT_EQ(maxHeight(QByteArray(3, char(0x7F))), 0x7F7F); // a lone low byte has a 0 high byte
    // Only the first 2 × TileCount bytes count as heights.
    QByteArray longer(2 * TileCount + 2, 0);
    longer[2 * TileCount] = char(0x7F); // past the last tile: not part of the map
    EXPECT_EQ(maxHeight(longer), 0);
}

TEST(WorldMap, SeaTypeIsNotDrawn) {
    // Each byte is tried on one tile of an otherwise all-sea map. The undrawn 2, 66, 130 and 194
    // differ by 64 and all have 2 in their low six bits, while 3, 64, 0 and 255 do not.
    const int u = tileAt(300, 150);
    const std::pair<int, bool> cases[] = {{2, false}, {66, false}, {130, false}, {194, false},
                                          {3, true},  {64, true},  {0, true},    {255, true}};
    for (const auto& [byte, drawn] : cases) {
        Terrain terrain;
        terrain.setTile(u, char(byte));
        const QImage image = terrain.render();
        // A drawn tile at height 0, with every height 0, is full green.
        EXPECT_EQ(image.pixel(centrePixel(u)), drawn ? qRgb(0, 255, 0) : Background) << byte;
    }
}

TEST(WorldMap, TilesAreShadedByHeight) {
    struct Case {
        int height;
        QRgb rgb;
    };
    const Case cases[] = {
        {0, qRgb(0, 0xFF, 0)},
        {1000, qRgb(0x40, 0xBF, 0)},
        {2000, qRgb(0x80, 0x7F, 0)},
        {4000, qRgb(0, 0, 0)}, // the highest tile
    };
    Terrain terrain;
    // Ten columns apart, the four tiles' small circles cannot touch, so each centre pixel shows
    // only its own tile.
    for (int i = 0; i < 4; ++i)
        terrain.setTile(tileAt(100 + 10 * i, 100), 0, cases[i].height);
    const QImage image = terrain.render();
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(image.pixel(centrePixel(tileAt(100 + 10 * i, 100))), cases[i].rgb)
            << cases[i].height;
}

TEST(WorldMap, FlatMapIsAllHeightZeroGreen) {
    Terrain terrain;
    // Every tile is land at height 0. The corners and the middle must all be green, so the circles
    // leave no background at those pixels.
    terrain.tileMap.fill(0);
    const QImage image = terrain.render();
    for (const QPoint px : {QPoint(0, 0), QPoint(494, 311), QPoint(988, 622)})
        EXPECT_EQ(image.pixel(px), qRgb(0, 255, 0));
}

TEST(WorldMap, TilesFillTheViewCornerToCorner) {
    Terrain terrain;
    // Only the first and last tiles are land, so the other two corners must stay background.
    terrain.setTile(1, 0);
    terrain.setTile(TileCount, 0);
    const QImage image = terrain.render();
    // The image is exactly the view size, so its last pixel is (988, 622).
    EXPECT_EQ(image.size(), QSize(989, 623));
    EXPECT_EQ(image.pixel(0, 0), qRgb(0, 255, 0));
    EXPECT_EQ(image.pixel(988, 622), qRgb(0, 255, 0));
    EXPECT_EQ(image.pixel(988, 0), Background);
    EXPECT_EQ(image.pixel(0, 622), Background);
}

// The four outlines of a tile make a blob about three pixels across, round on the screen
// although the frame is stretched.
TEST(WorldMap, TileCirclesAreSmallAndRound) {
    // At about 989 / 640 pixels per column, these tiles sit at different fractional pixel offsets,
    // so the size check does not rest on one alignment.
    for (const int u : {tileAt(300, 150), tileAt(301, 151), tileAt(17, 203)}) {
        Terrain terrain;
        terrain.setTile(u, 0);
        const QImage image = terrain.render();
        QRect painted;
        // Collects the bounding box of every non-background pixel; the single land tile is the
        // only thing drawn, so the box measures its circle.
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixel(x, y) != Background)
                    painted |= QRect(x, y, 1, 1);
        EXPECT_TRUE(painted.contains(centrePixel(u)));
        EXPECT_GE(painted.width(), 2) << u;
        EXPECT_LE(painted.width(), 3) << u;
        EXPECT_GE(painted.height(), 2) << u;
        EXPECT_LE(painted.height(), 3) << u;
    }
}

TEST(WorldMap, LaterTilesPaintOverEarlierOnes) {
    const int u = tileAt(200, 100);
    // The later tile is either the right-hand neighbour or the one directly below.
    for (const int later : {u + 1, u + TilesAcross}) {
        Terrain terrain;
        terrain.setTile(u, 0, 0);        // green
        // As the only nonzero height, 1000 is the highest and draws black.
        terrain.setTile(later, 0, 1000); // black, the highest
        const QImage image = terrain.render();
        // The point halfway between the two centres is where the circles meet, so its colour shows
        // which one was painted last.
        const QPoint between = pixelOf((tileCentre(u) + tileCentre(later)) / 2);
        EXPECT_EQ(image.pixel(between), qRgb(0, 0, 0)) << later;
    }
}

TEST(WorldMap, ProgressEndsOnceOnTheLastTile) {
    Terrain terrain;
    terrain.tileMap.fill(0);
    std::vector<int> calls;
    (void)renderWorldMap(terrain.tileMap, terrain.heightMap,
                         [&](int done) { calls.push_back(done); });
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.back(), TileCount);
    // Strictly increasing calls that end at TileCount report the total exactly once, and none of
    // them reports 0.
    for (std::size_t i = 0; i + 1 < calls.size(); ++i) {
        EXPECT_LT(calls[i], calls[i + 1]);
        EXPECT_GT(calls[i], 0);
    }
}

// A game folder with its "QEX" data folder in a temporary directory.
class WorldMapCache : public ::testing::Test {
protected:
    // The data folder exists but stays empty until a test writes into it.
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        ASSERT_TRUE(QDir(game()).mkdir(QStringLiteral("QEX")));
    }
    [[nodiscard]] QString game() const { return dir.path(); }
    [[nodiscard]] QString data() const { return dir.filePath(QStringLiteral("QEX")); }

    static void write(const QString& path, const QByteArray& bytes) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(bytes), bytes.size());
    }
    // All land at height 0 except the centre tile at 100, which is therefore the highest and drawn
    // black, giving a known image to compare rebuilt maps with.
    void writeTerrain(const QString& folder) {
        terrain.tileMap.fill(0);
        terrain.setTile(tileAt(320, 160), 0, 100);
        write(folder + QStringLiteral("/eaw.tm"), terrain.tileMap);
        write(folder + QStringLiteral("/eaw16.hm"), terrain.heightMap);
    }
    // The cache lives in the game folder itself, not in the data folder.
    [[nodiscard]] QString cachePath() const { return game() + QStringLiteral("/MyWorld.bmp"); }

    QTemporaryDir dir;
    Terrain terrain;
};

TEST_F(WorldMapCache, BuildWritesTheBitmapIntoTheGameFolder) {
    writeTerrain(data());
    const WorldMapResult result = buildWorldMap(GameFolders(game()));
    EXPECT_TRUE(result.built);
    EXPECT_TRUE(result.saveError.isEmpty()) << result.saveError.toStdString();
    EXPECT_EQ(result.image, terrain.render());
    // The bitmap must not be written into the data folder beside the terrain.
    EXPECT_FALSE(QFile::exists(data() + QStringLiteral("/MyWorld.bmp")));
    const QImage saved(cachePath(), "BMP");
    // The saved file is read back in whatever format it was stored in and converted before the
    // pixels are compared.
    EXPECT_EQ(saved.convertToFormat(QImage::Format_RGB32), result.image);
}

TEST_F(WorldMapCache, PresentBitmapIsLoadedWithoutTouchingTheTerrain) {
    // No terrain files anywhere: a build would fail.
    QImage cached(MapViewWidthPx, MapViewHeightPx, QImage::Format_RGB32);
    cached.fill(qRgb(1, 2, 3));
    // A lowercase name with an uppercase extension must still be found, so the cache name is
    // matched without regard to case.
    ASSERT_TRUE(cached.save(game() + QStringLiteral("/myworld.BMP"), "BMP"));

    bool beforeBuildRan = false;
    int progressCalls = 0;
    // The progress callback serves the drawing and the other runs before a build; loading a cache
    // must trigger neither.
    const WorldMapResult result = loadOrBuildWorldMap(
        GameFolders(game()), [&](int) { ++progressCalls; }, [&] { beforeBuildRan = true; });
    EXPECT_FALSE(result.built);
    EXPECT_EQ(result.image, cached);
    EXPECT_FALSE(beforeBuildRan);
    EXPECT_EQ(progressCalls, 0);
}

TEST_F(WorldMapCache, MissingOrBadBitmapIsRebuilt) {
    writeTerrain(data());
    // A complete, valid bitmap of the map's size, from which the broken cases are cut.
    QByteArray validBmp;
    {
        QImage image(MapViewWidthPx, MapViewHeightPx, QImage::Format_RGB32);
        image.fill(qRgb(1, 2, 3));
        QFile file(cachePath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_TRUE(image.save(&file, "BMP"));
        file.close();
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        validBmp = file.readAll();
    }
    struct Case {
        const char* what;
        bool present;
        QByteArray bytes;
        qint64 grownTo = 0; // then grown to this size (zeros, sparse)
    };
    // Header only keeps 54 bytes, the BMP file and info headers without pixels, and cut short
    // keeps half the file. The last case is a valid bitmap grown sparsely past kMaxGameFileBytes,
    // so its size alone must get it rejected.
    const Case cases[] = {
        {"missing", false, {}},
        {"empty", true, {}},
        {"nonsense", true, QByteArray(5000, 'x')},
        {"header only", true, validBmp.left(54)},
        {"cut short", true, validBmp.left(validBmp.size() / 2)},
        {"past the game files' size limit", true, validBmp, GameFolders::kMaxGameFileBytes + 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts with no cache, so an earlier rebuild cannot leak into it.
        QFile::remove(cachePath());
        if (c.present)
            write(cachePath(), c.bytes);
        if (c.grownTo > 0) {
            ASSERT_TRUE(QFile(cachePath()).resize(c.grownTo));
        }
        bool beforeBuildRan = false;
        const WorldMapResult result =
            loadOrBuildWorldMap(GameFolders(game()), {}, [&] { beforeBuildRan = true; });
        EXPECT_TRUE(result.built);
        EXPECT_TRUE(beforeBuildRan);
        EXPECT_EQ(result.image, terrain.render());
        // The broken file must be replaced by the freshly drawn map.
        EXPECT_EQ(QImage(cachePath(), "BMP").convertToFormat(QImage::Format_RGB32), result.image);
    }
}

TEST_F(WorldMapCache, UnwritableBitmapIsReportedAndTheMapStillShown) {
    // The terrain is placed in the game folder itself while the data folder stays empty, and the
    // build still finds it there.
    writeTerrain(game());
    ASSERT_TRUE(QDir(game()).mkdir(QStringLiteral("MyWorld.bmp"))); // a folder in its place
    // A failed save does not throw: the drawn map is still returned, and saveError names the cache
    // file.
    const WorldMapResult result = loadOrBuildWorldMap(GameFolders(game()));
    EXPECT_TRUE(result.built);
    EXPECT_EQ(result.image, terrain.render());
    EXPECT_TRUE(result.saveError.contains(QStringLiteral("MyWorld.bmp")))
        << result.saveError.toStdString();
}

// A cache that is a symbolic link is not written through: the file it points to stays as it was.
TEST_F(WorldMapCache, ALinkedBitmapIsNotWrittenThrough) {
    writeTerrain(game());
    QTemporaryDir outside;
    ASSERT_TRUE(outside.isValid());
    const QString target = outside.filePath(QStringLiteral("precious.txt"));
    QFile file(target);
    // 12 is the length of the text written.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write("not a bitmap") == 12);
    file.close();
    // The cache path becomes a link to a file that is not a bitmap, so loading falls through to a
    // rebuild and then a save.
    ASSERT_TRUE(QFile::link(target, cachePath()));
    const WorldMapResult result = loadOrBuildWorldMap(GameFolders(game()));
    EXPECT_TRUE(result.built);
    EXPECT_EQ(result.image, terrain.render());
    EXPECT_TRUE(result.saveError.contains(QStringLiteral("symbolic link to")))
        << result.saveError.toStdString();
    // The linked file must still hold its original text.
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("not a bitmap"));
}

TEST_F(WorldMapCache, MissingOrShortTerrainIsAnErrorNamingTheFile) {
    struct Case {
        const char* what;
        // A size of -1 means that file is not written at all.
        qsizetype tileBytes, heightBytes;
        const char* named;
    };
    const Case cases[] = {
        {"no height map", TileCount, -1, "eaw16.hm"},
        {"no tile map", -1, 2 * TileCount, "eaw.tm"},
        {"short height map", TileCount, 2 * TileCount - 1, "eaw16.hm"},
        {"short tile map", TileCount - 1, 2 * TileCount, "eaw.tm"},
        {"empty tile map", 0, 2 * TileCount, "eaw.tm"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Both files are removed first, so each case sees only its own.
        QFile::remove(data() + QStringLiteral("/eaw.tm"));
        QFile::remove(data() + QStringLiteral("/eaw16.hm"));
        if (c.tileBytes >= 0)
            write(data() + QStringLiteral("/eaw.tm"), QByteArray(c.tileBytes, 0));
        if (c.heightBytes >= 0)
            write(data() + QStringLiteral("/eaw16.hm"), QByteArray(c.heightBytes, 0));
        try {
            (void)loadOrBuildWorldMap(GameFolders(game()));
            // ADD_FAILURE rather than FAIL, so the loop still runs the remaining cases.
            ADD_FAILURE() << "no error";
        } catch (const GameFileError& error) {
            EXPECT_TRUE(error.file.endsWith(QLatin1String(c.named))) << error.file.toStdString();
            EXPECT_TRUE(error.message().contains(QLatin1String(c.named)));
            // The message gives the data folder in the platform's native separators.
            EXPECT_TRUE(error.message().contains(QDir::toNativeSeparators(data())));
        }
        // A build that fails on the terrain leaves no cache file behind.
        EXPECT_FALSE(QFile::exists(cachePath()));
    }
}

} // namespace

// The cached map is decoded straight from its bytes: pixel for pixel what Qt's own reader gives,
// at widths whose rows need padding and at the map's size.
TEST(WorldMap, TheCachedBitmapDecodesAsQtReadsIt) {
    // Tiny sizes, both wider and taller than square, exercise row padding and row order; the last
    // size is the cache's own.
    for (const QSize size : {QSize(1, 1), QSize(2, 3), QSize(3, 2), QSize(5, 4),
                             QSize(MapViewWidthPx, MapViewHeightPx)}) {
        QImage image(size, QImage::Format_RGB32);
        for (int y = 0; y < size.height(); ++y)
            for (int x = 0; x < size.width(); ++x)
                image.setPixel(x, y, qRgb((x * 37 + y) % 256, (y * 11) % 256, (x ^ y) % 256));
        QByteArray bmp;
        QBuffer buffer(&bmp);
        ASSERT_TRUE(buffer.open(QIODevice::WriteOnly) && image.save(&buffer, "BMP"));
        const QImage decoded = decodeWorldMapCache(bmp);
        // The decoding is compared with both Qt's own decoding and the original image, so the
        // round trip must lose nothing.
        EXPECT_EQ(decoded, QImage::fromData(bmp, "BMP").convertToFormat(QImage::Format_RGB32))
            << size.width() << "x" << size.height();
        EXPECT_EQ(decoded, image) << size.width() << "x" << size.height();
    }
}
