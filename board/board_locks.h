// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "board_focus.h"
#include "choice_locks.h"

#include <vector>

// The locks of a random mission on the choice board: which choices a cell stands for.

// An option row stands for its own choice (row 0 the number of planes); an aircraft cell for
// the slots that chose its aircraft (none when no slot did).
[[nodiscard]] std::vector<ChoiceField> boardCellFields(const MissionChoices& choices,
                                                       BoardFocus cell);

// Whether a choice the cell stands for is locked: the board draws a frame round it.
[[nodiscard]] bool isBoardCellLocked(const MissionChoices& choices, const ChoiceLocks& locks,
                                     BoardFocus cell);
