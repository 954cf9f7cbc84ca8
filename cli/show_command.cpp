// SPDX-License-Identifier: GPL-3.0-or-later
// show and check: what a mission file holds, and whether it is sound.
#include "commands.h"
#include "game_data.h"
#include "local_paths.h"
#include "mission_file.h"
#include "mission_rules.h"
#include "mission_warnings_output.h"
#include "option_groups.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {
// The texts of `show` and `check` for people, in translation context "ShowCommand".
class ShowCommand {
    Q_DECLARE_TR_FUNCTIONS(ShowCommand)
};

bool isSound(const MissionFileReading& reading) {
    return reading.error.isEmpty() && reading.decoded.problems.empty();
}

bool hasChoices(const MissionFileReading& reading) {
    const auto& problems = reading.decoded.problems;
    return reading.error.isEmpty() &&
           (problems.empty() || problems.front().kind != RecordProblem::Kind::Size);
}

// The window's summary of the file's choices, one entry a line, in `language`.
QStringList summaryLines(const MissionChoices& choices, const GameData& game,
                         TextLanguage language = TextLanguage::Shown) {
    QStringList lines =
        missionSummary(choices,
                       openedMissionNames(choices, game.aircraftNames, game.targetNames, language,
                                          game.checks.airfieldFlags),
                       language)
            .split(QLatin1Char('\r'));
    lines.removeLast(); // after the last line's carriage return
    return lines;
}

// The checks before saving for a file's choices; none for a file without choices.
std::vector<MissionWarning> warningsOf(const MissionFileReading& reading, const GameData& game) {
    return hasChoices(reading) ? missionWarnings(reading.decoded.choices, game.checks)
                               : std::vector<MissionWarning>{};
}

QJsonObject choicesObject(const MissionChoices& choices, const GameData& game) {
    const SummaryNames names = openedMissionNames(choices, game.aircraftNames, game.targetNames,
                                                  TextLanguage::Source, game.checks.airfieldFlags);
    QJsonArray aircraft;
    for (std::size_t slot = 0; slot < names.aircraft.size(); ++slot)
        aircraft.append(QJsonObject{{"slot", slotCaption(static_cast<int>(slot))},
                                    {"position", choices.aircraftType[slot]},
                                    {"name", names.aircraft[slot]}});
    QJsonObject options;
    for (const OptionGroup& group : optionGroups())
        options[group.title] = QJsonObject{{"index", choices.*group.field},
                                           {"caption", group.captions.value(choices.*group.field)}};
    return {
        {"aircraft", aircraft},
        {"aircraftCount", choices.aircraftCount},
        {"options", options},
        {"groundStart", choices.groundStart},
        {"target", QJsonObject{{"index", choices.targetIndex}, {"name", names.target}}},
        {"homeBase", QJsonObject{{"index", choices.homeBaseIndex}, {"name", names.homeBase}}},
        {"description", choices.description},
        {"fileName", choices.fileName},
    };
}

QJsonObject fileObject(const QString& file, const MissionFileReading& reading,
                       const GameData& game) {
    QJsonObject object{{"file", shownLocalName(file)}, {"ok", isSound(reading)}};
    if (!reading.error.isEmpty())
        object["error"] = reading.sourceError;
    QJsonArray problems;
    for (const RecordProblem& problem : reading.decoded.problems)
        problems.append(QJsonObject{{"byte", problem.byte}, {"text", problem.sourceText}});
    object["problems"] = problems;
    if (hasChoices(reading)) {
        object["choices"] = choicesObject(reading.decoded.choices, game);
        object["summary"] = QJsonArray::fromStringList(
            summaryLines(reading.decoded.choices, game, TextLanguage::Source));
    }
    object["warnings"] = warningsArray(warningsOf(reading, game));
    return object;
}

// The problems on one line: "byte N: sentence; byte M: sentence".
QString checkLine(const std::vector<RecordProblem>& problems) {
    QStringList parts;
    for (const RecordProblem& problem : problems) {
        QString text = problemLines({problem});
        if (text.endsWith(QLatin1Char('.')))
            text.chop(1);
        parts << text;
    }
    return parts.join(QStringLiteral("; "));
}

// Parses FILE.msn... with --game (and --json when asked for), reads the game and every file.
struct Files {
    std::optional<GameData> game;
    std::vector<std::pair<QString, MissionFileReading>> readings;
};
std::optional<int> readFiles(Invocation& call, Files& files) {
    call.parser.addPositionalArgument(ShowCommand::tr("files"), ShowCommand::tr("Mission files."),
                                      ShowCommand::tr("FILE.msn..."));
    if (auto stop = call.parse(1))
        return stop;
    // A game folder named with --game that does not hold the game is a failure; without it,
    // the files are still shown, with numbers for names.
    files.game = call.gameFolderNamed() ? loadGameData(call) : gameDataOrNumbers(call);
    if (!files.game)
        return ExitProblem;
    const int targetCount =
        files.game->numbered ? -1 : static_cast<int>(files.game->targets.size());
    for (const QString& file : call.parser.positionalArguments())
        files.readings.emplace_back(file, readMissionFile(file, targetCount));
    return std::nullopt;
}
} // namespace

int runShow(Invocation& call) {
    const QCommandLineOption json(QStringLiteral("json"), ShowCommand::tr("Print JSON."));
    call.parser.addOption(json);
    Files files;
    if (auto stop = readFiles(call, files))
        return *stop;
    bool allSound = true;
    QJsonArray array;
    for (std::size_t i = 0; i < files.readings.size(); ++i) {
        const auto& [file, reading] = files.readings[i];
        allSound = allSound && isSound(reading);
        if (call.parser.isSet(json)) {
            array.append(fileObject(file, reading, *files.game));
            continue;
        }
        call.out << (i == 0 ? "" : "\n") << shownLocalName(file) << '\n';
        if (hasChoices(reading)) {
            // Names and the description come from files: no control character reaches the
            // terminal as it is.
            for (const QString& line : summaryLines(reading.decoded.choices, *files.game))
                call.out << escapedText(line) << '\n';
            call.out << ShowCommand::tr("Description: %1")
                            .arg(escapedText(reading.decoded.choices.description))
                     << '\n';
        }
        if (!reading.error.isEmpty())
            call.err << reading.error << '\n';
        else if (reading.decoded.problems.empty())
            call.out << ShowCommand::tr("ok") << '\n';
        else
            call.out << problemLines(reading.decoded.problems) << '\n';
        printWarnings(call.out, warningsOf(reading, *files.game));
    }
    if (call.parser.isSet(json))
        call.out << QJsonDocument(array).toJson(QJsonDocument::Indented);
    return allSound ? ExitOk : ExitProblem;
}

int runCheck(Invocation& call) {
    const QCommandLineOption strict = strictOption();
    call.parser.addOption(strict);
    Files files;
    if (auto stop = readFiles(call, files))
        return *stop;
    bool allSound = true;
    for (const auto& [file, reading] : files.readings) {
        allSound = allSound && isSound(reading);
        if (!reading.error.isEmpty()) {
            //: A file's name, then a message about it.
            call.err << ShowCommand::tr("%1: %2").arg(shownLocalName(file), reading.error) << '\n';
            continue;
        }
        const std::vector<MissionWarning> warnings = warningsOf(reading, *files.game);
        const bool failsStrict = call.parser.isSet(strict) && !warnings.empty();
        //: A file's name, then a message about it.
        call.out << ShowCommand::tr("%1: %2").arg(
                        shownLocalName(file), !reading.decoded.problems.empty()
                                                  ? checkLine(reading.decoded.problems)
                                              : failsStrict ? ShowCommand::tr("warnings (strict)")
                                                            : ShowCommand::tr("ok"))
                 << '\n';
        //: Before each warning of a file: the file's name.
        printWarnings(call.out, warnings, ShowCommand::tr("%1: ").arg(shownLocalName(file)));
        allSound = allSound && !failsStrict;
    }
    return allSound ? ExitOk : ExitProblem;
}
