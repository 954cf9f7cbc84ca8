// SPDX-License-Identifier: GPL-3.0-or-later
#include "mission_checks.h"

#include "default_missions.h"
#include "mission_rules.h"

namespace {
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
        const bool support = slot == 1;
        if (support && nation != myNation)
            warnings.push_back(
                {SlotFields[slot], QStringLiteral("My support aircraft, %1, is %2, not %3.")
                                       .arg(name, nationName(nation), nationName(myNation))});
        else if (!support && sideOfNation(nation) == sideOfNation(myNation))
            warnings.push_back(
                {SlotFields[slot],
                 QStringLiteral("The %1, %2, is %3: it flies on my side (%4), not against it.")
                     .arg(slotCaption(slot).toLower(), name, nationName(nation),
                          nationName(myNation))});
    }
    if (types[2] == NoneAircraft && types[3] == NoneAircraft)
        warnings.push_back({QStringLiteral("enemyAircraft"),
                            QStringLiteral("Both enemy aircraft are None: no enemy will fly.")});
}

void checkPlaces(const MissionChoices& choices, const CheckTables& tables,
                 std::vector<MissionWarning>& warnings) {
    const int target = choices.targetIndex;
    const int home = choices.homeBaseIndex;
    const QString homeName = tables.targetNames.value(home);
    if (knowsAirfields(tables, home) && !isAirfield(tables, home))
        warnings.push_back({QStringLiteral("homeBase"),
                            QStringLiteral("My home base, %1, is not an airfield.").arg(homeName)});
    if (target == home && home >= 0 && home < tables.targetNames.size()) {
        warnings.push_back(
            {QStringLiteral("target"),
             QStringLiteral("The target and my home base are the same target, %1.").arg(homeName)});
    } else if (target >= 0 && home >= 0 && std::size_t(target) < tables.positions.size() &&
               std::size_t(home) < tables.positions.size() &&
               tables.positions[std::size_t(target)] == tables.positions[std::size_t(home)]) {
        warnings.push_back({QStringLiteral("target"),
                            QStringLiteral("The target, %1, and my home base, %2, lie at the "
                                           "same place.")
                                .arg(tables.targetNames.value(target), homeName)});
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
        warnings.push_back({QStringLiteral("fileName"),
                            QStringLiteral("The file name \"%1\" starts with \"default\": \"Remove "
                                           "default msn files\" would delete this mission.")
                                .arg(choices.fileName)});
    return warnings;
}

QString warningLines(const std::vector<MissionWarning>& warnings) {
    QStringList lines;
    for (const MissionWarning& warning : warnings)
        lines << warning.text;
    return lines.join(QLatin1Char('\n'));
}
