// SPDX-License-Identifier: GPL-3.0-or-later
#include "world_frame.h"

#include <gtest/gtest.h>

namespace {

TEST(WorldFrame, TileCentresFillTheFrameInRowOrder) {
    struct Case {
        int u;
        double x, y;
    };
    // Neighbouring centres lie 262144 apart on both axes. The first row spans 125698048 −
    // (−41811968) = 639 × 262144, and the last row lies 319 such steps below the top, so the frame
    // holds 640 × 320 tiles numbered from 1 row by row.
    const Case cases[] = {
        {1, -41811968, -461242368},      // top-left corner
        {640, 125698048, -461242368},    // last of the first row
        {641, -41811968, -460980224},    // first of the second row
        {204800, 125698048, -377618432}, // bottom-right corner
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.u);
        EXPECT_EQ(tileCentre(c.u), QPointF(c.x, c.y));
    }
}

TEST(WorldFrame, FrameIsStretchedToTheView) {
    const QSizeF view(MapViewWidthPx, MapViewHeightPx);
    EXPECT_EQ(worldToView(QPointF(MapLeft, MapTop), view), QPointF(0, 0));
    // The far corner lands on (989, 623), the view size itself. The half-width, quarter-height
    // point lands on 989 / 2 and 623 / 4, so the stretch is linear on each axis.
    EXPECT_EQ(worldToView(QPointF(MapRight, MapBottom), view), QPointF(989, 623));
    const QPointF middle =
        worldToView(QPointF(MapLeft + MapWidth / 2, MapTop + MapHeight / 4), view);
    EXPECT_DOUBLE_EQ(middle.x(), 494.5);
    EXPECT_DOUBLE_EQ(middle.y(), 155.75);

    // A pixel taken to the world and back must return within 1e-9, fractional pixels included.
    for (const QPointF px : {QPointF(0, 0), QPointF(12.25, 600.5), QPointF(989, 623)}) {
        const QPointF back = worldToView(viewToWorld(px, view), view);
        EXPECT_NEAR(back.x(), px.x(), 1e-9);
        EXPECT_NEAR(back.y(), px.y(), 1e-9);
    }
}

TEST(WorldFrame, RoundHalfEven) {
    // Exact halves go to the even neighbour for either sign, even at magnitudes as large as frame
    // coordinates; values just off a half round normally.
    const std::pair<double, double> cases[] = {
        {0.5, 0},
        {1.5, 2},
        {2.5, 2},
        {-0.5, 0},
        {-1.5, -2},
        {-2.5, -2},
        {2.4999, 2},
        {2.5001, 3},
        {-377618432.5, -377618432},
        {1048576.5, 1048576},
    };
    for (const auto& [value, rounded] : cases)
        EXPECT_EQ(roundHalfEven(value), rounded) << value;
}

} // namespace
