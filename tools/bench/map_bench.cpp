// SPDX-License-Identifier: GPL-3.0-or-later
// Measures a full world-map build (read both terrain files, render, save MyWorld.bmp) against
// the I/O it cannot avoid (read both files, write a bitmap of the same size), side by side in
// one run; the first zoom over a cached map (terrain read and compared with the cache);
// and compares the renderer's pixels with QPainter drawing the same circles.

#include "game_folders.h"
#include "world_frame.h"
#include "world_map.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QSaveFile>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

// Each measured step runs 15 times and its median is reported.
constexpr int Repetitions = 15;

// Smooth value noise in 0..1 on a lattice of the given cell size (in tiles).
double valueNoise(double x, double y, double cell, std::uint32_t seed) {
    // Each lattice corner is hashed to a value in 0..1 by multiplies and xor-shifts, then divided
    // by 2^32 - 1.
    const auto lattice = [seed](int i, int j) {
        std::uint32_t h = std::uint32_t(i) * 374761393u + std::uint32_t(j) * 668265263u + seed;
        h = (h ^ (h >> 13)) * 1274126177u;
        return double(h ^ (h >> 16)) / 4294967295.0;
    };
    const double fx = x / cell, fy = y / cell;
    const int i = int(std::floor(fx)), j = int(std::floor(fy));
    const double tx = fx - i, ty = fy - j;
    // The smoothstep 3t^2 - 2t^3 gives the blend zero slope at cell edges: t = 0.5 stays 0.5, t =
    // 0.25 becomes 0.15625.
    const double sx = tx * tx * (3 - 2 * tx), sy = ty * ty * (3 - 2 * ty);
    // A bilinear mix of the four corner values, first along x, then along y.
    const double top = lattice(i, j) + (lattice(i + 1, j) - lattice(i, j)) * sx;
    const double bottom = lattice(i, j + 1) + (lattice(i + 1, j + 1) - lattice(i, j + 1)) * sx;
    return top + (bottom - top) * sy;
}

// A continent with a ragged coastline to the east, sea to the west, hills and a mountain range.
struct Terrain {
    QByteArray tileMap;
    QByteArray heightMap;
};

Terrain makeTerrain() {
    // One byte per tile in the tile map, and two bytes per tile in the height map, low byte first.
    Terrain terrain{QByteArray(TileCount, 0), QByteArray(2 * TileCount, 0)};
    std::uint32_t random = 12345;
    // A linear congruential generator with a fixed seed, so every run builds the same terrain.
    const auto next = [&random] { return random = random * 1664525u + 1013904223u; };
    for (int row = 0; row < TilesDown; ++row) {
        for (int column = 0; column < TilesAcross; ++column) {
            const double x = column, y = row;
            // The coast's x for a row: 45 % of the width, plus a sine of amplitude 60, plus noise
            // of up to 45 and up to 15 either way.
            const double coast = 0.45 * TilesAcross + 60 * std::sin(y / 40.0) +
                                 90 * (valueNoise(x, y, 24, 1) - 0.5) +
                                 30 * (valueNoise(x, y, 6, 2) - 0.5);
            const int tile = row * TilesAcross + column;
            // next() >> 30 is 0 to 3, so this sets the two top bits at random; the low six bits
            // hold the type, as paintWithQPainter's % 64 reads them.
            const int topBits = int(next() >> 30) * 64;
            if (x < coast) {
                terrain.tileMap[tile] = char(2 + topBits); // sea
                continue;
            }
            // Height ramps in over the first 120 tiles from the coast; the ridge is a bell curve
            // around a line winding near row 200, so heights reach at most 1800 + 5200 = 7000,
            // which fits the two bytes.
            const double inland = std::min(1.0, (x - coast) / 120.0);
            const double ridge = std::exp(-std::pow((y - 200 - 40 * std::sin(x / 50.0)) / 18, 2));
            const double hills = valueNoise(x, y, 16, 3) * 0.6 + valueNoise(x, y, 4, 4) * 0.4;
            const int height = int(inland * (1800 * hills + 5200 * ridge));
            // 2 is not among the land types, so no land tile reads as sea.
            const int types[] = {0, 1, 3, 4, 5, 8, 12, 17, 33};
            terrain.tileMap[tile] = char(types[next() % 9] + topBits);
            terrain.heightMap[2 * tile] = char(height & 0xFF);
            terrain.heightMap[2 * tile + 1] = char(height >> 8);
        }
    }
    return terrain;
}

// Any failure to write ends the whole program.
void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        std::exit(1);
    }
}

double millisecondsOf(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
        .count();
}

// Sorts its own copy; with 15 runs, index 7 is the exact middle.
double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// The same circles drawn by QPainter, four aliased outlines per tile.
QImage paintWithQPainter(const Terrain& terrain) {
    // Sea tiles are skipped below, so they keep this background colour.
    QImage image(MapViewWidthPx, MapViewHeightPx, QImage::Format_RGB32);
    image.fill(rgbFromBgr(MapBackgroundColour));
    QPainter painter(&image);
    painter.setBrush(Qt::NoBrush);
    const QSizeF view(MapViewWidthPx, MapViewHeightPx);
    const int top = maxHeight(terrain.heightMap);
    // Tile numbers start at 1 for tileCentre, hence the u - 1 when reading bytes.
    for (int u = 1; u <= TileCount; ++u) {
        if (static_cast<std::uint8_t>(terrain.tileMap[u - 1]) % 64 == 2)
            continue;
        // Height is rebuilt from the two bytes, low byte first, as makeTerrain wrote it.
        const int height = static_cast<std::uint8_t>(terrain.heightMap[2 * (u - 1)]) +
                           256 * static_cast<std::uint8_t>(terrain.heightMap[2 * (u - 1) + 1]);
        painter.setPen(QColor(rgbFromBgr(tileColour(height, top))));
        const QPointF centre = worldToView(tileCentre(u), view);
        for (int k = 0; k < 4; ++k) {
            const double radius = (1.0 + k * TileSize / 4) * view.width() / MapWidth;
            painter.drawEllipse(centre, radius, radius);
        }
    }
    return image;
}

} // namespace

int main() {
    QTemporaryDir dir;
    if (!dir.isValid()) {
        std::fprintf(stderr, "cannot make a temporary folder\n");
        return 1;
    }
    const Terrain terrain = makeTerrain();
    // The terrain files go into the temporary folder that GameFolders is given as the game's
    // folder.
    writeFile(dir.filePath(QStringLiteral("eaw.tm")), terrain.tileMap);
    writeFile(dir.filePath(QStringLiteral("eaw16.hm")), terrain.heightMap);
    const GameFolders folders(dir.path());
    // Only its size matters: it gives the floor runs a bitmap of the same dimensions to write.
    const QImage blank(MapViewWidthPx, MapViewHeightPx, QImage::Format_RGB32);

    std::vector<double> build, floor, render, firstZoom;
    for (int i = 0; i < Repetitions; ++i) {
        render.push_back(millisecondsOf(
            [&] { (void)renderWorldMap(terrain.tileMap, terrain.heightMap, [](int) {}); }));
        build.push_back(millisecondsOf([&] {
            const WorldMapResult result = buildWorldMap(folders);
            if (!result.saveError.isEmpty())
                std::fprintf(stderr, "%s\n", qPrintable(result.saveError));
        }));
        // The cached map is loaded outside the timer, so only reading the terrain and comparing it
        // with the cache is timed.
        const QImage cached = loadOrBuildWorldMap(folders).image;
        firstZoom.push_back(millisecondsOf([&] {
            if (loadTerrainForCachedMap(folders, cached).cacheOutOfDate)
                std::fprintf(stderr, "the cache just drawn is out of date\n");
        }));
        // The floor is the least I/O a build needs: read both files, then write and commit a
        // bitmap of the map's size; 3 x TileCount is one tile byte plus two height bytes per tile.
        floor.push_back(millisecondsOf([&] {
            const QByteArray heights = folders.readDataFile(QStringLiteral("eaw16.hm"));
            const QByteArray tiles = folders.readDataFile(QStringLiteral("eaw.tm"));
            QSaveFile file(dir.filePath(QStringLiteral("floor.bmp")));
            if (heights.size() + tiles.size() != 3 * TileCount ||
                !file.open(QIODevice::WriteOnly) || !blank.save(&file, "BMP") || !file.commit())
                std::fprintf(stderr, "I/O floor run failed\n");
        }));
    }
    const double buildMs = median(build);
    const double floorMs = median(floor);
    std::printf("map_bench: %d runs, medians\n", Repetitions);
    std::printf("  buildWorldMap (read, render, save):   %8.2f ms\n", buildMs);
    std::printf("  I/O floor (read both, write a BMP):   %8.2f ms\n", floorMs);
    std::printf("  renderWorldMap alone:                 %8.2f ms\n", median(render));
    // A build within 1.5 times the floor meets the target.
    std::printf("  ratio build / floor:                  %8.2f (target <= 1.5)\n",
                buildMs / floorMs);
    std::printf("  first zoom over the cached map:       %8.2f ms (read terrain, compare)\n",
                median(firstZoom));

    QImage reference;
    // Drawn once, for its time and for the pixel comparison below.
    const double painterMs = millisecondsOf([&] { reference = paintWithQPainter(terrain); });
    const QImage rendered = renderWorldMap(terrain.tileMap, terrain.heightMap);
    qint64 same = 0;
    // Counts the pixels where the renderer and QPainter agree, as a share of the rendered image.
    for (int y = 0; y < rendered.height(); ++y)
        for (int x = 0; x < rendered.width(); ++x)
            same += rendered.pixel(x, y) == reference.pixel(x, y);
    std::printf("  QPainter drawing the same circles:    %8.2f ms (once)\n", painterMs);
    std::printf("  pixels equal to QPainter's drawing:   %8.2f %%\n",
                100.0 * double(same) / double(rendered.width() * rendered.height()));
    // Handing QPainter's drawing to the cache check shows whether that check tells it apart from
    // the rendered map of this terrain.
    std::printf("  QPainter's drawing taken as a map of other terrain: %s\n",
                loadTerrainForCachedMap(folders, reference).cacheOutOfDate ? "yes" : "no");
    return 0;
}
