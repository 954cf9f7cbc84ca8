// SPDX-License-Identifier: GPL-3.0-or-later
// Pointer movement over the choice board: hover logic plus the background picture of the
// region under the pointer, per movement, beside an empty handler call measured in the same
// run. Also prints what reading the picture anew at every movement would cost.
#include "aircraft_page.h"
#include "choice_board.h"
#include "demo_game.h"
#include "main_window.h"
#include "picture_store.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// pointerPath splits these movements into 100 rows, so the count must be a multiple of 100.
constexpr int Movements = 10000;

// Times in microseconds.
struct Figures {
    double median = 0;
    double p99 = 0;
    double max = 0;
};

// Sorts its own copy and takes the element at index floor(q x (n - 1)); with 10000 samples the
// median is index 4999 and p99 is index 9899. The vector must not be empty.
Figures figures(std::vector<double> micros) {
    std::sort(micros.begin(), micros.end());
    const auto at = [&](double q) {
        return micros[static_cast<std::size_t>(q * static_cast<double>(micros.size() - 1))];
    };
    return {at(0.5), at(0.99), micros.back()};
}

double microsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::micro>(Clock::now() - start).count();
}

// A busy 640 x 480 picture, so that decoding costs what a photograph would.
QImage picture(int seed) {
    // The seed sets the hues of the gradient ends, so each of the pictures looks different and
    // compresses differently.
    QImage image(640, 480, QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient sky(0, 0, 0, 480);
    sky.setColorAt(0, QColor::fromHsv(seed * 29 % 360, 160, 120));
    sky.setColorAt(1, QColor::fromHsv(seed * 53 % 360, 120, 230));
    painter.fillRect(image.rect(), sky);
    // A xorshift generator whose sequence depends only on the seed, so every run writes the same
    // pictures.
    unsigned noise = 2463534242u + static_cast<unsigned>(seed);
    for (int i = 0; i < 600; ++i) {
        noise ^= noise << 13;
        noise ^= noise >> 17;
        noise ^= noise << 5;
        // Setting the top byte makes each colour fully opaque.
        painter.setPen(QColor::fromRgb(noise | 0xff000000u));
        painter.drawEllipse(
            QPoint(static_cast<int>(noise % 640), static_cast<int>(noise / 640 % 480)),
            static_cast<int>(noise % 40), static_cast<int>(noise / 7 % 30));
    }
    return image;
}

// A deterministic serpentine sweep over the whole picture area, borders included.
std::vector<QPointF> pointerPath() {
    std::vector<QPointF> path;
    constexpr int Rows = 100;
    constexpr int Columns = Movements / Rows;
    for (int row = 0; row < Rows; ++row)
        for (int step = 0; step < Columns; ++step) {
            // Even rows go left to right, odd rows right to left, so the pointer never jumps
            // across the board; each point is a cell centre, such as column 0 at BoardWidth x 0.5
            // / 100.
            const int column = row % 2 == 0 ? step : Columns - 1 - step;
            path.emplace_back(BoardWidth * (column + 0.5) / Columns,
                              BoardHeight * (row + 0.5) / Rows);
        }
    return path;
}

// noinline keeps the call from being folded away, so it measures a bare call with the same
// arguments as hoverBoard, as a baseline.
[[gnu::noinline]] BoardHover emptyHandler(BoardState&, const BoardGeometry&, const MissionChoices&,
                                          const QStringList&, double, double) {
    return {};
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);

    QTemporaryDir game;
    // The pictures go into a QEX folder inside a temporary folder, which is removed when the
    // program exits.
    const QString data = QDir(game.path()).filePath(QStringLiteral("QEX"));
    if (!game.isValid() || !QDir().mkpath(data)) {
        std::fprintf(stderr, "cannot make a temporary data folder\n");
        return 1;
    }
    QStringList pictureNames;
    // Twelve pictures, board0.jpg to board11.jpg; a hover's pictureEntry indexes these names, and
    // value() gives an empty name for an index outside them.
    for (int i = 0; i < 12; ++i) {
        pictureNames << QStringLiteral("board%1.jpg").arg(i);
        picture(i).save(QDir(data).filePath(pictureNames.last()), "JPG", 85);
    }
    picture(99).save(QDir(data).filePath(QStringLiteral("VorPic")), "JPG", 85);

    const BoardGeometry geometry = BoardGeometry::fromSize(BoardWidth, BoardHeight);
    QStringList aircraftList;
    for (int i = 0; i < 30; ++i)
        aircraftList << QStringLiteral("Aircraft %1").arg(i);
    // Thirty aircraft followed by None and Random, 32 entries.
    aircraftList << QStringLiteral("None") << QStringLiteral("Random");
    const MissionChoices choices;
    const std::vector<QPointF> path = pointerPath();

    BoardState state;
    PictureStore store;
    std::vector<double> handler;
    std::vector<double> empty;
    handler.reserve(path.size());
    empty.reserve(path.size());
    qint64 pixels = 0; // keeps the work observable
    for (const QPointF& at : path) {
        Clock::time_point start = Clock::now();
        const BoardHover hover = hoverBoard(state, geometry, choices, aircraftList, at.x(), at.y());
        // The picture is loaded only when the hover names one; the same store serves every
        // movement, unlike the fresh store of the loop below.
        if (hover.pictureEntry >= 0)
            pixels += store.load(data, pictureNames.value(hover.pictureEntry)).image.width();
        handler.push_back(microsSince(start));

        start = Clock::now();
        const BoardHover none =
            emptyHandler(state, geometry, choices, aircraftList, at.x(), at.y());
        empty.push_back(microsSince(start));
        // Adding the empty result keeps its call used.
        pixels += none.cell;
    }

    // Reading the picture anew at every movement, as a store without memory would.
    std::vector<double> uncached;
    // 200 loads, each through a new PictureStore, cycling through the 12 names.
    for (int i = 0; i < 200; ++i) {
        PictureStore fresh;
        const Clock::time_point start = Clock::now();
        pixels += fresh.load(data, pictureNames.value(i % 12)).image.width();
        uncached.push_back(microsSince(start));
    }

    // The same path through the aircraft page's handler, which also shows the cell and the
    // picture in the widgets, on the demo game.
    QTemporaryDir demoGame;
    QString error;
    if (!demo::writeDemoGame(demoGame.path(), &error)) {
        std::fprintf(stderr, "cannot write the demo game: %s\n", qPrintable(error));
        return 1;
    }
    MainWindow window(demoGame.path());
    window.start();
    // The page is looked up by its object name.
    auto* page = window.findChild<AircraftPage*>(QStringLiteral("aircraftPage"));
    std::vector<double> handlerTimes;
    handlerTimes.reserve(path.size());
    for (const QPointF& at : path) {
        const Clock::time_point start = Clock::now();
        page->onBoardPointerMoved(0, at.x(), at.y());
        handlerTimes.push_back(microsSince(start));
    }

    // The loop above timed hover plus picture per movement, and the one before it the full window
    // handler; both are summed up here beside the empty call.
    const Figures board = figures(handler);
    const Figures inWindow = figures(handlerTimes);
    const Figures baseline = figures(empty);
    const Figures reread = figures(uncached);
    std::printf("board_bench: %d pointer movements over the board (hover + picture)\n", Movements);
    std::printf("  per movement:        median %8.2f us   p99 %8.2f us   max %8.2f us\n",
                board.median, board.p99, board.max);
    std::printf("  window handler:      median %8.2f us   p99 %8.2f us   max %8.2f us\n",
                inWindow.median, inWindow.p99, inWindow.max);
    std::printf("  empty handler call:  median %8.2f us   p99 %8.2f us   max %8.2f us\n",
                baseline.median, baseline.p99, baseline.max);
    std::printf("  picture read anew:   median %8.2f us   p99 %8.2f us  (200 calls, no memory)\n",
                reread.median, reread.p99);
    // The 1 ms target, in microseconds, is judged on the p99 of the window handler.
    std::printf("  p99 per movement in the window handler %s the 1 ms target\n",
                inWindow.p99 < 1000 ? "meets" : "MISSES");
    // Writing the sum to a volatile keeps the measured work from being optimised away.
    volatile qint64 sink = pixels;
    (void)sink;
    return 0;
}
