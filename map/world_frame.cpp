// SPDX-License-Identifier: GPL-3.0-or-later
#include "world_frame.h"

// Tiles count from 1 in row order, so u = 641 is column 0, row 1, centred at MapLeft + TileSize /
// 2, MapTop + 1.5 * TileSize.
QPointF tileCentre(int u) {
    const int column = (u - 1) % TilesAcross;
    const int row = (u - 1) / TilesAcross;
    return {MapLeft + double(column) * TileSize + TileSize / 2,
            MapTop + double(row) * TileSize + TileSize / 2};
}

// Scales the map's world extent linearly onto the pixel size; viewToWorld applies the inverse
// scale.
QPointF worldToView(QPointF world, QSizeF viewPx) {
    return {(world.x() - MapLeft) * viewPx.width() / MapWidth,
            (world.y() - MapTop) * viewPx.height() / MapHeight};
}

QPointF viewToWorld(QPointF px, QSizeF viewPx) {
    return {MapLeft + px.x() * MapWidth / viewPx.width(),
            MapTop + px.y() * MapHeight / viewPx.height()};
}
