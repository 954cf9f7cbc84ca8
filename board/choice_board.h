#pragma once

#include "board_geometry.h"
#include "mission_choices.h"
#include "option_groups.h"

#include <QString>
#include <QStringList>

#include <array>
#include <optional>

inline constexpr int OptionRowCount = 11;

// Hover and stepping of the choice board, without widgets. The window applies the results.

// Title of option row k (0 "Number of planes", 1 "Year", ... 10 "AAA").
[[nodiscard]] QString optionRowTitle(int row);
// The group an option row steps; row 0 (number of planes) has none.
[[nodiscard]] std::optional<OptionGroupId> optionRowGroup(int row);
// Value text of option row k: the number of planes, or the caption of the selected option.
[[nodiscard]] QString optionRowValue(const MissionChoices& choices, int row);

// Caption of slot s: "My Aircraft", "My support aircraft", "Enemy primary aircraft",
// "Enemy secondary aircraft".
[[nodiscard]] QString slotCaption(int slot);

// State the board keeps between events.
struct BoardState {
    int OptionRow = 0;  // option row last hovered, 0..10
    QString valueText;  // `Label11`: value of the row last hovered or stepped
    int currentSlot = 0; // 0..3, the slot a left click on an aircraft cell fills
    QString selectionCaption; // `Label20` text
    bool selectionCaptionVisible = true;
};

// What a pointer movement over the picture area does (`Image2_MouseMove`).
struct BoardHover {
    enum class Kind {
        Unchanged, // right-edge strip: nothing changes at all
        HideAll,   // border: every cell hidden, picture unchanged
        Aircraft,  // one aircraft cell shown
        Option     // one option cell shown
    };
    Kind kind = Kind::Unchanged;
    int cell = -1;           // aircraft cell 0..31 or option row 0..10
    QString cellText;        // text for that cell
    int pictureEntry = -1;   // PicNames entry to show (0, or option row + 1)
};

// x, y relative to the picture area's top-left, in 1/1440 inch. Updates `state`.
[[nodiscard]] BoardHover Image2_MouseMove(BoardState& state, const BoardGeometry& geometry,
                                          const MissionChoices& choices,
                                          const QStringList& aircraftList, double x, double y);

// Steps the remembered option row (`Image2_MouseUp`, `Label21_MouseUp`). button: 1 left,
// 2 right, 4 middle. Changes `choices` (and the board state); the caller then runs ShowChoice.
// Returns the group whose selection changed, if any, so the caller can store its byte.
std::optional<OptionGroupId> stepOptionRow(BoardState& state, MissionChoices& choices,
                                           int button);

// Nation indicator for the player's aircraft index: 0 "German" (16 and above),
// 1 "British" (9-15), 2 "US" (0-8).
[[nodiscard]] int nationForAircraft(int listIndex);

// `PList_Click` for the current slot: assigns `listIndex` unless slot 0 is current and the
// index is above 29, or the index is not below `listSize`. Returns whether it assigned.
bool assignAircraft(MissionChoices& choices, int slot, int listIndex, int listSize);

// Moves the current slot on (0, 1, 2, 3, 0) and sets the selection caption to its caption.
void advanceSlot(BoardState& state);
