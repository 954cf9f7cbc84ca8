// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRectF>

// The choice board over the picture area `boardPicture` of the aircraft page, in units of 1/1440
// inch (15 units a pixel). 4 x 8 aircraft cells and a fifth column of 11 option cells.
inline constexpr int BoardLeft = 90;
inline constexpr int BoardTop = 30;
inline constexpr int BoardWidth = 11580;  // W
inline constexpr int BoardHeight = 10710; // H

struct BoardGeometry {
    double cellWidth = 0;         // Int(W / 5) = 2316
    double aircraftRowHeight = 0; // Int(H / 8) = 1338
    double optionRowHeight = 0;   // Int(H / 11) = 973
    double width = 0;
    double height = 0;

    [[nodiscard]] static BoardGeometry fromSize(double width, double height);

    // Rectangles on the aircraft page (the frame the picture area's own position is in).
    [[nodiscard]] QRectF aircraftCell(int i) const; // i = 0..31
    [[nodiscard]] QRectF optionCell(int k) const;   // k = 0..10
};
