#pragma once

#include "mission_choices.h"

#include <QString>

// The mission rules that more than one part of the program applies.

// The shown name of a picked home base: the target's name and " (Airfield)".
inline const QString AirfieldSuffix = QStringLiteral(" (Airfield)");

// Nation indicator for the player's aircraft index: 0 "German" (16 and above),
// 1 "British" (9-15), 2 "US" (0-8).
[[nodiscard]] int nationForAircraft(int listIndex);

// The choices every run starts from, for a game of `targetCount` targets: a default target or
// home base that names no target of the game becomes the game's last target.
[[nodiscard]] MissionChoices startingChoices(int targetCount);
