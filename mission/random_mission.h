// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "choice_locks.h"
#include "mission_checks.h"
#include "mission_choices.h"

#include <QString>

#include <cstdint>

// A mission drawn from a seed, and the nation indicator that goes with it; or, when no target
// and home base fit the sides, the choices given and the reason in `problem`.
struct RandomMission {
    MissionChoices choices;
    int nation = 1; // 0 German, 1 British, 2 US
    QString problem = {};
    bool operator==(const RandomMission&) const = default;
};

// Fills every choice of `from` that `locks` does not keep with a plausible value drawn from
// `seed`, in this order:
// - my aircraft's nation: the locked one, else one that fits locked support (my side) and enemy
//   aircraft (the other side);
// - the year: one in which my aircraft (the locked one, or any of the nation's), the locked
//   support and enemy aircraft and an enemy are in front-line service (ServiceYears::standard());
// - my aircraft from the nation, support aircraft of its nation, enemies of the other side, all in
//   service in the year (any of them when none is);
// - a number of planes, concrete option values (never "Random"), "Groundstart";
// - a named target held by the other side in the year, and as home base one of the five
//   airfields held by my side nearest the target, neither the target nor at its place (for a
//   locked home base, the target is one of the twenty targets of the other side nearest it).
// Who holds a place comes from tables.targetSides; while it is empty (no theatre known) every
// place counts as held by either side, so the home base is one of the airfields nearest the
// target whatever its side. When sides are known and no target and home base fit them, nothing
// is drawn: the result holds `from` and `problem` says why. The description and the file name
// are kept. The same arguments give the same mission on every platform and library. Choices the
// tables cannot supply (no aircraft of a side, no airfield) are kept as they are.
[[nodiscard]] RandomMission randomMission(const MissionChoices& from, int nation,
                                          const ChoiceLocks& locks, const CheckTables& tables,
                                          std::uint32_t seed);
