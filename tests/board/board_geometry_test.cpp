// SPDX-License-Identifier: GPL-3.0-or-later
#include "board_geometry.h"

#include <gtest/gtest.h>

namespace {

const BoardGeometry geometry = BoardGeometry::fromSize(BoardWidth, BoardHeight);

TEST(BoardGeometry, TakesWholeCellAndRowSizesFromThePictureArea) {
    EXPECT_EQ(geometry.cellWidth, 2316);
    EXPECT_EQ(geometry.aircraftRowHeight, 1338);
    EXPECT_EQ(geometry.optionRowHeight, 973);
    EXPECT_EQ(geometry.width, 11580);
    EXPECT_EQ(geometry.height, 10710);

    const BoardGeometry odd = BoardGeometry::fromSize(1004, 999);
    EXPECT_EQ(odd.cellWidth, 200);
    EXPECT_EQ(odd.aircraftRowHeight, 124);
    EXPECT_EQ(odd.optionRowHeight, 90);
}

// Aircraft cell n sits in column n % 4 and row n / 4, inset a tenth of a cell width from the left
// and 100.1 from its row top, so cell 5 is column 1, row 1; the option column starts at 4 × 2316 =
// 9264 with no inset.
TEST(BoardGeometry, PlacesCellsOnTheAircraftPage) {
    struct Case {
        const char* what;
        QRectF actual;
        QRectF expected;
    };
    const Case cases[] = {
        {"aircraft 0", geometry.aircraftCell(0), {231.6, 100.1, 2316, 1200}},
        {"aircraft 5", geometry.aircraftCell(5), {2316 * 1.1, 1338 + 100.1, 2316, 1200}},
        {"aircraft 31", geometry.aircraftCell(31), {2316 * 3.1, 1338 * 7 + 100.1, 2316, 1200}},
        {"option 0", geometry.optionCell(0), {9264, 100.1, 2316, 800}},
        {"option 10", geometry.optionCell(10), {9264, 9730 + 100.1, 2316, 800}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // EXPECT_DOUBLE_EQ allows the last-place error of products such as 2316 * 1.1.
        EXPECT_DOUBLE_EQ(c.actual.left(), c.expected.left());
        EXPECT_DOUBLE_EQ(c.actual.top(), c.expected.top());
        EXPECT_DOUBLE_EQ(c.actual.width(), c.expected.width());
        EXPECT_DOUBLE_EQ(c.actual.height(), c.expected.height());
    }
}

} // namespace
