// SPDX-License-Identifier: GPL-3.0-or-later
#include "mission_decoder.h"

#include "mission_record.h"
#include "mission_rules.h"
#include "mission_writer.h"
#include "option_groups.h"
#include "windows1252.h"

#include <QCoreApplication>

#include <array>
#include <cstdint>

namespace {
using Kind = RecordProblem::Kind;

// A problem's sentence of context "MissionFileProblems", in both languages.
Sentence sentence(const char* text) {
    // All decoder sentences share this context, so their translations are looked up together.
    return Sentence("MissionFileProblems", text);
}

// What the decoder has read so far: the record, which bytes a field has accounted for, and the
// problems found.
class Reader {
public:
    // Keeps a reference to the record, which must outlive the reader; decodeMission keeps both on
    // its stack.
    explicit Reader(const MissionRecord& record) : record(record) {}

    // Every read goes through here so that its byte is marked as belonging to a field. n is
    // 1-based, so byte 1 marks used[0].
    int take(int n) {
        used[static_cast<std::size_t>(n - 1)] = true;
        return record.at(n);
    }
    // Marks all four bytes, then reads them low byte first; bytes 10 00 00 00 read as 10.
    std::uint32_t take32(int n) {
        for (int i = 0; i < 4; ++i)
            take(n + i);
        return record.littleEndian32(n);
    }
    // Low byte at n, high byte at n+1: bytes 0x7F 0x00 give 127, and 0x00 0x01 give 256.
    int take16(int n) { return take(n) | take(n + 1) << 8; }
    void problem(Kind kind, int n, const Sentence& text) {
        problems.push_back({kind, n, text.shown, text.source});
    }

    // Every byte no field took must be 0.
    void checkUnusedBytes() {
        // Must run after every field has been read; otherwise a field's byte would be reported
        // here as a stray nonzero byte. The sentence names the byte and its value, as in "Byte 250
        // is 3".
        for (int n = 1; n <= MissionRecord::Size; ++n)
            if (!used[static_cast<std::size_t>(n - 1)] && record.at(n) != 0)
                problem(Kind::FixedByte, n,
                        sentence(QT_TRANSLATE_NOOP("MissionFileProblems",
                                                   "Byte %1 is %2; the game's missions keep it 0."))
                            .arg(n)
                            .arg(record.at(n)));
    }

    const MissionRecord& record;
    std::vector<RecordProblem> problems;

private:
    // One flag per record byte, indexed by byte number minus 1; all start false.
    std::array<bool, MissionRecord::Size> used{};
};

void readAircraft(Reader& reader, MissionChoices& choices) {
    struct Field {
        std::size_t slot;
        int byte;
        const char* problem;
    };
    // Slots 1-3 hold four-byte codes, each with its own sentence; slot 0 is read separately below
    // as a single byte.
    static const std::array<Field, 3> fields = {{
        {1, RecordByte::SupportAircraft,
         QT_TRANSLATE_NOOP("MissionFileProblems",
                           "Bytes %1-%2 hold the aircraft code %3 for my support aircraft, which "
                           "is no aircraft list position, None or Random.")},
        {2, RecordByte::EnemyPrimaryAircraft,
         QT_TRANSLATE_NOOP("MissionFileProblems",
                           "Bytes %1-%2 hold the aircraft code %3 for the enemy primary aircraft, "
                           "which is no aircraft list position, None or Random.")},
        {3, RecordByte::EnemySecondaryAircraft,
         QT_TRANSLATE_NOOP("MissionFileProblems",
                           "Bytes %1-%2 hold the aircraft code %3 for the enemy secondary "
                           "aircraft, which is no aircraft list position, None or Random.")},
    }};
    for (const Field& field : fields) {
        const std::uint32_t code = reader.take32(field.byte);
        // A code that maps to no list position becomes -1, which slotTakes then rejects; the
        // choices keep the -1.
        const int type = aircraftPosition(static_cast<std::int32_t>(code)).value_or(-1);
        choices.aircraftType[field.slot] = type;
        // The sentence names the four bytes from field.byte to field.byte + 3 and shows the code
        // as a signed 32-bit number.
        if (!slotTakes(static_cast<int>(field.slot), type))
            reader.problem(Kind::Aircraft, field.byte,
                           sentence(field.problem)
                               .arg(field.byte)
                               .arg(field.byte + 3)
                               .arg(static_cast<std::int32_t>(code)));
    }

    // My aircraft: the position alone in one byte; None and Random are not allowed.
    const int mine = reader.take(RecordByte::MyAircraft);
    // The raw byte is stored even when it is not a valid choice, so the caller sees what the file
    // holds.
    choices.aircraftType[MyAircraftSlot] = mine;
    if (slotTakes(MyAircraftSlot, mine))
        return;
    // None and Random are real list positions, but the player cannot fly them, so they get
    // Kind::MyAircraft; any other bad value is an ordinary aircraft problem.
    if (mine == NoneAircraft)
        reader.problem(Kind::MyAircraft, RecordByte::MyAircraft,
                       sentence(QT_TRANSLATE_NOOP("MissionFileProblems",
                                                  "Byte %1 sets my aircraft to None, which the "
                                                  "player cannot fly."))
                           .arg(RecordByte::MyAircraft));
    else if (mine == RandomAircraft)
        reader.problem(Kind::MyAircraft, RecordByte::MyAircraft,
                       sentence(QT_TRANSLATE_NOOP("MissionFileProblems",
                                                  "Byte %1 sets my aircraft to Random, which the "
                                                  "player cannot fly."))
                           .arg(RecordByte::MyAircraft));
    else
        reader.problem(Kind::Aircraft, RecordByte::MyAircraft,
                       sentence(QT_TRANSLATE_NOOP("MissionFileProblems",
                                                  "Byte %1 holds %2 for my aircraft, which is no "
                                                  "aircraft list position."))
                           .arg(RecordByte::MyAircraft)
                           .arg(mine));
}

void readIndexes(Reader& reader, MissionChoices& choices, int targetCount) {
    // Both indexes are read, and their bytes marked used, even when no count is given, so
    // checkUnusedBytes never takes them for stray bytes.
    choices.targetIndex = reader.take16(RecordByte::Target);
    choices.homeBaseIndex = reader.take16(RecordByte::HomeBase);
    if (targetCount < 0)
        return;
    // Example: with targetCount 200, an index of 250 gives "name target 250 ... only 200 targets
    // (0-199)".
    const auto check = [&](int index, int byte, const char* problem) {
        if (!namesTarget(index, targetCount))
            reader.problem(Kind::TargetIndex, byte,
                           sentence(problem)
                               .arg(byte)
                               .arg(byte + 1)
                               .arg(index)
                               .arg(targetCount)
                               .arg(targetCount - 1));
    };
    check(choices.targetIndex, RecordByte::Target,
          QT_TRANSLATE_NOOP("MissionFileProblems",
                            "Bytes %1-%2 name target %3 as the mission target, but the game has "
                            "only %4 targets (0-%5)."));
    check(choices.homeBaseIndex, RecordByte::HomeBase,
          QT_TRANSLATE_NOOP("MissionFileProblems",
                            "Bytes %1-%2 name target %3 as the home base, but the game has only "
                            "%4 targets (0-%5)."));
}

void readDescription(Reader& reader, MissionChoices& choices) {
    QByteArray text;
    int firstStray = 0;
    bool ended = false;
    // Takes every byte of the field, including those after the terminating 0, so they count as
    // used and are judged here instead of by checkUnusedBytes.
    for (int k = 0; k < RecordByte::DescriptionLength; ++k) {
        const int n = RecordByte::Description + k;
        const int byte = reader.take(n);
        // The first 0 ends the text, and no later byte is appended. Only the first nonzero byte
        // after it is remembered: "Hi", 0, "x" gives the description "Hi" and one problem at the
        // "x". A field with no 0 at all is read whole.
        if (byte == 0)
            ended = true;
        else if (!ended)
            text.append(static_cast<char>(byte));
        else if (firstStray == 0)
            firstStray = n;
    }
    // The field's bytes are Windows-1252, so they are decoded from that code page, not from UTF-8.
    choices.description = decodeWindows1252(text);
    if (firstStray != 0)
        reader.problem(Kind::Description, firstStray,
                       sentence(QT_TRANSLATE_NOOP("MissionFileProblems",
                                                  "Byte %1 follows the end of the description "
                                                  "but is not 0."))
                           .arg(firstStray));
}
} // namespace

RecordProblem sizeProblem(qint64 size) {
    // The first byte missing or too many: a 300-byte file gives 301. A larger file, or a negative
    // size from a stream, gives the byte just past the record (401 for 400 bytes).
    const int firstOff = size < 0
                             ? MissionRecord::Size + 1
                             : static_cast<int>(std::min<qint64>(size, MissionRecord::Size)) + 1;
    const Sentence text =
        size < 0 ? sentence(QT_TRANSLATE_NOOP("MissionFileProblems",
                                              "The file is larger than %1 bytes; a mission file "
                                              "has exactly %1."))
                       .arg(MissionRecord::Size)
                 : sentence(QT_TRANSLATE_NOOP("MissionFileProblems",
                                              "The file is %1 bytes long; a mission file has "
                                              "exactly %2."))
                       .arg(size)
                       .arg(MissionRecord::Size);
    return {Kind::Size, firstOff, text.shown, text.source};
}

DecodedMission decodeMission(QByteArrayView bytes, int targetCount) {
    DecodedMission decoded;
    // A wrong size stops decoding at once. The choices keep their start-up values, and the size
    // problem is the only one.
    if (bytes.size() != MissionRecord::Size) {
        decoded.problems.push_back(sizeProblem(bytes.size()));
        return decoded;
    }
    MissionRecord record;
    // Byte numbers are 1-based and the view is 0-based, hence n - 1.
    for (int n = 1; n <= MissionRecord::Size; ++n)
        record.set(n, static_cast<std::uint8_t>(bytes[n - 1]));
    Reader reader(record);
    MissionChoices& choices = decoded.choices;

    // Stamping a copy recomputes the checksum from the other bytes, leaving the original record
    // unchanged; any difference from the stored value is reported.
    const std::uint32_t stored = reader.take32(RecordByte::Checksum);
    MissionRecord stamped = record;
    stampChecksum(stamped);
    if (stamped.littleEndian32(RecordByte::Checksum) != stored)
        reader.problem(Kind::Checksum, RecordByte::Checksum,
                       sentence(QT_TRANSLATE_NOOP("MissionFileProblems",
                                                  "The checksum in bytes 1-4 does not match bytes "
                                                  "5-400: the file was changed after it was "
                                                  "made.")));

    for (std::size_t i = 0; i < FixedBytes.size(); ++i) {
        const int n = RecordByte::Fixed + static_cast<int>(i);
        if (reader.take(n) != FixedBytes[i])
            reader.problem(Kind::FixedByte, n,
                           sentence(QT_TRANSLATE_NOOP("MissionFileProblems",
                                                      "Byte %1 is %2; every mission file holds %3 "
                                                      "there."))
                               .arg(n)
                               .arg(record.at(n))
                               .arg(int{FixedBytes[i]}));
    }
    const int start = reader.take(RecordByte::StartPosition);
    // Only the ground-start byte sets groundStart. The air-start byte and any unknown value both
    // read as an air start, and the unknown value is also reported.
    choices.groundStart = start == startPositionByte(true);
    if (start != startPositionByte(true) && start != startPositionByte(false))
        reader.problem(Kind::FixedByte, RecordByte::StartPosition,
                       sentence(QT_TRANSLATE_NOOP("MissionFileProblems",
                                                  "Byte %1 is %2; it is %3 for an air start and %4 "
                                                  "for a ground start."))
                           .arg(RecordByte::StartPosition)
                           .arg(start)
                           .arg(int{startPositionByte(false)})
                           .arg(int{startPositionByte(true)}));

    readDescription(reader, choices);
    // Each option group names its byte and its MissionChoices member. The raw index is stored
    // through the member pointer even when it lies past the group's captions.
    for (const OptionGroup& group : optionGroups()) {
        const int index = reader.take(group.recordByte);
        choices.*group.field = index;
        // Only the upper bound is checked: a group of 3 captions and a byte of 5 reports "only 3
        // options (0-2)".
        if (index >= group.captions.size())
            reader.problem(
                Kind::Option, group.recordByte,
                sentence(QT_TRANSLATE_NOOP("MissionFileProblems",
                                           "Byte %1 selects option %2 of \"%3\", which "
                                           "has only %4 options (0-%5)."))
                    .arg(group.recordByte)
                    .arg(index)
                    .arg(Sentence("MissionNames", group.frameCaption.toLatin1().constData()))
                    .arg(group.captions.size())
                    .arg(group.captions.size() - 1));
    }
    choices.aircraftCount = reader.take(RecordByte::AircraftCount);
    if (!isValidAircraftCount(choices.aircraftCount))
        reader.problem(Kind::Option, RecordByte::AircraftCount,
                       sentence(QT_TRANSLATE_NOOP("MissionFileProblems",
                                                  "Byte %1 sets the number of aircraft to %2; it "
                                                  "is %3 to %4."))
                           .arg(RecordByte::AircraftCount)
                           .arg(choices.aircraftCount)
                           .arg(MinAircraftCount)
                           .arg(MaxAircraftCount));
    // The reading order does not show in the result, since the problems are sorted by byte at the
    // end.
    readIndexes(reader, choices, targetCount);
    readAircraft(reader, choices);
    // Runs last, after every field has marked its bytes.
    reader.checkUnusedBytes();

    decoded.problems = std::move(reader.problems);
    // stable_sort keeps problems found at the same byte in the order they were found.
    std::stable_sort(
        decoded.problems.begin(), decoded.problems.end(),
        [](const RecordProblem& a, const RecordProblem& b) { return a.byte < b.byte; });
    return decoded;
}
