// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "mission_choices.h"
#include "war_side.h"

#include <QPoint>
#include <QString>
#include <QStringList>

#include <vector>

// What the checks before saving need to know of the game, as plain data: names by list position
// and record index, and per target record whether it is an airfield and where it lies.
struct CheckTables {
    QStringList aircraftNames;            // by list position
    QStringList targetNames;              // by record index
    std::vector<bool> airfieldFlags;      // by record index; a record past its end is not known
    std::vector<QPoint> positions;        // world units by record index; may be empty
    std::vector<SidesByYear> targetSides; // by record index: who holds the place in each
                                          // war year; empty (or shorter) = not known
};

// A choice the game takes but will not fly well. `field` names the choice for programs
// ("homeBase", "target", "supportAircraft", "enemyPrimaryAircraft", "enemySecondaryAircraft",
// "enemyAircraft", "fileName"); `text` is one plain sentence naming it, as shown to the user,
// and `sourceText` the same sentence in English for programs (--json).
struct MissionWarning {
    QString field;
    QString text;
    QString sourceText = {};
    bool operator==(const MissionWarning&) const = default;
};

// The warnings for `choices` in the order of the summary; empty when the mission is plausible.
// Never a refusal: a mission with warnings is still saved. Choices the tables do not know (an
// index past a table's end) give no warning here; the save check refuses them.
[[nodiscard]] std::vector<MissionWarning> missionWarnings(const MissionChoices& choices,
                                                          const CheckTables& tables);

// The warnings' sentences as shown, one a line.
[[nodiscard]] QString warningLines(const std::vector<MissionWarning>& warnings);

// The side of nation indicator `nation` (0 German, 1 British, 2 US): 0 the Axis, 1 the Allies.
[[nodiscard]] int sideOfNation(int nation);
