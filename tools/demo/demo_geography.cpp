// SPDX-License-Identifier: GPL-3.0-or-later
#include "demo_geography.h"

#include <cmath>
#include <span>

namespace demo::geo {
namespace {

using Outline = std::span<const LonLat>;

// Southern Britain, clockwise from the Mersey; points north of the frame close the shape.
constexpr LonLat kBritain[] = {
    {-3.05, 54.0},  {-3.05, 53.45}, {-3.2, 53.38},  {-3.4, 53.35},  {-3.9, 53.3},   {-4.2, 53.33},
    {-4.6, 53.35},  {-4.65, 53.2},  {-4.35, 53.1},  {-4.6, 52.95},  {-4.77, 52.79}, {-4.4, 52.82},
    {-4.1, 52.9},   {-4.05, 52.72}, {-4.05, 52.55}, {-4.08, 52.41}, {-4.35, 52.2},  {-4.7, 52.1},
    {-5.0, 52.0},   {-5.3, 51.88},  {-5.15, 51.7},  {-5.0, 51.68},  {-4.7, 51.67},  {-4.35, 51.72},
    {-4.3, 51.56},  {-3.95, 51.6},  {-3.7, 51.48},  {-3.15, 51.45}, {-2.95, 51.55}, {-2.65, 51.62},
    {-2.75, 51.48}, {-3.0, 51.33},  {-3.5, 51.2},   {-4.2, 51.22},  {-4.25, 51.05}, {-4.55, 51.0},
    {-4.55, 50.83}, {-4.95, 50.55}, {-5.1, 50.42},  {-5.5, 50.22},  {-5.72, 50.07}, {-5.5, 50.1},
    {-5.2, 49.96},  {-5.05, 50.15}, {-4.6, 50.33},  {-4.15, 50.35}, {-3.64, 50.22}, {-3.52, 50.45},
    {-3.4, 50.62},  {-2.95, 50.72}, {-2.45, 50.52}, {-1.95, 50.6},  {-1.7, 50.72},  {-1.3, 50.8},
    {-1.05, 50.8},  {-0.8, 50.72},  {-0.15, 50.82}, {0.25, 50.73},  {0.6, 50.85},   {0.97, 50.91},
    {1.18, 51.07},  {1.38, 51.14},  {1.41, 51.22},  {1.45, 51.38},  {1.38, 51.39},  {1.0, 51.37},
    {0.76, 51.44},  {0.55, 51.46},  {0.35, 51.46},  {0.55, 51.52},  {0.82, 51.53},  {0.95, 51.6},
    {0.95, 51.73},  {1.15, 51.78},  {1.29, 51.94},  {1.57, 52.08},  {1.6, 52.15},   {1.68, 52.32},
    {1.75, 52.48},  {1.73, 52.6},   {1.69, 52.72},  {1.53, 52.82},  {1.3, 52.93},   {0.95, 52.96},
    {0.5, 52.95},   {0.4, 52.8},    {0.15, 52.82},  {0.0, 52.9},    {0.33, 53.1},   {0.35, 53.15},
    {0.27, 53.34},  {0.15, 53.5},   {0.1, 54.0},
};

// France, the Low Countries and Germany, from Brest round to the Elbe; the frame's south and
// east edges lie inside.
constexpr LonLat kContinent[] = {
    {-5.5, 48.0},   {-4.77, 48.35}, {-4.5, 48.38},  {-4.75, 48.55}, {-4.55, 48.62}, {-3.98, 48.72},
    {-3.5, 48.82},  {-3.05, 48.78}, {-2.75, 48.55}, {-2.3, 48.68},  {-2.0, 48.65},  {-1.85, 48.68},
    {-1.5, 48.63},  {-1.6, 48.83},  {-1.6, 49.2},   {-1.8, 49.38},  {-1.95, 49.72}, {-1.62, 49.65},
    {-1.27, 49.67}, {-1.27, 49.55}, {-1.2, 49.42},  {-1.15, 49.35}, {-1.05, 49.39}, {-0.85, 49.37},
    {-0.6, 49.34},  {-0.45, 49.33}, {-0.25, 49.29}, {-0.1, 49.29},  {0.23, 49.42},  {0.3, 49.45},
    {0.1, 49.49},   {0.07, 49.51},  {0.2, 49.71},   {0.37, 49.76},  {0.7, 49.87},   {1.08, 49.93},
    {1.37, 50.06},  {1.55, 50.2},   {1.57, 50.4},   {1.58, 50.52},  {1.6, 50.73},   {1.58, 50.87},
    {1.85, 50.96},  {2.1, 51.01},   {2.37, 51.05},  {2.73, 51.15},  {2.92, 51.23},  {3.2, 51.33},
    {3.4, 51.38},   {3.57, 51.44},  {3.45, 51.55},  {3.7, 51.7},    {3.9, 51.82},   {4.12, 51.98},
    {4.27, 52.1},   {4.4, 52.2},    {4.58, 52.46},  {4.62, 52.62},  {4.75, 52.96},  {5.0, 52.95},
    {5.4, 53.17},   {5.8, 53.4},    {6.2, 53.42},   {6.9, 53.33},   {7.2, 53.25},   {7.2, 53.35},
    {7.1, 53.6},    {7.5, 53.7},    {8.1, 53.55},   {8.2, 53.45},   {8.5, 53.55},   {8.7, 53.87},
    {9.0, 54.0},    {11.5, 54.0},   {11.5, 48.0},
};

// The islands are small outlines. inside() joins the last point back to the first, so no outline
// repeats its starting point.
constexpr LonLat kWight[] = {{-1.58, 50.67}, {-1.3, 50.77}, {-1.1, 50.73},
                             {-1.1, 50.66},  {-1.3, 50.58}, {-1.5, 50.63}};
constexpr LonLat kJersey[] = {
    {-2.26, 49.19}, {-2.1, 49.27}, {-2.0, 49.23}, {-2.02, 49.16}, {-2.2, 49.16}};
constexpr LonLat kGuernsey[] = {{-2.68, 49.43}, {-2.52, 49.51}, {-2.5, 49.43}, {-2.6, 49.41}};
constexpr LonLat kTexel[] = {{4.72, 53.0}, {4.85, 53.18}, {4.92, 53.15}, {4.82, 52.99}};

// The IJsselmeer and the Westerschelde.
constexpr LonLat kIJsselmeer[] = {{5.05, 52.38}, {5.2, 52.3},  {5.6, 52.34}, {5.85, 52.5},
                                  {5.8, 52.6},   {5.6, 52.85}, {5.4, 52.88}, {5.3, 53.05},
                                  {5.05, 52.95}, {5.1, 52.75}, {5.3, 52.7},  {5.05, 52.62}};
// The two water outlines are cut out of the land by isLand, which tests them before any land
// outline.
constexpr LonLat kScheldt[] = {{3.5, 51.42}, {4.0, 51.38}, {4.25, 51.37},
                               {4.3, 51.42}, {4.0, 51.46}, {3.6, 51.47}};

// Even-odd test: a ray cast east from p flips `in` at each edge it crosses. `j` trails `i`, so the
// first pass checks the edge from the last point to the first. The half-open test on latitude
// skips horizontal edges, so b.lat - a.lat is never 0. It also counts a vertex lying at p's
// latitude once, not twice.
bool inside(Outline outline, LonLat p) {
    bool in = false;
    for (std::size_t i = 0, j = outline.size() - 1; i < outline.size(); j = i++) {
        const LonLat a = outline[i];
        const LonLat b = outline[j];
        if ((a.lat > p.lat) != (b.lat > p.lat) &&
            p.lon < (b.lon - a.lon) * (p.lat - a.lat) / (b.lat - a.lat) + a.lon)
            in = !in;
    }
    return in;
}

// Mixes two integer coordinates and a seed into 32 bits. The same inputs always give the same
// output, which keeps the terrain identical on every run. Negative coordinates wrap through the
// unsigned cast, so they hash as well.
std::uint32_t hash(std::int64_t x, std::int64_t y, std::uint32_t seed) {
    auto h = static_cast<std::uint64_t>(x) * 0x9E3779B97F4A7C15ULL ^
             static_cast<std::uint64_t>(y) * 0xC2B2AE3D27D4EB4FULL ^ seed * 0x165667B19E3779F9ULL;
    h ^= h >> 29;
    h *= 0xBF58476D1CE4E5B9ULL;
    h ^= h >> 32;
    return static_cast<std::uint32_t>(h);
}

// Dividing by 2^32 puts the value in [0, 1).
double lattice(std::int64_t x, std::int64_t y, std::uint32_t seed) {
    return hash(x, y, seed) / 4294967296.0;
}

// Smoothstep: 0 maps to 0, 0.5 to 0.5 and 1 to 1, with zero slope at both ends, so the noise shows
// no creases along lattice lines.
double smooth(double t) {
    return t * t * (3 - 2 * t);
}

// Blends the four lattice values around (x, y), first along x and then along y, with smoothed
// weights, so the result stays in [0, 1). For x = 2.25: fx = 2, and tx = smooth(0.25) = 0.15625.
// floor rather than truncation keeps negative input right: x = -0.5 gives ix = -1 and a fraction
// of 0.5.
double valueNoise(double x, double y, std::uint32_t seed) {
    const double fx = std::floor(x);
    const double fy = std::floor(y);
    const auto ix = static_cast<std::int64_t>(fx);
    const auto iy = static_cast<std::int64_t>(fy);
    const double tx = smooth(x - fx);
    const double ty = smooth(y - fy);
    const double top = lattice(ix, iy, seed) * (1 - tx) + lattice(ix + 1, iy, seed) * tx;
    const double bottom = lattice(ix, iy + 1, seed) * (1 - tx) + lattice(ix + 1, iy + 1, seed) * tx;
    return top * (1 - ty) + bottom * ty;
}

} // namespace

// Rows count south from LatNorth. Column 0 is centred half a tile east of LonWest.
LonLat tileCentre(int column, int row) {
    return {LonWest + (column + 0.5) * (LonEast - LonWest) / Columns,
            LatNorth - (row + 0.5) * (LatNorth - LatSouth) / Rows};
}

// floor, not truncation, so a longitude just west of LonWest gives -1 rather than 0. The result is
// not clamped, so callers check that it lies in 0..Columns-1.
int columnOf(double lon) {
    return static_cast<int>(std::floor((lon - LonWest) / (LonEast - LonWest) * Columns));
}

int rowOf(double lat) {
    return static_cast<int>(std::floor((LatNorth - lat) / (LatNorth - LatSouth) * Rows));
}

// The span from LonWest to LonEast maps onto Columns * TileSize world units starting at FrameLeft,
// rounded to the nearest unit.
std::int32_t worldX(double lon) {
    return FrameLeft + static_cast<std::int32_t>(
                           std::lround((lon - LonWest) / (LonEast - LonWest) * Columns * TileSize));
}

std::int32_t worldY(double lat) {
    return FrameTop + static_cast<std::int32_t>(
                          std::lround((LatNorth - lat) / (LatNorth - LatSouth) * Rows * TileSize));
}

std::uint32_t tileHash(int column, int row, std::uint32_t seed) {
    return hash(column, row, seed);
}

// Each octave runs at 2.03 times the previous frequency and half the amplitude, with its own seed
// of seed + 101 * o. Dividing by the summed amplitudes (0.9375 for four octaves) keeps the result
// in [0, 1).
double fractalNoise(double x, double y, std::uint32_t seed, int octaves) {
    double sum = 0;
    double amplitude = 0.5;
    double total = 0;
    for (int o = 0; o < octaves; ++o) {
        sum += amplitude * valueNoise(x, y, seed + static_cast<std::uint32_t>(o) * 101U);
        total += amplitude;
        x *= 2.03;
        y *= 2.03;
        amplitude *= 0.5;
    }
    return sum / total;
}

// The same point always gives the same answer. Water is tested before land, so the IJsselmeer and
// the Scheldt become holes in the continent.
bool isLand(LonLat p) {
    // Warp the point a little so that the outlines get bays and headlands.
    const LonLat q{p.lon + 0.09 * (fractalNoise(p.lon * 3.0, p.lat * 3.0, 11, 4) - 0.5),
                   p.lat + 0.06 * (fractalNoise(p.lon * 3.0, p.lat * 3.0, 23, 4) - 0.5)};
    if (inside(kIJsselmeer, q) || inside(kScheldt, q))
        return false;
    return inside(kBritain, q) || inside(kContinent, q) || inside(kWight, q) ||
           inside(kJersey, q) || inside(kGuernsey, q) || inside(kTexel, q);
}

} // namespace demo::geo
