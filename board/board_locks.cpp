// SPDX-License-Identifier: GPL-3.0-or-later
#include "board_locks.h"

#include <algorithm>

std::vector<ChoiceField> boardCellFields(const MissionChoices& choices, BoardFocus cell) {
    // Row 0 stands for the number of planes, and rows 1 to 10 stand for their option group. A row
    // that maps to no group stands for nothing.
    if (cell.option) {
        if (cell.index == 0)
            return {ChoiceField::NumberOfPlanes};
        const std::optional<OptionGroupId> group = optionRowGroup(cell.index);
        return group ? std::vector<ChoiceField>{optionGroupField(*group)}
                     : std::vector<ChoiceField>{};
    }
    // An aircraft cell stands for every slot that chose it. When no slot chose it, the list is
    // empty and the cell is never locked.
    std::vector<ChoiceField> choosers;
    for (int slot = 0; slot < SlotCount; ++slot)
        if (choices.aircraftType[std::size_t(slot)] == cell.index)
            choosers.push_back(aircraftSlotField(slot));
    return choosers;
}

bool isBoardCellLocked(const MissionChoices& choices, const ChoiceLocks& locks, BoardFocus cell) {
    const std::vector<ChoiceField> fields = boardCellFields(choices, cell);
    // One locked field is enough to frame the cell.
    return std::any_of(fields.begin(), fields.end(),
                       [&locks](ChoiceField field) { return locks.has(field); });
}
