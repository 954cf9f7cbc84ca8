// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game_folders.h"
#include "terrain_view.h"

#include <QByteArrayView>
#include <QImage>
#include <QRgb>
#include <QString>

#include <cstdint>
#include <functional>

// The world map drawn from the game's tile map "eaw.tm" (one byte per tile, type = byte mod 64,
// type 2 is sea and not drawn) and height map "eaw16.hm" (one little-endian 16-bit height per
// tile), cached as "MyWorld.bmp" in the game folder.

inline constexpr std::uint32_t MapBackgroundColour = 0x808000; // 0x00BBGGRR: RGB 0,128,128
inline const QString WorldMapCacheName = QStringLiteral("MyWorld.bmp");

// A 0x00BBGGRR colour value as an opaque QRgb (red is the low byte).
[[nodiscard]] constexpr QRgb rgbFromBgr(std::uint32_t bbggrr) {
    return qRgb(int(bbggrr & 0xFF), int((bbggrr >> 8) & 0xFF), int((bbggrr >> 16) & 0xFF));
}

// "Reading the tilemap: u out of 204800 tiles!"
[[nodiscard]] QString tilemapProgressText(int tilesDone);

// Largest of the 204800 heights (unsigned 16-bit), at least 0. Heights past the data read as 0.
[[nodiscard]] int maxHeight(QByteArrayView heightMap);

// Tile colour as a 0x00BBGGRR value: 65280 * (1 - h / maxHeight) rounded half to even;
// with maxHeight 0 every tile is drawn as height 0 (0x00FF00).
[[nodiscard]] std::uint32_t tileColour(int height, int maxHeight);

// Called during a build with the number of tiles done, at most about 30 times a second and
// always once with 204800 at the end.
using TileProgress = std::function<void(int tilesDone)>;

// Draws the 640 x 320 tiles into an image of the map view's size (989 x 623 pixels).
// Both inputs must hold at least 204800 tiles (checked by the caller).
[[nodiscard]] QImage renderWorldMap(QByteArrayView tileMap, QByteArrayView heightMap,
                                    const TileProgress& progress = {});

// Decodes the bytes of a "MyWorld.bmp" as an RGB32 image; a null image when they are not a
// complete bitmap (a file cut short included).
[[nodiscard]] QImage decodeWorldMapCache(QByteArrayView bmp);

struct WorldMapResult {
    QImage image;
    bool built = false;     // drawn from the terrain files rather than loaded from the cache
    TerrainColours terrain; // the tiles read for a build; empty when the cache was loaded
    QString saveError; // non-empty when MyWorld.bmp could not be written (the image is still good)
};

// The two terrain files, each holding at least 204800 tiles.
struct TerrainFiles {
    QByteArray tileMap;
    QByteArray heightMap;
};

// Reads "eaw16.hm" and "eaw.tm" by the lookup rule. Throws GameFileError when a terrain file is
// missing, unreadable or shorter than 204800 tiles.
[[nodiscard]] TerrainFiles readTerrainFiles(const GameFolders& folders);

// Reads "eaw16.hm" and "eaw.tm" by the lookup rule, draws them and writes
// "MyWorld.bmp" atomically into the game folder. Throws GameFileError when a terrain file is
// missing, unreadable or shorter than 204800 tiles.
[[nodiscard]] WorldMapResult buildWorldMap(const GameFolders& folders,
                                           const TileProgress& progress = {});

// The cache decision at start-up: a readable "MyWorld.bmp" in the game folder is loaded
// and no terrain file is opened; a missing, unreadable or damaged one, or one larger than the
// game files may be (GameFolders::kMaxGameFileBytes), is rebuilt. `beforeBuild`
// runs just before a build starts (to set the busy pointer). Throws as buildWorldMap.
[[nodiscard]] WorldMapResult loadOrBuildWorldMap(const GameFolders& folders,
                                                 const TileProgress& progress = {},
                                                 const std::function<void()>& beforeBuild = {});

// The terrain for zoomed views when the whole-world map came from the cache, and whether that
// cache is out of date, so that the two views show different worlds.
struct CachedMapTerrain {
    TerrainColours terrain;
    bool cacheOutOfDate = false;
};

// Reads the terrain files and compares `shown`, the cached map as the view shows it (view size,
// the background colour where the cache does not reach), with the terrain: a pixel in a colour
// that no tile near it has was painted from other terrain. Out of date when there are such
// pixels and the cache is older than a terrain file, or when they are more than one in 1000
// whatever the dates. A drawing of the same terrain, by this program or with other circles, never
// is. Throws GameFileError as readTerrainFiles.
[[nodiscard]] CachedMapTerrain loadTerrainForCachedMap(const GameFolders& folders,
                                                       const QImage& shown);
