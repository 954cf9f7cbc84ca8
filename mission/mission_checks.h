// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "mission_choices.h"
#include "translated_text.h"
#include "war_side.h"

#include <QPoint>
#include <QString>
#include <QStringList>

#include <vector>

// What the checks before saving need to know of the game, as plain data: names by list position
// and record index, and per target record whether it is an airfield, where it lies and who
// holds it.
struct CheckTables {
    QStringList aircraftNames;       // by list position
    QStringList targetNames;         // by record index
    std::vector<bool> airfieldFlags; // by record index; a record past its end is not known
    std::vector<QPoint> positions;   // world units by record index; may be empty
    std::vector<SidesByYear> targetSides = {}; // by record index: who holds the place in each
                                               // war year; empty (or shorter) = not known
};

// A choice the game takes but will not fly well. `field` names the choice for programs
// ("homeBase", "target", "myAircraft", "supportAircraft", "enemyPrimaryAircraft",
// "enemySecondaryAircraft", "enemyAircraft", "fileName"); `text` is one plain sentence naming it,
// as shown to the user, and `sourceText` the same sentence in English for programs (--json).
struct MissionWarning {
    QString field;
    QString text;
    QString sourceText = {};
    bool operator==(const MissionWarning&) const = default;
};

// Whether the checks look at the aircraft's service years: the window leaves them out while the
// year and the four aircraft are still those of the start-up mission, whose year and aircraft
// do not match; the command line and the briefing card always look.
enum class ServiceYearChecks { Included, Left };

// The warnings for `choices`, ordered by harm: first the one that costs a file (a name "Remove
// default msn files" deletes), then a mission with no enemy, the home base and the target (no
// airfield, the same place, held by the wrong side in the mission's year), aircraft on the
// wrong side, aircraft out of service in the year; empty when the mission is plausible. This is
// the one order every view of the warnings uses. Never a refusal: a mission with warnings is
// still saved. Choices the tables do not know (an index past a table's end, a target whose side
// is not known, an aircraft without service years, the "Random" year) give no warning here.
[[nodiscard]] std::vector<MissionWarning>
missionWarnings(const MissionChoices& choices, const CheckTables& tables,
                ServiceYearChecks years = ServiceYearChecks::Included);

// The warnings' sentences as shown, one a line.
[[nodiscard]] QString warningLines(const std::vector<MissionWarning>& warnings);

// The side of nation indicator `nation`: German for 0, Allied for 1 (British) and 2 (US), None
// outside 0..2. The one rule of sides: allies are never foreigners.
[[nodiscard]] WarSide sideOfNation(int nation);
// The side of the aircraft at list position `position`; None for "None", "Random" and positions
// outside the game's aircraft.
[[nodiscard]] WarSide sideOfAircraft(int position);
// The year of year option `yearOption` (1 1940 ... 4 1945); 0 for "Random" and anything else.
[[nodiscard]] int warYearOf(int yearOption);
// Who holds target record `record` in year option `yearOption`; None when not known.
[[nodiscard]] WarSide targetSide(const CheckTables& tables, int record, int yearOption);
// "the Allies", "the German side"; empty for None.
[[nodiscard]] QString sideName(WarSide side, TextLanguage language = TextLanguage::Shown);
