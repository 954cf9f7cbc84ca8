// SPDX-License-Identifier: GPL-3.0-or-later
#include "mission_checks.h"

#include "default_missions.h"
#include "mission_rules.h"
#include "service_years.h"

#include <QCoreApplication>

namespace {
// Packs a finished sentence into a warning: `shown` becomes the text the user sees and `source`
// the English text for programs, under the given field name.
MissionWarning warning(const QString& field, const Sentence& sentence) {
    return {field, sentence.shown, sentence.source};
}

// A nation's name in both languages.
Sentence nationWords(int nation) {
    // Looks the nation's name up as a MissionNames sentence, so it follows the shown language like
    // the rest of the warning; the Latin-1 bytes of the name serve as the lookup key.
    return Sentence("MissionNames", nationName(nation).toLatin1().constData());
}

// Gives the untranslated English key for a side. The two real sides are marked with
// QT_TRANSLATE_NOOP so the translation tools collect them; sideWords and sideName translate them
// later.
const char* sideText(WarSide side) {
    switch (side) {
    case WarSide::Allied:
        return QT_TRANSLATE_NOOP("MissionNames", "the Allies");
    case WarSide::German:
        return QT_TRANSLATE_NOOP("MissionNames", "the German side");
    case WarSide::None:
        break;
    }
    return "";
}

Sentence sideWords(WarSide side) {
    return Sentence("MissionNames", sideText(side));
}

// Field names of the four aircraft slots, in the order of MissionChoices::aircraftType; each
// becomes the `field` of a warning about its slot.
const char* const SlotFields[SlotCount] = {"myAircraft", "supportAircraft", "enemyPrimaryAircraft",
                                           "enemySecondaryAircraft"};

// True only for a position naming one of the game's aircraft. It must be below NoneAircraft, so
// None and Random never count, and inside the name list, so a short list narrows the range
// further.
bool isGameAircraft(int position, const QStringList& names) {
    return position >= 0 && position < NoneAircraft && position < names.size();
}

// An airfield only when the flag table covers the record and its flag is set; a record past the
// table's end is not an airfield here.
bool isAirfield(const CheckTables& tables, int record) {
    return record >= 0 && std::size_t(record) < tables.airfieldFlags.size() &&
           tables.airfieldFlags[std::size_t(record)];
}

// Says only whether the flag table covers the record. checkPlaces pairs it with isAirfield so that
// a home base past the table's end gives no warning instead of a false "not an airfield".
bool knowsAirfields(const CheckTables& tables, int record) {
    return record >= 0 && std::size_t(record) < tables.airfieldFlags.size();
}

// Support and enemies on the wrong side of my aircraft's.
void checkAircraftSides(const MissionChoices& choices, const CheckTables& tables,
                        std::vector<MissionWarning>& warnings) {
    const auto& types = choices.aircraftType;
    if (!isGameAircraft(types[0], tables.aircraftNames))
        return;
    // Every other slot is judged against the side of my aircraft; when my aircraft is not a game
    // aircraft, the check is skipped above.
    const int myNation = nationForAircraft(types[0]);
    const WarSide mySide = sideOfNation(myNation);
    for (int slot = 1; slot < SlotCount; ++slot) {
        const int position = types[std::size_t(slot)];
        if (!isGameAircraft(position, tables.aircraftNames))
            continue;
        const int nation = nationForAircraft(position);
        const QString name = tables.aircraftNames[position];
        // Each slot in a sentence of its own.
        static const char* const sentences[] = {
            QT_TRANSLATE_NOOP("MissionWarnings",
                              "My support aircraft, %1, is %2: support from the other side (%3)."),
            QT_TRANSLATE_NOOP("MissionWarnings",
                              "The enemy primary aircraft, %1, is %2: an enemy aircraft of my own "
                              "side (%3)."),
            QT_TRANSLATE_NOOP("MissionWarnings",
                              "The enemy secondary aircraft, %1, is %2: an enemy aircraft of my "
                              "own side (%3).")};
        const WarSide side = sideOfNation(nation);
        // One test covers both cases: the support slot (1) warns when its side differs from mine,
        // and the enemy slots (2, 3) warn when their side is mine. Example: my aircraft German,
        // support of nation 1 (the Allies): true == true, so it warns; an enemy of nation 1 gives
        // false == true, so no warning.
        if ((slot == 1) == (side != mySide))
            warnings.push_back(
                warning(SlotFields[slot], Sentence("MissionWarnings", sentences[slot - 1])
                                              .arg(name, nationWords(nation), sideWords(side))));
    }
}

void checkEnemies(const MissionChoices& choices, std::vector<MissionWarning>& warnings) {
    // Only both enemy slots set to None warn, since one None slot still leaves an enemy; Random is
    // not None and does not warn.
    if (choices.aircraftType[2] == NoneAircraft && choices.aircraftType[3] == NoneAircraft)
        warnings.push_back(warning(
            QStringLiteral("enemyAircraft"),
            Sentence("MissionWarnings",
                     QT_TRANSLATE_NOOP("MissionWarnings", "Both enemy aircraft are None: no "
                                                          "enemy will fly."))));
}

void checkPlaces(const MissionChoices& choices, const CheckTables& tables,
                 std::vector<MissionWarning>& warnings) {
    const int target = choices.targetIndex;
    const int home = choices.homeBaseIndex;
    // QStringList::value gives an empty name for an index outside the list, so the sentences below
    // never read past its end.
    const QString homeName = tables.targetNames.value(home);
    if (knowsAirfields(tables, home) && !isAirfield(tables, home))
        warnings.push_back(warning(
            QStringLiteral("homeBase"),
            Sentence("MissionWarnings",
                     QT_TRANSLATE_NOOP("MissionWarnings", "My home base, %1, is not an airfield."))
                .arg(homeName)));
    // The same record for both places gets its own sentence. Through the else it also skips the
    // same-place test, which would otherwise match as well.
    if (target == home && home >= 0 && home < tables.targetNames.size()) {
        warnings.push_back(warning(
            QStringLiteral("target"),
            Sentence("MissionWarnings",
                     QT_TRANSLATE_NOOP("MissionWarnings",
                                       "The target and my home base are the same target, %1."))
                .arg(homeName)));
    } else if (target >= 0 && home >= 0 && std::size_t(target) < tables.positions.size() &&
               std::size_t(home) < tables.positions.size() &&
               tables.positions[std::size_t(target)] == tables.positions[std::size_t(home)]) {
        // Reached only for two different records whose stored positions are equal. Empty or short
        // position tables give no warning.
        warnings.push_back(warning(
            QStringLiteral("target"),
            Sentence("MissionWarnings",
                     QT_TRANSLATE_NOOP("MissionWarnings",
                                       "The target, %1, and my home base, %2, lie at the same "
                                       "place."))
                .arg(tables.targetNames.value(target), homeName)));
    }
}

// The home base held by the other side, the target by my own, in the mission's year.
void checkPlaceSides(const MissionChoices& choices, const CheckTables& tables,
                     std::vector<MissionWarning>& warnings) {
    if (!isGameAircraft(choices.aircraftType[0], tables.aircraftNames))
        return;
    const WarSide mySide = sideOfAircraft(choices.aircraftType[0]);
    // warYearOf gives 0 for an unknown year option; targetSide then yields None for both places,
    // so the home-base warning cannot fire.
    const QString year = QString::number(warYearOf(choices.year));
    const WarSide homeSide = targetSide(tables, choices.homeBaseIndex, choices.year);
    if (homeSide != WarSide::None && homeSide != mySide)
        warnings.push_back(warning(
            QStringLiteral("homeBase"),
            Sentence("MissionWarnings",
                     QT_TRANSLATE_NOOP("MissionWarnings",
                                       "My home base, %1, is held by the other side (%2) in %3."))
                .arg(tables.targetNames.value(choices.homeBaseIndex), sideWords(homeSide), year)));
    const WarSide targetHolder = targetSide(tables, choices.targetIndex, choices.year);
    // Skipped when target and home base are the same record, which checkPlaces has already
    // reported.
    if (targetHolder == mySide && choices.targetIndex != choices.homeBaseIndex)
        warnings.push_back(warning(
            QStringLiteral("target"),
            Sentence("MissionWarnings",
                     QT_TRANSLATE_NOOP("MissionWarnings",
                                       "The target, %1, is held by my own side (%2) in %3."))
                .arg(tables.targetNames.value(choices.targetIndex), sideWords(targetHolder),
                     year)));
}

void checkServiceYears(const MissionChoices& choices, const CheckTables& tables,
                       std::vector<MissionWarning>& warnings) {
    const int year = warYearOf(choices.year);
    // Without a known war year there is nothing to compare the service spans with.
    if (year == 0)
        return;
    static const char* const sentences[SlotCount] = {
        QT_TRANSLATE_NOOP("MissionWarnings",
                          "My aircraft, %1, was not in front-line service in %2 (%3-%4)."),
        QT_TRANSLATE_NOOP("MissionWarnings",
                          "My support aircraft, %1, was not in front-line service in %2 (%3-%4)."),
        QT_TRANSLATE_NOOP("MissionWarnings", "The enemy primary aircraft, %1, was not in "
                                             "front-line service in %2 (%3-%4)."),
        QT_TRANSLATE_NOOP("MissionWarnings", "The enemy secondary aircraft, %1, was not in "
                                             "front-line service in %2 (%3-%4).")};
    for (int slot = 0; slot < SlotCount; ++slot) {
        const int position = choices.aircraftType[std::size_t(slot)];
        if (!isGameAircraft(position, tables.aircraftNames))
            continue;
        const QString& name = tables.aircraftNames[position];
        // Spans are looked up by the aircraft's name; an aircraft with no span on record gives no
        // warning.
        const std::optional<ServiceSpan> span = ServiceYears::standard().of(name);
        // Example: a span 1943-1945 that does not cover year 1940 gives "was not in front-line
        // service in 1940 (1943-1945)".
        if (span && !span->covers(year))
            warnings.push_back(
                warning(SlotFields[slot],
                        Sentence("MissionWarnings", sentences[slot])
                            .arg(name, QString::number(year), QString::number(span->first),
                                 QString::number(span->last))));
    }
}
} // namespace

WarSide sideOfNation(int nation) {
    // Nation 0 is the German side and nations 1 and 2 the Allies; any other number, negative ones
    // included, has no side.
    if (nation < 0 || nation > 2)
        return WarSide::None;
    return nation == 0 ? WarSide::German : WarSide::Allied;
}

WarSide sideOfAircraft(int position) {
    // None, Random and negative positions have no nation, and so no side.
    if (position < 0 || position >= NoneAircraft)
        return WarSide::None;
    return sideOfNation(nationForAircraft(position));
}

int warYearOf(int yearOption) {
    // Year options are 1-based: option 1 maps to WarYears[0]. Option 0, and any option past
    // WarYearCount, gives 0, which callers read as no year.
    return yearOption >= 1 && yearOption <= WarYearCount ? WarYears[std::size_t(yearOption - 1)]
                                                         : 0;
}

WarSide targetSide(const CheckTables& tables, int record, int yearOption) {
    // The year option indexes the record's sides 1-based, as in warYearOf; an unknown record or
    // year yields None.
    if (record < 0 || std::size_t(record) >= tables.targetSides.size() ||
        warYearOf(yearOption) == 0)
        return WarSide::None;
    return tables.targetSides[std::size_t(record)][std::size_t(yearOption - 1)];
}

QString sideName(WarSide side, TextLanguage language) {
    // No side gives an empty name instead of a lookup.
    return side == WarSide::None ? QString() : textIn(language, "MissionNames", sideText(side));
}

std::vector<MissionWarning> missionWarnings(const MissionChoices& choices,
                                            const CheckTables& tables, ServiceYearChecks years) {
    std::vector<MissionWarning> warnings;
    // The saved file gets ".msn" appended, so the name is tested as it will stand on disk. For
    // example, "DefaultRaid" becomes "DefaultRaid.msn", which the default pattern matches without
    // regard to case, so removeDefaultMissions would delete it.
    if (isDefaultMissionName(choices.fileName + QStringLiteral(".msn")))
        warnings.push_back(warning(
            QStringLiteral("fileName"),
            Sentence("MissionWarnings",
                     QT_TRANSLATE_NOOP("MissionWarnings",
                                       "The file name \"%1\" starts with \"default\": \"Remove "
                                       "default msn files\" would delete this mission."))
                .arg(choices.fileName)));
    // The checks run in the order the warnings are listed to the user; reordering these calls
    // reorders the summary.
    checkEnemies(choices, warnings);
    checkPlaces(choices, tables, warnings);
    checkPlaceSides(choices, tables, warnings);
    checkAircraftSides(choices, tables, warnings);
    // Service years are checked only on request and always come last.
    if (years == ServiceYearChecks::Included)
        checkServiceYears(choices, tables, warnings);
    return warnings;
}

// Joins with newlines and no trailing newline; no warnings give an empty string.
QString warningLines(const std::vector<MissionWarning>& warnings) {
    QStringList lines;
    for (const MissionWarning& warning : warnings)
        lines << warning.text;
    return lines.join(QLatin1Char('\n'));
}
