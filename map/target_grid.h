// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "target_database.h"
#include "world_frame.h"

#include <cmath>
#include <cstdint>
#include <vector>

// The target records bucketed by where they lie, so that the hover looks only at the targets
// near the mouse instead of the whole table. Targets outside the world frame are kept in a
// list of their own and always looked at. Built once for a table; holds record indexes only.
class TargetGrid {
public:
    TargetGrid() = default; // empty: no targets
    explicit TargetGrid(const TargetTable& targets);

    // Calls `visit(record)` for every record that may lie within `radius` world units of
    // (x, y), and for none that cannot; in no particular order. Nothing for non-finite input.
    template <typename Visit>
    void forEachNear(double x, double y, double radius, Visit visit) const;

private:
    static constexpr std::int32_t CellSize = 4 * TileSize; // about the hover radius at 1x
    static constexpr int Columns = MapWidth / CellSize;    // 160
    static constexpr int Rows = MapHeight / CellSize;      // 80
    static constexpr double GridLeft = MapLeft;
    static constexpr double GridTop = MapTop;

    struct CellRange {
        int first, last; // inclusive, clamped to the grid; first > last: none
    };
    // Cell index of a world coordinate along one axis; -1 before the grid, `count` after it.
    [[nodiscard]] static int cellIndex(double world, double start, int count);
    [[nodiscard]] static CellRange cellsAcross(double from, double to, double start, int count);

    std::vector<int> cellStart; // records of cell c: records[cellStart[c] .. cellStart[c + 1])
    std::vector<int> records;
    std::vector<int> outside; // records outside the frame
};

template <typename Visit>
void TargetGrid::forEachNear(double x, double y, double radius, Visit visit) const {
    for (const int record : outside)
        visit(record);
    if (cellStart.empty() || !std::isfinite(x) || !std::isfinite(y) || !(radius >= 0))
        return;
    const CellRange columns = cellsAcross(x - radius, x + radius, GridLeft, Columns);
    const CellRange rows = cellsAcross(y - radius, y + radius, GridTop, Rows);
    for (int row = rows.first; row <= rows.last; ++row)
        for (int column = columns.first; column <= columns.last; ++column) {
            const std::size_t cell = std::size_t(row) * Columns + std::size_t(column);
            for (int i = cellStart[cell]; i < cellStart[cell + 1]; ++i)
                visit(records[std::size_t(i)]);
        }
}
