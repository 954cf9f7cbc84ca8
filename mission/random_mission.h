// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "choice_locks.h"
#include "mission_checks.h"
#include "mission_choices.h"

#include <cstdint>

// A mission drawn from a seed, and the nation indicator that goes with it.
struct RandomMission {
    MissionChoices choices;
    int nation = 1; // 0 German, 1 British, 2 US
    bool operator==(const RandomMission&) const = default;
};

// Fills every choice of `from` that `locks` does not keep with a plausible value drawn from
// `seed`: my aircraft from the nation `nation` when the nation is locked (else from a nation
// drawn first that fits locked support and enemy aircraft), support aircraft of my aircraft's
// nation, enemies of the other side, a number of planes, concrete option values (never "Random"),
// "Groundstart", a named target, and as home base one of the airfields nearest the target that is
// neither the target nor at its place (or, for a locked home base, a target among those nearest
// it). The description and the file name are kept. The same arguments give the same mission on
// every platform and library. Choices the tables cannot supply (no aircraft of a side, no airfield)
// are kept as they are.
[[nodiscard]] RandomMission randomMission(const MissionChoices& from, int nation,
                                          const ChoiceLocks& locks, const CheckTables& tables,
                                          std::uint32_t seed);
