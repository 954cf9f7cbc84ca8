// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "mission_choices.h"

#include <QString>
#include <QStringList>

#include <array>

// The ten option groups: each holds the index of its selected option in a MissionChoices
// field and stores it in one byte of the mission record.
enum class OptionGroupId {
    Year,
    TimeOfDay,
    Weather,
    MissionType,
    Altitude,
    FormationSize,
    SupportSkill,
    EnemyActivity,
    EnemySkill,
    AntiAircraft
};

struct OptionGroup {
    OptionGroupId id;
    QString frameCaption; // "Year", "Time of Day", ...
    QString title;        // the group's name on the board and in the summary: "Friendly skill"
    QStringList captions; // option captions by index
    int recordByte;       // 1-based byte of the mission record
    int MissionChoices::*field;
};

// The groups in the order of OptionGroupId.
[[nodiscard]] const std::array<OptionGroup, 10>& optionGroups();
[[nodiscard]] const OptionGroup& optionGroup(OptionGroupId id);

// Caption of the selected option of a group.
[[nodiscard]] QString selectedCaption(const MissionChoices& choices, OptionGroupId id);
