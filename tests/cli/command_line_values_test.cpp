// SPDX-License-Identifier: GPL-3.0-or-later
// The built program's option values, and its commands where there is no game: one meaning for
// a value in every list, and the checks that need no game data.
#include "command_line_fixture.h"
#include "mission_file.h"
#include "option_groups.h"

#include <QDir>
#include <gtest/gtest.h>

#include <memory>

namespace {

using namespace cli_test;

class CommandLineValues : public CommandLine {
protected:
    static Outcome run(const QStringList& arguments, const QString& folder = game->path()) {
        return testsupport::runSortieMaker(folder, arguments);
    }
    // Makes Savedata/Values.msn with `arguments` and reads back its choices.
    static MissionChoices made(const QStringList& arguments) {
        const Outcome r = run(QStringList{"make", "Values"} + arguments);
        EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
        return readMissionFile(game->savedataFile("Values.msn"), -1).decoded.choices;
    }
    static QString optionName(const OptionGroup& group) {
        return "--" + group.frameCaption.toLower().replace(' ', '-');
    }
};

// In every group a number is the position --help shows, and a caption given whole is that
// caption, even where it is a number too ("1943" is the year 1943, "3" the fourth caption).
TEST_F(CommandLineValues, EveryGroupTakesPositionsAndCaptionsAlike) {
    const QString help = run({"make", "--help"}).out.simplified();
    for (const OptionGroup& group : optionGroups()) {
        SCOPED_TRACE(group.frameCaption.toStdString());
        for (int i = 0; i < group.captions.size(); ++i) {
            EXPECT_TRUE(help.contains(QStringLiteral("%1 (%2)").arg(group.captions[i]).arg(i)))
                << help.toStdString();
            EXPECT_EQ(made({optionName(group), QString::number(i)}).*group.field, i);
            EXPECT_EQ(made({optionName(group), group.captions[i].toUpper()}).*group.field, i);
        }
        const Outcome past =
            run({"make", "Values", optionName(group), QString::number(group.captions.size())});
        EXPECT_EQ(past.exitCode, 2);
        EXPECT_TRUE(past.err.contains(
            QStringLiteral("not in the list (0-%1)").arg(group.captions.size() - 1)))
            << past.err.toStdString();
    }
    EXPECT_EQ(made({"--year", "1943"}).year, 2);
    EXPECT_EQ(made({"--year", "0"}).year, 0);
    EXPECT_EQ(made({"--year", "3"}).year, 3);
    EXPECT_EQ(made({"--weather", "3"}).weather, 3);
    EXPECT_EQ(made({"--my-aircraft", "3"}).aircraftType[0], 3);
    EXPECT_EQ(made({"--target", "7", "--home", "7"}).targetIndex, 7);
}

TEST_F(CommandLineValues, SuggestionsAreOnlyAllowedValues) {
    const Outcome r = run({"make", "Values", "--my-aircraft", "Nonesuch"});
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_TRUE(r.err.contains("the closest:")) << r.err.toStdString();
    EXPECT_FALSE(r.err.contains("\"None\"") || r.err.contains("\"Random\"")) << r.err.toStdString();
    const Outcome support = run({"make", "Values", "--my-support-aircraft", "Nonesuch"});
    EXPECT_TRUE(support.err.contains("\"None\"")) << support.err.toStdString();
}

// Outside a game folder the checks that need no game still run; aircraft and targets are
// named by their numbers, and the way to name the game folder is said once.
TEST_F(CommandLineValues, ShowAndCheckWorkOutsideAGameFolder) {
    MissionChoices choices;
    choices.description = QStringLiteral("Dawn patrol");
    choices.aircraftType = {4, 5, 6, 7};
    choices.targetIndex = 12;
    MissionRecord record = encodeMission(choices);
    ASSERT_TRUE(writeMissionFile(game->savedata(), "Far", record).ok);
    QByteArray bad = record.toBytes();
    bad[100] = char(bad[100] ^ 1);
    ASSERT_TRUE(game->writeSavedataFile("Bad.msn", bad));
    const QString good = game->savedataFile("Far.msn");
    const QString broken = game->savedataFile("Bad.msn");

    const Outcome check = run({"check", good, broken}, game->outside());
    EXPECT_EQ(check.exitCode, 1);
    EXPECT_TRUE(check.out.contains(good + ": ok\n")) << check.out.toStdString();
    EXPECT_TRUE(check.out.contains(broken + ": byte")) << check.out.toStdString();
    EXPECT_EQ(check.err.count("--game DIR"), 1) << check.err.toStdString();

    const Outcome show = run({"show", good}, game->outside());
    EXPECT_EQ(show.exitCode, 0) << show.err.toStdString();
    for (const char* text : {"aircraft 4", "aircraft 7", "target 12", "Description: Dawn patrol"})
        EXPECT_TRUE(show.out.contains(QString::fromLatin1(text))) << text << show.out.toStdString();
    EXPECT_EQ(show.err.count("--game DIR"), 1) << show.err.toStdString();

    const Outcome targets = run({"targets"}, game->outside());
    EXPECT_EQ(targets.exitCode, 1);
    EXPECT_EQ(targets.err.count("--game DIR"), 1) << targets.err.toStdString();

    const Outcome inGame = run({"show", good});
    EXPECT_TRUE(inGame.out.contains(demo::aircraftNames()[4])) << inGame.out.toStdString();
    EXPECT_TRUE(inGame.err.isEmpty()) << inGame.err.toStdString();
}

} // namespace
