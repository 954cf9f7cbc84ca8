// SPDX-License-Identifier: GPL-3.0-or-later
// The built program's ways in and out: files that are not what their name says, help that must
// not act, streams that cannot be written, inputs that are pipes or devices.
#include "command_line_fixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

#include <memory>

namespace {

using namespace cli_test;

class CommandLineStreams : public CommandLine {
protected:
    // Sends `input` to the program's standard input and runs it in the shared game folder; by
    // default nothing is piped in.
    static Outcome run(const QStringList& arguments, const QByteArray& input = {}) {
        testsupport::RunOptions options;
        options.input = input;
        return testsupport::runSortieMaker(game->path(), arguments, options);
    }
    // The program with its standard output sent to `file` by the shell.
    static Outcome runInto(const QString& file, const QStringList& arguments) {
        testsupport::RunOptions options;
        options.folder = game->path();
        options.environment = testsupport::withoutDisplay();
        // The shell opens `file` for standard output and then uses `exec` to become the program,
        // with "$0" set to the program's path and "$@" to the arguments, so the exit code and
        // standard error are the program's own. `file` is pasted into the command unquoted, so it
        // must be a path without spaces or shell characters, such as /dev/full.
        return testsupport::runProgram(QStringLiteral("/bin/sh"),
                                       QStringList{"-c",
                                                   QStringLiteral("exec \"$0\" \"$@\" >") + file,
                                                   testsupport::sortieMakerPath()} +
                                           arguments,
                                       options);
    }
    static QByteArray goodMission() {
        MissionChoices choices;
        choices.year = 3; // 1944: the start-up aircraft are all in service
        MissionRecord record = encodeMission(choices);
        // Without the stamped checksum, check would report a checksum problem at byte 1 instead of
        // printing "ok".
        stampChecksum(record);
        return record.toBytes();
    }
};

// Both spellings are tried so that a name differing only in case is refused in the same way. Each
// one must exit with status 1, name the link's target on standard error, and print nothing. The
// file outside the game must keep its content, and the link must still be a link.
TEST_F(CommandLineStreams, MakeDoesNotWriteThroughALink) {
    const QString outsideFile = QDir(game->outside()).filePath("precious.msn");
    const QByteArray precious = QByteArray("not to be overwritten\n").repeated(20);
    ASSERT_TRUE(testsupport::writeFile(outsideFile, precious));
    ASSERT_TRUE(QFile::link(outsideFile, game->savedataFile("Link.msn")));
    for (const char* name : {"Link", "LINK"}) {
        SCOPED_TRACE(name);
        const Outcome r = run({"make", name});
        EXPECT_EQ(r.exitCode, 1);
        EXPECT_TRUE(r.err.contains(QStringLiteral("symbolic link to ") + outsideFile))
            << r.err.toStdString();
        EXPECT_TRUE(r.out.isEmpty()) << r.out.toStdString();
    }
    EXPECT_EQ(readFile(outsideFile), precious);
    EXPECT_TRUE(QFileInfo(game->savedataFile("Link.msn")).isSymLink());
    // The game folder is shared by all tests in the fixture, so the link is removed to keep it out
    // of later tests.
    ASSERT_TRUE(QFile::remove(game->savedataFile("Link.msn")));
}

TEST_F(CommandLineStreams, HelpOnlyPrints) {
    for (const char* command : {"show", "check", "make", "targets", "logbook"}) {
        for (const char* help : {"--help", "--help-all", "-h"}) {
            SCOPED_TRACE(std::string(command) + " " + help);
            // The mission name and the unknown "--bogus" come before and after the help flag. Help
            // must still win: status 0, usage on standard output, nothing on standard error, and
            // no HelpWrote.msn written.
            const Outcome r = run({command, "HelpWrote", help, "--bogus"});
            EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
            EXPECT_TRUE(r.out.startsWith(QStringLiteral("Usage: sortie-maker ") + command))
                << r.out.toStdString();
            EXPECT_TRUE(r.err.isEmpty()) << r.err.toStdString();
        }
    }
    const Outcome all = run({"--help-all"});
    EXPECT_EQ(all.exitCode, 0);
    EXPECT_TRUE(all.out.startsWith(QStringLiteral("Usage: sortie-maker"))) << all.out.toStdString();
    EXPECT_FALSE(QFileInfo::exists(game->savedataFile("HelpWrote.msn")));
    // The top-level --help-all must not be taken as the name of a mission to make.
    EXPECT_FALSE(QFileInfo::exists(game->savedataFile("--help-all.msn")));
}

TEST_F(CommandLineStreams, PipesAndDevicesAreReadAsStreams) {
    // A mission is 400 bytes. 399 bytes from a pipe are reported by their length, and 401 bytes
    // are reported as too large.
    const Outcome piped = run({"check", "/dev/stdin"}, goodMission());
    EXPECT_EQ(piped.exitCode, 0) << piped.err.toStdString();
    EXPECT_EQ(piped.out, QStringLiteral("/dev/stdin: ok\n"));

    const Outcome shortPipe = run({"check", "/dev/stdin"}, goodMission().first(399));
    EXPECT_EQ(shortPipe.exitCode, 1);
    EXPECT_TRUE(shortPipe.out.contains("399 bytes long")) << shortPipe.out.toStdString();

    // /dev/zero never ends, so this only passes if reading stops once more than 400 bytes have
    // come in. The piped input is ignored when /dev/zero is read.
    for (const QString& input : {QStringLiteral("/dev/zero"), QStringLiteral("/dev/stdin")}) {
        SCOPED_TRACE(input.toStdString());
        const Outcome r = run({"check", input}, goodMission() + "x");
        EXPECT_EQ(r.exitCode, 1);
        EXPECT_TRUE(r.out.contains("larger than 400 bytes")) << r.out.toStdString();
    }
}

TEST_F(CommandLineStreams, AFailedWriteIsAFailure) {
    ASSERT_TRUE(game->writeSavedataFile("Good.msn", goodMission()));
    const QString good = game->savedataFile("Good.msn");
    const QStringList commands[] = {
        {"targets"}, {"check", good}, {"show", "--json", good}, {"--help"}, {"make", "--help"}};
    for (const QStringList& arguments : commands) {
        SCOPED_TRACE(arguments.join(' ').toStdString());
        // Writing to /dev/full fails, so each command, help included, must report the failed write
        // and exit with status 1 rather than 0.
        const Outcome full = runInto("/dev/full", arguments);
        EXPECT_EQ(full.exitCode, 1);
        EXPECT_TRUE(full.err.contains("cannot write the standard output"))
            << full.err.toStdString();
    }
}

TEST_F(CommandLineStreams, ErrorsGoToStandardErrorAndABadNameIsAUsageError) {
    ASSERT_TRUE(game->writeSavedataFile("Good.msn", goodMission()));
    const QString missing = game->savedataFile("Missing.msn");
    for (const char* command : {"check", "show"}) {
        SCOPED_TRACE(command);
        // The missing file comes first, so the good file must still be checked after the failure.
        // The missing file's error goes only to standard error, while the good file's "ok" goes to
        // standard output.
        const Outcome r = run({command, missing, game->savedataFile("Good.msn")});
        EXPECT_EQ(r.exitCode, 1);
        EXPECT_TRUE(r.err.contains(missing)) << r.err.toStdString();
        EXPECT_FALSE(r.out.contains("Cannot read")) << r.out.toStdString();
        EXPECT_TRUE(r.out.contains("ok")) << r.out.toStdString();
    }
    // A folder separator, the reserved name CON, a '?' and a tab each make the name a usage error
    // with status 2, not a failed write.
    for (const char* name : {"a/b", "CON", "x?y", "tab\there"}) {
        SCOPED_TRACE(name);
        const Outcome r = run({"make", name});
        EXPECT_EQ(r.exitCode, 2);
        EXPECT_TRUE(r.err.contains("Usage: sortie-maker make")) << r.err.toStdString();
    }
}

TEST_F(CommandLineStreams, TheWindowWithoutADisplaySaysSoInOneLine) {
    ASSERT_TRUE(game->writeSavedataFile("Good.msn", goodMission()));
    // Either no arguments or a lone mission path tries to open the window, which must fail in a
    // single line that points to --help.
    for (const QStringList& arguments : {QStringList{}, QStringList{"Savedata/Good.msn"}}) {
        SCOPED_TRACE(arguments.join(' ').toStdString());
        const Outcome r = run(arguments);
        EXPECT_EQ(r.exitCode, 1) << r.err.toStdString();
        EXPECT_EQ(r.err.count('\n'), 1) << r.err.toStdString();
        EXPECT_TRUE(r.err.contains("no display") && r.err.contains("sortie-maker --help"))
            << r.err.toStdString();
    }
}

} // namespace
