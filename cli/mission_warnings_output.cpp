// SPDX-License-Identifier: GPL-3.0-or-later
#include "mission_warnings_output.h"

#include "local_paths.h"

#include <QCoreApplication>
#include <QJsonObject>

namespace {
// The warnings' texts on the command line, in translation context "CommandLineWarnings".
class CommandLineWarnings {
    // Gives CommandLineWarnings a static tr() under its own context.
    Q_DECLARE_TR_FUNCTIONS(CommandLineWarnings)
};
} // namespace

QCommandLineOption strictOption() {
    // Only builds the option; each command that wants --strict adds it to its parser.
    return {QStringLiteral("strict"),
            CommandLineWarnings::tr(
                "Count warnings (choices the game will not fly well) as problems.")};
}

void printWarnings(QTextStream& out, const std::vector<MissionWarning>& warnings,
                   const QString& prefix) {
    for (const MissionWarning& warning : warnings)
        out << prefix << CommandLineWarnings::tr("warning: %1").arg(escapedText(warning.text))
            << '\n';
}

QJsonArray warningsArray(const std::vector<MissionWarning>& warnings) {
    QJsonArray array;
    for (const MissionWarning& warning : warnings)
        array.append(QJsonObject{{"field", warning.field}, {"text", warning.sourceText}});
    return array;
}
