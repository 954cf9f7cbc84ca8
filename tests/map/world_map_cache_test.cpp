// SPDX-License-Identifier: GPL-3.0-or-later
// Whether the cached world map still shows the terrain that zoomed views are drawn from.
#include "game_file_error.h"
#include "world_frame.h"
#include "world_map.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QPainter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Land everywhere, in gentle hills.
struct Terrain {
    QByteArray tileMap = QByteArray(TileCount, 0);
    QByteArray heightMap = QByteArray(2 * TileCount, 0);
    // Heights rise by 3 per column and 2 per row. Tile (5, 100) gets 15 + 200 = 215, and the
    // highest, column 639 of row 319, gets 1917 + 638 = 2555, well inside the 16 bits setHeight
    // stores low byte first.
    Terrain() {
        for (int tile = 0; tile < TileCount; ++tile)
            setHeight(tile, (tile % TilesAcross) * 3 + (tile / TilesAcross) * 2);
    }
    void setHeight(int tile, int height) {
        heightMap[2 * tile] = char(height & 0xFF);
        heightMap[2 * tile + 1] = char(height >> 8);
    }
};

bool write(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Sets the modification time relative to now; a positive value makes the file newer than a cache
// written now.
bool setAge(const QString& path, int secondsFromNow) {
    QFile file(path);
    return file.open(QIODevice::ReadWrite) &&
           file.setFileTime(QDateTime::currentDateTime().addSecs(secondsFromNow),
                            QFileDevice::FileModificationTime);
}

TEST(CachedMapTerrain, OutOfDateWhenTheCacheShowsOtherTerrain) {
    struct Case {
        const char* name;
        std::function<void(Terrain&)> change; // done to the terrain after the map was drawn
        int terrainAge;                       // seconds from now; the cache is written now
        bool outOfDate;
        bool otherCircles = false; // the cache redrawn with each pixel moved one down and right
    };
    // Flattens the first 40 tiles of row 100 to height 0, a small change that covers tile (5,
    // 100), which is checked at the end.
    const auto fewTiles = [](Terrain& terrain) {
        for (int tile = 100 * TilesAcross; tile < 100 * TilesAcross + 40; ++tile)
            terrain.setHeight(tile, 0);
    };
    const auto everyTile = [](Terrain& terrain) { terrain.tileMap.fill(2); }; // all sea
    const Case cases[] = {
        {"unchanged, the terrain newer", [](Terrain&) {}, 60, false},
        {"unchanged, the terrain older", [](Terrain&) {}, -60, false},
        {"a few tiles changed, the terrain newer", fewTiles, 60, true},
        // Another program's drawing of the same terrain differs in a few pixels.
        {"a few tiles changed, the cache newer", fewTiles, -60, false},
        {"other terrain, the cache newer", everyTile, -60, true},
        {"other terrain, the terrain newer", everyTile, 60, true},
        {"the same terrain drawn otherwise, the terrain newer", [](Terrain&) {}, 60, false, true},
        {"a few tiles changed and drawn otherwise, the terrain newer", fewTiles, 60, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir game;
        ASSERT_TRUE(game.isValid());
        Terrain terrain;
        const QString tiles = game.filePath(QStringLiteral("eaw.tm"));
        const QString heights = game.filePath(QStringLiteral("eaw16.hm"));
        ASSERT_TRUE(write(tiles, terrain.tileMap) && write(heights, terrain.heightMap));
        const GameFolders folders(game.path());
        const WorldMapResult drawn = buildWorldMap(folders);
        ASSERT_TRUE(drawn.saveError.isEmpty());

        // The shifted copy overwrites the cache buildWorldMap just wrote into the game folder, so
        // the loader meets the same terrain drawn one pixel off.
        if (c.otherCircles) {
            QImage shifted(drawn.image.size(), QImage::Format_RGB32);
            shifted.fill(rgbFromBgr(MapBackgroundColour));
            QPainter(&shifted).drawImage(1, 1, drawn.image);
            ASSERT_NE(shifted, drawn.image);
            ASSERT_TRUE(shifted.save(game.filePath(QStringLiteral("MyWorld.bmp")), "BMP"));
        }
        c.change(terrain);
        ASSERT_TRUE(write(tiles, terrain.tileMap) && write(heights, terrain.heightMap));
        // The ages are set only after rewriting the terrain, because writing the files resets
        // their modification time.
        ASSERT_TRUE(setAge(tiles, c.terrainAge) && setAge(heights, c.terrainAge));
        const WorldMapResult cached = loadOrBuildWorldMap(folders);
        // The cache is still a readable bitmap, so it is loaded as it is rather than rebuilt,
        // whatever was done to the terrain.
        ASSERT_FALSE(cached.built);
        const CachedMapTerrain loaded = loadTerrainForCachedMap(folders, cached.image);
        // Per the cases, a few changed tiles make the cache out of date only when the terrain is
        // newer. The all-sea terrain does so at either age, and a one-pixel shift of unchanged
        // terrain does not.
        EXPECT_EQ(loaded.cacheOutOfDate, c.outOfDate);
        const TerrainColours expected(terrain.tileMap, terrain.heightMap);
        // Tile (5, 100) is among the flattened tiles, so a match shows the terrain is read from
        // the files as they are now and not recovered from the cached image.
        EXPECT_EQ(loaded.terrain.at(5, 100), expected.at(5, 100)) << "the terrain as it is now";
    }
}

TEST(CachedMapTerrain, MissingTerrainIsAnErrorNamingTheFile) {
    QTemporaryDir game;
    ASSERT_TRUE(game.isValid());
    // Only the height map exists, so the error must name the missing tile map, even though the
    // image passed is empty.
    ASSERT_TRUE(write(game.filePath(QStringLiteral("eaw16.hm")), Terrain().heightMap));
    try {
        (void)loadTerrainForCachedMap(GameFolders(game.path()), QImage());
        FAIL() << "no error";
    } catch (const GameFileError& error) {
        EXPECT_TRUE(error.message().contains(QStringLiteral("eaw.tm"))) << error.what();
    }
}

} // namespace
