// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "mission_choices.h"
#include "translated_text.h"

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

// What a mission must be for the game to fly it, in one place: the encoder, the decoder, the
// save check, the choice board and the command line all take their ranges, codes and fixed
// values from here. Byte positions are in mission_record.h; this file says what the bytes hold.

// The number of planes in my flight.
inline constexpr int MinAircraftCount = 1;
inline constexpr int MaxAircraftCount = 12;
[[nodiscard]] constexpr bool isValidAircraftCount(int count) {
    return count >= MinAircraftCount && count <= MaxAircraftCount;
}

// Bytes 5-8 of every mission file.
inline constexpr std::array<std::uint8_t, 4> FixedBytes = {101, 2, 0, 170};

// Byte 10: where the flight starts.
inline constexpr std::uint8_t AirStartByte = 128;
inline constexpr std::uint8_t GroundStartByte = 0;
[[nodiscard]] constexpr std::uint8_t startPositionByte(bool groundStart) {
    return groundStart ? GroundStartByte : AirStartByte;
}

// Positions in the aircraft list: 0-29 the game's aircraft, then "None" and "Random".
inline constexpr int AircraftListSize = 32;
inline constexpr int NoneAircraft = 30;
inline constexpr int RandomAircraft = 31;

// The four aircraft slots: 0 my aircraft, 1 my support, 2 enemy primary, 3 enemy secondary.
inline constexpr int SlotCount = 4;
inline constexpr int MyAircraftSlot = 0;

// The 32-bit aircraft code of list position `position`: 0-29 as themselves, "None" -2,
// "Random" -1; nothing for a position outside 0-31.
[[nodiscard]] std::optional<std::int32_t> aircraftCode(int position);

// The list position of aircraft code `code` (the inverse of aircraftCode); nothing for a code
// that is no aircraft, "None" or "Random".
[[nodiscard]] std::optional<int> aircraftPosition(std::int32_t code);

// The highest list position slot `slot` takes: 29 for my aircraft (the player flies a real
// aircraft, never "None" or "Random"), 31 for the others; -1 outside 0..3.
[[nodiscard]] int lastPositionOfSlot(int slot);

// Whether slot `slot` (0..3) takes list position `position` (0 to lastPositionOfSlot).
[[nodiscard]] bool slotTakes(int slot, int position);

// Caption of slot s: "My Aircraft", "My support aircraft", "Enemy primary aircraft",
// "Enemy secondary aircraft"; empty outside 0..3.
[[nodiscard]] QString slotCaption(int slot);

// The names of this file and of the option groups (slot captions, nation names, the groups'
// titles and captions, the locks' field captions) also name things for programs: the command
// line's options and its --json keys and values. They are kept in English, marked for
// translation in context "MissionNames"; this is `name` as shown to the user.
[[nodiscard]] QString shownName(const QString& name);

// The name of list position `position` in `aircraftList` (the game's aircraft, then "None" and
// "Random") in `language`: the game's names as they are, "None" and "Random" translated for
// Shown. Empty past the list's end.
[[nodiscard]] QString listedAircraftName(const QStringList& aircraftList, int position,
                                         TextLanguage language = TextLanguage::Shown);

// Nation indicator for the player's aircraft index: 0 "German" (16 and above),
// 1 "British" (9-15), 2 "US" (0-8).
[[nodiscard]] int nationForAircraft(int listIndex);

// The name of nation indicator `nation`: "German", "British", "US"; empty outside 0..2.
[[nodiscard]] QString nationName(int nation);
// The nation of the aircraft at list position `position` by name; empty for "None", "Random"
// and positions outside the list.
[[nodiscard]] QString aircraftNationName(int position);

// Chooses an aircraft for `slot`: assigns `listIndex` unless the slot does not take it (see
// slotTakes) or the index lies outside the aircraft list of `listSize` entries. Returns
// whether it assigned.
bool assignAircraft(MissionChoices& choices, int slot, int listIndex, int listSize);

// The name shown for a home base whose target is called `targetName`: "Manston (Airfield)".
[[nodiscard]] QString homeBaseName(const QString& targetName,
                                   TextLanguage language = TextLanguage::Shown);
// The name shown for home base record `record` called `targetName`: homeBaseName for an
// airfield, and for a record `airfieldFlags` does not know; the bare name for one it knows is
// no airfield, so a factory home base never reads as an airfield.
[[nodiscard]] QString homeBaseLabel(const QString& targetName, int record,
                                    const std::vector<bool>& airfieldFlags,
                                    TextLanguage language = TextLanguage::Shown);

// Whether `index` names a target of a game with `targetCount` targets (0 to targetCount - 1).
// A negative count means the targets are not known: every index from 0 on names one.
[[nodiscard]] bool namesTarget(int index, int targetCount);

// The choices a mission starts from in a game of `targetCount` targets: the MissionChoices
// defaults, except that a default target or home base that names no target of the game
// becomes its last target. A count of 0 or less leaves the defaults.
[[nodiscard]] MissionChoices startingChoices(int targetCount);
