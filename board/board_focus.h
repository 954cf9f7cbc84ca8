// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "choice_board.h"

#include <QPointF>
#include <QRectF>

// The keyboard's focus cell on the choice board, and the names screen readers announce for
// the board's cells. The focus cell acts as a resting pointer: its hover is the hover at the
// cell's centre, so text, picture and caption are those the mouse would give.

struct BoardFocus {
    bool option = false; // false: aircraft cell `index` 0..31; true: option row `index` 0..10
    int index = 0;
    bool operator==(const BoardFocus&) const = default;
};

// The cells in one row for assistive tools: the aircraft cells 0..31, then the option rows as
// 32..42.
[[nodiscard]] int boardCellIndex(BoardFocus focus);
[[nodiscard]] BoardFocus boardFocusAtCell(int index);
inline constexpr int BoardCellCount = AircraftCellCount + OptionRowCount;

enum class FocusMove { Left, Right, Up, Down, First, Last };

// The focus cell after an arrow key (Home: First, End: Last). Columns 0-3 hold the aircraft
// cells, column 4 the option rows; moving between the last aircraft column and the option
// column keeps the vertical position. Moves stop at the board's edges.
[[nodiscard]] BoardFocus moveBoardFocus(const BoardGeometry& geometry, BoardFocus focus,
                                        FocusMove move);

// Centre and extent of the focus cell relative to the picture area, in 1/1440 inch.
[[nodiscard]] QPointF boardFocusCentre(const BoardGeometry& geometry, BoardFocus focus);
[[nodiscard]] QRectF boardFocusRect(const BoardGeometry& geometry, BoardFocus focus);

// What the pointer resting on the focus cell would do (`hoverBoard` at its centre).
[[nodiscard]] BoardHover hoverBoardFocus(BoardState& state, const BoardGeometry& geometry,
                                         const MissionChoices& choices,
                                         const QStringList& aircraftList, BoardFocus focus);

// Whether a slot chose the aircraft of `cell`.
[[nodiscard]] bool isAircraftCellChosen(const MissionChoices& choices, int cell);
// "aircraft cell, NAME", followed by ", chosen as my aircraft and enemy primary aircraft" for
// the slots that chose it.
[[nodiscard]] QString aircraftCellAnnouncement(const MissionChoices& choices,
                                               const QStringList& aircraftList, int cell);
// "option row, TITLE, VALUE" for option row 0..10.
[[nodiscard]] QString optionRowAnnouncement(const MissionChoices& choices, int row);
// The announcement of the focus cell.
[[nodiscard]] QString boardFocusAnnouncement(const MissionChoices& choices,
                                             const QStringList& aircraftList, BoardFocus focus);
// What a click on the focus cell did, for screen readers: the cell's announcement, and after an
// aircraft cell the slot that a left click fills next ("...; now selecting my support
// aircraft").
[[nodiscard]] QString boardChoiceAnnouncement(const BoardState& state,
                                              const MissionChoices& choices,
                                              const QStringList& aircraftList, BoardFocus focus);
