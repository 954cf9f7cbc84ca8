// SPDX-License-Identifier: GPL-3.0-or-later
// The map view on a screen with a device pixel ratio of 2: a zoomed view is drawn at device
// resolution, not enlarged from the view's own pixels.
#include "demo_game.h"
#include "main_window.h"
#include "map_view.h"
#include "support/application.h"
#include "support/temporary_game.h"
#include "terrain_view.h"
#include "window_controls.h"

#include <gtest/gtest.h>

namespace {

// Pixels of `a` that differ from `b` (same size).
qint64 differingPixels(const QImage& a, const QImage& b) {
    qint64 count = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            count += a.pixel(x, y) != b.pixel(x, y);
    return count;
}

TEST(MapHighDpi, ZoomedTerrainIsDrawnAtDevicePixels) {
    const testsupport::TemporaryGame game;
    ASSERT_TRUE(game.made());
    MainWindow window(game.path());
    window.start();
    window.showMapPage();
    MapView* view = WindowControls(window).mapView;
    ASSERT_EQ(view->devicePixelRatioF(), 2.0);

    // A quarter of the world, over the hills of the continent.
    view->centreOn(view->viewport().viewToWorld(QPointF(700, 420)), 4);
    const QImage shot = view->grab().toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(shot.size(), QSize(1978, 1246));

    const demo::Terrain files = demo::makeTerrain();
    const TerrainColours terrain(files.tileMap, files.heightMap);
    QImage devicePixels(shot.size(), QImage::Format_RGB32);
    terrain.render(view->viewport().visibleWorld(), devicePixels);
    QImage viewPixels(view->size(), QImage::Format_RGB32);
    terrain.render(view->viewport().visibleWorld(), viewPixels);
    const QImage enlarged =
        viewPixels.scaled(shot.size(), Qt::IgnoreAspectRatio, Qt::FastTransformation);

    // Circles, route and labels differ from both; the tile edges only from the enlargement.
    const qint64 fromDevice = differingPixels(shot, devicePixels);
    const qint64 fromEnlarged = differingPixels(shot, enlarged);
    EXPECT_LT(fromDevice, qint64(shot.width()) * shot.height() / 100);
    EXPECT_GT(fromEnlarged, 10 * fromDevice) << fromDevice;
}

} // namespace

int main(int argc, char* argv[]) {
    qputenv("QT_SCALE_FACTOR", "2"); // read once, when the application starts
    testing::InitGoogleTest(&argc, argv);
    testsupport::ensureApplication();
    return RUN_ALL_TESTS();
}
