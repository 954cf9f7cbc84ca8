// SPDX-License-Identifier: GPL-3.0-or-later
// Bytes the command line must pass through unharmed: file names that are no UTF-8, and target
// names that hold tabs and line breaks.
#include "command_line_fixture.h"

#include "game_folders.h"

#include <QDir>

namespace {

using namespace cli_test;

// `script` run by /bin/sh in the game folder without a display, "$0" being the program: the
// shell makes names of any bytes (printf '\351'), which a QString argument could not carry.
Outcome runShell(const QString& folder, const QString& script) {
    testsupport::RunOptions options;
    options.folder = folder;
    options.environment = testsupport::withoutDisplay();
    return testsupport::runProgram(QStringLiteral("/bin/sh"),
                                   {QStringLiteral("-c"), script, testsupport::sortieMakerPath()},
                                   options);
}

TEST_F(CommandLine, FileNamesThatAreNoUtf8AreReadAndShownEscaped) {
    MissionChoices plain = startingChoices(static_cast<int>(demo::targets().size()));
    plain.year = 3; // 1944: the start-up aircraft are all in service
    writeMission(QStringLiteral("Plain.msn"), plain);
    // "caf\351.msn" is café in Latin-1: the byte 0xE9 starts no valid UTF-8 sequence.
    const QString make =
        QStringLiteral("cp Savedata/Plain.msn \"$(printf 'Savedata/caf\\351.msn')\""
                       " && exec \"$0\" ");
    const QString name = QStringLiteral("\"$(printf 'Savedata/caf\\351.msn')\"");
    const QString missing = QStringLiteral("\"$(printf 'Savedata/gon\\351.msn')\"");

    const Outcome check = runShell(game->path(), make + "check " + name + ' ' + missing);
    EXPECT_EQ(check.exitCode, 1);
    EXPECT_EQ(check.out, QStringLiteral("Savedata/caf\\xE9.msn: ok\n"));
    EXPECT_TRUE(check.err.startsWith(QStringLiteral("Savedata/gon\\xE9.msn: Cannot read the "
                                                    "mission file Savedata/gon\\xE9.msn: No such")))
        << check.err.toStdString();

    const Outcome show = runShell(game->path(), make + "show " + name);
    EXPECT_EQ(show.exitCode, 0) << show.err.toStdString();
    EXPECT_TRUE(show.out.startsWith(QStringLiteral("Savedata/caf\\xE9.msn\n")))
        << show.out.toStdString();
    EXPECT_TRUE(show.out.contains(QStringLiteral("\nok\n"))) << show.out.toStdString();

    const Outcome json = runShell(game->path(), make + "show --json " + name);
    EXPECT_EQ(json.exitCode, 0) << json.err.toStdString();
    const QJsonArray files = QJsonDocument::fromJson(json.out.toUtf8()).array();
    ASSERT_EQ(files.size(), 1) << json.out.toStdString();
    EXPECT_EQ(files[0]["file"].toString(), QStringLiteral("Savedata/caf\\xE9.msn"));
    EXPECT_TRUE(files[0]["ok"].toBool());
}

// A game whose target-name table holds control characters in one name: each still lists as
// one line of five tab-separated fields, the characters shown as spaces.
TEST(CommandLineTargets, ControlCharactersInANameKeepTheFieldsApart) {
    TemporaryGame game;
    ASSERT_TRUE(game.made());
    QStringList names = demo::targetNames();
    const std::vector<demo::Target> targets = demo::targets();
    const int named = targets[127].nameIndex;
    names[named] = QStringLiteral("Tab\there\nline\rreturn\x01"
                                  "end");
    const QString table = GameFolders::resolve(game.path(), QStringLiteral("tarnames.str"));
    ASSERT_TRUE(testsupport::writeFile(table, demo::stringTable(names)));

    const Outcome r = testsupport::runSortieMaker(game.path(), {"targets"});
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    const QStringList lines = r.out.split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), static_cast<qsizetype>(targets.size()));
    for (const QString& line : lines)
        EXPECT_EQ(line.count('\t'), 4) << line.toStdString();
    EXPECT_EQ(lines[127].section('\t', 1, 1), QStringLiteral("Tab here line return end"));
}

} // namespace
