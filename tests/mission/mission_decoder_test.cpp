// SPDX-License-Identifier: GPL-3.0-or-later
#include "mission_decoder.h"
#include "mission_encoder.h"
#include "mission_writer.h"
#include "option_groups.h"
#include "windows1252.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <vector>

namespace {

using Kind = RecordProblem::Kind;

// The bytes the window writes for `choices`: the encoded record with its checksum.
QByteArray fileBytes(const MissionChoices& choices) {
    // Stamping the checksum after encoding matters: without it the decoder reports a Checksum
    // problem on otherwise sound bytes.
    MissionRecord record = encodeMission(choices);
    stampChecksum(record);
    return record.toBytes();
}

// Re-stamps the checksum of changed bytes, so that only the change itself is a problem.
QByteArray restamped(const QByteArray& bytes) {
    MissionRecord record;
    // MissionRecord::set counts bytes from 1 while the QByteArray counts from 0, hence bytes[n -
    // 1].
    for (int n = 1; n <= MissionRecord::Size; ++n)
        record.set(n, static_cast<std::uint8_t>(bytes[n - 1]));
    stampChecksum(record);
    return record.toBytes();
}

// One line per problem, byte number and text, for failure messages.
std::string describe(const std::vector<RecordProblem>& problems) {
    std::string text;
    for (const RecordProblem& p : problems)
        text += "byte " + std::to_string(p.byte) + ": " + p.text.toStdString() + "\n";
    return text;
}

// Decodes the file of `choices` and checks both directions of the round trip.
void expectRoundTrip(const MissionChoices& choices) {
    const QByteArray bytes = fileBytes(choices);
    // With 65536 targets every index the cases use, up to 65535, is in range.
    const DecodedMission decoded = decodeMission(bytes, 65536);
    ASSERT_TRUE(decoded.problems.empty()) << describe(decoded.problems);
    // Both directions must hold: the decoded choices equal the encoded ones, and encoding them
    // again gives the identical bytes.
    EXPECT_EQ(decoded.choices, choices);
    EXPECT_EQ(fileBytes(decoded.choices), bytes);
}

// Letters the game's code page has beyond ASCII, and some ASCII.
const QString Letters = QStringLiteral("aZ09 .,'!éÄßøÑçœŠž€‚…†‰‹›—™ÿ");

QString description(std::mt19937& random, int length) {
    QString text;
    std::uniform_int_distribution<qsizetype> letter(0, Letters.size() - 1);
    for (int i = 0; i < length; ++i)
        text += Letters[letter(random)];
    return text;
}

TEST(DecodeMission, EveryChoiceComesBack) {
    struct Case {
        const char* what;
        std::function<void(MissionChoices&)> change;
    };
    std::vector<Case> cases = {
        {"start-up choices", [](MissionChoices&) {}},
        {"ground start", [](MissionChoices& c) { c.groundStart = true; }},
        {"indexes 0", [](MissionChoices& c) { c.targetIndex = c.homeBaseIndex = 0; }},
        {"indexes 65535", [](MissionChoices& c) { c.targetIndex = c.homeBaseIndex = 65535; }},
        {"index 300 and 256",
         [](MissionChoices& c) {
             // 300 and 256 do not fit in one byte, so the indexes' upper byte must carry over too.
             c.targetIndex = 300;
             c.homeBaseIndex = 256;
         }},
        {"empty description", [](MissionChoices& c) { c.description.clear(); }},
        {"260 characters",
         [](MissionChoices& c) {
             // A fixed seed keeps the text the same on every run.
             std::mt19937 random(7);
             c.description = description(random, 260);
         }},
        {"260 letters beyond ASCII", [](MissionChoices& c) { c.description = QString(260, u'ÿ'); }},
        {"count 1", [](MissionChoices& c) { c.aircraftCount = 1; }},
        {"count 12", [](MissionChoices& c) { c.aircraftCount = 12; }},
    };
    // One case per caption of each option group, set through the group's member pointer, so every
    // option value round-trips.
    for (const OptionGroup& group : optionGroups())
        for (int i = 0; i < group.captions.size(); ++i)
            cases.push_back({"an option", [&group, i](MissionChoices& c) { c.*group.field = i; }});
    // My aircraft stops below NoneAircraft because None and Random in that slot are decoding
    // problems; the other slots run through AircraftListSize.
    for (std::size_t slot = 0; slot < 4; ++slot)
        for (int type = 0; type < (slot == 0 ? NoneAircraft : AircraftListSize); ++type)
            cases.push_back(
                {"an aircraft", [slot, type](MissionChoices& c) { c.aircraftType[slot] = type; }});

    for (std::size_t k = 0; k < cases.size(); ++k) {
        SCOPED_TRACE(testing::Message() << "case " << k << ": " << cases[k].what);
        MissionChoices choices;
        cases[k].change(choices);
        expectRoundTrip(choices);
    }
}

TEST(DecodeMission, SeededRandomChoicesComeBack) {
    // The fixed seed replays the same 3000 rounds on every run, so a failing round can be found
    // again by its number.
    std::mt19937 random(20261213);
    const auto pick = [&](int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(random);
    };
    for (int round = 0; round < 3000; ++round) {
        MissionChoices choices;
        for (const OptionGroup& group : optionGroups())
            choices.*group.field = pick(0, static_cast<int>(group.captions.size()) - 1);
        choices.groundStart = pick(0, 1) == 1;
        // Slot 0 stays within the 30 real aircraft; the other slots also draw 30 and 31, None and
        // Random.
        choices.aircraftType = {pick(0, 29), pick(0, 31), pick(0, 31), pick(0, 31)};
        choices.aircraftCount = pick(1, 12);
        choices.targetIndex = pick(0, 65535);
        choices.homeBaseIndex = pick(0, 65535);
        // One round in four writes the full 260 characters; the rest draw a length from 0 to 260.
        choices.description = description(random, pick(0, 3) == 0 ? 260 : pick(0, 260));
        SCOPED_TRACE(testing::Message() << "round " << round);
        expectRoundTrip(choices);
        // Stops at the first failing round rather than repeating similar failures for thousands of
        // rounds.
        if (testing::Test::HasFailure())
            return;
    }
}

// Any one changed byte of a sound file is found: when the change still makes sense (a
// different option, letter or aircraft), only the checksum objects and encoding the decoded
// choices gives the changed bytes 5-400; otherwise the change itself is named.
TEST(DecodeMission, EveryChangedByteIsFound) {
    std::mt19937 random(400);
    MissionChoices choices;
    choices.description = QStringLiteral("Short");
    const QByteArray sound = fileBytes(choices);
    for (int round = 0; round < 5000; ++round) {
        QByteArray bytes = sound;
        const int offset = std::uniform_int_distribution<int>(0, 399)(random);
        // Xor with 1 to 255 always changes the byte; 0 would leave the file sound.
        const auto value = static_cast<char>(std::uniform_int_distribution<int>(1, 255)(random));
        bytes[offset] = static_cast<char>(bytes[offset] ^ value);
        const DecodedMission decoded = decodeMission(bytes, 65536);
        SCOPED_TRACE(testing::Message() << "byte " << offset + 1 << " xor " << int(value & 0xFF));
        ASSERT_FALSE(decoded.problems.empty());
        const bool checksumOnly =
            decoded.problems.size() == 1 && decoded.problems[0].kind == Kind::Checksum;
        // Bytes 1 to 4 hold the checksum, so changing one can only make the checksum wrong.
        if (offset < 4) {
            EXPECT_TRUE(checksumOnly) << describe(decoded.problems);
        } else if (checksumOnly) {
            // mid(4) drops the checksum, which no longer matches: the decoded choices must encode
            // to exactly the changed bytes 5 to 400.
            EXPECT_EQ(fileBytes(decoded.choices).mid(4), bytes.mid(4));
        } else {
            // When the change itself is named, the problem list does not end with the checksum.
            EXPECT_NE(decoded.problems.back().kind, Kind::Checksum);
            // The changed byte, the field holding it, or the description byte after it that
            // a new end leaves stranded, is named.
            bool named = false;
            for (const RecordProblem& p : decoded.problems)
                named = named || std::abs(p.byte - (offset + 1)) <= 3;
            EXPECT_TRUE(named) << describe(decoded.problems);
        }
    }
}

TEST(DecodeMission, ProblemsNameTheirByte) {
    const QByteArray sound = fileBytes(MissionChoices{});
    struct Case {
        const char* what;
        std::function<void(QByteArray&)> change;
        std::vector<std::pair<Kind, int>> problems;
    };
    // Both helpers take 1-based byte numbers, as problems report them; set32 writes the low byte
    // first.
    const auto set = [](int n, int value) {
        return [n, value](QByteArray& b) { b[n - 1] = static_cast<char>(value); };
    };
    const auto set32 = [](int n, std::uint32_t value) {
        return [n, value](QByteArray& b) {
            for (int i = 0; i < 4; ++i)
                b[n - 1 + i] = static_cast<char>(value >> (8 * i));
        };
    };
    // Byte 273 is the year with 274 its upper byte, 285 the mission type, 289 and 301 start the
    // target and home base, 293 the count, 305 a support code, 321 and 325 enemy codes, 357 my
    // aircraft.
    const std::vector<Case> cases = {
        {"fixed byte 5", set(5, 100), {{Kind::FixedByte, 5}}},
        {"fixed byte 8", set(8, 0), {{Kind::FixedByte, 8}}},
        {"unused byte 9", set(9, 1), {{Kind::FixedByte, 9}}},
        {"start position 1", set(10, 1), {{Kind::FixedByte, 10}}},
        {"upper byte of the year", set(274, 1), {{Kind::FixedByte, 274}}},
        {"unused field", set(340, 7), {{Kind::FixedByte, 340}}},
        {"last byte", set(400, 255), {{Kind::FixedByte, 400}}},
        {"upper byte of my aircraft", set(358, 1), {{Kind::FixedByte, 358}}},
        {"upper bytes of the target", set(291, 1), {{Kind::FixedByte, 291}}},
        {"year 5", set(273, 5), {{Kind::Option, 273}}},
        {"mission type 5", set(285, 5), {{Kind::Option, 285}}},
        {"altitude 4", set(297, 4), {{Kind::Option, 297}}},
        {"anti-aircraft 255", set(333, 255), {{Kind::Option, 333}}},
        {"no aircraft", set(293, 0), {{Kind::Option, 293}}},
        {"13 aircraft", set(293, 13), {{Kind::Option, 293}}},
        {"support code 30", set32(305, 30), {{Kind::Aircraft, 305}}},
        {"enemy code -3", set32(321, 0xFFFFFFFDu), {{Kind::Aircraft, 321}}},
        {"enemy code 256", set32(325, 256), {{Kind::Aircraft, 325}}},
        {"my aircraft None", set(357, 30), {{Kind::MyAircraft, 357}}},
        {"my aircraft Random", set(357, 31), {{Kind::MyAircraft, 357}}},
        {"my aircraft 32", set(357, 32), {{Kind::Aircraft, 357}}},
        {"target 300 of 300", set32(289, 300), {{Kind::TargetIndex, 289}}},
        {"home base 300 of 300", set32(301, 300), {{Kind::TargetIndex, 301}}},
        {"text after the description's end",
         [](QByteArray& b) { b[13 + 20] = 'x'; },
         {{Kind::Description, 34}}},
        {"two faults",
         [](QByteArray& b) { b[272] = 9, b[4] = 0; },
         {{Kind::FixedByte, 5}, {Kind::Option, 273}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QByteArray bytes = sound;
        c.change(bytes);
        // Restamping leaves each change the only fault, and with 300 targets index 300 is one past
        // the end.
        const DecodedMission decoded = decodeMission(restamped(bytes), 300);
        std::vector<std::pair<Kind, int>> found;
        for (const RecordProblem& p : decoded.problems) {
            found.emplace_back(p.kind, p.byte);
            // Every problem text is a full sentence ending in a period.
            EXPECT_TRUE(p.text.endsWith(QLatin1Char('.'))) << p.text.toStdString();
        }
        // Problems come in byte order: in the two-fault case byte 5 precedes 273 although 273 is
        // written first.
        EXPECT_EQ(found, c.problems) << describe(decoded.problems);
    }

    // The last target of the list is fine; the checksum alone is its own problem.
    QByteArray bytes = sound;
    // Index 299 is the last of 300 targets and decodes without problem.
    set32(289, 299)(bytes);
    EXPECT_TRUE(decodeMission(restamped(bytes), 300).problems.empty());
    // Flipping one checksum bit yields a single Checksum problem at byte 1, and the choices are
    // still decoded.
    bytes[0] = static_cast<char>(bytes[0] ^ 1);
    const DecodedMission edited = decodeMission(bytes, 300);
    ASSERT_EQ(edited.problems.size(), 1u);
    EXPECT_EQ(edited.problems[0].kind, Kind::Checksum);
    EXPECT_EQ(edited.problems[0].byte, 1);
    EXPECT_EQ(edited.choices.targetIndex, 299);
}

TEST(DecodeMission, WrongSizeIsTheOnlyProblem) {
    const QByteArray sound = fileBytes(MissionChoices{});
    const struct {
        QByteArray bytes;
        int byte;
    } cases[] = {
        {{}, 1}, {sound.left(399), 400}, {sound + '\0', 401}, {QByteArray(100000, 'x'), 401}};
    for (const auto& c : cases) {
        // No target count is passed, so the decoder's default applies; a wrong size leaves one
        // Size problem and default choices.
        const DecodedMission decoded = decodeMission(c.bytes);
        ASSERT_EQ(decoded.problems.size(), 1u) << c.bytes.size();
        EXPECT_EQ(decoded.problems[0].kind, Kind::Size);
        // The byte named is the first one missing or extra: 1 for an empty file, 400 for 399
        // bytes, 401 for anything longer, even 100000 bytes.
        EXPECT_EQ(decoded.problems[0].byte, c.byte);
        EXPECT_TRUE(decoded.problems[0].text.contains(QString::number(c.bytes.size())));
        EXPECT_EQ(decoded.choices, MissionChoices{});
    }
}

} // namespace
