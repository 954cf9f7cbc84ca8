// SPDX-License-Identifier: GPL-3.0-or-later
#include "demo_game.h"
#include "demo_geography.h"

#include <algorithm>
#include <cmath>
#include <deque>

namespace demo {
namespace {

using geo::Columns;
using geo::Rows;

struct Hills {
    double lon;
    double lat;
    double radius; // degrees of latitude
    double height; // metres
};

// The real upland areas of the demo world.
constexpr Hills kHills[] = {
    {-3.9, 53.05, 0.35, 1000}, // Snowdonia
    {-3.7, 52.3, 0.5, 600},    // Cambrian Mountains
    {-3.45, 51.88, 0.4, 800},  // Brecon Beacons
    {-3.95, 50.58, 0.25, 550}, // Dartmoor
    {-3.7, 51.12, 0.2, 450},   // Exmoor
    {-4.6, 50.55, 0.15, 350},  // Bodmin Moor
    {-2.0, 51.8, 0.4, 300},    // Cotswolds
    {-0.9, 51.7, 0.3, 250},    // Chilterns
    {0.2, 51.25, 0.3, 200},    // North Downs
    {-1.8, 53.3, 0.35, 600},   // Peak District
    {-3.5, 48.35, 0.6, 350},   // Brittany
    {-0.8, 48.7, 0.5, 400},    // Normandy hills
    {5.6, 50.2, 0.7, 650},     // Ardennes
    {6.7, 50.3, 0.5, 700},     // Eifel
    {7.3, 49.9, 0.5, 750},     // Hunsrück
    {8.3, 50.25, 0.35, 850},   // Taunus
    {7.0, 48.3, 0.4, 1400},    // Vosges
    {8.2, 48.3, 0.4, 1450},    // Black Forest
    {8.2, 51.2, 0.5, 800},     // Sauerland
    {10.6, 51.75, 0.35, 1100}, // Harz
    {9.9, 50.45, 0.4, 900},    // Rhön and Vogelsberg
    {9.0, 49.75, 0.4, 550},    // Odenwald and Spessart
    {8.3, 52.0, 0.25, 400},    // Teutoburg Forest
    {7.8, 49.3, 0.35, 650},    // Palatinate Forest
};

constexpr std::uint32_t kSeed = 1944;

// Metres above the sea before the rise from the coast is applied. Only smooth noise: the
// map's colour follows the height closely, so rough heights would look speckled.
double upland(geo::LonLat p) {
    double h = 30 + 150 * geo::fractalNoise(p.lon * 1.5, p.lat * 1.5, kSeed, 3);
    for (const Hills& hill : kHills) {
        const double dx = (p.lon - hill.lon) * 0.63; // a degree of longitude is shorter
        const double dy = p.lat - hill.lat;
        const double d2 = (dx * dx + dy * dy) / (hill.radius * hill.radius);
        if (d2 < 9)
            h += hill.height * std::exp(-d2) *
                 (0.6 + 0.8 * geo::fractalNoise(p.lon * 4, p.lat * 4, kSeed + 7, 2));
    }
    return h;
}

// Heights are stored in steps of a 255th of the highest, which is kTop: the map then shades
// land in clean greens, bright at the shore and darker uphill.
constexpr int kTop = 2550;

// Tile types of land; the game's own numbering is not needed by the map, only "2 is sea".
constexpr unsigned char kLandTypes[] = {0, 1, 3, 4, 5, 6, 7, 9, 12, 17};

} // namespace

Terrain makeTerrain() {
    std::vector<bool> land(static_cast<std::size_t>(Columns * Rows));
    for (int row = 0; row < Rows; ++row)
        for (int column = 0; column < Columns; ++column)
            land[static_cast<std::size_t>(row * Columns + column)] =
                geo::isLand(geo::tileCentre(column, row));

    // Distance in tiles from the nearest sea tile, so that the land rises from the shore.
    std::vector<int> distance(land.size(), -1);
    std::deque<int> queue;
    for (std::size_t i = 0; i < land.size(); ++i)
        if (!land[i]) {
            distance[i] = 0;
            queue.push_back(static_cast<int>(i));
        }
    while (!queue.empty()) {
        const int i = queue.front();
        queue.pop_front();
        const int column = i % Columns;
        const int row = i / Columns;
        const int next[4][2] = {
            {column - 1, row}, {column + 1, row}, {column, row - 1}, {column, row + 1}};
        for (const auto& n : next) {
            if (n[0] < 0 || n[0] >= Columns || n[1] < 0 || n[1] >= Rows)
                continue;
            const auto j = static_cast<std::size_t>(n[1] * Columns + n[0]);
            if (distance[j] < 0) {
                distance[j] = distance[static_cast<std::size_t>(i)] + 1;
                queue.push_back(static_cast<int>(j));
            }
        }
    }

    std::vector<double> raw(land.size(), 0.0);
    double highest = 1;
    for (int row = 0; row < Rows; ++row)
        for (int column = 0; column < Columns; ++column) {
            const auto u = static_cast<std::size_t>(row * Columns + column);
            if (!land[u])
                continue;
            const double rise = std::min(distance[u] < 0 ? 8 : distance[u], 8) / 8.0;
            raw[u] = upland(geo::tileCentre(column, row)) * (0.1 + 0.9 * rise);
            highest = std::max(highest, raw[u]);
        }

    Terrain terrain;
    terrain.tileMap.resize(Columns * Rows);
    terrain.heightMap.resize(2 * Columns * Rows);
    for (int row = 0; row < Rows; ++row) {
        for (int column = 0; column < Columns; ++column) {
            const int i = row * Columns + column;
            const auto u = static_cast<std::size_t>(i);
            const geo::LonLat p = geo::tileCentre(column, row);
            int type = 2;
            if (land[u]) {
                const double kind = geo::fractalNoise(p.lon * 6, p.lat * 6, kSeed + 3, 3);
                type = kLandTypes[static_cast<std::size_t>(kind * std::size(kLandTypes)) %
                                  std::size(kLandTypes)];
            }
            // Top two bits on about one tile in eight: the map must ignore them.
            const std::uint32_t h = geo::tileHash(column, row, kSeed);
            const int topBits = h % 8 == 0 ? static_cast<int>(1 + (h >> 8) % 3) * 64 : 0;
            const int height = static_cast<int>(std::lround(raw[u] / highest * 255)) * (kTop / 255);
            terrain.tileMap[i] = static_cast<char>(type | topBits);
            terrain.heightMap[2 * i] = static_cast<char>(height & 0xFF);
            terrain.heightMap[2 * i + 1] = static_cast<char>(height >> 8);
        }
    }
    return terrain;
}

bool isSeaTile(const Terrain& terrain, int column, int row) {
    if (column < 0 || column >= Columns || row < 0 || row >= Rows)
        return false;
    return (static_cast<unsigned char>(terrain.tileMap[row * Columns + column]) % 64) == 2;
}

} // namespace demo
