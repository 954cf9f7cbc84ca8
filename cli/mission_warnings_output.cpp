// SPDX-License-Identifier: GPL-3.0-or-later
#include "mission_warnings_output.h"

#include <QJsonObject>

QCommandLineOption strictOption() {
    return {QStringLiteral("strict"),
            QStringLiteral("Count warnings (choices the game will not fly well) as problems.")};
}

void printWarnings(QTextStream& out, const std::vector<MissionWarning>& warnings,
                   const QString& prefix) {
    for (const MissionWarning& warning : warnings)
        out << prefix << "warning: " << warning.text << '\n';
}

QJsonArray warningsArray(const std::vector<MissionWarning>& warnings) {
    QJsonArray array;
    for (const MissionWarning& warning : warnings)
        array.append(QJsonObject{{"field", warning.field}, {"text", warning.sourceText}});
    return array;
}
