// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game_folders.h"

#include <QByteArrayView>
#include <QImage>
#include <QRectF>
#include <QRgb>

#include <vector>

// The colour of each of the 640 x 320 terrain tiles, as the whole-world map shades them (sea
// tiles in the map's background colour), kept in memory to draw zoomed views of the map. A
// zoomed view is drawn tile by tile: every tile fills its own cell of the frame at the zoomed
// size, so the picture stays sharp at every zoom. The whole-world map itself is drawn by
// renderWorldMap.
class TerrainColours {
public:
    TerrainColours() = default; // empty: no terrain
    // Inputs shorter than the map read as zeros past their end, as in renderWorldMap.
    TerrainColours(QByteArrayView tileMap, QByteArrayView heightMap);

    [[nodiscard]] bool isEmpty() const { return colours.empty(); }
    // Colour of the tile in `column` 0..639, `row` 0..319.
    [[nodiscard]] QRgb at(int column, int row) const;

    // Fills `image` (RGB32, any size) with the part `world` of the frame (world units), each
    // pixel in the colour of the tile under its centre; outside the frame the background colour.
    void render(QRectF world, QImage& image) const;

private:
    std::vector<QRgb> colours;
};

// Reads "eaw16.hm" and "eaw.tm" by the lookup rule. Throws GameFileError as buildWorldMap.
[[nodiscard]] TerrainColours loadTerrainColours(const GameFolders& folders);
