// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <array>

// The user's current choices; every run starts from these values. Option fields hold the
// index of the selected option of their group (see option_groups.h); aircraft types are
// positions in the aircraft list (0-29 the game's names, 30 "None", 31 "Random"). What each
// field may hold is in mission_rules.h; startingChoices fits these values to a game.
struct MissionChoices {
    int year = 1;
    int timeOfDay = 0;
    int weather = 0;
    int missionType = 1;
    int altitude = 0;
    int formationSize = 0;
    int supportSkill = 0;
    int enemyActivity = 0;
    int enemySkill = 0;
    int enemyAAA = 0;
    bool groundStart = false;
    std::array<int, 4> aircraftType{9, 10, 16, 19}; // my, support, enemy primary, enemy secondary
    int aircraftCount = 4;                          // MinAircraftCount..MaxAircraftCount
    int targetIndex = 127;                          // record index in targets.dat
    int homeBaseIndex = 95;                         // record index in targets.dat
    QString description = QStringLiteral("New Mission");
    QString fileName = QStringLiteral("MyNewMission");
    bool operator==(const MissionChoices&) const = default;
};
