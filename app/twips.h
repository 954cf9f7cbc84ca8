// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRect>
#include <QtMath>

// Window positions and sizes are given in units of 1/1440 inch: 15 make one pixel at 96 dots per
// inch.
inline constexpr double TwipsPerPixel = 15.0;

[[nodiscard]] inline int twips(double units) {
    return qRound(units / TwipsPerPixel);
}

[[nodiscard]] inline QRect twipsRect(double left, double top, double width, double height) {
    const int l = twips(left), t = twips(top);
    return {l, t, twips(left + width) - l, twips(top + height) - t};
}
