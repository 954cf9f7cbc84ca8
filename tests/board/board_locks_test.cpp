// SPDX-License-Identifier: GPL-3.0-or-later
#include "board_locks.h"

#include <gtest/gtest.h>

namespace {

// Which choices a cell stands for, and when it shows as locked.
TEST(BoardLocks, ACellStandsForItsRowOrTheSlotsThatChoseIt) {
    MissionChoices choices;
    // Cell 9 is chosen by both the my and support slots, 16 by enemy primary and the NoneAircraft
    // cell by enemy secondary; cell 3 by no slot.
    choices.aircraftType = {9, 9, 16, NoneAircraft};
    using F = std::vector<ChoiceField>;
    const struct {
        BoardFocus cell;
        F fields;
    } cases[] = {
        {{true, 0}, {ChoiceField::NumberOfPlanes}},
        {{true, 1}, {ChoiceField::Year}},
        {{true, 7}, {ChoiceField::FriendlySkill}},
        {{true, 10}, {ChoiceField::AntiAircraft}},
        {{false, 9}, {ChoiceField::MyAircraft, ChoiceField::SupportAircraft}},
        {{false, 16}, {ChoiceField::EnemyPrimaryAircraft}},
        {{false, NoneAircraft}, {ChoiceField::EnemySecondaryAircraft}},
        {{false, 3}, {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(boardCellFields(choices, c.cell), c.fields)
            << c.cell.option << " " << c.cell.index;
        // With no locks at all, no cell shows locked.
        EXPECT_FALSE(isBoardCellLocked(choices, {}, c.cell));
    }
    const ChoiceLocks support = ChoiceLocks::of({ChoiceField::SupportAircraft});
    // Locking only the support slot is enough to lock cell 9, though it also stands for my
    // aircraft, while cells whose fields are all unlocked stay free.
    EXPECT_TRUE(isBoardCellLocked(choices, support, {false, 9}));
    EXPECT_FALSE(isBoardCellLocked(choices, support, {false, 16}));
    EXPECT_FALSE(isBoardCellLocked(choices, support, {true, 0}));
}

} // namespace
