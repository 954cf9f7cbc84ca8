// SPDX-License-Identifier: GPL-3.0-or-later
// The built program in German and French: the language chosen by --language or the desktop's
// locale before anything is printed, English in the C locale, and machine-readable output
// (--json, the mission file) the same bytes in every language.
#include "command_line_fixture.h"

namespace cli_test {
namespace {

using testsupport::EnvironmentChanges;

// A desktop whose locale is `lang` (LANG), with LANGUAGE as given (empty: unset) and no
// LC_ALL or LC_MESSAGES over them.
EnvironmentChanges desktop(const QString& lang, const QString& language = {}) {
    // Unsetting LC_ALL and LC_MESSAGES leaves LANG and LANGUAGE to decide, because either of the
    // first two would take precedence over them. An empty `language` becomes std::nullopt, so
    // LANGUAGE is removed rather than set to an empty value. For example, desktop(de, "fr:de")
    // gives LANG=de_DE.UTF-8 and LANGUAGE=fr:de.
    return {{"LC_ALL", std::nullopt},
            {"LC_MESSAGES", std::nullopt},
            {"LANG", lang},
            {"LANGUAGE", language.isEmpty() ? std::optional<QString>() : language}};
}

class LanguageCommandLine : public CommandLine {
protected:
    // Each call starts the built program as a new process with `environment` applied, so the
    // language is chosen from a fresh start every time. The game folder comes from the fixture's
    // shared `game`.
    static Outcome runIn(const EnvironmentChanges& environment, const QStringList& arguments) {
        testsupport::RunOptions options;
        options.environment = environment;
        return testsupport::runSortieMaker(game->path(), arguments, options);
    }
};

TEST_F(LanguageCommandLine, TheLanguageComesFromTheOptionOrTheDesktop) {
    struct Case {
        const char* what;
        EnvironmentChanges environment;
        QStringList arguments;
        // The expected text is matched as a prefix of standard output followed by standard error,
        // so it does not matter which stream the message is written to.
        const char* expected; // the start of the output (standard output, then error)
    };
    const QString de = QStringLiteral("de_DE.UTF-8");
    const QString fr = QStringLiteral("fr_FR.UTF-8");
    // The French strings contain a no-break space before the colon. In the "sv:de" case there is
    // no Swedish catalogue, so German, the next entry, is expected. LC_ALL=C gives English even
    // though LANGUAGE asks for German. With no arguments, the program tries to open the window and
    // reports in French that there is no display.
    const std::vector<Case> cases = {
        {"--language",
         desktop("C.UTF-8"),
         {"--language", "de", "check", "nothing.msn"},
         "nothing.msn: Die Einsatzdatei nothing.msn kann nicht gelesen werden"},
        {"--language= among the arguments",
         desktop("C.UTF-8"),
         {"check", "--language=fr", "nothing.msn"},
         "nothing.msn\u00A0: Impossible de lire le fichier de mission nothing.msn"},
        {"the desktop's locale", desktop(fr), {"--help"}, "Utilisation\u00A0: sortie-maker"},
        {"LANGUAGE before LANG", desktop(de, "fr:de"), {"--help"}, "Utilisation\u00A0:"},
        {"English first in LANGUAGE", desktop(de, "en:de"), {"--help"}, "Usage: sortie-maker"},
        {"a language without a catalogue", desktop(de, "sv:de"), {"--help"}, "Aufruf:"},
        {"the C locale, whatever LANGUAGE says",
         {{"LC_ALL", "C"}, {"LANGUAGE", "de"}},
         {"--help"},
         "Usage: sortie-maker"},
        {"--language over the desktop",
         desktop(de),
         {"--language", "en", "--help"},
         "Usage: sortie-maker"},
        {"Qt's own texts", desktop(de), {"aircraft", "--help"}, "Aufruf: sortie-maker aircraft"},
        {"the window without a display", desktop(fr), {}, "sortie-maker\u00A0: aucun écran"},
    };
    // EXPECT rather than ASSERT lets every case run, and a failure prints the case's name and the
    // whole output.
    for (const Case& c : cases) {
        const Outcome run = runIn(c.environment, c.arguments);
        EXPECT_TRUE((run.out + run.err).startsWith(QString::fromUtf8(c.expected)))
            << c.what << ":\n"
            << (run.out + run.err).toStdString();
    }
}

TEST_F(LanguageCommandLine, MachineReadableOutputIsTheSameInEveryLanguage) {
    const std::vector<EnvironmentChanges> languages = {
        desktop("C"), desktop("de_DE.UTF-8"), desktop("fr_FR.UTF-8"), desktop("fr_FR.UTF-8", "fr")};
    // The description contains a non-ASCII letter, so the test also checks that its encoding in
    // the file does not depend on the locale.
    const QStringList make = {"make",          "Locale",         "--weather",     "Clear",
                              "--year",        "1944",           "--description", "Nacht über Ruhr",
                              "--my-aircraft", "Spitfire Mk IX", "--ground-start"};
    const std::vector<QStringList> commands = {{"show", "--json", "Savedata/Locale.msn"},
                                               {"aircraft", "--json"},
                                               {"targets", "--json", "--airfields"},
                                               {"logbook", "--json"},
                                               {"logbook", "--csv"}};
    // Both `mission` and `outputs` stay empty until the first environment ("C") fills them. Every
    // later language is then compared byte for byte with that first run.
    QByteArray mission;
    std::vector<QString> outputs(commands.size());
    for (const EnvironmentChanges& language : languages) {
        const Outcome made = runIn(language, make);
        ASSERT_EQ(made.exitCode, 0) << made.err.toStdString();
        const QByteArray bytes = readFile(savedata("Locale.msn"));
        // The mission file is expected to be exactly 400 bytes in every language.
        ASSERT_EQ(bytes.size(), 400);
        if (mission.isEmpty())
            mission = bytes;
        EXPECT_EQ(bytes, mission) << "the mission file changed with "
                                  << language.at("LANG")->toStdString();
        for (std::size_t i = 0; i < commands.size(); ++i) {
            const Outcome run = runIn(language, commands[i]);
            EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
            if (outputs[i].isEmpty())
                outputs[i] = run.out;
            EXPECT_EQ(run.out, outputs[i]) << commands[i].join(' ').toStdString();
        }
    }
    // The show --json output must contain the weather as the English word "Clear", the same value
    // that was given to make.
    EXPECT_TRUE(outputs[0].contains("\"Clear\"")) << outputs[0].toStdString();
}

} // namespace
} // namespace cli_test
