// SPDX-License-Identifier: GPL-3.0-or-later
#include "mission_encoder.h"

#include "mission_rules.h"
#include "option_groups.h"
#include "windows1252.h"

#include <cstdint>

namespace {
// A slot that holds no list position leaves its field 0.
void setAircraftCode(MissionRecord& record, int n, int type) {
    if (const std::optional<std::int32_t> code = aircraftCode(type))
        record.setLittleEndian32(n, static_cast<std::uint32_t>(*code));
}

// A record index as 16 bits, low byte first; an index the field cannot hold leaves it 0.
void setIndex16(MissionRecord& record, int n, int index) {
    if (index < 0 || index > 0xFFFF)
        return;
    record.set(n, static_cast<std::uint8_t>(index & 0xFF));
    record.set(n + 1, static_cast<std::uint8_t>(index >> 8));
}

void setDescription(MissionRecord& record, const QString& description) {
    int n = RecordByte::Description;
    for (QChar c : description) {
        if (n == RecordByte::Description + RecordByte::DescriptionLength)
            break;
        if (const auto byte = encodeWindows1252(c))
            record.set(n++, static_cast<std::uint8_t>(*byte));
    }
}
} // namespace

MissionRecord encodeMission(const MissionChoices& choices) {
    MissionRecord record;
    for (std::size_t i = 0; i < FixedBytes.size(); ++i)
        record.set(RecordByte::Fixed + static_cast<int>(i), FixedBytes[i]);
    record.set(RecordByte::StartPosition, startPositionByte(choices.groundStart));
    setDescription(record, choices.description);

    // A group whose index names none of its options leaves its byte 0.
    for (const OptionGroup& group : optionGroups()) {
        const int index = choices.*group.field;
        if (index >= 0 && index < group.captions.size())
            record.set(group.recordByte, static_cast<std::uint8_t>(index));
    }

    setIndex16(record, RecordByte::Target, choices.targetIndex);
    setIndex16(record, RecordByte::HomeBase, choices.homeBaseIndex);
    if (choices.aircraftCount >= 0 && choices.aircraftCount <= 0xFF)
        record.set(RecordByte::AircraftCount, static_cast<std::uint8_t>(choices.aircraftCount));

    // My aircraft is the list position itself, in one byte.
    const int myAircraft = choices.aircraftType[MyAircraftSlot];
    if (aircraftCode(myAircraft))
        record.set(RecordByte::MyAircraft, static_cast<std::uint8_t>(myAircraft));
    setAircraftCode(record, RecordByte::SupportAircraft, choices.aircraftType[1]);
    setAircraftCode(record, RecordByte::EnemyPrimaryAircraft, choices.aircraftType[2]);
    setAircraftCode(record, RecordByte::EnemySecondaryAircraft, choices.aircraftType[3]);
    return record;
}

QString missionSummary(const MissionChoices& choices, const SummaryNames& names) {
    using Id = OptionGroupId;
    const auto option = [&](Id id) { return selectedCaption(choices, id); };
    const QString lines[] = {
        QStringLiteral("My aircraft: ") + names.aircraft[0],
        QStringLiteral("Number of aircraft: ") + QString::number(choices.aircraftCount),
        QStringLiteral("My support aircraft: ") + names.aircraft[1],
        QStringLiteral("Enemy aircraft: ") + names.aircraft[2],
        QStringLiteral("Enemy support aircraft: ") + names.aircraft[3],
        QStringLiteral("My current target: ") + names.target,
        QStringLiteral("My home base: ") + names.homeBase,
        QStringLiteral("Year:") + option(Id::Year),
        QStringLiteral("Mission type: ") + option(Id::MissionType),
        QStringLiteral("Weather: ") + option(Id::Weather),
        QStringLiteral("Time of day: ") + option(Id::TimeOfDay),
        QStringLiteral("Formation size: ") + option(Id::FormationSize),
        QStringLiteral("Altitude: ") + option(Id::Altitude),
        QStringLiteral("Friendly skill: ") + option(Id::SupportSkill),
        QStringLiteral("Enemy Activity: ") + option(Id::EnemyActivity),
        QStringLiteral("Enemy skill: ") + option(Id::EnemySkill),
        QStringLiteral("AAA: ") + option(Id::AntiAircraft),
        choices.groundStart ? QStringLiteral("Ground start") : QStringLiteral("Air start"),
    };
    QString summary;
    for (const QString& line : lines)
        summary += line + QLatin1Char('\r');
    return summary;
}

std::array<QString, 32> aircraftCellCaptions(const MissionChoices& choices,
                                             const QStringList& aircraftList) {
    static const std::array<QString, 4> roles = {
        QStringLiteral("My plane"), QStringLiteral("My support planes"),
        QStringLiteral("Enemy #1 plane"), QStringLiteral("Enemy #2  plane")};
    std::array<QString, 32> captions;
    for (int p = 0; p < AircraftListSize; ++p) {
        QString& caption = captions[static_cast<std::size_t>(p)];
        caption = aircraftList.value(p);
        for (std::size_t slot = 0; slot < roles.size(); ++slot)
            if (choices.aircraftType[slot] == p)
                caption += QLatin1Char('\r') + roles[slot];
    }
    return captions;
}

bool isValidDescription(const QString& description) {
    return description.size() <= RecordByte::DescriptionLength &&
           encodeWindows1252(description).has_value();
}

QString missionFieldProblem(const MissionChoices& choices, int targetCount) {
    const auto outside = [](const QString& field, int value, int lowest, int highest) {
        return QStringLiteral("%1 is %2, which the mission file cannot hold (it holds %3 to %4).")
            .arg(field)
            .arg(value)
            .arg(lowest)
            .arg(highest);
    };
    for (const OptionGroup& group : optionGroups()) {
        const int index = choices.*group.field;
        if (index < 0 || index >= group.captions.size())
            return outside(QStringLiteral("The option \"%1\"").arg(group.frameCaption), index, 0,
                           int(group.captions.size()) - 1);
    }
    static const std::array<QString, SlotCount> slotNames = {
        QStringLiteral("My aircraft"), QStringLiteral("My support aircraft"),
        QStringLiteral("The enemy primary aircraft"),
        QStringLiteral("The enemy secondary aircraft")};
    for (int slot = 0; slot < SlotCount; ++slot) {
        const int type = choices.aircraftType[static_cast<std::size_t>(slot)];
        if (!slotTakes(slot, type))
            return outside(slotNames[static_cast<std::size_t>(slot)] +
                               QStringLiteral(" (aircraft list position)"),
                           type, 0, lastPositionOfSlot(slot));
    }
    const struct {
        QString field;
        int index;
    } indexes[] = {{QStringLiteral("The mission target"), choices.targetIndex},
                   {QStringLiteral("The home base"), choices.homeBaseIndex}};
    for (const auto& [field, index] : indexes) {
        if (index < 0 || index > 0xFFFF)
            return outside(field, index, 0, 0xFFFF);
        if (!namesTarget(index, targetCount))
            return QStringLiteral("%1 is %2, which names no target of the game (%3).")
                .arg(field)
                .arg(index)
                .arg(targetCount == 0 ? QStringLiteral("it has no targets")
                                      : QStringLiteral("it has %1 targets, 0 to %2")
                                            .arg(targetCount)
                                            .arg(targetCount - 1));
    }
    if (!isValidAircraftCount(choices.aircraftCount))
        return outside(QStringLiteral("The number of aircraft"), choices.aircraftCount,
                       MinAircraftCount, MaxAircraftCount);
    if (!isValidDescription(choices.description))
        return QStringLiteral("The description does not fit the mission file: it holds at most "
                              "%1 characters of the Windows-1252 code page.")
            .arg(RecordByte::DescriptionLength);
    return {};
}
