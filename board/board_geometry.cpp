// SPDX-License-Identifier: GPL-3.0-or-later
#include "board_geometry.h"

#include <cmath>

BoardGeometry BoardGeometry::fromSize(double width, double height) {
    BoardGeometry geometry;
    // Sizes are floored to whole units. For the board of 11580 by 10710 this gives cells 2316
    // wide, aircraft rows 1338 high and option rows 973 high. Width and height are kept for
    // hoverBoard's edge checks.
    geometry.cellWidth = std::floor(width / 5);
    geometry.aircraftRowHeight = std::floor(height / 8);
    geometry.optionRowHeight = std::floor(height / 11);
    geometry.width = width;
    geometry.height = height;
    return geometry;
}

QRectF BoardGeometry::aircraftCell(int i) const {
    const int column = i % 4;
    const int row = i / 4;
    return {cellWidth * (column + 0.1), aircraftRowHeight * row + 0.1 + 100, cellWidth, 1200};
}

QRectF BoardGeometry::optionCell(int k) const {
    // Option cells lie in the fifth column, four cell widths from the left.
    return {cellWidth * 4, optionRowHeight * k + 0.1 + 100, cellWidth, 800};
}
