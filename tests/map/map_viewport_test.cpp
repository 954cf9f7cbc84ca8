// SPDX-License-Identifier: GPL-3.0-or-later
#include "map_viewport.h"
#include "world_frame.h"

#include <gtest/gtest.h>

namespace {

// Checks MapViewport, which turns world points into view pixels for a zoom between 1 and 16 and a
// pan. At zoom 1 it must agree exactly with the free worldToView and viewToWorld. zoomAt must keep
// the world point under the pointer fixed. panBy and centreOn must keep the visible rectangle
// inside the frame by shifting it, not shrinking it. Zooming back out, or calling reset, must
// compare equal to a fresh viewport. The tests share this view size and the insideFrame check.
const QSizeF View(MapViewWidthPx, MapViewHeightPx);

// Allows a millionth of a world unit past each edge, since the zoomed rectangle is computed in
// doubles and can miss an edge by rounding.
bool insideFrame(const QRectF& visible) {
    constexpr double Slack = 1e-6;
    return visible.left() >= MapLeft - Slack && visible.top() >= MapTop - Slack &&
           visible.right() <= MapRight + Slack && visible.bottom() <= MapBottom + Slack;
}

TEST(MapViewport, WholeWorldMapsLikeTheWorldFrame) {
    const MapViewport viewport(View);
    EXPECT_TRUE(viewport.isWholeWorld());
    EXPECT_EQ(viewport.visibleWorld(), QRectF(MapLeft, MapTop, MapWidth, MapHeight));
    const QPointF worlds[] = {{MapLeft, MapTop}, {MapRight, MapBottom},
                              tileCentre(1),     tileCentre(204800),
                              {1000000.5, -4e8}, {-41811968.25, -460980224}};
    for (const QPointF world : worlds) {
        // Exact equality, not a tolerance: the unzoomed viewport must give the same pixels as the
        // free function, even for points far outside the frame.
        EXPECT_EQ(viewport.worldToView(world), worldToView(world, View));
        const QPointF px = worldToView(world, View);
        EXPECT_EQ(viewport.viewToWorld(px), viewToWorld(px, View));
    }
}

TEST(MapViewport, ZoomKeepsThePointUnderThePointer) {
    struct Case {
        QPointF px;
        double factor;
        double zoom;
    };
    // Each case gives the requested factor and the zoom expected afterwards; a factor of 100 from
    // zoom 1 stops at 16.
    const Case cases[] = {
        {{494, 311}, 2, 2},    {{494, 311}, 16, 16},
        {{494, 311}, 100, 16}, {{300, 200}, 1.41421, 1.41421},
        {{600, 400}, 8, 8},    {{494.5, 311.5}, 4, 4},
    };
    for (const Case& c : cases) {
        MapViewport viewport(View);
        // The world point is taken before zooming, so mapping it back afterwards shows whether it
        // stayed under the pointer.
        const QPointF anchor = viewport.viewToWorld(c.px);
        viewport.zoomAt(c.px, c.factor);
        EXPECT_DOUBLE_EQ(viewport.zoom(), c.zoom) << c.factor;
        const QPointF back = viewport.worldToView(anchor);
        EXPECT_NEAR(back.x(), c.px.x(), 1e-6);
        EXPECT_NEAR(back.y(), c.px.y(), 1e-6);
        EXPECT_TRUE(insideFrame(viewport.visibleWorld()));
    }
}

TEST(MapViewport, StaysInsideTheFrame) {
    MapViewport viewport(View);
    viewport.panBy({500, 500}); // nothing to pan over the whole world
    EXPECT_EQ(viewport, MapViewport(View));

    // Zooming at a corner keeps the corner, at the frame's edge.
    viewport.zoomAt({0, 0}, 4);
    // With the pointer at pixel (0, 0), the world point there is the frame's top-left corner, and
    // it stays there.
    EXPECT_EQ(viewport.visibleWorld().topLeft(), QPointF(MapLeft, MapTop));
    const QPointF drags[] = {{1e6, 0}, {-1e6, 0}, {0, 1e6}, {0, -1e6}, {-1e6, -1e6}};
    for (const QPointF drag : drags) {
        viewport.panBy(drag);
        EXPECT_TRUE(insideFrame(viewport.visibleWorld())) << drag.x() << ", " << drag.y();
        // Clamping a drag moves the rectangle back but leaves its width at a quarter of the frame,
        // which is zoom 4.
        EXPECT_DOUBLE_EQ(viewport.visibleWorld().width(), MapWidth / 4.0);
    }
    // Dragging up and to the left shows more of the east and south, so the rectangle ends pinned
    // to the right and bottom edges.
    viewport.panBy({-1e6, -1e6});
    EXPECT_DOUBLE_EQ(viewport.visibleWorld().right(), MapRight);
    EXPECT_DOUBLE_EQ(viewport.visibleWorld().bottom(), MapBottom);

    // A drag moves the picture with the hand: 100 pixels to the right shows more of the west.
    viewport.zoomAt({494, 311}, 1); // somewhere in the middle
    viewport.centreOn({MapLeft + MapWidth / 2.0, MapTop + MapHeight / 2.0}, 4);
    const double left = viewport.visibleWorld().left();
    viewport.panBy({100, 0});
    // At zoom 4 the view's width covers MapWidth / 4 world units, so 100 pixels are 100 times that
    // divided by the pixel width, and the left edge moves west by that much.
    EXPECT_DOUBLE_EQ(viewport.visibleWorld().left(), left - 100 * (MapWidth / 4.0) / View.width());
}

TEST(MapViewport, CentresWhereTheFrameAllows) {
    struct Case {
        QPointF world;
        double zoom;
        QPointF centre; // expected centre of the visible part
    };
    const double midX = MapLeft + MapWidth / 2.0, midY = MapTop + MapHeight / 2.0;
    // From a corner at zoom 8 the rectangle is an eighth of the frame wide, so its centre can come
    // no nearer the corner than a sixteenth. At zoom 2 the centre stops a quarter of the width
    // from the right edge.
    const Case cases[] = {
        {{midX, midY}, 8, {midX, midY}},
        {{midX, midY}, 40, {midX, midY}}, // zoom clamped to 16
        {{MapLeft, MapTop}, 8, {MapLeft + MapWidth / 16.0, MapTop + MapHeight / 16.0}},
        {{MapRight + 1e9, midY}, 2, {MapRight - MapWidth / 4.0, midY}},
        {{midX, midY}, 0.5, {midX, midY}}, // whole world
    };
    for (const Case& c : cases) {
        MapViewport viewport(View);
        viewport.centreOn(c.world, c.zoom);
        // Requested zooms are clamped to 1 to 16, which is why 0.5 shows the whole world.
        EXPECT_DOUBLE_EQ(viewport.zoom(), std::clamp(c.zoom, 1.0, 16.0));
        EXPECT_NEAR(viewport.visibleWorld().center().x(), c.centre.x(), 1e-3);
        EXPECT_NEAR(viewport.visibleWorld().center().y(), c.centre.y(), 1e-3);
    }
}

TEST(MapViewport, ZoomingBackOutOrResettingGivesTheWholeWorldExactly) {
    MapViewport viewport(View);
    // Seven steps of the square root of two reach about 11.3. The seven reciprocal steps below
    // return near 1 only up to rounding, so the exact equality needs the viewport to land on the
    // whole-world state again, pan included.
    for (int i = 0; i < 7; ++i)
        viewport.zoomAt({123.25, 456.75}, 1.4142135623730951);
    viewport.panBy({-37, 12});
    for (int i = 0; i < 7; ++i)
        viewport.zoomAt({800, 30}, 1 / 1.4142135623730951);
    EXPECT_EQ(viewport, MapViewport(View));

    viewport.zoomAt({10, 10}, 16);
    viewport.panBy({-300, -300});
    viewport.reset();
    EXPECT_EQ(viewport, MapViewport(View));
}

} // namespace
