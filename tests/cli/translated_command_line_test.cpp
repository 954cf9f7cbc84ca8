// SPDX-License-Identifier: GPL-3.0-or-later
// The command line under a translation: messages and help for people are translated; command
// and option names, the values given, --json and the mission file stay as they are.
#include "command_line.h"
#include "support/files.h"
#include "support/marking_translator.h"
#include "support/temporary_game.h"

#include <QFile>
#include <QRegularExpression>
#include <QTextStream>
#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace {

using testsupport::MarkingTranslator;

struct Output {
    int status = -1;
    QString out;
    QString err;
};

class TranslatedCommandLine : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        game = std::make_unique<testsupport::TemporaryGame>();
        ASSERT_TRUE(game->made());
    }
    static void TearDownTestSuite() { game.reset(); }

    // The command run in this process, in the game folder, translated or not.
    static Output run(QStringList arguments, bool translated) {
        std::optional<MarkingTranslator> translation;
        if (translated)
            translation.emplace();
        arguments.prepend(QStringLiteral("sortie-maker"));
        if (!arguments.contains(QStringLiteral("--help")))
            arguments << QStringLiteral("--game") << game->path();
        Output output;
        QTextStream out(&output.out);
        QTextStream err(&output.err);
        output.status = runCommandLine(arguments, out, err);
        out.flush();
        err.flush();
        return output;
    }

    static inline std::unique_ptr<testsupport::TemporaryGame> game;
};

QString marked(const QString& text) {
    return MarkingTranslator::Open + text + MarkingTranslator::Close;
}

// What programs read is the same in any language; people's texts around it are translated.
TEST_F(TranslatedCommandLine, JsonIsTheSameInAnyLanguage) {
    // A mission with a warning: the home base is no airfield.
    const Output made = run({"make", "Warned", "--home", "0", "--weather", "overcast"}, false);
    ASSERT_EQ(made.status, 0) << made.err.toStdString();
    ASSERT_TRUE(made.err.contains(QStringLiteral("warning: "))) << made.err.toStdString();
    const QString file = game->savedataFile(QStringLiteral("Warned.msn"));
    const QStringList commands[] = {
        {"show", "--json", file},
        {"aircraft", "--json"},
        {"targets", "--json", "--airfields"},
        {"logbook", "--json"},
    };
    for (const QStringList& command : commands) {
        SCOPED_TRACE(command.join(' ').toStdString());
        const Output plain = run(command, false);
        const Output translated = run(command, true);
        EXPECT_EQ(plain.status, 0) << plain.err.toStdString();
        EXPECT_EQ(translated.status, plain.status);
        EXPECT_FALSE(translated.out.isEmpty());
        EXPECT_EQ(translated.out, plain.out);
    }
    const Output shown = run({"show", file}, true);
    EXPECT_TRUE(shown.out.contains(MarkingTranslator::Open + QStringLiteral("warning: ")))
        << shown.out.toStdString();
}

// A file's line of `check` is one sentence, the file's name and "ok" put in.
TEST_F(TranslatedCommandLine, CheckLinesAreWholeSentences) {
    ASSERT_EQ(run({"make", "Plain"}, false).status, 0);
    const QString file = game->savedataFile(QStringLiteral("Plain.msn"));
    const QString plain = run({"check", file}, false).out.section('\n', 0, 0);
    ASSERT_TRUE(plain.endsWith(QStringLiteral(": ok"))) << plain.toStdString();
    const QString name = plain.chopped(QStringLiteral(": ok").size());
    const QString translated = run({"check", file}, true).out.section('\n', 0, 0);
    EXPECT_EQ(translated, marked(name + ": " + marked("ok")));
}

// The help is translated, its option names are not, and it still names the program and command.
TEST_F(TranslatedCommandLine, HelpKeepsTheNamesToType) {
    const QRegularExpression optionName(QStringLiteral("--[a-z][a-z-]*"));
    const auto names = [&](const QString& help) {
        QStringList found;
        for (const auto& match : optionName.globalMatch(help))
            found << match.captured();
        return found;
    };
    for (const char* command : {"make", "show", "check", "brief", "targets", "logbook"}) {
        SCOPED_TRACE(command);
        const Output plain = run({command, "--help"}, false);
        const Output translated = run({command, "--help"}, true);
        EXPECT_EQ(translated.status, 0);
        EXPECT_NE(translated.out, plain.out);
        EXPECT_EQ(names(translated.out), names(plain.out));
        const QString usage = translated.out.section('\n', 0, 0);
        EXPECT_TRUE(usage.contains(QStringLiteral("sortie-maker ") + command))
            << usage.toStdString();
    }
    const Output overview = run({"--help"}, true);
    for (const char* command : {"show", "check", "make", "aircraft", "targets", "logbook", "brief"})
        EXPECT_TRUE(overview.out.contains(QStringLiteral("  %1 ").arg(command))) << command;
}

// The values given are the English names, whatever the language; the file is the same.
TEST_F(TranslatedCommandLine, MakeWritesTheSameFileInAnyLanguage) {
    const QStringList arguments = {"make", "Same",   "--weather", "overcast", "--time-of-day",
                                   "dusk", "--year", "1943",      "--random", "--seed",
                                   "7",    "--keep", "nation"};
    const QString file = game->savedataFile(QStringLiteral("Same.msn"));
    const Output plain = run(arguments, false);
    ASSERT_EQ(plain.status, 0) << plain.err.toStdString();
    const QByteArray bytes = testsupport::readFile(file);
    ASSERT_TRUE(QFile::remove(file));
    const Output translated = run(arguments, true);
    ASSERT_EQ(translated.status, 0) << translated.err.toStdString();
    EXPECT_EQ(testsupport::readFile(file), bytes);
    EXPECT_TRUE(MarkingTranslator::marked(translated.out)) << translated.out.toStdString();
}

} // namespace
