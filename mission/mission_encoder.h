#pragma once

#include "mission_choices.h"
#include "mission_record.h"

#include <QString>
#include <QStringList>

#include <array>

// The record part of `ShowChoice`: the whole 400-byte record rebuilt from the choices, bytes
// 1-4 zero. The description is encoded in Windows-1252, at most 260 characters (characters
// the code page lacks or past the 260th are not encoded; the description box prevents both).
[[nodiscard]] MissionRecord encodeMission(const MissionChoices& choices);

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
// Entries past the end of `aircraftList` are empty.
[[nodiscard]] std::array<QString, 32> aircraftCellCaptions(const MissionChoices& choices,
                                                           const QStringList& aircraftList);

// True when the description fits the record: at most 260 characters, all in Windows-1252.
[[nodiscard]] bool isValidDescription(const QString& description);
