// SPDX-License-Identifier: GPL-3.0-or-later
// targets: every target of the game with its index, name, position and airfield flag.
#include "commands.h"
#include "game_data.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {
// The texts of `targets` for people, in translation context "TargetsCommand".
class TargetsCommand {
    Q_DECLARE_TR_FUNCTIONS(TargetsCommand)
};

// A name as one tab-separated field: a tab, line break or other control character in it
// becomes a space.
QString oneField(QString name) {
    for (QChar& c : name)
        if (c.category() == QChar::Other_Control)
            c = QLatin1Char(' ');
    return name;
}
// Who holds the place in each war year, for programs: {"1940": "allied", ...}.
QJsonObject sidesJson(const SidesByYear& sides) {
    QJsonObject object;
    for (std::size_t year = 0; year < sides.size(); ++year)
        object.insert(QString::number(WarYears[year]), sides[year] == WarSide::Allied   ? "allied"
                                                       : sides[year] == WarSide::German ? "german"
                                                                                        : "none");
    return object;
}
} // namespace

int runTargets(Invocation& call) {
    const QCommandLineOption airfieldsOnly(QStringLiteral("airfields"),
                                           TargetsCommand::tr("Only the airfields."));
    const QCommandLineOption json(QStringLiteral("json"), TargetsCommand::tr("Print JSON."));
    call.parser.addOptions({airfieldsOnly, json});
    if (auto stop = call.parse(0, 0))
        return *stop;
    const std::optional<GameData> game = loadGameData(call);
    if (!game)
        return ExitProblem;

    QJsonArray array;
    for (std::size_t k = 0; k < game->targets.size(); ++k) {
        const TargetRecord& target = game->targets[k];
        const bool airfield = isAirfieldName(game->airfields, target.name);
        if (call.parser.isSet(airfieldsOnly) && !airfield)
            continue;
        if (call.parser.isSet(json)) {
            QJsonObject object{{"index", static_cast<int>(k)},
                               {"name", target.name},
                               {"x", target.x()},
                               {"y", target.y()},
                               {"airfield", airfield}};
            if (k < game->checks.targetSides.size())
                object.insert("sides", sidesJson(game->checks.targetSides[k]));
            array.append(object);
        } else // tab-separated fields, for programs too: never translated
            call.out << k << '\t' << oneField(target.name) << '\t' << target.x() << '\t'
                     << target.y() << '\t' << (airfield ? "airfield" : "-") << '\n';
    }
    if (call.parser.isSet(json))
        call.out << QJsonDocument(array).toJson(QJsonDocument::Indented);
    return ExitOk;
}
