// make: writes a mission file from choices given as options, as the window writes it.
#include "choice_board.h"
#include "commands.h"
#include "game_data.h"
#include "mission_encoder.h"
#include "mission_writer.h"
#include "name_match.h"
#include "option_groups.h"

#include <QDir>

#include <array>

namespace {
// "Enemy AAA Level" -> "enemy-aaa-level".
QString optionName(const QString& caption) {
    return caption.toLower().replace(QLatin1Char(' '), QLatin1Char('-'));
}

// A list position given as a number, or a name of `names`. Sets `error` when there is none.
int positionOf(const QString& value, const QStringList& names, const QString& what,
               QString& error) {
    bool isNumber = false;
    const int number = value.toInt(&isNumber);
    if (isNumber) {
        if (number >= 0 && number < names.size())
            return number;
        error = QStringLiteral("%1 %2 is not in the list (0-%3).")
                    .arg(what)
                    .arg(number)
                    .arg(names.size() - 1);
        return -1;
    }
    const NameMatch match = matchName(value, names);
    if (match.index < 0)
        error = noMatchMessage(what, value, match, names, true);
    return match.index;
}
} // namespace

int runMake(Invocation& call) {
    QCommandLineParser& parser = call.parser;
    std::array<QCommandLineOption, 4> aircraft = {QCommandLineOption(optionName(slotCaption(0))),
                                                  QCommandLineOption(optionName(slotCaption(1))),
                                                  QCommandLineOption(optionName(slotCaption(2))),
                                                  QCommandLineOption(optionName(slotCaption(3)))};
    for (std::size_t slot = 0; slot < aircraft.size(); ++slot) {
        aircraft[slot].setDescription(slotCaption(static_cast<int>(slot)) +
                                      QStringLiteral(": a name or list position."));
        aircraft[slot].setValueName(QStringLiteral("AIRCRAFT"));
        parser.addOption(aircraft[slot]);
    }
    const QCommandLineOption count(
        QStringLiteral("count"), QStringLiteral("Number of planes, 1 to 12."), QStringLiteral("N"));
    std::vector<QCommandLineOption> options;
    for (const OptionGroup& group : optionGroups())
        options.emplace_back(optionName(group.frameCaption),
                             group.frameCaption + QStringLiteral(": ") + group.captions.join(", ") +
                                 QLatin1Char('.'),
                             QStringLiteral("CAPTION"));
    const QCommandLineOption target(QStringLiteral("target"),
                                    QStringLiteral("Mission target: a name or index."),
                                    QStringLiteral("TARGET"));
    const QCommandLineOption home(QStringLiteral("home"),
                                  QStringLiteral("Home base: a name or index."),
                                  QStringLiteral("TARGET"));
    const QCommandLineOption groundStart(QStringLiteral("ground-start"),
                                         QStringLiteral("Start on the ground."));
    const QCommandLineOption description(QStringLiteral("description"),
                                         QStringLiteral("Mission description."),
                                         QStringLiteral("TEXT"));
    parser.addOption(count);
    for (const QCommandLineOption& option : options)
        parser.addOption(option);
    parser.addOptions({target, home, groundStart, description});
    parser.addPositionalArgument(QStringLiteral("name"),
                                 QStringLiteral("The mission: Savedata/NAME.msn is written."),
                                 QStringLiteral("NAME"));
    if (auto stop = call.parse(1, 1))
        return *stop;
    const std::optional<GameData> game = loadGameData(call);
    if (!game)
        return ExitProblem;

    // Anything not given keeps the window's start-up value.
    MissionChoices choices;
    choices.fileName = parser.positionalArguments().constFirst();
    QString error;
    for (std::size_t slot = 0; slot < aircraft.size() && error.isEmpty(); ++slot) {
        if (!parser.isSet(aircraft[slot]))
            continue;
        const QString what = QStringLiteral("aircraft for --") + aircraft[slot].names().first();
        const int position =
            positionOf(parser.value(aircraft[slot]), game->aircraftNames, what, error);
        if (position >= 0 && !assignAircraft(choices, static_cast<int>(slot), position,
                                             static_cast<int>(game->aircraftNames.size())))
            error = QStringLiteral("My aircraft cannot be %1.").arg(game->aircraftNames[position]);
    }
    for (std::size_t i = 0; i < options.size() && error.isEmpty(); ++i) {
        if (!parser.isSet(options[i]))
            continue;
        const OptionGroup& group = optionGroups()[i];
        const NameMatch match = matchName(parser.value(options[i]), group.captions);
        if (match.index < 0)
            error = noMatchMessage(QStringLiteral("option for --") + options[i].names().first(),
                                   parser.value(options[i]), match, group.captions, false);
        choices.*group.field = match.index;
    }
    if (error.isEmpty() && parser.isSet(count)) {
        bool isNumber = false;
        choices.aircraftCount = parser.value(count).toInt(&isNumber);
        if (!isNumber || choices.aircraftCount < 1 || choices.aircraftCount > 12)
            error = QStringLiteral("The number of planes is 1 to 12, not \"%1\".")
                        .arg(parser.value(count));
    }
    if (error.isEmpty() && parser.isSet(target))
        choices.targetIndex =
            positionOf(parser.value(target), game->targetNames, QStringLiteral("target"), error);
    if (error.isEmpty() && parser.isSet(home))
        choices.homeBaseIndex =
            positionOf(parser.value(home), game->targetNames, QStringLiteral("home base"), error);
    choices.groundStart = parser.isSet(groundStart);
    if (parser.isSet(description)) {
        choices.description = parser.value(description);
        if (!isValidDescription(choices.description))
            error = QStringLiteral("The description holds more than 260 characters or a "
                                   "character the game's code page does not have.");
    }
    if (!error.isEmpty())
        return call.usageError(error);

    MissionRecord record = encodeMission(choices);
    const SaveResult result = writeMissionFile(game->savedataFolder, choices.fileName, record);
    if (!result.ok) {
        call.err << result.error << '\n';
        return ExitProblem;
    }
    call.out << "Wrote " << QDir::toNativeSeparators(result.path) << '\n';
    return ExitOk;
}
