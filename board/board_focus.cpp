// SPDX-License-Identifier: GPL-3.0-or-later
#include "board_focus.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

namespace {

constexpr int AircraftColumns = 4;
// Rows of four aircraft cells each: 32 cells give 8 rows.
constexpr int AircraftRows = AircraftCellCount / AircraftColumns;

// Option rows count as column 4, to the right of aircraft columns 0 to 3. For example, aircraft
// cell 6 lies in column 2.
int column(BoardFocus focus) {
    return focus.option ? AircraftColumns : focus.index % AircraftColumns;
}

// Slot `slot` as the announcements name it, in lower case: "my support aircraft".
QString slotRole(int slot) {
    // Indexed by slot number, so the order must follow the slots. QT_TRANSLATE_NOOP only marks the
    // texts; they are translated when looked up below, and a slot out of range gives an empty
    // string.
    static const char* const roles[SlotCount] = {
        QT_TRANSLATE_NOOP("BoardAnnouncements", "my aircraft"),
        QT_TRANSLATE_NOOP("BoardAnnouncements", "my support aircraft"),
        QT_TRANSLATE_NOOP("BoardAnnouncements", "enemy primary aircraft"),
        QT_TRANSLATE_NOOP("BoardAnnouncements", "enemy secondary aircraft")};
    return slot >= 0 && slot < SlotCount
               ? QCoreApplication::translate("BoardAnnouncements", roles[slot])
               : QString();
}

// The row a vertical position falls in, given the row height and count.
int rowAt(double y, double rowHeight, int rows) {
    // A zero height would divide by zero. Otherwise the row is floored and clamped: y = 2000 with
    // rows 1338 high gives row 1, and positions below the board land in the last row.
    if (rowHeight <= 0)
        return 0;
    return static_cast<int>(std::clamp(std::floor(y / rowHeight), 0.0, rows - 1.0));
}

} // namespace

int boardCellIndex(BoardFocus focus) {
    // Aircraft cells come first and option rows follow, so option row 3 becomes index 35 when
    // there are 32 aircraft cells.
    return focus.option ? AircraftCellCount + focus.index : focus.index;
}

BoardFocus boardFocusAtCell(int index) {
    // The inverse of boardCellIndex, clamped: a negative index gives aircraft cell 0, and an index
    // past the end gives the last option row.
    if (index >= AircraftCellCount)
        return {true, std::clamp(index - AircraftCellCount, 0, OptionRowCount - 1)};
    return {false, std::max(index, 0)};
}

bool isAircraftCellChosen(const MissionChoices& choices, int cell) {
    return std::find(choices.aircraftType.begin(), choices.aircraftType.end(), cell) !=
           choices.aircraftType.end();
}

// Option rows sit in column 4 and use their own row height. Because that height differs from the
// aircraft row height, rows in the two parts do not line up.
QRectF boardFocusRect(const BoardGeometry& geometry, BoardFocus focus) {
    if (focus.option)
        return {geometry.cellWidth * AircraftColumns, geometry.optionRowHeight * focus.index,
                geometry.cellWidth, geometry.optionRowHeight};
    return {geometry.cellWidth * column(focus),
            geometry.aircraftRowHeight * (focus.index / AircraftColumns), geometry.cellWidth,
            geometry.aircraftRowHeight};
}

QPointF boardFocusCentre(const BoardGeometry& geometry, BoardFocus focus) {
    return boardFocusRect(geometry, focus).center();
}

BoardFocus moveBoardFocus(const BoardGeometry& geometry, BoardFocus focus, FocusMove move) {
    // The centre's height is what keeps the vertical position when a move crosses between column 3
    // and the option column.
    const double y = boardFocusCentre(geometry, focus).y();
    const int col = column(focus);
    switch (move) {
    case FocusMove::First:
        return {};
    case FocusMove::Last:
        return {true, OptionRowCount - 1};
    case FocusMove::Up:
    case FocusMove::Down: {
        const int step = move == FocusMove::Up ? -1 : 1;
        if (focus.option)
            return {true, std::clamp(focus.index + step, 0, OptionRowCount - 1)};
        // Up and Down stay in the same column, and the clamp stops them at the edges: Up from cell
        // 2 stays on cell 2.
        const int row = std::clamp(focus.index / AircraftColumns + step, 0, AircraftRows - 1);
        return {false, row * AircraftColumns + col};
    }
    case FocusMove::Left:
        if (col == 0)
            return focus;
        // With rows 973 and 1338 high, option row 3 has its centre at y = 3405.5. That falls in
        // aircraft row 2, so Left goes to cell 2 * 4 + 3 = 11.
        if (focus.option)
            return {false, rowAt(y, geometry.aircraftRowHeight, AircraftRows) * AircraftColumns +
                               AircraftColumns - 1};
        return {false, focus.index - 1};
    case FocusMove::Right:
        if (focus.option)
            return focus;
        // Aircraft cell 11 has its centre at y = 3345. Divided by 973 that gives option row 3, so
        // Right goes there.
        if (col == AircraftColumns - 1)
            return {true, rowAt(y, geometry.optionRowHeight, OptionRowCount)};
        return {false, focus.index + 1};
    }
    // Reached only for a value outside the listed moves; the focus then stays where it is.
    return focus;
}

BoardHover hoverBoardFocus(BoardState& state, const BoardGeometry& geometry,
                           const MissionChoices& choices, const QStringList& aircraftList,
                           BoardFocus focus) {
    // Like the mouse, this updates the board state (captions and value text) as the hover at that
    // point would.
    const QPointF centre = boardFocusCentre(geometry, focus);
    return hoverBoard(state, geometry, choices, aircraftList, centre.x(), centre.y());
}

QString aircraftCellAnnouncement(const MissionChoices& choices, const QStringList& aircraftList,
                                 int cell) {
    const QString text = QCoreApplication::translate("BoardAnnouncements", "aircraft cell, %1")
                             .arg(listedAircraftName(aircraftList, cell));
    QStringList roles;
    // One aircraft can be chosen by several slots. Their roles are gathered in slot order.
    for (int slot = 0; slot < SlotCount; ++slot)
        if (choices.aircraftType[static_cast<std::size_t>(slot)] == cell)
            roles << slotRole(slot);
    if (roles.isEmpty())
        return text;
    // Two or more roles are joined as "a, b and c"; a single role stands alone. For example, slots
    // 0 and 2 give "my aircraft and enemy primary aircraft".
    const QString last = roles.takeLast();
    const QString all =
        roles.isEmpty()
            ? last
            : QCoreApplication::translate("BoardAnnouncements", "%1 and %2")
                  .arg(roles.join(QCoreApplication::translate("BoardAnnouncements", ", ")), last);
    return QCoreApplication::translate("BoardAnnouncements", "%1, chosen as %2").arg(text, all);
}

QString optionRowAnnouncement(const MissionChoices& choices, int row) {
    return QCoreApplication::translate("BoardAnnouncements", "option row, %1, %2")
        .arg(optionRowTitle(row), optionRowValue(choices, row));
}

QString boardFocusAnnouncement(const MissionChoices& choices, const QStringList& aircraftList,
                               BoardFocus focus) {
    return focus.option ? optionRowAnnouncement(choices, focus.index)
                        : aircraftCellAnnouncement(choices, aircraftList, focus.index);
}

QString boardChoiceAnnouncement(const BoardState& state, const MissionChoices& choices,
                                const QStringList& aircraftList, BoardFocus focus) {
    const QString cell = boardFocusAnnouncement(choices, aircraftList, focus);
    // A click on an aircraft cell has already advanced the slot, so currentSlot names the slot the
    // next left click fills.
    if (focus.option)
        return cell;
    return QCoreApplication::translate("BoardAnnouncements", "%1; now selecting %2")
        .arg(cell, slotRole(state.currentSlot));
}
