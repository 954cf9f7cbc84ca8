#pragma once

#include "mission_choices.h"
#include "mission_record.h"

#include <QString>
#include <QStringList>

#include <array>

// The whole 400-byte record rebuilt from the choices, bytes
// 1-4 zero. The description is encoded in Windows-1252 and cut after 260 bytes; characters the
// code page lacks are left out (the description box admits neither, see isValidDescription).
// A value its field cannot hold (an option index naming no option, an aircraft type outside
// 0-31, an index outside 0-65535, a count outside 0-255) leaves that field 0.
// A save refuses such choices first: see missionFieldProblem.
[[nodiscard]] MissionRecord encodeMission(const MissionChoices& choices);

// Why the choices do not fit the record, naming the first field whose value it cannot hold
// (the value is given too), or an empty text when every field fits. The fields and what they
// hold: each option group its option indexes, the aircraft slots list positions 0-31, the
// target and home base 0-65535, the number of aircraft 0-255, the description as
// isValidDescription says.
[[nodiscard]] QString missionFieldProblem(const MissionChoices& choices);

// Names shown in the summary: the aircraft of the four slots and the target and home-base
// names shown on the map page.
struct SummaryNames {
    std::array<QString, 4> aircraft;
    QString target;
    QString homeBase;
};

// The 18-line summary, every line ending in a carriage return ("\r").
[[nodiscard]] QString missionSummary(const MissionChoices& choices, const SummaryNames& names);

// Captions of the 32 aircraft cells: list entry p, then "\r" and a role line for every slot
// that chose p ("My plane", "My support planes", "Enemy #1 plane", "Enemy #2  plane").
// A position past the end of `aircraftList` has an empty name. No trailing carriage return.
[[nodiscard]] std::array<QString, 32> aircraftCellCaptions(const MissionChoices& choices,
                                                           const QStringList& aircraftList);

// True when the description fits the record: at most 260 characters, all in Windows-1252.
[[nodiscard]] bool isValidDescription(const QString& description);
