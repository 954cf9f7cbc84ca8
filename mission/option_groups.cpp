// SPDX-License-Identifier: GPL-3.0-or-later
#include "option_groups.h"

#include "mission_record.h"

namespace {
QStringList captions(std::initializer_list<const char*> texts) {
    QStringList list;
    for (const char* text : texts)
        list.append(QString::fromLatin1(text));
    return list;
}

std::array<OptionGroup, 10> makeGroups() {
    const QStringList years = captions({"Random", "1940", "1943", "1944", "1945"});
    const QStringList times = captions({"Random", "Dawn", "Day", "Dusk", "Night"});
    const QStringList weathers =
        captions({"Random", "Clear", "Broken clouds", "Heavy cloud", "Overcast"});
    const QStringList missionTypes =
        captions({"Escort", "Sweep", "Bomb", "Intercept", "Ground Attack"});
    const QStringList levels = captions({"Random", "Low", "Medium", "High"});
    const QStringList sizes = captions({"Random", "Small", "Medium", "Large"});
    const QStringList skills = captions({"Random", "Green", "Seasoned", "Expert"});

    using Id = OptionGroupId;
    using C = MissionChoices;
    return {{
        {Id::Year, QStringLiteral("Year"), QStringLiteral("Year"), years, RecordByte::Year,
         &C::year},
        {Id::TimeOfDay, QStringLiteral("Time of Day"), QStringLiteral("Time of day"), times,
         RecordByte::TimeOfDay, &C::timeOfDay},
        {Id::Weather, QStringLiteral("Weather"), QStringLiteral("Weather"), weathers,
         RecordByte::Weather, &C::weather},
        {Id::MissionType, QStringLiteral("Mission Type"), QStringLiteral("Mission type"),
         missionTypes, RecordByte::MissionType, &C::missionType},
        {Id::Altitude, QStringLiteral("Altitude"), QStringLiteral("Altitude"), levels,
         RecordByte::Altitude, &C::altitude},
        {Id::FormationSize, QStringLiteral("Secondary formation size"),
         QStringLiteral("Formation size"), sizes, RecordByte::FormationSize, &C::formationSize},
        {Id::SupportSkill, QStringLiteral("Secondary Pilot Skill"),
         QStringLiteral("Friendly skill"), skills, RecordByte::SupportSkill, &C::supportSkill},
        {Id::EnemyActivity, QStringLiteral("Enemy activity level"),
         QStringLiteral("Enemy Activity"), levels, RecordByte::EnemyActivity, &C::enemyActivity},
        {Id::EnemySkill, QStringLiteral("Enemy pilot skill"), QStringLiteral("Enemy skill"), skills,
         RecordByte::EnemySkill, &C::enemySkill},
        {Id::AntiAircraft, QStringLiteral("Enemy AAA Level"), QStringLiteral("AAA"), levels,
         RecordByte::EnemyAAA, &C::enemyAAA},
    }};
}
} // namespace

const std::array<OptionGroup, 10>& optionGroups() {
    static const std::array<OptionGroup, 10> groups = makeGroups();
    return groups;
}

const OptionGroup& optionGroup(OptionGroupId id) {
    return optionGroups()[static_cast<std::size_t>(id)];
}

QString selectedCaption(const MissionChoices& choices, OptionGroupId id) {
    const OptionGroup& group = optionGroup(id);
    return group.captions.value(choices.*group.field);
}
