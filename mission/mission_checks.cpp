// SPDX-License-Identifier: GPL-3.0-or-later
#include "mission_checks.h"

#include "default_missions.h"
#include "mission_rules.h"
#include "translated_text.h"

#include <QCoreApplication>

namespace {
MissionWarning warning(const QString& field, const Sentence& sentence) {
    return {field, sentence.shown, sentence.source};
}

// A nation's name in both languages.
Sentence nationWords(int nation) {
    return Sentence("MissionNames", nationName(nation).toLatin1().constData());
}

const char* const SlotFields[SlotCount] = {"myAircraft", "supportAircraft", "enemyPrimaryAircraft",
                                           "enemySecondaryAircraft"};

bool isGameAircraft(int position, const QStringList& names) {
    return position >= 0 && position < NoneAircraft && position < names.size();
}

bool isAirfield(const CheckTables& tables, int record) {
    return record >= 0 && std::size_t(record) < tables.airfieldFlags.size() &&
           tables.airfieldFlags[std::size_t(record)];
}

bool knowsAirfields(const CheckTables& tables, int record) {
    return record >= 0 && std::size_t(record) < tables.airfieldFlags.size();
}

void checkAircraft(const MissionChoices& choices, const CheckTables& tables,
                   std::vector<MissionWarning>& warnings) {
    const auto& types = choices.aircraftType;
    if (!isGameAircraft(types[0], tables.aircraftNames))
        return;
    const int myNation = nationForAircraft(types[0]);
    for (int slot = 1; slot < SlotCount; ++slot) {
        const int position = types[std::size_t(slot)];
        if (!isGameAircraft(position, tables.aircraftNames))
            continue;
        const int nation = nationForAircraft(position);
        const QString name = tables.aircraftNames[position];
        // The enemy slots, 2 and 3, each in a sentence of its own.
        static const char* const otherSide[] = {
            QT_TRANSLATE_NOOP("MissionWarnings",
                              "The enemy primary aircraft, %1, is %2: it flies on my side (%3), "
                              "not against it."),
            QT_TRANSLATE_NOOP("MissionWarnings",
                              "The enemy secondary aircraft, %1, is %2: it flies on my side (%3), "
                              "not against it.")};
        if (slot == 1 && nation != myNation)
            warnings.push_back(warning(
                SlotFields[slot],
                Sentence("MissionWarnings",
                         QT_TRANSLATE_NOOP("MissionWarnings", "My support aircraft, %1, is %2, "
                                                              "not %3."))
                    .arg(name, nationWords(nation), nationWords(myNation))));
        else if (slot != 1 && sideOfNation(nation) == sideOfNation(myNation))
            warnings.push_back(warning(SlotFields[slot],
                                       Sentence("MissionWarnings", otherSide[slot - 2])
                                           .arg(name, nationWords(nation), nationWords(myNation))));
    }
    if (types[2] == NoneAircraft && types[3] == NoneAircraft)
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
    const QString homeName = tables.targetNames.value(home);
    if (knowsAirfields(tables, home) && !isAirfield(tables, home))
        warnings.push_back(warning(
            QStringLiteral("homeBase"),
            Sentence("MissionWarnings",
                     QT_TRANSLATE_NOOP("MissionWarnings", "My home base, %1, is not an airfield."))
                .arg(homeName)));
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
        warnings.push_back(warning(
            QStringLiteral("target"),
            Sentence("MissionWarnings",
                     QT_TRANSLATE_NOOP("MissionWarnings",
                                       "The target, %1, and my home base, %2, lie at the same "
                                       "place."))
                .arg(tables.targetNames.value(target), homeName)));
    }
}
} // namespace

int sideOfNation(int nation) {
    return nation == 0 ? 0 : 1;
}

std::vector<MissionWarning> missionWarnings(const MissionChoices& choices,
                                            const CheckTables& tables) {
    std::vector<MissionWarning> warnings;
    checkAircraft(choices, tables, warnings);
    checkPlaces(choices, tables, warnings);
    if (isDefaultMissionName(choices.fileName + QStringLiteral(".msn")))
        warnings.push_back(warning(
            QStringLiteral("fileName"),
            Sentence("MissionWarnings",
                     QT_TRANSLATE_NOOP("MissionWarnings",
                                       "The file name \"%1\" starts with \"default\": \"Remove "
                                       "default msn files\" would delete this mission."))
                .arg(choices.fileName)));
    return warnings;
}

QString warningLines(const std::vector<MissionWarning>& warnings) {
    QStringList lines;
    for (const MissionWarning& warning : warnings)
        lines << warning.text;
    return lines.join(QLatin1Char('\n'));
}
