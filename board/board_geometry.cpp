#include "board_geometry.h"

#include <cmath>

BoardGeometry BoardGeometry::fromSize(double width, double height) {
    BoardGeometry geometry;
    geometry.CellWidth = std::floor(width / 5);
    geometry.PlaneRowHeight = std::floor(height / 8);
    geometry.OptionRowHeight = std::floor(height / 11);
    geometry.width = width;
    geometry.height = height;
    return geometry;
}

QRectF BoardGeometry::aircraftCell(int i) const {
    const int column = i % 4;
    const int row = i / 4;
    return {CellWidth * (column + 0.1), PlaneRowHeight * row + 0.1 + 100, CellWidth, 1200};
}

QRectF BoardGeometry::optionCell(int k) const {
    return {CellWidth * 4, OptionRowHeight * k + 0.1 + 100, CellWidth, 800};
}
