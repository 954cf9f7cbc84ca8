// SPDX-License-Identifier: GPL-3.0-or-later
// The command line's names: options named after the window's captions, and the aircraft list.
#include "command_line_fixture.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

using namespace cli_test;

TEST_F(CommandLine, OptionsAreNamedAfterTheWindowAndKeepTheirEarlierNames) {
    const Outcome help = run({"make", "--help"});
    // Each entry is matched as a substring, so "--number-of-planes, --count <N>" also checks that
    // the placeholder stays on the line of its two names.
    for (const char* option :
         {"--friendly-skill, --secondary-pilot-skill",
          "--formation-size, --secondary-formation-size", "--enemy-skill, --enemy-pilot-skill",
          "--aaa, --enemy-aaa-level", "--enemy-activity, --enemy-activity-level",
          "--number-of-planes, --count <N>", "--home-base, --home", "--groundstart, --ground-start",
          "--time-of-day <CAPTION>"})
        EXPECT_TRUE(help.out.contains(QString::fromLatin1(option))) << option;

    // The same choices under the new names and under the earlier ones: the same file.
    const QStringList values = {"Expert", "Large", "Green", "High", "Low", "7", "95"};
    // The three lists run in step: newNames[i] and oldNames[i] both take values[i], so "--count"
    // gets "7" just as "--number-of-planes" does.
    const QStringList newNames = {
        "--friendly-skill", "--formation-size",   "--enemy-skill", "--aaa",
        "--enemy-activity", "--number-of-planes", "--home-base"};
    const QStringList oldNames = {"--secondary-pilot-skill",
                                  "--secondary-formation-size",
                                  "--enemy-pilot-skill",
                                  "--enemy-aaa-level",
                                  "--enemy-activity-level",
                                  "--count",
                                  "--home"};
    // One run spells the flag --groundstart and the other --ground-start, so the flag's two names
    // are compared as well.
    QStringList byNew = {"make", "ByNew", "--groundstart"};
    QStringList byOld = {"make", "ByOld", "--ground-start"};
    for (qsizetype i = 0; i < values.size(); ++i) {
        byNew << newNames[i] << values[i];
        byOld << oldNames[i] << values[i];
    }
    ASSERT_EQ(run(byNew).exitCode, 0);
    ASSERT_EQ(run(byOld).exitCode, 0);
    // The whole files, checksum included, must match, so both spellings must reach the same
    // choices.
    EXPECT_EQ(readFile(savedata("ByNew.msn")), readFile(savedata("ByOld.msn")));

    const Outcome json = run({"show", "--json", "Savedata/ByNew.msn"});
    // show --json prints an array with one object per file; element 0 is ByNew.msn's.
    const QJsonObject choices = QJsonDocument::fromJson(json.out.toUtf8())[0]["choices"].toObject();
    EXPECT_EQ(choices["options"]["Friendly skill"]["caption"].toString(), QStringLiteral("Expert"));
    EXPECT_EQ(choices["options"]["AAA"]["caption"].toString(), QStringLiteral("High"));
    // The count given as the text "7" comes back as a JSON number.
    EXPECT_EQ(choices["aircraftCount"].toInt(), 7);
    EXPECT_TRUE(choices["groundStart"].toBool());
}

TEST_F(CommandLine, AircraftListsPositionsAndNations) {
    // With "None" and "Random" appended, names.value(position) also gives the names of the list's
    // last two entries.
    const QStringList names = demo::aircraftNames() << QStringLiteral("None") << "Random";
    const Outcome text = run({"aircraft"});
    EXPECT_EQ(text.exitCode, 0);
    const QStringList lines = text.out.split('\n', Qt::SkipEmptyParts);
    // One non-empty line per entry of the aircraft list.
    ASSERT_EQ(lines.size(), AircraftListSize);
    const struct {
        int position;
        const char* nation;
    } cases[] = {{0, "US"},      {8, "US"},      {9, "British"},      {15, "British"},
                 {16, "German"}, {29, "German"}, {NoneAircraft, "-"}, {RandomAircraft, "-"}};
    // Each text line is position, name and nation, tab-separated; "-" stands for no nation.
    for (const auto& c : cases)
        EXPECT_EQ(
            lines[c.position],
            QStringLiteral("%1\t%2\t%3").arg(c.position).arg(names.value(c.position), c.nation));

    const Outcome json = run({"aircraft", "--json"});
    const QJsonArray array = QJsonDocument::fromJson(json.out.toUtf8()).array();
    ASSERT_EQ(array.size(), AircraftListSize);
    EXPECT_EQ(array[9]["nation"].toString(), QStringLiteral("British"));
    EXPECT_EQ(array[9]["name"].toString(), names.value(9));
    // In JSON, the missing nation is null, not the "-" of the text listing.
    EXPECT_TRUE(array[RandomAircraft]["nation"].isNull());
    // The years in front-line service, by name; none for "None" and "Random".
    const struct {
        int position, first, last;
    } years[] = {{9, 1942, 1945}, {13, 1944, 1945}, {21, 1944, 1945}, {22, 1943, 1944}};
    for (const auto& y : years) {
        EXPECT_EQ(array[y.position]["serviceYears"]["first"].toInt(), y.first) << y.position;
        EXPECT_EQ(array[y.position]["serviceYears"]["last"].toInt(), y.last) << y.position;
    }
    // "None" has no service years at all: the whole object is null.
    EXPECT_TRUE(array[NoneAircraft]["serviceYears"].isNull());
}

} // namespace
