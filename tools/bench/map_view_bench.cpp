// SPDX-License-Identifier: GPL-3.0-or-later
// Measures the zoomed map view as the window draws it while the user pans (terrain for the
// visible tiles, target circles, airfields, route), at 4x and 16x, on a view of 989 x 623
// pixels and at a device pixel ratio of 2 (1978 x 1246 pixels); and the hover test per pointer
// movement over 65,536 targets. Prints median and 99th percentile against the targets.

#include "demo_game.h"
#include "map_marks.h"
#include "map_viewport.h"
#include "target_grid.h"
#include "target_overlay.h"
#include "terrain_view.h"
#include "world_frame.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

double millisecondsOf(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
        .count();
}

double percentile(std::vector<double> values, double p) {
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, std::size_t(p * double(values.size())))];
}

// One frame of a pan: the view moved by a few pixels, so nothing drawn before can be reused.
void drawFrame(const TerrainColours& terrain, const TargetTable& targets,
               const TargetMask& airfields, const MapViewport& viewport, const MapMarks& marks,
               qreal ratio, QImage& frame) {
    frame.setDevicePixelRatio(1);
    terrain.render(viewport.visibleWorld(), frame);
    frame.setDevicePixelRatio(ratio);
    QPainter painter(&frame);
    drawTargets(painter, targets, viewport, marks.shownTargets(airfields));
    drawMapMarks(painter, targets, airfields, viewport, marks);
}

} // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv); // QPainter's text-free drawing still wants the GUI set up
    const demo::Terrain files = demo::makeTerrain();
    const TerrainColours terrain(files.tileMap, files.heightMap);
    TargetTable targets;
    for (const demo::Target& t : demo::targets())
        targets.push_back(TargetRecord::at(t.x, t.y, QString::number(t.nameIndex)));
    TargetMask airfields(targets.size());
    for (const int record : demo::airfieldTargets())
        airfields[std::size_t(record)] = true;
    MapMarks marks;
    marks.shown = true;
    marks.homeBaseRole = true;
    marks.target = 127;
    marks.homeBase = 95;

    constexpr int Frames = 400;
    constexpr double FrameTarget = 8.0;
    std::printf("map_view_bench: %d panned frames each, terrain + %zu targets + marks\n", Frames,
                targets.size());
    for (const qreal ratio : {1.0, 2.0}) {
        for (const double zoom : {4.0, 16.0}) {
            MapViewport viewport(QSizeF(MapViewWidthPx, MapViewHeightPx));
            viewport.centreOn(QPointF(MapLeft + MapWidth * 0.55, MapTop + MapHeight * 0.45), zoom);
            QImage frame(int(MapViewWidthPx * ratio), int(MapViewHeightPx * ratio),
                         QImage::Format_RGB32);
            std::vector<double> times;
            for (int i = 0; i < Frames; ++i) {
                // Back and forth across the frame, 7 pixels a frame.
                viewport.panBy(QPointF((i / 50) % 2 == 0 ? -7 : 7, (i / 25) % 2 == 0 ? -3 : 3));
                times.push_back(millisecondsOf([&] {
                    drawFrame(terrain, targets, airfields, viewport, marks, ratio, frame);
                }));
            }
            std::printf(
                "  %4d x %4d at %2.0fx: median %6.2f ms, p99 %6.2f ms (target p99 < %.0f ms)\n",
                frame.width(), frame.height(), zoom, percentile(times, 0.5),
                percentile(times, 0.99), FrameTarget);
        }
    }

    // Hover over 65,536 targets spread over the frame, 1% of them airfields.
    TargetTable many;
    AirfieldTable airfieldNames;
    std::uint32_t random = 12345;
    const auto next = [&random] { return random = random * 1664525u + 1013904223u; };
    for (int i = 0; i < MaxTargetRecords; ++i) {
        const QString name = QStringLiteral("Target %1").arg(i);
        many.push_back(TargetRecord::at(MapLeft + std::int32_t(next() % std::uint32_t(MapWidth)),
                                        MapTop + std::int32_t(next() % std::uint32_t(MapHeight)),
                                        name));
        if (i % 100 == 0) {
            AirfieldRecord airfield;
            airfield.name = name;
            airfieldNames.push_back(airfield);
        }
    }
    const TargetMask manyAirfields = airfieldMask(many, airfieldNames);
    const TargetGrid grid(many);
    constexpr int Moves = 10000;
    for (const double zoom : {1.0, 8.0}) {
        for (const bool airfieldsOnly : {false, true}) {
            for (const bool withGrid : {true, false}) {
                std::vector<double> times;
                int hits = 0;
                for (int i = 0; i < Moves; ++i) {
                    const double x = MapLeft + double(next() % std::uint32_t(MapWidth));
                    const double y = MapTop + double(next() % std::uint32_t(MapHeight));
                    times.push_back(millisecondsOf([&] {
                        hits += hoverTarget(many, airfieldNames, x, y, zoom,
                                            airfieldsOnly ? &manyAirfields : nullptr,
                                            withGrid ? &grid : nullptr)
                                    .hit;
                    }));
                }
                std::printf(
                    "  hover, 65536 targets, %2.0fx%-17s %-10s median %6.3f ms, p99 %6.3f ms"
                    "%s (%d of %d moves hit)\n",
                    zoom, airfieldsOnly ? ", airfields only:" : ":",
                    withGrid ? "window:" : "full scan:", percentile(times, 0.5),
                    percentile(times, 0.99), withGrid ? " (target p99 < 1 ms)" : "", hits, Moves);
            }
        }
    }
    return 0;
}
