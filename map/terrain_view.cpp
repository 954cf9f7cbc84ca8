// SPDX-License-Identifier: GPL-3.0-or-later
#include "terrain_view.h"

#include "world_frame.h"
#include "world_map.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

// The tile column (or row) under the centre of each of `pixels` pixels when they show
// `length` world units from `start`, the frame starting at `frameStart`; -1 outside the frame.
std::vector<int> tileIndexes(int pixels, double start, double length, double frameStart,
                             int tiles) {
    std::vector<int> indexes(std::size_t(pixels), -1);
    const double unitsPerPixel = length / pixels;
    for (int p = 0; p < pixels; ++p) {
        const double world = start + (p + 0.5) * unitsPerPixel - frameStart;
        const double tile = std::floor(world / TileSize);
        if (tile >= 0 && tile < tiles)
            indexes[std::size_t(p)] = int(tile);
    }
    return indexes;
}

} // namespace

TerrainColours::TerrainColours(QByteArrayView tileMap, QByteArrayView heightMap)
    : colours(std::size_t(TileCount), rgbFromBgr(MapBackgroundColour)) {
    const int top = maxHeight(heightMap);
    // A colour per height, worked out when the height first turns up (0: not yet; every
    // colour is opaque).
    std::vector<QRgb> byHeight(std::size_t(top) + 1, 0);
    const auto colourTile = [&](int tile, int type, int height) {
        if (type % 64 == 2) // sea: not drawn
            return;
        QRgb& colour = byHeight[std::size_t(height)];
        if (colour == 0)
            colour = rgbFromBgr(tileColour(height, top));
        colours[std::size_t(tile)] = colour;
    };
    // Tiles that both files hold are read straight; past the end of a file a byte reads as 0.
    const auto* types = reinterpret_cast<const std::uint8_t*>(tileMap.data());
    const auto* heights = reinterpret_cast<const std::uint8_t*>(heightMap.data());
    const int whole = int(std::min({tileMap.size(), heightMap.size() / 2, qsizetype(TileCount)}));
    for (int tile = 0; tile < whole; ++tile)
        colourTile(tile, types[tile], heights[2 * tile] | heights[2 * tile + 1] << 8);
    const auto byteAt = [](QByteArrayView bytes, qsizetype i) {
        return i < bytes.size() ? int(std::uint8_t(bytes[i])) : 0;
    };
    for (int tile = whole; tile < TileCount; ++tile)
        colourTile(tile, byteAt(tileMap, tile),
                   byteAt(heightMap, 2 * tile) | byteAt(heightMap, 2 * tile + 1) << 8);
}

QRgb TerrainColours::at(int column, int row) const {
    return colours[std::size_t(row) * TilesAcross + std::size_t(column)];
}

void TerrainColours::render(QRectF world, QImage& image) const {
    const QRgb background = rgbFromBgr(MapBackgroundColour);
    const int width = image.width();
    const std::vector<int> columns =
        tileIndexes(width, world.left(), world.width(), MapLeft, TilesAcross);
    const std::vector<int> rows =
        tileIndexes(image.height(), world.top(), world.height(), MapTop, TilesDown);
    const std::size_t lineBytes = std::size_t(width) * sizeof(QRgb);
    // Pixel rows over the same tile row look alike: draw the first, copy it to the others.
    int drawnRow = -2;
    const QRgb* drawnLine = nullptr;
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        const int row = rows[std::size_t(y)];
        if (row == drawnRow && drawnLine) {
            std::memcpy(line, drawnLine, lineBytes);
            continue;
        }
        if (row < 0 || isEmpty()) {
            std::fill(line, line + width, background);
        } else {
            const QRgb* tileRow = colours.data() + std::size_t(row) * TilesAcross;
            for (int x = 0; x < width; ++x) {
                const int column = columns[std::size_t(x)];
                line[x] = column < 0 ? background : tileRow[column];
            }
        }
        drawnRow = row;
        drawnLine = line;
    }
}

TerrainColours loadTerrainColours(const GameFolders& folders) {
    const TerrainFiles files = readTerrainFiles(folders);
    return TerrainColours(files.tileMap, files.heightMap);
}
