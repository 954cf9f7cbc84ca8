// SPDX-License-Identifier: GPL-3.0-or-later
// The built program's subcommands, run without a display in a generated game folder.
#include "command_line_fixture.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

namespace {

using namespace cli_test;

// Each command must appear in the top-level help indented by two spaces, and each make option must
// be named in make's help, some with their value placeholders.
TEST_F(CommandLine, HelpAndVersion) {
    const Outcome help = run({QStringLiteral("--help")});
    EXPECT_EQ(help.exitCode, 0);
    for (const char* command : {"show", "check", "make", "targets"})
        EXPECT_TRUE(help.out.contains(QStringLiteral("  ") + command)) << command;
    const Outcome makeHelp = run({QStringLiteral("make"), QStringLiteral("--help")});
    EXPECT_EQ(makeHelp.exitCode, 0);
    EXPECT_TRUE(makeHelp.out.startsWith(QStringLiteral("Usage: sortie-maker make")));
    for (const char* option : {"--weather <CAPTION>", "--year", "--enemy-aaa-level",
                               "--my-aircraft <AIRCRAFT>", "--enemy-secondary-aircraft", "--count",
                               "--target", "--home", "--ground-start", "--description", "--game"})
        EXPECT_TRUE(makeHelp.out.contains(QString::fromLatin1(option))) << option;
    const Outcome version = run({QStringLiteral("--version")});
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_TRUE(version.out.startsWith(QStringLiteral("sortie-maker ")))
        << version.out.toStdString();
}

// Every case must exit with status 2, print the message and the usage on standard error, and print
// nothing on standard output. "194" is neither a position 0-4 nor a year caption. "cl" matches,
// ignoring case, text inside three weather captions, so each is listed with its position. Aircraft
// position 31 is Random and 32 is past the list. 261 characters is one past the description limit.
TEST_F(CommandLine, UsageErrorsGiveStatus2) {
    const QStringList noArguments;
    const struct {
        QStringList arguments;
        const char* message;
    } cases[] = {
        {{"no-such-command"}, "Unknown command \"no-such-command\""},
        {{"--bogus"}, "Unknown command \"--bogus\""},
        {{"show"}, "Missing argument"},
        {{"check", "--nope", "a.msn"}, "nope"},
        {{"make"}, "Missing argument"},
        {{"make", "A", "B"}, "Too many arguments: B"},
        {{"targets", "extra"}, "Too many arguments"},
        {{"make", "X", "--weather", "Sunny"},
         "Unknown option for --weather \"Sunny\"; the closest:"},
        {{"make", "X", "--year", "194"}, "option for --year 194 is not in the list (0-4)"},
        {{"make", "X", "--weather", "cl"},
         "is ambiguous: \"Clear\" (1), \"Broken clouds\" (2), \"Heavy cloud\" (3)"},
        {{"make", "X", "--my-aircraft", "None"}, "My aircraft cannot be None"},
        {{"make", "X", "--my-aircraft", "31"}, "My aircraft cannot be Random"},
        {{"make", "X", "--enemy-primary-aircraft", "32"}, "is not in the list (0-31)"},
        {{"make", "X", "--count", "13"}, "1 to 12, not \"13\""},
        {{"make", "X", "--count", "many"}, "1 to 12"},
        {{"make", "X", "--target", "999999"}, "target 999999 is not in the list"},
        {{"make", "X", "--home", "Nowhere at all"}, "Unknown home base \"Nowhere at all\""},
        {{"make", "X", "--description", QString(261, 'x')}, "260 characters"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').left(60).toStdString());
        const Outcome r = run(c.arguments);
        EXPECT_EQ(r.exitCode, 2);
        EXPECT_TRUE(r.err.contains(QString::fromUtf8(c.message))) << r.err.toStdString();
        EXPECT_TRUE(r.err.contains(QStringLiteral("Usage: sortie-maker"))) << r.err.toStdString();
        EXPECT_TRUE(r.out.isEmpty());
    }
    // Although several cases name X, none of them may write a file.
    EXPECT_FALSE(QFile::exists(savedata("X.msn")));
}

TEST_F(CommandLine, MakeWritesTheChoicesGiven) {
    const QStringList aircraft = demo::aircraftNames();
    const std::vector<demo::Target> targets = demo::targets();
    const int home = demo::airfieldTargets().front();
    // Values are given in mixed forms. "clear" and "HIGH" are captions in any case, "1943" is a
    // year caption, aircraft[20] is a name in upper case, "random" is the Random choice, and 3, 25
    // and 200 are positions.
    const Outcome r = run({"make",
                           "Raid",
                           "--weather",
                           "clear",
                           "--year",
                           "1943",
                           "--my-aircraft",
                           "3",
                           "--my-support-aircraft",
                           aircraft[20].toUpper(),
                           "--enemy-primary-aircraft",
                           "25",
                           "--enemy-secondary-aircraft",
                           "random",
                           "--count",
                           "6",
                           "--mission-type",
                           "escort",
                           "--enemy-aaa-level",
                           "HIGH",
                           "--target",
                           "200",
                           "--home",
                           QString::number(home),
                           "--ground-start",
                           "--description",
                           QStringLiteral("Dawn raid on Été")});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_TRUE(r.out.contains(QStringLiteral("Raid.msn")));

    MissionChoices expected;
    // The expected choices translate those forms into positions. For example, "1943" is year
    // position 2 and "escort" is mission type 0.
    expected.weather = 1;
    expected.year = 2;
    expected.aircraftType = {3, 20, 25, RandomAircraft};
    expected.aircraftCount = 6;
    expected.missionType = 0;
    expected.enemyAAA = 3;
    expected.targetIndex = 200;
    expected.homeBaseIndex = home;
    expected.groundStart = true;
    expected.description = QStringLiteral("Dawn raid on Été");
    MissionRecord record = encodeMission(expected);
    stampChecksum(record);
    // The file must match byte for byte a record encoded from these choices with its checksum
    // stamped.
    EXPECT_EQ(readFile(savedata("Raid.msn")), record.toBytes());

    // Nothing given: the window's start-up choices.
    ASSERT_EQ(run({"make", "Plain"}).exitCode, 0);
    // The choices a default-constructed MissionChoices holds are taken as the start-up choices.
    MissionRecord startUp = encodeMission(MissionChoices{});
    stampChecksum(startUp);
    EXPECT_EQ(readFile(savedata("Plain.msn")), startUp.toBytes());

    // The writer's refusals hold here too; a name it refuses is a usage error.
    const Outcome refused = run({"make", "../Escape"});
    EXPECT_EQ(refused.exitCode, 2);
    EXPECT_TRUE(refused.err.contains(QStringLiteral("folder separator")))
        << refused.err.toStdString();
    // Escape.msn must not appear one folder up from Savedata, in the game folder itself.
    EXPECT_FALSE(QFile::exists(game->filePath("Escape.msn")));
}

// A game with fewer targets than the default target's index still gets a mission that opens.
TEST_F(CommandLine, MakeStartsFromTargetsTheGameHas) {
    const TemporaryGame small;
    ASSERT_TRUE(small.made());
    const std::vector<demo::Target> all = demo::targets();
    for (const int count : {60, 100}) {
        SCOPED_TRACE(count);
        const std::vector<demo::Target> some(all.begin(), all.begin() + count);
        // Each pass replaces the small game's targets.dat with only the first `count` targets of
        // the demo list.
        ASSERT_TRUE(demo::writeFile(small.path(), "targets.dat", demo::targetsFile(some)));
        const QString name = QStringLiteral("Small%1").arg(count);
        const Outcome made = run({"make", name, "--game", small.path()});
        ASSERT_EQ(made.exitCode, 0) << made.err.toStdString();

        MissionChoices expected = startingChoices(count);
        // For 60 targets the starting target is 59, the last one the game has.
        EXPECT_EQ(expected.targetIndex, count - 1);
        MissionRecord record = encodeMission(expected);
        stampChecksum(record);
        const QString file = QDir(small.path()).filePath("Savedata/" + name + ".msn");
        EXPECT_EQ(readFile(file), record.toBytes());
        // The made file must then pass check against that same small game.
        const Outcome checked = run({"check", "--game", small.path(), file});
        EXPECT_EQ(checked.exitCode, 0) << checked.out.toStdString();
    }
}

TEST_F(CommandLine, CheckAndShowReadFiles) {
    MissionChoices choices;
    choices.year = 3; // 1944: the start-up aircraft are all in service
    choices.weather = 4;
    choices.groundStart = true;
    writeMission("Sound.msn", choices);
    writeMission("Broken.msn", choices, 272); // year 9

    // A sound file gives exactly one line, with the path as it was given.
    const Outcome sound = run({"check", "Savedata/Sound.msn"});
    EXPECT_EQ(sound.exitCode, 0);
    EXPECT_EQ(sound.out, QStringLiteral("Savedata/Sound.msn: ok\n"));

    const Outcome both =
        run({"check", "Savedata/Sound.msn", "Savedata/Broken.msn", "Savedata/None.msn"});
    // Two problem files make the status 1. Only two lines reach standard output, because the
    // unreadable None.msn is reported on standard error.
    EXPECT_EQ(both.exitCode, 1);
    const QStringList lines = both.out.split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 2) << both.out.toStdString();
    EXPECT_EQ(lines[0], QStringLiteral("Savedata/Sound.msn: ok"));
    // Problems are numbered from byte 1: the checksum is at byte 1 and the year at byte 273,
    // joined by "; " on one line.
    EXPECT_TRUE(lines[1].startsWith(QStringLiteral("Savedata/Broken.msn: byte 1: The checksum")));
    EXPECT_TRUE(lines[1].contains(QStringLiteral("; byte 273: ")));
    EXPECT_TRUE(both.err.startsWith(QStringLiteral("Savedata/None.msn: Cannot read")))
        << both.err.toStdString(); // an error goes to standard error

    const QStringList targetNames = demo::targetNames();
    // Maps a target record's position to its name through the record's name index. A name index
    // outside the name list gives an empty name.
    const auto nameOf = [&](int record) {
        return targetNames.value(demo::targets()[static_cast<std::size_t>(record)].nameIndex);
    };
    const Outcome shown = run({"show", "Savedata/Sound.msn"});
    EXPECT_EQ(shown.exitCode, 0);
    // In 1944 the start-up aircraft are names 9, 10, 16 and 19, the target is record 127 and the
    // home base is airfield 95. The summary separates its lines with '\r', which show prints as
    // '\n'.
    const QString summary =
        missionSummary(choices, {{demo::aircraftNames()[9], demo::aircraftNames()[10],
                                  demo::aircraftNames()[16], demo::aircraftNames()[19]},
                                 nameOf(127),
                                 nameOf(95) + QStringLiteral(" (Airfield)")});
    EXPECT_EQ(shown.out, QStringLiteral("Savedata/Sound.msn\n") +
                             QString(summary).replace('\r', '\n') +
                             QStringLiteral("Description: New Mission\nok\n"));

    const Outcome broken = run({"show", "Savedata/Broken.msn"});
    EXPECT_EQ(broken.exitCode, 1);
    // Year 9 has no caption, so the Year line is left empty and the problem is listed after it.
    EXPECT_TRUE(broken.out.contains(QStringLiteral("\nYear:\n"))) << "no caption for year 9";
    EXPECT_TRUE(broken.out.contains(QStringLiteral("\nbyte 273: Byte 273 selects option 9")));

    // With --json, show prints one array holding an object per file. The broken file makes the
    // status 1, and its second problem is the year at byte 273.
    const Outcome json = run({"show", "--json", "Savedata/Sound.msn", "Savedata/Broken.msn"});
    EXPECT_EQ(json.exitCode, 1);
    const QJsonArray files = QJsonDocument::fromJson(json.out.toUtf8()).array();
    ASSERT_EQ(files.size(), 2) << json.out.toStdString();
    const QJsonObject first = files[0].toObject();
    EXPECT_TRUE(first["ok"].toBool());
    EXPECT_EQ(first["choices"]["options"]["Weather"]["caption"].toString(),
              QStringLiteral("Overcast"));
    EXPECT_EQ(first["choices"]["homeBase"]["index"].toInt(), 95);
    EXPECT_EQ(first["choices"]["aircraft"][0]["name"].toString(), demo::aircraftNames()[9]);
    // The summary array must hold 18 lines.
    EXPECT_EQ(first["summary"].toArray().size(), 18);
    EXPECT_FALSE(files[1]["ok"].toBool());
    EXPECT_EQ(files[1]["problems"][1]["byte"].toInt(), 273);
}

// Warnings follow the problems and pass, unless --strict; show --json lists them; make prints
// them and writes the file anyway, the one that costs a file first. The start-up mission of the
// demo game set in 1944 has none; in 1940 its aircraft were not yet in service.
TEST_F(CommandLine, WarningsAreToldButDoNotFail) {
    // These choices cause five warnings: the name starts with "default", the home base is not an
    // airfield, it is also the target, it is held by the other side, and the support aircraft is
    // German.
    MissionChoices odd;
    odd.year = 3;
    odd.aircraftType[1] = 16;            // German support for a British player
    odd.homeBaseIndex = odd.targetIndex; // a town, and the target itself
    writeMission("defaultOdd.msn", odd);
    MissionChoices in1944;
    in1944.year = 3;
    writeMission("Plain.msn", in1944);
    writeMission("StartUp.msn", MissionChoices{});
    const Outcome startUp = run({"check", "Savedata/StartUp.msn"});
    EXPECT_EQ(startUp.exitCode, 0);
    // In 1940 each of the four start-up aircraft warns once, yet check still exits with status 0.
    EXPECT_EQ(startUp.out.count(QStringLiteral("was not in front-line service in 1940")), 4)
        << startUp.out.toStdString();
    const QString homeName = demo::targetNames().value(
        demo::targets()[static_cast<std::size_t>(odd.targetIndex)].nameIndex);

    // A 1944 mission with the start-up aircraft has no warnings, so even --strict passes it.
    const Outcome plain = run({"check", "--strict", "Savedata/Plain.msn"});
    EXPECT_EQ(plain.exitCode, 0);
    EXPECT_EQ(plain.out, QStringLiteral("Savedata/Plain.msn: ok\n"));

    const QString file = QStringLiteral("Savedata/defaultOdd.msn");
    const QStringList expected = {
        file + ": ok",
        file + ": warning: The file name \"defaultOdd\" starts with \"default\": \"Remove default "
               "msn files\" would delete this mission.",
        file + ": warning: My home base, " + homeName + ", is not an airfield.",
        file + ": warning: The target and my home base are the same target, " + homeName + ".",
        // The terrain's sides: the demo game's continent is German.
        file + ": warning: My home base, " + homeName +
            ", is held by the other side (the German side) in 1944.",
        file + ": warning: My support aircraft, " + demo::aircraftNames()[16] +
            ", is German: support from the other side (the German side).",
    };
    const Outcome lenient = run({"check", file});
    EXPECT_EQ(lenient.exitCode, 0);
    // The "ok" line comes first, followed by the warnings in a fixed order, each prefixed with the
    // path.
    EXPECT_EQ(lenient.out.split('\n', Qt::SkipEmptyParts), expected) << lenient.out.toStdString();
    // With --strict the same warnings make the status 1.
    const Outcome strict = run({"check", "--strict", file});
    EXPECT_EQ(strict.exitCode, 1);
    // The same lines, but the file that fails is not called "ok".
    EXPECT_EQ(strict.out,
              QString(lenient.out).replace(file + ": ok\n", file + ": warnings (strict)\n"));
    EXPECT_TRUE(strict.out.startsWith(file + ": warnings (strict)\n")) << strict.out.toStdString();

    const Outcome json = run({"show", "--json", file, "Savedata/Plain.msn"});
    // Warnings alone do not fail show --json, so the status stays 0. Warnings are listed in the
    // same order as check's lines, from fileName first to supportAircraft last.
    EXPECT_EQ(json.exitCode, 0);
    const QJsonArray files = QJsonDocument::fromJson(json.out.toUtf8()).array();
    ASSERT_EQ(files.size(), 2) << json.out.toStdString();
    const QJsonArray warnings = files[0]["warnings"].toArray();
    ASSERT_EQ(warnings.size(), 5);
    EXPECT_EQ(warnings[0]["field"].toString(), QStringLiteral("fileName"));
    EXPECT_EQ(warnings[4]["field"].toString(), QStringLiteral("supportAircraft"));
    EXPECT_TRUE(files[1]["warnings"].toArray().isEmpty());
    const Outcome shown = run({"show", file});
    // Plain show prints the warnings after "ok" without the path prefix.
    EXPECT_TRUE(shown.out.endsWith(QStringLiteral("ok\n") +
                                   expected.mid(1).join('\n').remove(file + ": ") + '\n'))
        << shown.out.toStdString();

    // A home base equal to the default target warns but still writes the file, with the warnings
    // on standard error. The "default" prefix of the name adds one more warning.
    const Outcome made = run({"make", "defaultMade", "--home", QString::number(odd.targetIndex)});
    EXPECT_EQ(made.exitCode, 0);
    EXPECT_TRUE(QFile::exists(savedata("defaultMade.msn")));
    EXPECT_TRUE(made.err.contains(QStringLiteral("warning: My home base, ") + homeName))
        << made.err.toStdString();
    EXPECT_TRUE(made.err.contains(QStringLiteral("\"defaultMade\" starts with")));
    // A 1944 mission with the start-up choices makes no warning at all.
    EXPECT_TRUE(run({"make", "Plain2", "--year", "1944"}).err.isEmpty());
}

TEST_F(CommandLine, TargetsListsEveryTarget) {
    const std::vector<demo::Target> targets = demo::targets();
    const Outcome all = run({"targets"});
    EXPECT_EQ(all.exitCode, 0);
    // One line per target, each with five tab-separated fields: position, name, x, y and a fifth
    // field that reads "airfield" for airfields.
    const QStringList lines = all.out.split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), static_cast<qsizetype>(targets.size()));
    const QStringList fields = lines[127].split('\t');
    ASSERT_EQ(fields.size(), 5);
    EXPECT_EQ(fields[0], QStringLiteral("127"));
    EXPECT_EQ(fields[1], demo::targetNames().value(targets[127].nameIndex));
    EXPECT_EQ(fields[2].toInt(), targets[127].x);
    EXPECT_EQ(fields[3].toInt(), targets[127].y);
    EXPECT_EQ(lines[95].section('\t', 4), QStringLiteral("airfield"));

    // --airfields keeps only the airfields, so the array is shorter than the full list and each
    // entry must have airfield set to true. Its length must equal the number of plain lines ending
    // in "\tairfield".
    const Outcome airfields = run({"targets", "--airfields", "--json"});
    EXPECT_EQ(airfields.exitCode, 0);
    const QJsonArray array = QJsonDocument::fromJson(airfields.out.toUtf8()).array();
    ASSERT_FALSE(array.isEmpty());
    EXPECT_LT(array.size(), static_cast<qsizetype>(targets.size()));
    for (const QJsonValue& target : array)
        EXPECT_TRUE(target["airfield"].toBool());
    EXPECT_EQ(array.size(), all.out.count(QStringLiteral("\tairfield\n")));
}

// Without XDG_RUNTIME_DIR (a root shell) the window's start prints nothing but its own message:
// here, in a folder that is no game, why it cannot start.
TEST_F(CommandLine, WindowStartWithoutRuntimeFolderPrintsNoWarning) {
    const QTemporaryDir notAGame;
    // The offscreen platform is used and XDG_RUNTIME_DIR is given as std::nullopt. The empty
    // temporary folder holds no game, so the window cannot start.
    const Outcome r = testsupport::runSortieMaker(
        notAGame.path(), {},
        {.environment = {{"QT_QPA_PLATFORM", "offscreen"}, {"XDG_RUNTIME_DIR", std::nullopt}}});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_TRUE(r.err.startsWith(QStringLiteral("The program cannot start.")))
        << r.err.toStdString();
    EXPECT_FALSE(r.err.contains(QStringLiteral("XDG_RUNTIME_DIR"))) << r.err.toStdString();
}

TEST_F(CommandLine, MissingGameFolderIsAProblem) {
    // A game folder that is not there is a failure with status 1, not a usage error, and the
    // message names the folder.
    const Outcome r = run({"targets", "--game", "no-such-folder"});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_TRUE(r.err.contains(QStringLiteral("no-such-folder"))) << r.err.toStdString();
}

} // namespace
