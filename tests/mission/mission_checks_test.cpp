// SPDX-License-Identifier: GPL-3.0-or-later
#include "mission_checks.h"
#include "mission_rules.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

// 30 aircraft, then "None" and "Random"; four targets: two airfields, a town, and a depot that
// lies where the first airfield lies.
CheckTables tables() {
    CheckTables t;
    for (int i = 0; i < NoneAircraft; ++i)
        t.aircraftNames << QStringLiteral("Plane %1").arg(i);
    t.aircraftNames << QStringLiteral("None") << QStringLiteral("Random");
    t.targetNames = {QStringLiteral("Manston Airfield"), QStringLiteral("Rouen"),
                     QStringLiteral("Depot"), QStringLiteral("Lille Airfield")};
    t.airfieldFlags = {true, false, false, true};
    t.positions = {{10, 10}, {50, 50}, {10, 10}, {90, 90}};
    return t;
}

// A British mission on Rouen from Manston: nothing to warn about.
MissionChoices plausible() {
    MissionChoices choices;
    choices.aircraftType = {9, 10, 16, 19};
    choices.targetIndex = 1;
    choices.homeBaseIndex = 0;
    choices.fileName = QStringLiteral("Raid");
    return choices;
}

std::vector<std::string> fields(const std::vector<MissionWarning>& warnings) {
    std::vector<std::string> result;
    for (const MissionWarning& warning : warnings)
        result.push_back(warning.field.toStdString());
    return result;
}

TEST(MissionChecks, EachWarningNamesItsChoice) {
    using Fields = std::vector<std::string>;
    const struct {
        const char* what;
        std::function<void(MissionChoices&)> change;
        Fields fields;
        const char* text; // of the first warning
    } cases[] = {
        {"plausible", [](MissionChoices&) {}, {}, ""},
        {"home base a town",
         [](MissionChoices& c) {
             c.homeBaseIndex = 1;
             c.targetIndex = 3;
         },
         {"homeBase"},
         "My home base, Rouen, is not an airfield."},
        {"same target",
         [](MissionChoices& c) { c.targetIndex = 0; },
         {"target"},
         "The target and my home base are the same target, Manston Airfield."},
        {"same place",
         [](MissionChoices& c) { c.targetIndex = 2; },
         {"target"},
         "The target, Depot, and my home base, Manston Airfield, lie at the same place."},
        {"US support",
         [](MissionChoices& c) { c.aircraftType[1] = 0; },
         {"supportAircraft"},
         "My support aircraft, Plane 0, is US, not British."},
        {"German support",
         [](MissionChoices& c) { c.aircraftType[1] = 16; },
         {"supportAircraft"},
         "My support aircraft, Plane 16, is German, not British."},
        {"enemy of my nation",
         [](MissionChoices& c) { c.aircraftType[2] = 9; },
         {"enemyPrimaryAircraft"},
         "The enemy primary aircraft, Plane 9, is British: it flies on my side (British), not "
         "against it."},
        {"allied enemy",
         [](MissionChoices& c) { c.aircraftType[3] = 5; },
         {"enemySecondaryAircraft"},
         "The enemy secondary aircraft, Plane 5, is US: it flies on my side (British), not "
         "against it."},
        {"no enemy",
         [](MissionChoices& c) { c.aircraftType[2] = c.aircraftType[3] = NoneAircraft; },
         {"enemyAircraft"},
         "Both enemy aircraft are None: no enemy will fly."},
        {"one enemy None, support and enemy Random",
         [](MissionChoices& c) {
             c.aircraftType = {9, RandomAircraft, NoneAircraft, RandomAircraft};
         },
         {},
         ""},
        {"German player",
         [](MissionChoices& c) {
             c.aircraftType = {20, 16, 9, 0};
         },
         {},
         ""},
        {"default file name",
         [](MissionChoices& c) { c.fileName = QStringLiteral("DEFAULTraid"); },
         {"fileName"},
         "The file name \"DEFAULTraid\" starts with \"default\": \"Remove default msn files\" "
         "would delete this mission."},
        {"default later in the name",
         [](MissionChoices& c) { c.fileName = QStringLiteral("mydefault"); },
         {},
         ""},
        {"home base unknown to the tables", [](MissionChoices& c) { c.homeBaseIndex = 7; }, {}, ""},
        {"several, in summary order",
         [](MissionChoices& c) {
             c.aircraftType[1] = 0;
             c.homeBaseIndex = c.targetIndex = 1;
             c.fileName = QStringLiteral("default");
         },
         {"supportAircraft", "homeBase", "target", "fileName"},
         "My support aircraft, Plane 0, is US, not British."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        MissionChoices choices = plausible();
        c.change(choices);
        const std::vector<MissionWarning> warnings = missionWarnings(choices, tables());
        EXPECT_EQ(fields(warnings), c.fields);
        if (!warnings.empty()) {
            EXPECT_EQ(warnings.front().text.toStdString(), c.text);
        }
    }
}

TEST(MissionChecks, NothingIsKnownWithoutTables) {
    MissionChoices choices = plausible();
    choices.homeBaseIndex = 1;
    choices.aircraftType[1] = 0;
    EXPECT_TRUE(missionWarnings(choices, {}).empty());
    choices.fileName = QStringLiteral("default");
    EXPECT_EQ(fields(missionWarnings(choices, {})), std::vector<std::string>{"fileName"});
}

TEST(MissionChecks, WarningLinesAreOneSentenceALine) {
    EXPECT_EQ(warningLines({{"a", "One."}, {"b", "Two."}}), QStringLiteral("One.\nTwo."));
    EXPECT_EQ(warningLines({}), QString());
}

} // namespace
