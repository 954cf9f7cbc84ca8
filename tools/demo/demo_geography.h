// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

// The demo world: the Channel coast between longitudes 6 W and 10.5 E and latitudes 48.2 N and
// 53.4 N, laid over the game's frame of 640 x 320 tiles. Internal to the demo builder.
namespace demo::geo {

inline constexpr double LonWest = -6.0;
inline constexpr double LonEast = 10.5;
inline constexpr double LatSouth = 48.2;
inline constexpr double LatNorth = 53.4;

inline constexpr int Columns = 640;
inline constexpr int Rows = 320;
inline constexpr std::int32_t FrameLeft = -41943040; // 0xFD800000
inline constexpr std::int32_t FrameTop = -461373440; // 0xE4800000
inline constexpr std::int32_t TileSize = 262144;

struct LonLat {
    double lon = 0;
    double lat = 0;
};

// Centre of tile (column, row).
[[nodiscard]] LonLat tileCentre(int column, int row);
// The tile holding a point; may lie outside 0..Columns-1 / 0..Rows-1.
[[nodiscard]] int columnOf(double lon);
[[nodiscard]] int rowOf(double lat);
// World units of a point (X grows east, Y grows south).
[[nodiscard]] std::int32_t worldX(double lon);
[[nodiscard]] std::int32_t worldY(double lat);

// Whether the point is land: coast outlines roughened by noise, with lakes and islands.
[[nodiscard]] bool isLand(LonLat p);

// A deterministic pseudo-random number for a tile.
[[nodiscard]] std::uint32_t tileHash(int column, int row, std::uint32_t seed);

// Smooth deterministic noise in [0, 1): value noise summed over octaves.
[[nodiscard]] double fractalNoise(double x, double y, std::uint32_t seed, int octaves);

} // namespace demo::geo
