// SPDX-License-Identifier: GPL-3.0-or-later
// aircraft: the aircraft list as the board holds it, with positions, nations and (--json) the
// years in front-line service.
#include "commands.h"
#include "game_data.h"
#include "local_paths.h"
#include "mission_rules.h"
#include "service_years.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {
// The texts of `aircraft` for people, in translation context "AircraftCommand".
class AircraftCommand {
    Q_DECLARE_TR_FUNCTIONS(AircraftCommand)
};
} // namespace

int runAircraft(Invocation& call) {
    const QCommandLineOption json(QStringLiteral("json"), AircraftCommand::tr("Print JSON."));
    call.parser.addOption(json);
    if (auto stop = call.parse(0, 0))
        return *stop;
    const std::optional<GameData> game = loadGameData(call);
    if (!game)
        return ExitProblem;

    QJsonArray array;
    for (int position = 0; position < game->aircraftNames.size(); ++position) {
        const QString& name = game->aircraftNames[position];
        const QString nation = aircraftNationName(position);
        // The years in front-line service; null for a name the table does not know.
        const std::optional<ServiceSpan> span = ServiceYears::standard().of(name);
        const QJsonValue years =
            span ? QJsonObject{{"first", span->first}, {"last", span->last}} : QJsonValue();
        if (call.parser.isSet(json))
            array.append(QJsonObject{{"position", position},
                                     {"name", name},
                                     {"nation", nation.isEmpty() ? QJsonValue() : nation},
                                     {"serviceYears", years}});
        else // tab-separated fields, for programs too: never translated
            call.out << position << '\t' << escapedText(name) << '\t'
                     << (nation.isEmpty() ? "-" : nation) << '\n';
    }
    if (call.parser.isSet(json))
        call.out << QJsonDocument(array).toJson(QJsonDocument::Indented);
    return ExitOk;
}
