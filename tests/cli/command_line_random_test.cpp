// SPDX-License-Identifier: GPL-3.0-or-later
// make --random over the demo game: every seed gives a mission the checks pass, kept choices
// hold, and the program writes what the draw gives, byte for byte.
#include "command_line_fixture.h"
#include "game_data.h"
#include "game_folders.h"
#include "mission_file.h"
#include "random_mission.h"
#include "user_settings.h"

namespace {

using namespace cli_test;

class RandomMake : public CommandLine {
protected:
    static void SetUpTestSuite() {
        CommandLine::SetUpTestSuite();
        // As the program reads the game: with the sides of its terrain (and the user's
        // corrections).
        const GameFolders folders(game->path());
        tables = checkTables(loadGameTables(folders), gameTheatre(folders, UserSettings()));
    }
    static MissionChoices start() { return startingChoices(int(tables.targetNames.size())); }

    static inline CheckTables tables;
};

// The lock sets of the tables below, with the --keep names that ask for them.
const struct {
    std::vector<ChoiceField> fields;
    QStringList keep;
} LockSets[] = {
    {{}, {}},
    {{ChoiceField::MyAircraft, ChoiceField::Year}, {"my-aircraft", "year"}},
    {{ChoiceField::Target}, {"target"}},
    {{ChoiceField::HomeBase, ChoiceField::AntiAircraft, ChoiceField::GroundStart},
     {"home-base", "aaa", "groundstart"}},
    {{ChoiceField::SupportAircraft, ChoiceField::EnemyPrimaryAircraft,
      ChoiceField::EnemySecondaryAircraft, ChoiceField::NumberOfPlanes},
     {"my-support-aircraft", "enemy-primary-aircraft", "enemy-secondary-aircraft",
      "number-of-planes"}},
};

ChoiceLocks locksOf(const std::vector<ChoiceField>& fields) {
    ChoiceLocks locks;
    locks.toggle(fields);
    return locks;
}

// Over the demo game's tables, a few hundred seeds per lock set: no warning, kept choices kept.
TEST_F(RandomMake, EverySeedGivesAMissionTheChecksPass) {
    const MissionChoices from = start();
    for (const auto& set : LockSets) {
        const ChoiceLocks locks = locksOf(set.fields);
        for (std::uint32_t seed = 0; seed < 300; ++seed) {
            const MissionChoices drawn = randomMission(from, 1, locks, tables, seed).choices;
            // The start-up year and aircraft, when both are kept, fly out of their years: that
            // alone may be warned of.
            const bool keepsStartUpYears =
                locks.has(ChoiceField::Year) && locks.has(ChoiceField::MyAircraft);
            const auto warnings = missionWarnings(drawn, tables,
                                                  keepsStartUpYears ? ServiceYearChecks::Left
                                                                    : ServiceYearChecks::Included);
            EXPECT_TRUE(warnings.empty())
                << "seed " << seed << ": " << warningLines(warnings).toStdString();
            EXPECT_TRUE(missionFieldProblem(drawn, int(tables.targetNames.size())).isEmpty());
            const auto kept = [&](ChoiceField f, auto value) {
                EXPECT_TRUE(!locks.has(f) || value(drawn) == value(from))
                    << choiceFieldCaption(f).toStdString() << " seed " << seed;
            };
            kept(ChoiceField::MyAircraft,
                 [](const MissionChoices& c) { return c.aircraftType[0]; });
            kept(ChoiceField::Year, [](const MissionChoices& c) { return c.year; });
            kept(ChoiceField::Target, [](const MissionChoices& c) { return c.targetIndex; });
            kept(ChoiceField::HomeBase, [](const MissionChoices& c) { return c.homeBaseIndex; });
            kept(ChoiceField::GroundStart, [](const MissionChoices& c) { return c.groundStart; });
            kept(ChoiceField::NumberOfPlanes,
                 [](const MissionChoices& c) { return c.aircraftCount; });
            kept(ChoiceField::EnemySecondaryAircraft,
                 [](const MissionChoices& c) { return c.aircraftType[3]; });
        }
    }
}

// The program writes exactly the drawn mission; choices given as options are kept as well.
TEST_F(RandomMake, WritesTheDrawnMissionByteForByte) {
    for (const auto& set : LockSets) {
        for (const std::uint32_t seed : {0U, 77U, 4294967295U}) {
            QStringList arguments{"make", "Drawn", "--random", "--seed", QString::number(seed)};
            for (const QString& name : set.keep)
                arguments << "--keep" << name;
            const Outcome r = run(arguments);
            ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
            EXPECT_TRUE(r.out.contains(QStringLiteral("seed %1").arg(seed))) << r.out.toStdString();
            MissionChoices expected =
                randomMission(start(), 1, locksOf(set.fields), tables, seed).choices;
            expected.fileName = QStringLiteral("Drawn");
            MissionRecord record = encodeMission(expected);
            stampChecksum(record);
            EXPECT_EQ(testsupport::readFile(game->savedataFile("Drawn.msn")), record.toBytes())
                << arguments.join(' ').toStdString();
        }
    }
    // Given options and a nation: kept, with commas between kept names.
    const Outcome r = run({"make", "Drawn", "--random", "--seed", "9", "--year", "1945", "--nation",
                           "german", "--keep", "target,home-base"});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    MissionChoices given = start();
    given.year = 4;
    const MissionChoices expected =
        randomMission(given, 0,
                      ChoiceLocks::of({ChoiceField::Year, ChoiceField::Nation, ChoiceField::Target,
                                       ChoiceField::HomeBase}),
                      tables, 9)
            .choices;
    const MissionChoices made =
        readMissionFile(game->savedataFile("Drawn.msn"), -1).decoded.choices;
    EXPECT_EQ(made.year, 4);
    EXPECT_EQ(nationForAircraft(made.aircraftType[0]), 0);
    EXPECT_EQ(made.aircraftType, expected.aircraftType);
    EXPECT_EQ(made.targetIndex, given.targetIndex);
}

// Without a seed each run draws its own and names it; a wrong use is a usage error.
TEST_F(RandomMake, NamesItsSeedAndRefusesWrongUse) {
    const Outcome first = run({"make", "Drawn", "--random"});
    ASSERT_EQ(first.exitCode, 0) << first.err.toStdString();
    const QByteArray firstBytes = testsupport::readFile(game->savedataFile("Drawn.msn"));
    const QString seed = first.out.section(QStringLiteral("--seed "), 1).section(' ', 0, 0);
    ASSERT_FALSE(seed.isEmpty()) << first.out.toStdString();
    ASSERT_EQ(run({"make", "Drawn", "--random", "--seed", seed}).exitCode, 0);
    EXPECT_EQ(testsupport::readFile(game->savedataFile("Drawn.msn")), firstBytes);

    const struct {
        QStringList arguments;
        const char* error;
    } wrong[] = {
        {{"--seed", "5"}, "go with --random"},
        {{"--keep", "year"}, "go with --random"},
        {{"--random", "--seed", "-1"}, "not \"-1\""},
        {{"--random", "--seed", "4294967296"}, "0 to 4294967295"},
        {{"--random", "--keep", "colour"}, "no choice is called \"colour\""},
        {{"--random", "--nation", "French"}, "nation"},
    };
    for (const auto& w : wrong) {
        const Outcome r = run(QStringList{"make", "Wrong"} + w.arguments);
        EXPECT_EQ(r.exitCode, 2) << w.arguments.join(' ').toStdString();
        EXPECT_TRUE(r.err.contains(QString::fromUtf8(w.error))) << r.err.toStdString();
        EXPECT_FALSE(QFile::exists(game->savedataFile("Wrong.msn")));
    }
}

} // namespace
