// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPointF>
#include <QRectF>

#include <cmath>
#include <cstdint>

// The world coordinate frame of the map view, in the game's signed 32-bit world units.
// X grows to the right, Y downwards. 640 x 320 tiles of TileSize.
inline constexpr std::int32_t MapLeft = -41943040;  // 0xFD800000
inline constexpr std::int32_t MapRight = 125829120; // 0x07800000
inline constexpr std::int32_t MapWidth = MapRight - MapLeft;
inline constexpr std::int32_t MapTop = -461373440;    // 0xE4800000
inline constexpr std::int32_t MapBottom = -377487360; // 0xE9800000
inline constexpr std::int32_t MapHeight = MapBottom - MapTop;
inline constexpr std::int32_t TileSize = 262144;          // 0x40000
inline constexpr int TilesAcross = MapWidth / TileSize;   // 640
inline constexpr int TilesDown = MapHeight / TileSize;    // 320
inline constexpr int TileCount = TilesAcross * TilesDown; // 204800

// The map view: 14835 x 9345 units of 1/1440 inch, 989 x 623 pixels.
inline constexpr int MapViewWidthPx = 989;
inline constexpr int MapViewHeightPx = 623;

// Centre of tile u (1..204800, row order) in world units.
[[nodiscard]] QPointF tileCentre(int u);

// Maps world units to pixels of an image of the view's size and back.
[[nodiscard]] QPointF worldToView(QPointF world, QSizeF viewPx);
[[nodiscard]] QPointF viewToWorld(QPointF px, QSizeF viewPx);

// Rounds to the nearest integer, a half to the even neighbour (the rounding of mouse positions
// and tile colours).
[[nodiscard]] inline double roundHalfEven(double v) {
    const double nearest = std::round(v); // halves away from zero
    if (std::abs(v - std::trunc(v)) == 0.5)
        return 2.0 * std::round(v / 2.0);
    return nearest;
}
