// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "board_geometry.h"
#include "mission_choices.h"
#include "mission_rules.h"
#include "option_groups.h"

#include <QString>
#include <QStringList>
#include <optional>

inline constexpr int OptionRowCount = 11;
inline constexpr int AircraftCellCount = AircraftListSize;

// Hover and stepping of the choice board, and the aircraft slots, without widgets. Each
// function takes the event and the state, updates the state and says what the window shows;
// the window applies it and hands the choices to the document. What a slot takes, its caption and
// the nation of my aircraft are mission rules (mission_rules.h).

// Title of option row k (0 "Number of planes", 1 "Year", ... 10 "AAA"); empty outside 0..10.
[[nodiscard]] QString optionRowTitle(int row);
// The group an option row steps; row 0 (number of planes) and rows outside 1..10 have none.
[[nodiscard]] std::optional<OptionGroupId> optionRowGroup(int row);
// Value text of option row k: the number of planes, or the caption of the selected option.
[[nodiscard]] QString optionRowValue(const MissionChoices& choices, int row);

// State the board keeps between events.
struct BoardState {
    int optionRow = 0;        // option row last hovered, 0..10
    QString valueText;        // value of the option row last hovered or stepped
    int currentSlot = 0;      // 0..3, the slot a left click on an aircraft cell fills
    QString selectionCaption; // names the slot a left click fills
    bool selectionCaptionVisible = true;
};

// What a pointer movement over the picture area does (`hoverBoard`).
struct BoardHover {
    enum class Kind {
        Unchanged, // right-edge strip: nothing changes at all
        HideAll,   // border: every cell hidden, picture unchanged
        Aircraft,  // every cell hidden, then one aircraft cell shown
        Option     // every cell hidden, then one option cell shown
    };
    Kind kind = Kind::Unchanged;
    int cell = -1;         // aircraft cell 0..31 or option row 0..10
    QString cellText;      // text for that cell
    int pictureEntry = -1; // pictureNames entry to show (0, or option row + 1); -1 for none
};

// x, y relative to the picture area's top-left, in 1/1440 inch. Updates `state` (option row,
// value text, selection caption). Positions a board of another size would map past the last
// row or cell are clamped to it; a cell past the end of `aircraftList` gets an empty text.
[[nodiscard]] BoardHover hoverBoard(BoardState& state, const BoardGeometry& geometry,
                                    const MissionChoices& choices, const QStringList& aircraftList,
                                    double x, double y);

// Steps the remembered option row (`onBoardButtonReleased` with a button code other than 0,
// `onOptionCellReleased`). button: 1 left, 2 right, 4 middle. Row 0 steps the number of planes
// through MinAircraftCount to MaxAircraftCount: left +1 (12 -> 1), right -1 (1 -> 12), others
// unchanged. Rows 1-10: the next option of the group whatever the button, wrapping to 0, and
// the selection caption is made visible. Updates the value text. The caller then hands the
// choices to the document.
void stepOptionRow(BoardState& state, MissionChoices& choices, int button);

// Text of the option cell of row `optionRow` after `onOptionCellReleased`: the selection caption,
// a carriage return and the value text.
[[nodiscard]] QString steppedOptionCellText(const BoardState& state);

// Moves the current slot on (0, 1, 2, 3, 0) and sets the selection caption to its caption.
void advanceSlot(BoardState& state);

// What releasing a button over aircraft cell `cell` does (`onAircraftCellReleased`).
struct AircraftCellRelease {
    bool hideAllCells = false; // middle button: hide all 32 aircraft cells
};

// Right: advance the slot only. Left: assign the cell's aircraft to the current slot (if it
// may take it) and advance. Middle: hide all cells. Others: nothing. The caller then hands the
// choices to the document, which has the nation follow my aircraft.
[[nodiscard]] AircraftCellRelease aircraftCellReleased(BoardState& state, MissionChoices& choices,
                                                       int cell, int button, int listSize);
