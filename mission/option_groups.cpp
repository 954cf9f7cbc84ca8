// SPDX-License-Identifier: GPL-3.0-or-later
#include "option_groups.h"

#include "mission_record.h"

#include <QCoreApplication>

namespace {
// QT_TRANSLATE_NOOP only marks the text for translation and returns it unchanged, so every stored
// title is English.
QString name(const char* text) {
    return QString::fromLatin1(text);
}

// Builds a caption list in the order given. Each position in the list is the option index stored
// in the matching MissionChoices field.
QStringList captions(std::initializer_list<const char*> texts) {
    QStringList list;
    for (const char* text : texts)
        list.append(QString::fromLatin1(text));
    return list;
}

// The groups' titles and captions are kept in English (they also name the command line's options
// and --json keys); shownName translates them where they are shown.
std::array<OptionGroup, 10> makeGroups() {
    // Year index 0 is "Random", and 1 to 4 are the years in order.
    const QStringList years =
        captions({QT_TRANSLATE_NOOP("MissionNames", "Random"), "1940", "1943", "1944", "1945"});
    const QStringList times = captions(
        {QT_TRANSLATE_NOOP("MissionNames", "Random"), QT_TRANSLATE_NOOP("MissionNames", "Dawn"),
         QT_TRANSLATE_NOOP("MissionNames", "Day"), QT_TRANSLATE_NOOP("MissionNames", "Dusk"),
         QT_TRANSLATE_NOOP("MissionNames", "Night")});
    const QStringList weathers = captions({QT_TRANSLATE_NOOP("MissionNames", "Random"),
                                           QT_TRANSLATE_NOOP("MissionNames", "Clear"),
                                           QT_TRANSLATE_NOOP("MissionNames", "Broken clouds"),
                                           QT_TRANSLATE_NOOP("MissionNames", "Heavy cloud"),
                                           QT_TRANSLATE_NOOP("MissionNames", "Overcast")});
    // Mission type is the one group with no "Random" entry, so index 0 is "Escort".
    const QStringList missionTypes = captions(
        {QT_TRANSLATE_NOOP("MissionNames", "Escort"), QT_TRANSLATE_NOOP("MissionNames", "Sweep"),
         QT_TRANSLATE_NOOP("MissionNames", "Bomb"), QT_TRANSLATE_NOOP("MissionNames", "Intercept"),
         QT_TRANSLATE_NOOP("MissionNames", "Ground Attack")});
    // Altitude, enemy activity and AAA all use this list of levels.
    const QStringList levels = captions(
        {QT_TRANSLATE_NOOP("MissionNames", "Random"), QT_TRANSLATE_NOOP("MissionNames", "Low"),
         QT_TRANSLATE_NOOP("MissionNames", "Medium"), QT_TRANSLATE_NOOP("MissionNames", "High")});
    // Formation size keeps "Random" at index 0, like the other groups that offer it.
    const QStringList sizes = captions(
        {QT_TRANSLATE_NOOP("MissionNames", "Random"), QT_TRANSLATE_NOOP("MissionNames", "Small"),
         QT_TRANSLATE_NOOP("MissionNames", "Medium"), QT_TRANSLATE_NOOP("MissionNames", "Large")});
    // Support skill and enemy skill both use this list.
    const QStringList skills = captions({QT_TRANSLATE_NOOP("MissionNames", "Random"),
                                         QT_TRANSLATE_NOOP("MissionNames", "Green"),
                                         QT_TRANSLATE_NOOP("MissionNames", "Seasoned"),
                                         QT_TRANSLATE_NOOP("MissionNames", "Expert")});

    using Id = OptionGroupId;
    using C = MissionChoices;
    // The entries must follow OptionGroupId's order, because optionGroup finds an entry by the
    // enum's value. Each entry holds the id, frame caption, title, captions, the 1-based record
    // byte, and the MissionChoices member that holds the selected index.
    return {{
        {Id::Year, name(QT_TRANSLATE_NOOP("MissionNames", "Year")),
         name(QT_TRANSLATE_NOOP("MissionNames", "Year")), years, RecordByte::Year, &C::year},
        {Id::TimeOfDay, name(QT_TRANSLATE_NOOP("MissionNames", "Time of Day")),
         name(QT_TRANSLATE_NOOP("MissionNames", "Time of day")), times, RecordByte::TimeOfDay,
         &C::timeOfDay},
        {Id::Weather, name(QT_TRANSLATE_NOOP("MissionNames", "Weather")),
         name(QT_TRANSLATE_NOOP("MissionNames", "Weather")), weathers, RecordByte::Weather,
         &C::weather},
        {Id::MissionType, name(QT_TRANSLATE_NOOP("MissionNames", "Mission Type")),
         name(QT_TRANSLATE_NOOP("MissionNames", "Mission type")), missionTypes,
         RecordByte::MissionType, &C::missionType},
        {Id::Altitude, name(QT_TRANSLATE_NOOP("MissionNames", "Altitude")),
         name(QT_TRANSLATE_NOOP("MissionNames", "Altitude")), levels, RecordByte::Altitude,
         &C::altitude},
        {Id::FormationSize, name(QT_TRANSLATE_NOOP("MissionNames", "Secondary formation size")),
         name(QT_TRANSLATE_NOOP("MissionNames", "Formation size")), sizes,
         RecordByte::FormationSize, &C::formationSize},
        {Id::SupportSkill, name(QT_TRANSLATE_NOOP("MissionNames", "Secondary Pilot Skill")),
         name(QT_TRANSLATE_NOOP("MissionNames", "Friendly skill")), skills,
         RecordByte::SupportSkill, &C::supportSkill},
        {Id::EnemyActivity, name(QT_TRANSLATE_NOOP("MissionNames", "Enemy activity level")),
         name(QT_TRANSLATE_NOOP("MissionNames", "Enemy Activity")), levels,
         RecordByte::EnemyActivity, &C::enemyActivity},
        {Id::EnemySkill, name(QT_TRANSLATE_NOOP("MissionNames", "Enemy pilot skill")),
         name(QT_TRANSLATE_NOOP("MissionNames", "Enemy skill")), skills, RecordByte::EnemySkill,
         &C::enemySkill},
        {Id::AntiAircraft, name(QT_TRANSLATE_NOOP("MissionNames", "Enemy AAA Level")),
         name(QT_TRANSLATE_NOOP("MissionNames", "AAA")), levels, RecordByte::EnemyAAA,
         &C::enemyAAA},
    }};
}
} // namespace

// The static local is built once, on the first call, and every later call returns that same array.
const std::array<OptionGroup, 10>& optionGroups() {
    static const std::array<OptionGroup, 10> groups = makeGroups();
    return groups;
}

// Uses the enum's value as the array index. AntiAircraft, for example, is 9, the tenth entry.
const OptionGroup& optionGroup(OptionGroupId id) {
    return optionGroups()[static_cast<std::size_t>(id)];
}

QString selectedCaption(const MissionChoices& choices, OptionGroupId id) {
    const OptionGroup& group = optionGroup(id);
    // Reads the group's field through its member pointer. QStringList::value gives an empty
    // caption for an index outside the list, such as a year of 7.
    return group.captions.value(choices.*group.field);
}
