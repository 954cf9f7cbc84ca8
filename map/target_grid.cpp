// SPDX-License-Identifier: GPL-3.0-or-later
#include "target_grid.h"

#include <algorithm>
#include <cmath>

// Clamped to -1..count so that any double converts safely.
int TargetGrid::cellIndex(double world, double start, int count) {
    // floor rounds towards minus infinity, so a point just before `start` is cell -1 rather than
    // 0.
    const double cell = std::floor((world - start) / CellSize);
    return int(std::clamp(cell, -1.0, double(count)));
}

TargetGrid::CellRange TargetGrid::cellsAcross(double from, double to, double start, int count) {
    // A span wholly before the grid gives last = -1, and one wholly after gives first = count, so
    // first > last and no cell is visited.
    return {std::max(0, cellIndex(from, start, count)),
            std::min(count - 1, cellIndex(to, start, count))};
}

TargetGrid::TargetGrid(const TargetTable& targets) {
    std::vector<int> cellOf(targets.size(), -1);
    cellStart.assign(std::size_t(Columns) * Rows + 1, 0);
    for (std::size_t r = 0; r < targets.size(); ++r) {
        const int column = cellIndex(targets[r].x(), GridLeft, Columns);
        const int row = cellIndex(targets[r].y(), GridTop, Rows);
        if (column < 0 || column >= Columns || row < 0 || row >= Rows) {
            outside.push_back(int(r));
            continue;
        }
        cellOf[r] = row * Columns + column;
        ++cellStart[std::size_t(cellOf[r]) + 1];
    }
    // Each count sits one slot ahead of its cell, so the running sum turns counts into starts:
    // counts 2, 0, 1 in slots 1-3 become cellStart 0, 2, 2, 3.
    for (std::size_t c = 1; c < cellStart.size(); ++c)
        cellStart[c] += cellStart[c - 1];
    records.resize(targets.size() - outside.size());
    std::vector<int> filled(cellStart.begin(), cellStart.end() - 1);
    // Within each cell records end up in ascending order, since r only increases.
    for (std::size_t r = 0; r < targets.size(); ++r)
        if (cellOf[r] >= 0)
            records[std::size_t(filled[std::size_t(cellOf[r])]++)] = int(r);
}
