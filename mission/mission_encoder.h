// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "mission_choices.h"
#include "mission_record.h"
#include "mission_rules.h"

#include <QString>
#include <QStringList>

#include <array>

// The whole 400-byte record rebuilt from the choices, bytes
// 1-4 zero. The description is encoded in Windows-1252 and cut after 260 bytes; characters the
// code page lacks are left out (the description box admits neither, see isValidDescription).
// A value its field cannot hold (an option index naming no option, an aircraft type outside
// 0-31, an index outside 0-65535, a count outside 0-255) leaves that field 0; the game's own
// ranges (mission_rules.h) are not applied here.
// A save refuses such choices first: see missionFieldProblem.
[[nodiscard]] MissionRecord encodeMission(const MissionChoices& choices);

// Why the choices do not make a mission file that opens again, naming the first field whose
// value does not fit (the value is given too), or an empty text when every field fits. The
// fields and what they hold, as the decoder checks them (mission_rules.h): each option group
// its option indexes, my aircraft list positions 0-29 and the other slots 0-31, the target and
// home base 0-65535 and, when `targetCount` is 0 or more, only indexes below it, the number
// of aircraft 1-12, the description as isValidDescription says. A negative `targetCount`
// (the game's targets unknown) checks no index against the game.
[[nodiscard]] QString missionFieldProblem(const MissionChoices& choices, int targetCount = -1);

// Names shown in the summary: the aircraft of the four slots and the target and home-base
// names shown on the map page.
struct SummaryNames {
    std::array<QString, 4> aircraft;
    QString target;
    QString homeBase;
};

// The 18-line summary, every line ending in a carriage return ("\r"), in `language`.
[[nodiscard]] QString missionSummary(const MissionChoices& choices, const SummaryNames& names,
                                     TextLanguage language = TextLanguage::Shown);

// Captions of the 32 aircraft cells: list entry p, then "\r" and a role line for every slot
// that chose p ("My plane", "My support planes", "Enemy #1 plane", "Enemy #2  plane").
// A position past the end of `aircraftList` has an empty name. No trailing carriage return.
[[nodiscard]] std::array<QString, 32> aircraftCellCaptions(const MissionChoices& choices,
                                                           const QStringList& aircraftList);

// True when the description fits the record: at most 260 characters, all in Windows-1252.
[[nodiscard]] bool isValidDescription(const QString& description);
