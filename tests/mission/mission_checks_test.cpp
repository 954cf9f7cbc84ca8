// SPDX-License-Identifier: GPL-3.0-or-later
#include "mission_checks.h"
#include "mission_rules.h"

#include "demo_game.h"
#include "support/application.h"

#include <gtest/gtest.h>

#include <array>

#include <functional>
#include <string>

namespace {

// The service years read the user's own file once: this program's settings are its own.
[[maybe_unused]] const bool SettingsIsolated = (testsupport::isolateSettings(), true);

// 30 aircraft, then "None" and "Random"; five targets: two airfields, two towns, and a depot that
// lies where the first airfield lies. Manston, the depot and Dover are held by the Allies, Lille
// by the German side, Rouen by the German side until 1943 and by the Allies from 1944.
CheckTables tables() {
    // Every per-target list below follows the order of targetNames, so index n in each list
    // describes the same target.
    CheckTables t;
    // Names fill indexes 0 to NoneAircraft minus one, so "None" lands at index NoneAircraft, the
    // constant the cases use for an empty slot.
    for (int i = 0; i < NoneAircraft; ++i)
        t.aircraftNames << QStringLiteral("Plane %1").arg(i);
    t.aircraftNames << QStringLiteral("None") << QStringLiteral("Random");
    t.targetNames = {QStringLiteral("Manston Airfield"), QStringLiteral("Rouen"),
                     QStringLiteral("Depot"), QStringLiteral("Lille Airfield"),
                     QStringLiteral("Dover")};
    // Only Manston (0) and Lille (3) are airfields, so a home base on Rouen, the depot or Dover
    // draws the "not an airfield" warning.
    t.airfieldFlags = {true, false, false, true, false};
    // The depot's position equals Manston's, which lets the "same place" case warn although the
    // two indexes differ.
    t.positions = {{10, 10}, {50, 50}, {10, 10}, {90, 90}, {20, 20}};
    constexpr WarSide A = WarSide::Allied, G = WarSide::German;
    // One row of four sides per target; only Rouen's row changes, German in its first two entries
    // and Allied in the last two, which the year 3 case reads as 1944.
    t.targetSides = {{A, A, A, A}, {G, G, A, A}, {A, A, A, A}, {G, G, G, G}, {A, A, A, A}};
    return t;
}

// A British mission on Rouen from Manston: nothing to warn about.
MissionChoices plausible() {
    MissionChoices choices;
    // The slots are my aircraft, support, enemy primary and enemy secondary; Plane 9 is British
    // and Plane 16 German, so a British player flies from the Allied airfield Manston to Rouen,
    // German-held in the start-up year.
    choices.aircraftType = {9, 10, 16, 19};
    choices.targetIndex = 1;
    choices.homeBaseIndex = 0;
    choices.fileName = QStringLiteral("Raid");
    return choices;
}

// Keeps only the field names, in order, so one comparison checks both which choices warn and the
// order they are reported in.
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
             // Rouen as home base is no airfield and German-held in 1940, so homeBase warns twice;
             // Lille as target is German-held too, so the target raises nothing.
             c.homeBaseIndex = 1;
             c.targetIndex = 3;
         },
         {"homeBase", "homeBase"}, // and held by the other side
         "My home base, Rouen, is not an airfield."},
        {"same target",
         [](MissionChoices& c) { c.targetIndex = 0; },
         {"target"},
         "The target and my home base are the same target, Manston Airfield."},
        {"same place",
         [](MissionChoices& c) { c.targetIndex = 2; },
         {"target", "target"}, // and held by my own side
         "The target, Depot, and my home base, Manston Airfield, lie at the same place."},
        {"US support for a British flight: allies",
         [](MissionChoices& c) { c.aircraftType[1] = 0; },
         {},
         ""},
        {"German support",
         [](MissionChoices& c) { c.aircraftType[1] = 16; },
         {"supportAircraft"},
         "My support aircraft, Plane 16, is German: support from the other side (the German "
         "side)."},
        {"enemy of my nation",
         [](MissionChoices& c) { c.aircraftType[2] = 9; },
         {"enemyPrimaryAircraft"},
         "The enemy primary aircraft, Plane 9, is British: an enemy aircraft of my own side (the "
         "Allies)."},
        {"allied enemy",
         [](MissionChoices& c) { c.aircraftType[3] = 5; },
         {"enemySecondaryAircraft"},
         "The enemy secondary aircraft, Plane 5, is US: an enemy aircraft of my own side (the "
         "Allies)."},
        {"German enemy of a US flight with British support",
         [](MissionChoices& c) {
             // Plane 0 is US and Plane 12 British, both Allied, so the support is fine; only the
             // British Plane 9 among the enemies warns.
             c.aircraftType = {0, 12, 16, 9};
         },
         {"enemySecondaryAircraft"},
         "The enemy secondary aircraft, Plane 9, is British: an enemy aircraft of my own side "
         "(the Allies)."},
        {"home base held by the other side",
         [](MissionChoices& c) {
             // Lille is an airfield, so its German holder is the only homeBase warning.
             c.homeBaseIndex = 3;
             c.targetIndex = 1;
         },
         {"homeBase"},
         "My home base, Lille Airfield, is held by the other side (the German side) in 1940."},
        {"target held by my own side",
         [](MissionChoices& c) { c.targetIndex = 4; },
         {"target"},
         "The target, Dover, is held by my own side (the Allies) in 1940."},
        {"a German flight from Lille on Dover",
         [](MissionChoices& c) {
             // Plane 20 and Plane 16 are German, the British 9 and US 0 are enemies, Lille is a
             // German airfield and Dover an Allied target, so no rule fires.
             c.aircraftType = {20, 16, 9, 0};
             c.homeBaseIndex = 3;
             c.targetIndex = 4;
         },
         {},
         ""},
        {"Rouen held by the Allies from 1944 on",
         [](MissionChoices& c) { c.year = 3; },
         {"target"},
         "The target, Rouen, is held by my own side (the Allies) in 1944."},
        {"sides are not known in the \"Random\" year",
         [](MissionChoices& c) {
             // Year 0 is "Random": Dover would be a target of my own side in 1940, but with no
             // year no side is known.
             c.year = 0;
             c.targetIndex = 4;
         },
         {},
         ""},
        {"no enemy",
         [](MissionChoices& c) { c.aircraftType[2] = c.aircraftType[3] = NoneAircraft; },
         {"enemyAircraft"},
         "Both enemy aircraft are None: no enemy will fly."},
        {"one enemy None, support and enemy Random",
         [](MissionChoices& c) {
             // Only two None enemies warn; one None beside a Random enemy, and Random support,
             // raise nothing.
             c.aircraftType = {9, RandomAircraft, NoneAircraft, RandomAircraft};
         },
         {},
         ""},
        {"German player from Manston on Rouen",
         [](MissionChoices& c) {
             // A German player turns both places around: Allied Manston becomes a home base of the
             // other side and German-held Rouen a target of my own side, in that order.
             c.aircraftType = {20, 16, 9, 0};
         },
         {"homeBase", "target"},
         "My home base, Manston Airfield, is held by the other side (the Allies) in 1940."},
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
        {"five, the one that costs a file first",
         [](MissionChoices& c) {
             // The expected list fixes the reporting order: file name, missing enemies, home base
             // not an airfield, target equal to home base, home base of the other side, then the
             // German support.
             c.aircraftType = {9, 16, NoneAircraft, NoneAircraft};
             c.homeBaseIndex = c.targetIndex = 1;
             c.fileName = QStringLiteral("default");
         },
         {"fileName", "enemyAircraft", "homeBase", "target", "homeBase", "supportAircraft"},
         "The file name \"default\" starts with \"default\": \"Remove default msn files\" would "
         "delete this mission."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        MissionChoices choices = plausible();
        c.change(choices);
        const std::vector<MissionWarning> warnings = missionWarnings(choices, tables());
        EXPECT_EQ(fields(warnings), c.fields);
        // Only the first warning's text is checked, and only when one exists, so the empty texts
        // of quiet cases are never read.
        if (!warnings.empty()) {
            EXPECT_EQ(warnings.front().text.toStdString(), c.text);
        }
    }
}

// Every pair of nations: support of another nation warns only across sides, an enemy only on my
// own side.
TEST(MissionChecks, SidesOfEveryNationPair) {
    // Nation indexes 0, 1 and 2 are German, British and US, so planeOf gives one aircraft of each
    // nation sideOfNation knows.
    const int planeOf[] = {20, 9, 0}; // German, British, US
    const struct {
        int mine, other;
        bool sameSide;
    } pairs[] = {{0, 0, true}, {0, 1, false}, {0, 2, false}, {1, 0, false}, {1, 1, true},
                 {1, 2, true}, {2, 0, false}, {2, 1, true},  {2, 2, true}};
    // Of the nine ordered pairs, only those joining German with British or US cross sides; British
    // and US share the Allied side.
    for (const auto& p : pairs) {
        SCOPED_TRACE(testing::Message() << p.mine << " with " << p.other);
        EXPECT_EQ(sideOfNation(p.mine) == sideOfNation(p.other), p.sameSide);
        MissionChoices choices = plausible();
        // Index -1 names no target, so the place rules stay silent and only aircraft can warn.
        choices.targetIndex = choices.homeBaseIndex = -1; // no places to warn of
        // Support and enemy secondary are both of the other nation and the enemy primary is None,
        // so exactly one warning remains: British with US, for example, warns on the US enemy
        // secondary, not the support.
        choices.aircraftType = {planeOf[p.mine], planeOf[p.other], NoneAircraft, planeOf[p.other]};
        EXPECT_EQ(fields(missionWarnings(choices, tables())),
                  p.sameSide ? std::vector<std::string>{"enemySecondaryAircraft"}
                             : std::vector<std::string>{"supportAircraft"});
    }
    // Nation indexes outside 0 to 2, and the None aircraft, map to WarSide::None.
    EXPECT_EQ(sideOfNation(-1), WarSide::None);
    EXPECT_EQ(sideOfNation(3), WarSide::None);
    EXPECT_EQ(sideOfAircraft(NoneAircraft), WarSide::None);
}

// Aircraft out of service in the year, by the demo game's names; the window leaves these out
// while the start-up mission's year and aircraft are unchanged.
TEST(MissionChecks, AircraftOutOfServiceInTheYear) {
    // The demo game's names replace "Plane n", since the service years are looked up by these
    // names and the texts quote them.
    CheckTables t = tables();
    t.aircraftNames = demo::aircraftNames() << QStringLiteral("None") << QStringLiteral("Random");
    // In the expected texts, year option 1 is 1940, 2 is 1943 and 4 is 1945; 0 is "Random".
    const struct {
        int year;
        std::array<int, 4> types;
        std::vector<std::string> fields;
        const char* text;
    } cases[] = {
        {1,
         {9, 10, 16, 19},
         {"myAircraft", "supportAircraft", "enemyPrimaryAircraft", "enemySecondaryAircraft"},
         "My aircraft, Spitfire Mk IX, was not in front-line service in 1940 (1942-1945)."},
        {2, {9, 10, 16, 24}, {}, ""},
        {2,
         {3, 5, 21, 29},
         {"enemyPrimaryAircraft", "enemySecondaryAircraft"},
         "The enemy primary aircraft, Me 262A-1a, was not in front-line service in 1943 "
         "(1944-1945)."},
        {4,
         {13, 15, 18, 22},
         {"enemySecondaryAircraft"},
         "The enemy secondary aircraft, Me 410A-1, was not in front-line service in 1945 "
         "(1943-1944)."},
        {0, {21, 16, 9, 13}, {}, ""}, // "Random": no year to compare with
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        MissionChoices choices = plausible();
        // With places switched off, the service years are the only rule that can fire.
        choices.targetIndex = choices.homeBaseIndex = -1;
        choices.year = c.year;
        choices.aircraftType = c.types;
        const auto warnings = missionWarnings(choices, t);
        EXPECT_EQ(fields(warnings), c.fields);
        if (!warnings.empty()) {
            EXPECT_EQ(warnings.front().text.toStdString(), c.text);
        }
        // With ServiceYearChecks::Left every case is silent, even the 1940 case that warns on all
        // four slots.
        EXPECT_TRUE(missionWarnings(choices, t, ServiceYearChecks::Left).empty());
    }
}

// Without tables nothing about places or aircraft is known: a town home base and US support pass
// silently.
TEST(MissionChecks, NothingIsKnownWithoutTables) {
    MissionChoices choices = plausible();
    choices.homeBaseIndex = 1;
    choices.aircraftType[1] = 0;
    EXPECT_TRUE(missionWarnings(choices, {}).empty());
    choices.fileName = QStringLiteral("default");
    // The file name rule needs no tables, so it still fires, alone.
    EXPECT_EQ(fields(missionWarnings(choices, {})), std::vector<std::string>{"fileName"});
}

TEST(MissionChecks, WarningLinesAreOneSentenceALine) {
    // Texts are joined with a newline between them and none after the last; an empty list gives a
    // null QString.
    EXPECT_EQ(warningLines({{"a", "One."}, {"b", "Two."}}), QStringLiteral("One.\nTwo."));
    EXPECT_EQ(warningLines({}), QString());
}

} // namespace
