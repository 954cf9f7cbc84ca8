// SPDX-License-Identifier: GPL-3.0-or-later
// Measures the theatre's work on the demo game's terrain: labelling the land masses of the
// 204,800 tiles (done once a run, at start-up and for each command of the command line), the
// sides of every target, the tint of a year, and the text of a painted front written and read,
// against reading the tile map alone.

#include "demo_game.h"
#include "theatre.h"
#include "world_frame.h"

#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

constexpr int Repetitions = 25;

// The median of `Repetitions` runs, in milliseconds.
double medianMs(const std::function<void()>& work) {
    std::vector<double> times;
    for (int i = 0; i < Repetitions; ++i) {
        const auto start = std::chrono::steady_clock::now();
        work();
        times.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count());
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

} // namespace

int main() {
    const demo::Terrain terrain = demo::makeTerrain();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("eaw.tm"));
    {
        QFile out(path);
        if (!out.open(QIODevice::WriteOnly) || out.write(terrain.tileMap) != terrain.tileMap.size())
            return 1;
    }
    std::size_t sink = 0;
    const double read = medianMs([&] {
        QFile in(path);
        sink += in.open(QIODevice::ReadOnly) ? std::size_t(in.readAll().size()) : 0;
    });
    const double label = medianMs([&] {
        QFile in(path);
        if (in.open(QIODevice::ReadOnly))
            sink += std::size_t(Theatre(in.readAll()).landMassCount());
    });
    Theatre theatre(terrain.tileMap);
    // A front across the middle of the frame, painted with a brush of radius 6 every 4 tiles.
    for (int column = 0; column < TilesAcross; column += 4)
        theatre.paintBrush(2, tileCentre(160 * TilesAcross + column + 1), 6, WarSide::Allied);
    TargetTable targets;
    for (int i = 0; i < 5000; ++i)
        targets.push_back(
            TargetRecord::at(MapLeft + (i * 7919 % MapWidth), MapTop + (i * 104729 % MapHeight)));
    const double sides = medianMs([&] { sink += targetSides(theatre, targets).size(); });
    const double tint = medianMs([&] { sink += std::size_t(sideTint(theatre, 2).width()); });
    QString text;
    const double write = medianMs([&] { text = theatre.toText(); });
    const double parse = medianMs([&] {
        Theatre copy(terrain.tileMap);
        sink += std::size_t(copy.readText(text).size());
    });
    std::printf("theatre of the demo terrain (%d land masses, median of %d runs)\n",
                theatre.landMassCount(), Repetitions);
    std::printf("  read eaw.tm alone:                   %7.2f ms\n", read);
    std::printf("  read eaw.tm and label land masses:   %7.2f ms\n", label);
    std::printf("  sides of 5,000 targets, 4 years:     %7.2f ms\n", sides);
    std::printf("  tint of one year:                    %7.2f ms\n", tint);
    std::printf("  painted front as text (%5lld chars): %7.2f ms\n", qlonglong(text.size()), write);
    std::printf("  label again and read that text:      %7.2f ms\n", parse);
    return sink == 0 ? 1 : 0;
}
