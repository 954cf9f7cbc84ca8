// SPDX-License-Identifier: GPL-3.0-or-later
#include "mission_decoder.h"
#include "mission_encoder.h"
#include "mission_rules.h"
#include "mission_writer.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using Kind = RecordProblem::Kind;

// The file the window writes for `choices`, decoded in a game of `targetCount` targets.
DecodedMission written(const MissionChoices& choices, int targetCount) {
    // Follows the same path as a save, encode then stampChecksum, and decodes the resulting bytes
    // against targetCount targets.
    MissionRecord record = encodeMission(choices);
    stampChecksum(record);
    return decodeMission(record.toBytes(), targetCount);
}

// Formats one line per problem so that assertion failures show every byte and its message.
std::string describe(const std::vector<RecordProblem>& problems) {
    std::string text;
    for (const RecordProblem& p : problems)
        text += "byte " + std::to_string(p.byte) + ": " + p.text.toStdString() + "\n";
    return text;
}

// Positions 0-29 map to themselves as codes; None (30) maps to -2 and Random (31) to -1. Positions
// outside 0-31 have no code. aircraftPosition inverts the mapping, so codes 30 and 31 name no
// position.
TEST(AircraftCode, ListPositionsAndCodesMapBothWays) {
    const struct {
        int position;
        std::optional<std::int32_t> code;
    } cases[] = {{0, 0},
                 {9, 9},
                 {29, 29},
                 {NoneAircraft, -2},
                 {RandomAircraft, -1},
                 {-1, std::nullopt},
                 {32, std::nullopt}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.position);
        EXPECT_EQ(aircraftCode(c.position), c.code);
        if (c.code) {
            EXPECT_EQ(aircraftPosition(*c.code), c.position);
        }
    }
    // Includes the int32 extremes, so no out-of-range code wraps round into a valid position.
    for (const std::int32_t code : {-3, 30, 31, 32, 0x7FFFFFFF, -0x7FFFFFFF - 1}) {
        SCOPED_TRACE(code);
        EXPECT_EQ(aircraftPosition(code), std::nullopt);
    }
}

// Slot 0 ends at 29, so it cannot take None or Random; slots 1-3 end at 31. A slot outside 0-3
// reports -1 and takes nothing.
TEST(SlotRules, MyAircraftIsAGameAircraftAndTheOthersMayBeNoneOrRandom) {
    const struct {
        int slot;
        int last; // highest position taken, -1 for none
    } cases[] = {{-1, -1}, {0, 29}, {1, 31}, {2, 31}, {3, 31}, {4, -1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.slot);
        EXPECT_EQ(lastPositionOfSlot(c.slot), c.last);
        // Runs from -1 to AircraftListSize inclusive, so one position beyond each end is checked
        // too.
        for (int position = -1; position <= AircraftListSize; ++position)
            EXPECT_EQ(slotTakes(c.slot, position), position >= 0 && position <= c.last)
                << "position " << position;
    }
}

// An assignment needs the slot to accept the position and the index to lie inside a list of
// listSize entries. A refused assignment must leave the choices exactly at their defaults.
TEST(AssignAircraft, AssignsWhatTheSlotTakesFromTheList) {
    const struct {
        int slot, index, listSize;
        bool assigned;
    } cases[] = {
        {0, 29, 32, true},
        {0, NoneAircraft, 32, false},
        {0, RandomAircraft, 32, false},
        {1, 30, 32, true},
        {3, 31, 32, true},
        {2, 25, 22, false}, // past the list
        {0, 21, 22, true},
        {1, -1, 32, false},
        {4, 3, 32, false},
        {-1, 3, 32, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "slot " << c.slot << " index " << c.index);
        MissionChoices choices;
        EXPECT_EQ(assignAircraft(choices, c.slot, c.index, c.listSize), c.assigned);
        MissionChoices expected;
        if (c.assigned)
            expected.aircraftType[static_cast<std::size_t>(c.slot)] = c.index;
        EXPECT_EQ(choices, expected);
    }
}

// The suffix is appended even to an empty name.
TEST(HomeBaseName, CarriesTheAirfieldSuffix) {
    EXPECT_EQ(homeBaseName(QStringLiteral("Manston")), QStringLiteral("Manston (Airfield)"));
    EXPECT_EQ(homeBaseName(QString()), QStringLiteral(" (Airfield)"));
}

// The suffix is for airfields, and for records whose kind is not known (as the window always
// gave it); a known factory reads as itself.
TEST(HomeBaseName, OnlyAnAirfieldReadsAsOne) {
    // airfields is indexed by record number. A record outside it, such as 2 or -1, or an empty
    // vector, gives the suffix even to a factory.
    const std::vector<bool> airfields = {true, false};
    const struct {
        int record;
        const char* label;
    } cases[] = {{0, "Manston Airfield (Airfield)"},
                 {1, "Oxford Factory"},
                 {2, "Unknown (Airfield)"},
                 {-1, "Unknown (Airfield)"}};
    const QStringList names = {"Manston Airfield", "Oxford Factory"};
    for (const auto& c : cases)
        EXPECT_EQ(
            homeBaseLabel(names.value(c.record, QStringLiteral("Unknown")), c.record, airfields)
                .toStdString(),
            c.label);
    EXPECT_EQ(homeBaseLabel(QStringLiteral("Oxford Factory"), 1, {}),
              QStringLiteral("Oxford Factory (Airfield)"));
}

// The defaults are target 127 and home base 95. Any default that is not below targetCount becomes
// targetCount - 1. For example, 50 targets give 49 and 49, and 127 targets give 126 and 95. A
// count of 0 or -1 keeps both defaults.
TEST(StartingChoices, DefaultsThatNameNoTargetBecomeTheLastTarget) {
    const struct {
        int targetCount;
        int target, homeBase;
    } cases[] = {{-1, 127, 95}, {0, 127, 95},   {1, 0, 0},      {50, 49, 49},  {95, 94, 94},
                 {96, 95, 95},  {127, 126, 95}, {128, 127, 95}, {350, 127, 95}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.targetCount);
        MissionChoices expected;
        expected.targetIndex = c.target;
        expected.homeBaseIndex = c.homeBase;
        EXPECT_EQ(startingChoices(c.targetCount), expected);
    }
}

// A game with few targets still starts with a mission the program can save and open again.
TEST(StartingChoices, OpenWithoutProblemsInEveryGame) {
    // The starting choices pass the save check, decode with no problems, and come back equal field
    // by field.
    for (const int targetCount : {1, 50, 96, 127, 128, 350}) {
        SCOPED_TRACE(targetCount);
        const MissionChoices choices = startingChoices(targetCount);
        EXPECT_EQ(missionFieldProblem(choices, targetCount), QString());
        const DecodedMission decoded = written(choices, targetCount);
        EXPECT_TRUE(decoded.problems.empty()) << describe(decoded.problems);
        EXPECT_EQ(decoded.choices, choices);
    }
}

// What the save check lets through, the decoder opens; what it refuses, the decoder refuses
// too (for values the record's field can hold at all).
void expectSaveCheckAndDecoderAgree(const MissionChoices& choices, int targetCount, bool refused,
                                    Kind kind, const QString& named) {
    // Refused choices must produce exactly one decoder problem of the given kind, so the two
    // checks agree case by case.
    const QString problem = missionFieldProblem(choices, targetCount);
    const DecodedMission decoded = written(choices, targetCount);
    if (!refused) {
        EXPECT_EQ(problem, QString());
        EXPECT_TRUE(decoded.problems.empty()) << describe(decoded.problems);
        return;
    }
    EXPECT_TRUE(problem.contains(named)) << problem.toStdString();
    ASSERT_EQ(decoded.problems.size(), 1u) << describe(decoded.problems);
    EXPECT_EQ(decoded.problems.front().kind, kind);
}

// 255 fits the byte, yet both the save check and the decoder refuse it; -1 is passed as the target
// count.
TEST(SaveCheckAndDecoder, RefuseTheSameNumbersOfPlanes) {
    for (const int count : {0, 1, 4, 12, 13, 255}) {
        SCOPED_TRACE(count);
        MissionChoices choices;
        choices.aircraftCount = count;
        expectSaveCheckAndDecoderAgree(choices, -1, !isValidAircraftCount(count), Kind::Option,
                                       QStringLiteral("The number of aircraft is %1, which the "
                                                      "mission file cannot hold (it holds 1 to 12)")
                                           .arg(count));
    }
    EXPECT_FALSE(isValidAircraftCount(0));
    EXPECT_FALSE(isValidAircraftCount(13));
    EXPECT_TRUE(isValidAircraftCount(1));
    EXPECT_TRUE(isValidAircraftCount(12));
}

// Within 0..AircraftListSize-1 only slot 0 refuses anything, namely 30 and 31, so the "My
// aircraft" text and kind are checked only there.
TEST(SaveCheckAndDecoder, RefuseTheSameAircraftInEachSlot) {
    for (int slot = 0; slot < SlotCount; ++slot)
        for (int position = 0; position < AircraftListSize; ++position) {
            SCOPED_TRACE(testing::Message() << "slot " << slot << " position " << position);
            MissionChoices choices;
            choices.aircraftType[static_cast<std::size_t>(slot)] = position;
            expectSaveCheckAndDecoderAgree(choices, -1, !slotTakes(slot, position),
                                           Kind::MyAircraft,
                                           QStringLiteral("My aircraft (aircraft list position) "
                                                          "is %1")
                                               .arg(position));
        }
}

// An index must be below targetCount when a count is given. With -1, 65535 passes, but with 128
// targets it is refused. The starting choices keep the other index valid, so only the changed one
// can fail.
TEST(SaveCheckAndDecoder, RefuseTheSameTargetsAndHomeBases) {
    const struct {
        int targetCount, index;
        bool refused;
    } cases[] = {{1, 0, false},     {1, 1, true},     {50, 49, false},    {50, 50, true},
                 {350, 127, false}, {350, 350, true}, {-1, 65535, false}, {128, 65535, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.targetCount << " targets, index " << c.index);
        MissionChoices target = startingChoices(c.targetCount);
        target.targetIndex = c.index;
        expectSaveCheckAndDecoderAgree(
            target, c.targetCount, c.refused, Kind::TargetIndex,
            QStringLiteral("The mission target is %1, which names no target of the game (it has "
                           "%2 targets, 0 to %3)")
                .arg(c.index)
                .arg(c.targetCount)
                .arg(c.targetCount - 1));
        MissionChoices homeBase = startingChoices(c.targetCount);
        homeBase.homeBaseIndex = c.index;
        expectSaveCheckAndDecoderAgree(homeBase, c.targetCount, c.refused, Kind::TargetIndex,
                                       QStringLiteral("The home base is %1").arg(c.index));
    }
}

// With zero targets the message drops its "0 to N" range; the target stays at its default of 127.
TEST(SaveCheck, AGameWithoutTargetsTakesNoIndex) {
    EXPECT_EQ(missionFieldProblem(startingChoices(0), 0),
              QStringLiteral("The mission target is 127, which names no target of the game (it "
                             "has no targets)."));
}

// Bytes 5-8 and 10 hold what every mission file holds: the decoder takes exactly those values.
TEST(FixedBytes, TheEncoderWritesWhatTheDecoderTakes) {
    const MissionRecord record = encodeMission(MissionChoices{});
    for (std::size_t i = 0; i < FixedBytes.size(); ++i)
        EXPECT_EQ(record.at(RecordByte::Fixed + static_cast<int>(i)), FixedBytes[i]);
    for (const bool ground : {false, true}) {
        MissionChoices choices;
        choices.groundStart = ground;
        EXPECT_EQ(encodeMission(choices).at(RecordByte::StartPosition), startPositionByte(ground));
    }
    // Tries all 256 values of byte 10, restamping the checksum each time so that only the start
    // byte can raise a problem; just the two start bytes are accepted.
    for (int value = 0; value < 256; ++value) {
        MissionRecord changed = record;
        changed.set(RecordByte::StartPosition, static_cast<std::uint8_t>(value));
        stampChecksum(changed);
        const DecodedMission decoded = decodeMission(changed.toBytes());
        const bool taken = value == AirStartByte || value == GroundStartByte;
        EXPECT_EQ(decoded.problems.empty(), taken) << "byte 10 = " << value;
        if (taken) {
            EXPECT_EQ(decoded.choices.groundStart, value == GroundStartByte);
        }
    }
}

} // namespace
