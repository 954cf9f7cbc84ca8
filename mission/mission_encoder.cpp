// SPDX-License-Identifier: GPL-3.0-or-later
#include "mission_encoder.h"

#include "mission_rules.h"
#include "option_groups.h"
#include "windows1252.h"

#include <QCoreApplication>

#include <cstdint>

namespace {
// A slot that holds no list position leaves its field 0.
void setAircraftCode(MissionRecord& record, int n, int type) {
    // Writes only when aircraftCode yields a code, and what goes in is that code as a 32-bit
    // little-endian value starting at byte n, not the list position itself.
    if (const std::optional<std::int32_t> code = aircraftCode(type))
        record.setLittleEndian32(n, static_cast<std::uint32_t>(*code));
}

// A record index as 16 bits, low byte first; an index the field cannot hold leaves it 0.
void setIndex16(MissionRecord& record, int n, int index) {
    if (index < 0 || index > 0xFFFF)
        return;
    // Low byte first: for example, index 300 (0x012C) puts 0x2C at byte n and 0x01 at byte n + 1.
    record.set(n, static_cast<std::uint8_t>(index & 0xFF));
    record.set(n + 1, static_cast<std::uint8_t>(index >> 8));
}

// Characters are written one byte each from RecordByte::Description onward. A character
// encodeWindows1252 cannot encode is skipped and uses no byte, so the characters after it move up.
void setDescription(MissionRecord& record, const QString& description) {
    int n = RecordByte::Description;
    for (QChar c : description) {
        // The limit counts bytes already written, not characters read, so skipped characters do
        // not use up room; writing stops after DescriptionLength bytes.
        if (n == RecordByte::Description + RecordByte::DescriptionLength)
            break;
        if (const auto byte = encodeWindows1252(c))
            record.set(n++, static_cast<std::uint8_t>(*byte));
    }
}
} // namespace

// Fills the record in a fixed order: the constant bytes, the start position, the description, the
// option groups, the two indexes, the aircraft count, then the four aircraft slots. Any field a
// check below skips keeps the value the fresh record was built with.
MissionRecord encodeMission(const MissionChoices& choices) {
    MissionRecord record;
    for (std::size_t i = 0; i < FixedBytes.size(); ++i)
        record.set(RecordByte::Fixed + static_cast<int>(i), FixedBytes[i]);
    record.set(RecordByte::StartPosition, startPositionByte(choices.groundStart));
    setDescription(record, choices.description);

    // A group whose index names none of its options leaves its byte 0.
    for (const OptionGroup& group : optionGroups()) {
        // The group names its field in MissionChoices through a pointer to member, so one loop
        // covers every group; the option index itself becomes the byte.
        const int index = choices.*group.field;
        // The bound is the group's caption count, so a group with 4 captions takes 0 to 3 here.
        if (index >= 0 && index < group.captions.size())
            record.set(group.recordByte, static_cast<std::uint8_t>(index));
    }

    setIndex16(record, RecordByte::Target, choices.targetIndex);
    setIndex16(record, RecordByte::HomeBase, choices.homeBaseIndex);
    // This checks only that the count fits one byte (0-255). The game's own range of 1 to 12 is
    // left to missionFieldProblem.
    if (choices.aircraftCount >= 0 && choices.aircraftCount <= 0xFF)
        record.set(RecordByte::AircraftCount, static_cast<std::uint8_t>(choices.aircraftCount));

    // My aircraft is the list position itself, in one byte.
    const int myAircraft = choices.aircraftType[MyAircraftSlot];
    // For my aircraft, aircraftCode is only a test that the position is one it knows. The byte
    // written is the list position, whereas the other three slots store the code in four bytes.
    if (aircraftCode(myAircraft))
        record.set(RecordByte::MyAircraft, static_cast<std::uint8_t>(myAircraft));
    // Slots 1, 2 and 3 go to the support, enemy primary and enemy secondary fields, in that order.
    setAircraftCode(record, RecordByte::SupportAircraft, choices.aircraftType[1]);
    setAircraftCode(record, RecordByte::EnemyPrimaryAircraft, choices.aircraftType[2]);
    setAircraftCode(record, RecordByte::EnemySecondaryAircraft, choices.aircraftType[3]);
    return record;
}

QString missionSummary(const MissionChoices& choices, const SummaryNames& names,
                       TextLanguage language) {
    using Id = OptionGroupId;
    // With TextLanguage::Shown the selected caption goes through shownName; any other language
    // keeps the caption in its source form.
    const auto option = [&](Id id) {
        const QString caption = selectedCaption(choices, id);
        return language == TextLanguage::Shown ? shownName(caption) : caption;
    };
    // Each line's label and value; the labels are the window's own, "Year:" without a space.
    const auto line = [&](const char* label, const QString& value) {
        // The label is looked up in `language`, and its %1 takes the value.
        return textIn(language, "MissionSummary", label).arg(value);
    };
    // The order of this array is the order of the summary: 17 labelled lines, then the start line,
    // making 18. The aircraft count is printed as it stands, even when it is outside the game's
    // range.
    const QString lines[] = {
        line(QT_TRANSLATE_NOOP("MissionSummary", "My aircraft: %1"), names.aircraft[0]),
        line(QT_TRANSLATE_NOOP("MissionSummary", "Number of aircraft: %1"),
             QString::number(choices.aircraftCount)),
        line(QT_TRANSLATE_NOOP("MissionSummary", "My support aircraft: %1"), names.aircraft[1]),
        line(QT_TRANSLATE_NOOP("MissionSummary", "Enemy aircraft: %1"), names.aircraft[2]),
        line(QT_TRANSLATE_NOOP("MissionSummary", "Enemy support aircraft: %1"), names.aircraft[3]),
        line(QT_TRANSLATE_NOOP("MissionSummary", "My current target: %1"), names.target),
        line(QT_TRANSLATE_NOOP("MissionSummary", "My home base: %1"), names.homeBase),
        line(QT_TRANSLATE_NOOP("MissionSummary", "Year:%1"), option(Id::Year)),
        line(QT_TRANSLATE_NOOP("MissionSummary", "Mission type: %1"), option(Id::MissionType)),
        line(QT_TRANSLATE_NOOP("MissionSummary", "Weather: %1"), option(Id::Weather)),
        line(QT_TRANSLATE_NOOP("MissionSummary", "Time of day: %1"), option(Id::TimeOfDay)),
        line(QT_TRANSLATE_NOOP("MissionSummary", "Formation size: %1"), option(Id::FormationSize)),
        line(QT_TRANSLATE_NOOP("MissionSummary", "Altitude: %1"), option(Id::Altitude)),
        line(QT_TRANSLATE_NOOP("MissionSummary", "Friendly skill: %1"), option(Id::SupportSkill)),
        line(QT_TRANSLATE_NOOP("MissionSummary", "Enemy Activity: %1"), option(Id::EnemyActivity)),
        line(QT_TRANSLATE_NOOP("MissionSummary", "Enemy skill: %1"), option(Id::EnemySkill)),
        line(QT_TRANSLATE_NOOP("MissionSummary", "AAA: %1"), option(Id::AntiAircraft)),
        choices.groundStart
            ? textIn(language, "MissionSummary",
                     QT_TRANSLATE_NOOP("MissionSummary", "Ground start"))
            : textIn(language, "MissionSummary", QT_TRANSLATE_NOOP("MissionSummary", "Air start")),
    };
    QString summary;
    // Every line, the last one too, ends in a carriage return; no line feed is added.
    for (const QString& text : lines)
        summary += text + QLatin1Char('\r');
    return summary;
}

// Each cell starts with the name at list position p. Then, in slot order, it gets one role line
// for every slot whose aircraftType is p. For example, if my aircraft and the enemy primary are
// both position 5, cell 5 reads "name\rMy plane\rEnemy #1 plane".
std::array<QString, 32> aircraftCellCaptions(const MissionChoices& choices,
                                             const QStringList& aircraftList) {
    static const std::array<const char*, 4> roles = {
        QT_TRANSLATE_NOOP("AircraftCells", "My plane"),
        QT_TRANSLATE_NOOP("AircraftCells", "My support planes"),
        QT_TRANSLATE_NOOP("AircraftCells", "Enemy #1 plane"),
        QT_TRANSLATE_NOOP("AircraftCells", "Enemy #2  plane")};
    std::array<QString, 32> captions;
    for (int p = 0; p < AircraftListSize; ++p) {
        QString& caption = captions[static_cast<std::size_t>(p)];
        caption = listedAircraftName(aircraftList, p);
        for (std::size_t slot = 0; slot < roles.size(); ++slot)
            if (choices.aircraftType[slot] == p)
                caption +=
                    QLatin1Char('\r') + QCoreApplication::translate("AircraftCells", roles[slot]);
    }
    return captions;
}

// size() counts QChars, and setDescription writes one byte for each QChar it encodes. A
// description that passes this check therefore fills at most DescriptionLength bytes and is never
// cut short.
bool isValidDescription(const QString& description) {
    return description.size() <= RecordByte::DescriptionLength &&
           encodeWindows1252(description).has_value();
}

// Checks the fields in a fixed order and returns at the first that fails: option groups, the four
// aircraft slots, target, then home base, the aircraft count, and the description last.
QString missionFieldProblem(const MissionChoices& choices, int targetCount) {
    const auto translated = [](const char* text) {
        return QCoreApplication::translate("MissionFieldProblems", text);
    };
    const auto outside = [&](const QString& field, int value, int lowest, int highest) {
        return translated(
                   QT_TRANSLATE_NOOP("MissionFieldProblems",
                                     "%1 is %2, which the mission file cannot hold (it holds %3 to "
                                     "%4)."))
            .arg(field)
            .arg(value)
            .arg(lowest)
            .arg(highest);
    };
    // The highest value given is the caption count minus 1; for example, 4 captions report "0 to
    // 3".
    for (const OptionGroup& group : optionGroups()) {
        const int index = choices.*group.field;
        if (index < 0 || index >= group.captions.size())
            return outside(
                translated(QT_TRANSLATE_NOOP("MissionFieldProblems", "The option \"%1\""))
                    .arg(shownName(group.frameCaption)),
                index, 0, int(group.captions.size()) - 1);
    }
    static const std::array<const char*, SlotCount> slotNames = {
        QT_TRANSLATE_NOOP("MissionFieldProblems", "My aircraft (aircraft list position)"),
        QT_TRANSLATE_NOOP("MissionFieldProblems", "My support aircraft (aircraft list position)"),
        QT_TRANSLATE_NOOP("MissionFieldProblems",
                          "The enemy primary aircraft (aircraft list position)"),
        QT_TRANSLATE_NOOP("MissionFieldProblems",
                          "The enemy secondary aircraft (aircraft list position)")};
    // Each slot has its own upper bound (lastPositionOfSlot), so the same position can fit one
    // slot and fail another.
    for (int slot = 0; slot < SlotCount; ++slot) {
        const int type = choices.aircraftType[static_cast<std::size_t>(slot)];
        if (!slotTakes(slot, type))
            return outside(translated(slotNames[static_cast<std::size_t>(slot)]), type, 0,
                           lastPositionOfSlot(slot));
    }
    const struct {
        QString field;
        int index;
    } indexes[] = {{translated(QT_TRANSLATE_NOOP("MissionFieldProblems", "The mission target")),
                    choices.targetIndex},
                   {translated(QT_TRANSLATE_NOOP("MissionFieldProblems", "The home base")),
                    choices.homeBaseIndex}};
    for (const auto& [field, index] : indexes) {
        // The 16-bit bound is checked before the game's target count, so a value the record cannot
        // hold is reported as such, not as a missing target.
        if (index < 0 || index > 0xFFFF)
            return outside(field, index, 0, 0xFFFF);
        // When the game has no targets, the message says so rather than giving an impossible
        // range. For example, with targetCount 40 and index 45 it reads "it has 40 targets, 0 to
        // 39".
        if (!namesTarget(index, targetCount))
            return targetCount == 0
                       ? translated(QT_TRANSLATE_NOOP("MissionFieldProblems",
                                                      "%1 is %2, which names no target of the game "
                                                      "(it has no targets)."))
                             .arg(field)
                             .arg(index)
                       : translated(QT_TRANSLATE_NOOP("MissionFieldProblems",
                                                      "%1 is %2, which names no target of the game "
                                                      "(it has %3 targets, 0 to %4)."))
                             .arg(field)
                             .arg(index)
                             .arg(targetCount)
                             .arg(targetCount - 1);
    }
    if (!isValidAircraftCount(choices.aircraftCount))
        return outside(
            translated(QT_TRANSLATE_NOOP("MissionFieldProblems", "The number of aircraft")),
            choices.aircraftCount, MinAircraftCount, MaxAircraftCount);
    if (!isValidDescription(choices.description))
        return translated(
                   QT_TRANSLATE_NOOP("MissionFieldProblems",
                                     "The description does not fit the mission file: it holds at "
                                     "most %1 characters of the Windows-1252 code page."))
            .arg(RecordByte::DescriptionLength);
    // An empty string is the only signal that every field fits.
    return {};
}
