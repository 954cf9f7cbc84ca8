// SPDX-License-Identifier: GPL-3.0-or-later
#include "terrain_view.h"
#include "world_frame.h"
#include "world_map.h"

#include <QImage>

#include <gtest/gtest.h>

namespace {

// Checks TerrainColours, which gives each tile a colour from the tile-type map (one byte per tile)
// and the height map (two bytes per tile, low byte first). It also checks render, which fills an
// image with the tiles under a world rectangle. Types equal to 2 modulo 64 are sea and take this
// background. Land shades from green at height 0 towards black at the map's highest height. Bytes
// past the end of a short file read as zero, and places outside the frame or with no terrain at
// all come out as background.
const QRgb Background = qRgb(0, 128, 128);

// Land of height 0 everywhere, with a few tiles set.
struct Terrain {
    // One type byte per tile, all of them land of type 3.
    QByteArray tileMap = QByteArray(TileCount, 3);
    QByteArray heightMap = QByteArray(2 * TileCount, 0);

    void setTile(int column, int row, char type, int height) {
        const int i = row * TilesAcross + column;
        tileMap[i] = type;
        // Heights are stored low byte first.
        heightMap[2 * i] = char(height & 0xFF);
        heightMap[2 * i + 1] = char(height >> 8);
    }
};

TEST(TerrainView, TilesHaveTheColoursOfTheWholeWorldMap) {
    Terrain terrain;
    terrain.setTile(0, 0, 2, 500);   // sea: background
    terrain.setTile(1, 0, 66, 0);    // sea as well (66 mod 64 = 2)
    terrain.setTile(2, 0, 64, 1000); // the highest: black
    terrain.setTile(3, 0, 3, 250);   // a quarter: 0x00BF40
    // The last tile, checked against tileColour with the map's highest height, 1000.
    terrain.setTile(639, 319, 3, 500);
    const TerrainColours colours(terrain.tileMap, terrain.heightMap);
    EXPECT_EQ(colours.at(0, 0), Background);
    EXPECT_EQ(colours.at(1, 0), Background);
    EXPECT_EQ(colours.at(2, 0), qRgb(0, 0, 0));
    EXPECT_EQ(colours.at(3, 0), rgbFromBgr(0x00BF40));
    EXPECT_EQ(colours.at(4, 0), qRgb(0, 255, 0));
    EXPECT_EQ(colours.at(639, 319), rgbFromBgr(tileColour(500, 1000)));

    // Short files read as zeros: type 0 land of height 0.
    const TerrainColours shortFiles(QByteArray(10, 2), QByteArray());
    EXPECT_EQ(shortFiles.at(5, 0), Background);
    // Tile 10 lies past the type map and reads as type 0, which is land, so it is green at height
    // 0.
    EXPECT_EQ(shortFiles.at(10, 0), qRgb(0, 255, 0));
}

TEST(TerrainView, EachTileFillsItsCellAtTheZoomedSize) {
    Terrain terrain;
    for (int column = 0; column < TilesAcross; ++column)
        for (int row = 0; row < TilesDown; ++row)
            terrain.setTile(column, row, 3, (column + row) % 2 == 0 ? 0 : 100); // checker
    const TerrainColours colours(terrain.tileMap, terrain.heightMap);
    const QRgb green = qRgb(0, 255, 0), black = qRgb(0, 0, 0);

    // 16 x 16 pixels a tile: 8 x 4 tiles from column 100, row 50.
    QImage image(128, 64, QImage::Format_RGB32);
    // 8 tiles over 128 pixels and 4 over 64 make 16 pixels a tile.
    colours.render(QRectF(MapLeft + 100.0 * TileSize, MapTop + 50.0 * TileSize, 8.0 * TileSize,
                          4.0 * TileSize),
                   image);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ASSERT_EQ(image.pixel(x, y), ((100 + x / 16) + (50 + y / 16)) % 2 == 0 ? green : black)
                << x << ", " << y;

    // Half a tile off the grid, at device pixels: edges fall in the middle of a pixel row.
    QImage shifted(40, 20, QImage::Format_RGB32);
    // 4 tiles over 40 pixels is 10 pixels a tile. Starting half a tile in, tile 0 covers x 0 to 4,
    // tile 1 covers x 5 to 14, and tile 2 starts at 15. Two rows over 20 pixels put row 1 from y
    // 10.
    colours.render(QRectF(MapLeft + 0.5 * TileSize, MapTop, 4.0 * TileSize, 2.0 * TileSize),
                   shifted);
    EXPECT_EQ(shifted.pixel(0, 0), green); // tile (0, 0)
    EXPECT_EQ(shifted.pixel(4, 0), green);
    EXPECT_EQ(shifted.pixel(5, 0), black); // tile (1, 0) from x 5
    EXPECT_EQ(shifted.pixel(14, 9), black);
    EXPECT_EQ(shifted.pixel(15, 9), green);  // tile (2, 0)
    EXPECT_EQ(shifted.pixel(15, 10), black); // tile (2, 1)
}

TEST(TerrainView, OutsideTheFrameOrWithoutTerrainIsBackground) {
    Terrain terrain;
    const TerrainColours colours(terrain.tileMap, terrain.heightMap);
    QImage image(20, 10, QImage::Format_RGB32);
    // One pixel a tile, starting 10 tiles left of and 5 above the frame, so pixel (10, 5) is tile
    // (0, 0).
    colours.render(QRectF(MapLeft - 10.0 * TileSize, MapTop - 5.0 * TileSize, 20.0 * TileSize,
                          10.0 * TileSize),
                   image);
    EXPECT_EQ(image.pixel(9, 4), Background);
    EXPECT_EQ(image.pixel(10, 4), Background);
    EXPECT_EQ(image.pixel(9, 5), Background);
    EXPECT_EQ(image.pixel(10, 5), qRgb(0, 255, 0));

    image.fill(Qt::white);
    // A default TerrainColours has no terrain and paints even the frame in background.
    TerrainColours().render(QRectF(MapLeft, MapTop, MapWidth, MapHeight), image);
    EXPECT_EQ(image.pixel(10, 5), Background);
}

} // namespace

// Files cut short (even at an odd byte) colour their missing tiles as if they were zeros.
TEST(TerrainView, ShortFilesReadAsZerosPastTheirEnd) {
    Terrain terrain;
    for (int column = 0; column < TilesAcross; ++column)
        terrain.setTile(column, 100, 3, 10 * column);
    // Cut inside row 100 at column 300; a height length of 2 * cut + 1 keeps only the low byte of
    // that tile's height.
    const qsizetype cut = 100 * TilesAcross + 300;
    // The second pair keeps 40 more types than heights; the third has no type bytes at all.
    for (const auto& [tiles, heights] : {std::pair{cut, 2 * cut + 1}, std::pair{cut + 40, 2 * cut},
                                         std::pair{qsizetype(0), 2 * cut}}) {
        const QByteArray shortTiles = terrain.tileMap.left(tiles);
        const QByteArray shortHeights = terrain.heightMap.left(heights);
        QByteArray zeroTiles = shortTiles, zeroHeights = shortHeights;
        // The reference copies pad the cut files with zeros to full length.
        zeroTiles.append(QByteArray(terrain.tileMap.size() - tiles, 0));
        zeroHeights.append(QByteArray(terrain.heightMap.size() - heights, 0));
        const TerrainColours cutColours(shortTiles, shortHeights);
        const TerrainColours zeroColours(zeroTiles, zeroHeights);
        // Rows 99 to 101 surround the cut, so tiles before, at and after it are compared.
        for (int column = 0; column < TilesAcross; ++column)
            for (int row = 99; row <= 101; ++row)
                ASSERT_EQ(cutColours.at(column, row), zeroColours.at(column, row))
                    << tiles << " " << heights << " " << column << "," << row;
    }
}
