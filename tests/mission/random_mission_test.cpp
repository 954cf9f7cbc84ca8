// SPDX-License-Identifier: GPL-3.0-or-later
// The random mission: what it keeps, what it draws, and that a seed always draws the same.
#include "mission_rules.h"
#include "option_groups.h"
#include "random_mission.h"
#include "service_years.h"

#include "demo_game.h"
#include "demo_geography.h"

#include <gtest/gtest.h>

#include <set>

namespace {

// 30 aircraft (0-8 US, 9-15 British, 16-29 German), then "None" and "Random"; targets: four
// airfields, towns, a depot where an airfield lies and a record without a name.
CheckTables tables() {
    CheckTables t;
    for (int i = 0; i < NoneAircraft; ++i)
        t.aircraftNames << QStringLiteral("Plane %1").arg(i);
    t.aircraftNames << QStringLiteral("None") << QStringLiteral("Random");
    t.targetNames = {
        "Manston Airfield", "Hawkinge Airfield", "Lille Airfield", "Rouen", "Depot", "",
        "Calais",           "Abbeville Airfield"};
    t.airfieldFlags = {true, true, true, false, false, false, false, true};
    t.positions = {{0, 0}, {10, 0}, {100, 100}, {90, 90}, {100, 100}, {50, 50}, {60, 60}, {95, 95}};
    return t;
}

// A mission unlike any the draw makes: a "Random" year, US aircraft throughout, a ground start.
MissionChoices unusual() {
    MissionChoices c;
    c.year = 0;
    c.weather = 0;
    c.aircraftType = {3, 4, 5, NoneAircraft};
    c.aircraftCount = 7;
    c.groundStart = true;
    c.targetIndex = 6;
    c.homeBaseIndex = 3;
    c.fileName = QStringLiteral("Drawn");
    return c;
}

// The value a field holds, to compare what the draw kept.
int valueOf(const RandomMission& m, ChoiceField field) {
    const int index = static_cast<int>(field);
    const int group = index - static_cast<int>(ChoiceField::Year);
    if (index < SlotCount)
        return m.choices.aircraftType[std::size_t(index)];
    if (group >= 0 && group < 10)
        return m.choices.*(optionGroups()[std::size_t(group)].field);
    switch (field) {
    case ChoiceField::NumberOfPlanes:
        return m.choices.aircraftCount;
    case ChoiceField::GroundStart:
        return m.choices.groundStart;
    case ChoiceField::Target:
        return m.choices.targetIndex;
    case ChoiceField::HomeBase:
        return m.choices.homeBaseIndex;
    default:
        return m.nation;
    }
}

TEST(RandomMission, LockedChoicesAreKept) {
    const CheckTables t = tables();
    const std::vector<std::vector<ChoiceField>> lockSets = {
        {ChoiceField::MyAircraft},
        {ChoiceField::SupportAircraft, ChoiceField::EnemySecondaryAircraft},
        {ChoiceField::Year, ChoiceField::Weather, ChoiceField::AntiAircraft},
        {ChoiceField::NumberOfPlanes, ChoiceField::GroundStart},
        {ChoiceField::Target},
        {ChoiceField::HomeBase},
        {ChoiceField::Target, ChoiceField::HomeBase, ChoiceField::Nation},
    };
    const RandomMission from{unusual(), 0}; // German shown over a US aircraft
    for (const auto& fields : lockSets) {
        ChoiceLocks locks;
        locks.toggle(fields);
        std::set<int> drawnFields;
        for (std::uint32_t seed = 0; seed < 50; ++seed) {
            const RandomMission drawn = randomMission(from.choices, from.nation, locks, t, seed);
            EXPECT_EQ(drawn.choices.description, from.choices.description);
            EXPECT_EQ(drawn.choices.fileName, from.choices.fileName);
            for (int f = 0; f < ChoiceFieldCount; ++f) {
                const auto field = static_cast<ChoiceField>(f);
                if (locks.has(field)) {
                    EXPECT_EQ(valueOf(drawn, field), valueOf(from, field))
                        << choiceFieldCaption(field).toStdString() << " seed " << seed;
                } else if (valueOf(drawn, field) != valueOf(from, field)) {
                    drawnFields.insert(f);
                }
            }
        }
        // Every field not locked was drawn anew at least once (the nation may stay US).
        for (int f = 0; f < ChoiceFieldCount; ++f) {
            const auto field = static_cast<ChoiceField>(f);
            EXPECT_TRUE(locks.has(field) || drawnFields.count(f))
                << choiceFieldCaption(field).toStdString();
        }
    }
}

TEST(RandomMission, DrawsPlausibleChoicesThatPassTheChecks) {
    const CheckTables t = tables();
    std::set<std::pair<int, int>> options; // (group, value) drawn
    std::set<int> nations, counts;
    for (std::uint32_t seed = 0; seed < 300; ++seed) {
        const RandomMission m = randomMission(unusual(), 1, {}, t, seed);
        const auto& types = m.choices.aircraftType;
        const int mine = nationForAircraft(types[0]);
        EXPECT_EQ(m.nation, mine);
        EXPECT_EQ(nationForAircraft(types[1]), mine);
        for (int enemy : {types[2], types[3]}) {
            ASSERT_LT(enemy, NoneAircraft);
            EXPECT_NE(sideOfNation(nationForAircraft(enemy)), sideOfNation(mine));
        }
        for (const OptionGroup& g : optionGroups()) {
            const int value = m.choices.*g.field;
            EXPECT_NE(g.captions.value(value), QStringLiteral("Random"));
            options.insert({int(g.id), value});
        }
        const int target = m.choices.targetIndex, home = m.choices.homeBaseIndex;
        EXPECT_FALSE(t.targetNames[target].isEmpty());
        EXPECT_TRUE(t.airfieldFlags[std::size_t(home)]) << "seed " << seed;
        EXPECT_NE(t.positions[std::size_t(target)], t.positions[std::size_t(home)]);
        EXPECT_TRUE(missionWarnings(m.choices, t).empty())
            << "seed " << seed << ": " << warningLines(missionWarnings(m.choices, t)).toStdString();
        nations.insert(mine);
        counts.insert(m.choices.aircraftCount);
    }
    // Every concrete value of every group, every nation and every number of planes turns up.
    std::size_t concrete = 0;
    for (const OptionGroup& g : optionGroups())
        concrete += std::size_t(g.captions.size() - (g.captions[0] == "Random" ? 1 : 0));
    EXPECT_EQ(options.size(), concrete);
    EXPECT_EQ(nations, (std::set<int>{0, 1, 2}));
    EXPECT_EQ(counts.size(), std::size_t(MaxAircraftCount - MinAircraftCount + 1));
}

TEST(RandomMission, PlacesLieNearEachOther) {
    const CheckTables t = tables();
    for (std::uint32_t seed = 0; seed < 100; ++seed) {
        // Rouen (90, 90): the airfields nearest it that are not at its place.
        MissionChoices from = unusual();
        from.targetIndex = 3;
        RandomMission m = randomMission(from, 1, ChoiceLocks::of({ChoiceField::Target}), t, seed);
        EXPECT_TRUE(m.choices.homeBaseIndex == 7 || m.choices.homeBaseIndex == 2 ||
                    m.choices.homeBaseIndex == 1 || m.choices.homeBaseIndex == 0);
        // The depot lies where Lille Airfield lies: Lille is never its home base.
        from.targetIndex = 4;
        m = randomMission(from, 1, ChoiceLocks::of({ChoiceField::Target}), t, seed);
        EXPECT_NE(m.choices.homeBaseIndex, 2);
        EXPECT_NE(m.choices.homeBaseIndex, 4);
        // A locked home base gets a named target somewhere else.
        from.homeBaseIndex = 2;
        m = randomMission(from, 1, ChoiceLocks::of({ChoiceField::HomeBase}), t, seed);
        EXPECT_NE(m.choices.targetIndex, 2);
        EXPECT_NE(m.choices.targetIndex, 4);
        EXPECT_NE(m.choices.targetIndex, 5);
    }
}

TEST(RandomMission, LockedNationGivesMyAircraft) {
    const CheckTables t = tables();
    for (int nation = 0; nation < 3; ++nation)
        for (std::uint32_t seed = 0; seed < 30; ++seed) {
            const RandomMission m =
                randomMission(unusual(), nation, ChoiceLocks::of({ChoiceField::Nation}), t, seed);
            EXPECT_EQ(nationForAircraft(m.choices.aircraftType[0]), nation);
            EXPECT_EQ(m.nation, nation);
        }
    // Locked support or enemies choose the nation: the support's, or one of the other side.
    MissionChoices from = unusual();
    from.aircraftType = {3, 16, 20, 2};
    for (std::uint32_t seed = 0; seed < 30; ++seed) {
        const auto support = ChoiceLocks::of({ChoiceField::SupportAircraft});
        EXPECT_EQ(randomMission(from, 1, support, t, seed).nation, 0);
        const auto enemy = ChoiceLocks::of({ChoiceField::EnemySecondaryAircraft});
        EXPECT_EQ(randomMission(from, 1, enemy, t, seed).nation, 0);
        const auto german = ChoiceLocks::of({ChoiceField::EnemyPrimaryAircraft});
        EXPECT_NE(randomMission(from, 1, german, t, seed).nation, 0);
    }
    // A locked aircraft sets the side; the indicator follows it unless locked too.
    const auto locks = ChoiceLocks::of({ChoiceField::MyAircraft});
    const RandomMission m = randomMission(unusual(), 0, locks, t, 5);
    EXPECT_EQ(m.nation, 2);
    EXPECT_EQ(nationForAircraft(m.choices.aircraftType[1]), 2);
}

// The draw depends on the seed alone: these values hold on every platform and library.
TEST(RandomMission, ASeedAlwaysDrawsTheSameMission) {
    const CheckTables t = tables();
    EXPECT_EQ(randomMission(unusual(), 1, {}, t, 42), randomMission(unusual(), 1, {}, t, 42));
    std::set<std::vector<int>> missions;
    for (std::uint32_t seed = 0; seed < 20; ++seed) {
        const RandomMission m = randomMission(unusual(), 1, {}, t, seed);
        std::vector<int> values;
        for (int f = 0; f < ChoiceFieldCount; ++f)
            values.push_back(valueOf(m, static_cast<ChoiceField>(f)));
        missions.insert(values);
    }
    EXPECT_EQ(missions.size(), 20U);

    const RandomMission m = randomMission(unusual(), 1, {}, t, 1);
    std::vector<int> values;
    for (int f = 0; f < ChoiceFieldCount; ++f)
        values.push_back(valueOf(m, static_cast<ChoiceField>(f)));
    EXPECT_EQ(values,
              (std::vector<int>{13, 12, 19, 29, 12, 4, 2, 4, 2, 3, 1, 2, 3, 2, 1, 0, 3, 1, 1}));
}

// The demo game with its sides filled by hand: England (west of 1.6 E, north of 49.9 N) held by
// the Allies, the continent by the German side, in every year.
CheckTables demoTables() {
    CheckTables t;
    t.aircraftNames = demo::aircraftNames() << QStringLiteral("None") << QStringLiteral("Random");
    const QStringList names = demo::targetNames();
    const std::vector<int> airfields = demo::airfieldTargets();
    for (const demo::Target& target : demo::targets()) {
        const auto record = t.targetNames.size();
        t.targetNames << names.value(target.nameIndex);
        t.airfieldFlags.push_back(std::binary_search(airfields.begin(), airfields.end(), record));
        t.positions.emplace_back(target.x, target.y);
        const bool england =
            target.x < demo::geo::worldX(1.6) && target.y < demo::geo::worldY(49.9);
        const WarSide side = england ? WarSide::Allied : WarSide::German;
        t.targetSides.push_back({side, side, side, side});
    }
    return t;
}

// Every seed gives a mission a player would fly: target held by the other side, home base an
// airfield of my side, every aircraft in service in the year, and no warning at all.
TEST(RandomMission, FliesFromMySideAgainstTheOtherInTheYear) {
    const CheckTables t = demoTables();
    const ServiceYears& years = ServiceYears::standard();
    std::set<int> drawnYears;
    std::set<WarSide> drawnSides;
    for (std::uint32_t seed = 0; seed < 300; ++seed) {
        const RandomMission m = randomMission(unusual(), 1, {}, t, seed);
        const MissionChoices& c = m.choices;
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        ASSERT_TRUE(m.problem.isEmpty());
        const WarSide mine = sideOfAircraft(c.aircraftType[0]);
        EXPECT_EQ(targetSide(t, c.homeBaseIndex, c.year), mine);
        EXPECT_NE(targetSide(t, c.targetIndex, c.year), mine);
        EXPECT_TRUE(t.airfieldFlags[std::size_t(c.homeBaseIndex)]);
        for (int type : c.aircraftType)
            EXPECT_TRUE(years.inService(t.aircraftNames[type], warYearOf(c.year)))
                << t.aircraftNames[type].toStdString() << " in " << warYearOf(c.year);
        EXPECT_EQ(warningLines(missionWarnings(c, t)).toStdString(), "");
        drawnYears.insert(c.year);
        drawnSides.insert(mine);
    }
    // No Allied aircraft of the demo flew in 1940: the other years and both sides turn up.
    EXPECT_EQ(drawnYears, (std::set<int>{2, 3, 4}));
    EXPECT_EQ(drawnSides, (std::set<WarSide>{WarSide::German, WarSide::Allied}));

    // A home base locked at Manston (record 95) gets targets across the Channel; a locked year
    // and aircraft are kept, and the year is drawn among those my aircraft flew in.
    MissionChoices manston = unusual();
    manston.homeBaseIndex = 95;
    manston.aircraftType[0] = 13; // Tempest Mk V: 1944-1945
    const auto locks = ChoiceLocks::of({ChoiceField::HomeBase, ChoiceField::MyAircraft});
    for (std::uint32_t seed = 0; seed < 50; ++seed) {
        const RandomMission m = randomMission(manston, 1, locks, t, seed);
        EXPECT_EQ(targetSide(t, m.choices.targetIndex, m.choices.year), WarSide::German);
        EXPECT_GE(m.choices.year, 3) << "seed " << seed;
    }
}

// With no target of the other side there is no mission to draw: nothing changes, and the
// reason says so.
TEST(RandomMission, SaysSoWhenNoPlacesFitTheSides) {
    CheckTables t = demoTables();
    for (SidesByYear& sides : t.targetSides)
        sides = {WarSide::Allied, WarSide::Allied, WarSide::Allied, WarSide::Allied};
    MissionChoices from = unusual();
    from.year = 2;
    const auto locks = ChoiceLocks::of({ChoiceField::Year, ChoiceField::Nation});
    const RandomMission m = randomMission(from, 1, locks, t, 3);
    EXPECT_EQ(m.choices, from);
    EXPECT_EQ(m.problem.toStdString(),
              "No target held by the other side in 1943 has an airfield of my side to fly from.");
    // A German flight finds targets but no airfield of its own.
    const RandomMission german = randomMission(from, 0, locks, t, 3);
    EXPECT_EQ(german.choices, from);
    EXPECT_FALSE(german.problem.isEmpty());
}

TEST(ChoiceLocks, ToggleLocksAllUnlessAllAreLocked) {
    ChoiceLocks locks;
    EXPECT_TRUE(locks.none());
    locks.toggle({ChoiceField::Year});
    EXPECT_EQ(locks.captions(), "Year");
    locks.toggle({ChoiceField::Year, ChoiceField::MyAircraft});
    EXPECT_EQ(locks.captions(), "My Aircraft, Year");
    locks.toggle({ChoiceField::Year, ChoiceField::MyAircraft});
    EXPECT_TRUE(locks.none());
    locks.toggle({ChoiceField::FriendlySkill, ChoiceField::HomeBase, ChoiceField::Nation,
                  ChoiceField::NumberOfPlanes, ChoiceField::GroundStart});
    EXPECT_EQ(locks.captions(),
              "Number of planes, Friendly skill, Groundstart, My Home Base, Nation");
    EXPECT_EQ(optionGroupField(OptionGroupId::AntiAircraft), ChoiceField::AntiAircraft);
    EXPECT_EQ(aircraftSlotField(3), ChoiceField::EnemySecondaryAircraft);
}

} // namespace
