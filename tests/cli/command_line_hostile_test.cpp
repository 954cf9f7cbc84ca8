// SPDX-License-Identifier: GPL-3.0-or-later
// The command line used by a hostile or a careful Unix user: names that are no UTF-8, control
// characters in texts from files, cards aimed at devices and links, a display that is not
// there, and the small things a git-style tool is expected to do.
#include "command_line_fixture.h"

#include <QDir>

#include <sys/stat.h>
#include <unistd.h>

namespace {

using namespace cli_test;

// `script` run by /bin/sh in `folder` with `environment`, "$0" being the program: the shell
// makes names of any bytes (printf '\351'), which a QString argument could not carry.
Outcome runShell(const QString& folder, const QString& script,
                 testsupport::EnvironmentChanges environment = testsupport::withoutDisplay()) {
    testsupport::RunOptions options;
    options.folder = folder;
    options.environment = std::move(environment);
    return testsupport::runProgram(QStringLiteral("/bin/sh"),
                                   {QStringLiteral("-c"), script, testsupport::sortieMakerPath()},
                                   options);
}

bool isFileOfBytes(const QByteArray& path) {
    struct stat status {};
    return ::lstat(path.constData(), &status) == 0 && S_ISREG(status.st_mode);
}

// Two names that differ in a byte that is no UTF-8 are two files, each under the bytes given;
// the byte counts once towards the length; messages show it as \xHH.
TEST_F(CommandLine, NamesThatAreNoUtf8AreKeptAsTheirBytes) {
    const Outcome r = runShell(game->path(), "\"$0\" make \"$(printf 'caf\\351')\" && "
                                             "\"$0\" make \"$(printf 'caf\\350.msn')\" && "
                                             "\"$0\" make \"$(printf '%0243d\\351' 0)\"");
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_TRUE(r.out.contains(QStringLiteral("/Savedata/caf\\xE9.msn\n")) &&
                r.out.contains(QStringLiteral("/Savedata/caf\\xE8.msn\n")))
        << r.out.toStdString();
    const QByteArray savedata = QFile::encodeName(game->savedata()) + '/';
    EXPECT_TRUE(isFileOfBytes(savedata + "caf\xE9.msn"));
    EXPECT_TRUE(isFileOfBytes(savedata + "caf\xE8.msn"));
    EXPECT_TRUE(isFileOfBytes(savedata + QByteArray(243, '0') + "\xE9.msn"));
    EXPECT_FALSE(QFileInfo::exists(QFile::decodeName(savedata + "caf\xEF\xBF\xBD.msn")));
    // Qt's own removal of the folder cannot name these files.
    for (const QByteArray& name :
         {QByteArray("caf\xE9.msn"), QByteArray("caf\xE8.msn"), QByteArray(243, '0') + "\xE9.msn"})
        ::unlink((savedata + name).constData());
}

// Control characters from files reach the terminal escaped; --json keeps the exact text.
TEST_F(CommandLine, ControlCharactersFromFilesArePrintedEscaped) {
    MissionChoices hostile = startingChoices(static_cast<int>(demo::targets().size()));
    hostile.description = QStringLiteral("\x1B]0;owned\x07\x1B[2J\x1B[1A\rok");
    writeMission(QStringLiteral("Hostile.msn"), hostile);
    writeMission(QStringLiteral("evil\x1B[2J.msn"), hostile);

    const Outcome show = run({"show", "Savedata/Hostile.msn"});
    EXPECT_TRUE(
        show.out.contains(QStringLiteral("Description: \\x1B]0;owned\\x07\\x1B[2J\\x1B[1A\\rok\n")))
        << show.out.toStdString();
    const Outcome check = run({"check", "Savedata/evil\x1B[2J.msn"});
    EXPECT_TRUE(check.out.startsWith(QStringLiteral("Savedata/evil\\x1B[2J.msn: ")))
        << check.out.toStdString();
    for (const Outcome* r : {&show, &check})
        for (const QChar c : r->out + r->err)
            EXPECT_TRUE(c == QLatin1Char('\n') || (c.unicode() >= 32 && c.unicode() != 127 &&
                                                   (c.unicode() < 128 || c.unicode() > 159)))
                << "raw control character " << int(c.unicode());

    const Outcome json = run({"show", "--json", "Savedata/Hostile.msn"});
    const QJsonArray files = QJsonDocument::fromJson(json.out.toUtf8()).array();
    ASSERT_EQ(files.size(), 1) << json.out.toStdString();
    EXPECT_EQ(files[0]["choices"]["description"].toString(), hostile.description);
}

// A card is written by rename: a device or a link at its name is refused, never written
// through; the standard output is named with "-o -".
TEST_F(CommandLine, BriefRefusesDevicesAndLinksButWritesToStandardOutput) {
    writeMission(QStringLiteral("Card.msn"),
                 startingChoices(static_cast<int>(demo::targets().size())));
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString linked = dir.filePath(QStringLiteral("card.pdf"));
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/full"), linked));
    const QString outsideFile = dir.filePath(QStringLiteral("outside.txt"));
    ASSERT_TRUE(testsupport::writeFile(outsideFile, "kept"));
    const QString linkedFile = dir.filePath(QStringLiteral("other.png"));
    ASSERT_TRUE(QFile::link(outsideFile, linkedFile));
    const struct {
        QString card;
        const char* reason;
    } refused[] = {
        {QStringLiteral("/dev/full"), "it is a device, pipe or socket"},
        {linked, "it is a symbolic link to /dev/full"},
        {linkedFile, "it is a symbolic link to"},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.card.toStdString());
        const Outcome r = run({"brief", "Savedata/Card.msn", "-o", c.card, "--format", "pdf"});
        EXPECT_EQ(r.exitCode, 1);
        EXPECT_TRUE(r.err.contains(QString::fromLatin1(c.reason))) << r.err.toStdString();
        EXPECT_FALSE(r.out.contains(QStringLiteral("Wrote"))) << r.out.toStdString();
    }
    EXPECT_EQ(readFile(outsideFile), QByteArray("kept"));
    EXPECT_TRUE(QFileInfo(linked).isSymLink() && QFileInfo(linkedFile).isSymLink());

    const Outcome pdf = run({"brief", "Savedata/Card.msn", "-o", "-"});
    EXPECT_EQ(pdf.exitCode, 0) << pdf.err.toStdString();
    EXPECT_TRUE(pdf.out.startsWith(QStringLiteral("%PDF-"))) << pdf.out.left(20).toStdString();
    const Outcome png = run({"brief", "Savedata/Card.msn", "-o", "-", "--format", "png"});
    EXPECT_EQ(png.exitCode, 0) << png.err.toStdString();
    EXPECT_EQ(png.out.mid(1, 3), QStringLiteral("PNG"));
}

// The window without a display it can reach: one line of ours and status 1, never Qt's abort.
TEST_F(CommandLine, AnUnreachableDisplayEndsWithOneLine) {
    QTemporaryDir runtime;
    ASSERT_TRUE(runtime.isValid());
    using Env = testsupport::EnvironmentChanges;
    const struct {
        const char* what;
        Env changes;
    } cases[] = {
        {"a stale DISPLAY", {{"DISPLAY", ":377"}}},
        {"xcb without DISPLAY", {{"QT_QPA_PLATFORM", "xcb"}}},
        {"only WAYLAND_DISPLAY",
         {{"WAYLAND_DISPLAY", "wayland-77"}, {"XDG_RUNTIME_DIR", runtime.path()}}},
        {"a platform that is not there", {{"QT_QPA_PLATFORM", "nosuchplatform"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        testsupport::RunOptions options;
        options.environment = c.changes;
        const Outcome r = testsupport::runSortieMaker(game->path(), {}, options);
        EXPECT_EQ(r.exitCode, 1) << r.err.toStdString();
        EXPECT_EQ(r.err.count('\n'), 1) << r.err.toStdString();
        EXPECT_TRUE(r.err.startsWith(QStringLiteral("sortie-maker: cannot open the window: no "
                                                    "display could be reached")) &&
                    r.err.contains(QStringLiteral("--help")))
            << r.err.toStdString();
    }
}

// Global options before the command, a named game folder that is not there, an unknown
// command, a name given with its ".msn".
TEST_F(CommandLine, TheSmallerUnixHabits) {
    const QString elsewhere = game->outside();
    const struct {
        QStringList arguments;
        int exitCode;
        const char* out;
        const char* err;
    } cases[] = {
        {{"--game", game->path(), "aircraft"}, 0, "0\t", ""},
        {{"--game=" + game->path(), "check", game->savedataFile("Named.msn")}, 0, ": ok\n", ""},
        {{"show", "--game", "/nonexistent", "x.msn"}, 1, "", "does not exist"},
        {{"check", "--game", elsewhere, "x.msn"}, 1, "", "--game DIR"},
        {{"no-such-command"}, 2, "", "'sortie-maker --help' lists the commands."},
    };
    writeMission(QStringLiteral("Named.msn"),
                 startingChoices(static_cast<int>(demo::targets().size())));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        testsupport::RunOptions options;
        const Outcome r = testsupport::runSortieMaker(elsewhere, c.arguments, options);
        EXPECT_EQ(r.exitCode, c.exitCode) << r.err.toStdString();
        EXPECT_TRUE(r.out.contains(QString::fromUtf8(c.out))) << r.out.toStdString();
        EXPECT_TRUE(r.err.contains(QString::fromUtf8(c.err))) << r.err.toStdString();
        EXPECT_FALSE(r.err.contains(QStringLiteral("Commands:"))) << "a message, not the overview";
    }

    const Outcome named = run({"make", "Raid7.MSN"});
    EXPECT_EQ(named.exitCode, 0) << named.err.toStdString();
    EXPECT_TRUE(QFileInfo(savedata("Raid7.msn")).isFile());
    EXPECT_FALSE(QFileInfo::exists(savedata("Raid7.MSN.msn")));
}

// The help never cuts an option's placeholder across lines: long names get a line of their own.
TEST_F(CommandLine, HelpKeepsEveryPlaceholderWhole) {
    const Outcome help = run({"make", "--help"});
    EXPECT_TRUE(help.out.contains(
        QStringLiteral("\n  --formation-size, --secondary-formation-size <CAPTION>\n")))
        << help.out.toStdString();
    for (const QString& line : help.out.split(QLatin1Char('\n')))
        EXPECT_EQ(line.count(QLatin1Char('<')), line.count(QLatin1Char('>'))) << line.toStdString();
}

} // namespace
