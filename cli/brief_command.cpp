// SPDX-License-Identifier: GPL-3.0-or-later
// brief: the briefing card of a mission file, as a PDF or a PNG picture.
#include "briefing_output.h"
#include "commands.h"
#include "game_data.h"
#include "game_file_error.h"
#include "game_folders.h"
#include "local_paths.h"
#include "mission_checks.h"
#include "mission_file.h"
#include "terrain_view.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {
// The texts of `brief` for people, in translation context "BriefCommand".
class BriefCommand {
    // Q_DECLARE_TR_FUNCTIONS gives the class a static tr() whose context is the class name, so
    // these texts are looked up under "BriefCommand".
    Q_DECLARE_TR_FUNCTIONS(BriefCommand)
};
} // namespace

// All options are checked before the game data is loaded, so a usage error is reported without
// touching the game folder. Then the mission is read, a BriefingCard is filled in, and the card
// goes either to the standard output as raw bytes or to a file.
int runBrief(Invocation& call) {
    // Has no default value: when -o is not given the value is empty, and the check after the
    // suffix rejects it.
    const QCommandLineOption output({QStringLiteral("o"), QStringLiteral("output")},
                                    BriefCommand::tr("The card to write: a .pdf or a .png file, "
                                                     "or - for the standard output (a PDF, or "
                                                     "a PNG with --format png). An existing "
                                                     "link, device or read-only file is not "
                                                     "replaced."),
                                    BriefCommand::tr("CARD"));
    // Has a default, so value(size) is never empty.
    const QCommandLineOption size(QStringLiteral("size"),
                                  BriefCommand::tr("The card's size: a5 (the default) or "
                                                   "kneeboard (5.5 x 8.5 in)."),
                                  BriefCommand::tr("SIZE"), QStringLiteral("a5"));
    // Has no default here: when it is not given, the colours are chosen below from the suffix.
    const QCommandLineOption colours(
        QStringLiteral("map-colours"),
        BriefCommand::tr("The map's colours: print (light, for paper; the default for a .pdf) or "
                         "game (the game's own; the default for a .png)."),
        BriefCommand::tr("COLOURS"));
    const QCommandLineOption format(QStringLiteral("format"),
                                    BriefCommand::tr("The card's format: pdf or png (the default: "
                                                     "the card's suffix, or pdf)."),
                                    BriefCommand::tr("FORMAT"));
    call.parser.addOption(output);
    call.parser.addOption(size);
    call.parser.addOption(colours);
    call.parser.addOption(format);
    call.parser.addPositionalArgument(BriefCommand::tr("file"), BriefCommand::tr("A mission file."),
                                      BriefCommand::tr("FILE.msn"));
    if (auto stop = call.parse(1, 1))
        return *stop;
    const QString card = call.parser.value(output);
    const bool toStandardOutput = card == QLatin1String("-");
    // --format wins over everything; "-" alone means pdf; otherwise the file's suffix decides. For
    // example, "-o Card.PNG" gives "png", "-o -" gives "pdf", and "-o card.txt" gives "txt", which
    // is then refused.
    const QString suffix = call.parser.isSet(format) ? call.parser.value(format).toLower()
                           : toStandardOutput        ? QStringLiteral("pdf")
                                                     : QFileInfo(card).suffix().toLower();
    // An empty card also covers -o not given at all.
    if (card.isEmpty() || (suffix != QLatin1String("pdf") && suffix != QLatin1String("png")))
        return call.usageError(BriefCommand::tr(
            "Name the card to write with -o CARD.pdf, -o CARD.png or -o - with --format."));
    const QString sizeName = call.parser.value(size).toLower();
    // The names are compared in lower case, so "A5" is accepted; the message repeats the value as
    // it was typed.
    if (sizeName != QLatin1String("a5") && sizeName != QLatin1String("kneeboard"))
        return call.usageError(
            BriefCommand::tr("Unknown size \"%1\": a5 or kneeboard.").arg(call.parser.value(size)));
    // The default follows the final suffix, so "-o - --format png" gets the game's colours.
    const QString coloursName =
        call.parser.isSet(colours)
            ? call.parser.value(colours).toLower()
            : (suffix == QLatin1String("pdf") ? QStringLiteral("print") : QStringLiteral("game"));
    if (coloursName != QLatin1String("print") && coloursName != QLatin1String("game"))
        return call.usageError(BriefCommand::tr("Unknown map colours \"%1\": print or game.")
                                   .arg(call.parser.value(colours)));

    const std::optional<GameData> game = loadGameData(call);
    if (!game)
        return ExitProblem;
    const QString file = call.parser.positionalArguments().constFirst();
    // The mission is read against the number of targets in the game's table.
    const MissionFileReading reading =
        readMissionFile(file, static_cast<int>(game->targets.size()));
    // A read error and decoded problems both stop the card. When both are present, the read error
    // is the one printed.
    if (!reading.error.isEmpty() || !reading.decoded.problems.empty()) {
        //: A file's name, then a message about it.
        call.err << BriefCommand::tr("%1: %2").arg(shownLocalName(file),
                                                   reading.error.isEmpty()
                                                       ? problemLines(reading.decoded.problems)
                                                       : reading.error)
                 << '\n';
        return ExitProblem;
    }

    // `airfields` is local to this function, and brief.targets and brief.airfields are raw
    // pointers into it and into `game`. The card must therefore be drawn before this function
    // returns.
    const TargetMask airfields = airfieldMask(game->targets, game->airfields);
    BriefingCard brief;
    brief.choices = reading.decoded.choices;
    brief.aircraftNames = game->aircraftNames;
    brief.fileName = QFileInfo(file).fileName();
    brief.fileDate = QFileInfo(file).lastModified();
    brief.targets = &game->targets;
    brief.airfields = &airfields;
    brief.colours =
        coloursName == QLatin1String("print") ? CardColours::PrintFriendly : CardColours::Game;
    // Warnings do not stop the card; only their texts are carried onto it.
    for (const MissionWarning& warning : missionWarnings(brief.choices, game->checks))
        brief.warnings << warning.text;
    // A terrain that cannot be read is not fatal: the message is printed, brief.terrain is left
    // unset, and the card is still made.
    try {
        brief.terrain = std::make_shared<const TerrainColours>(
            loadTerrainColours(GameFolders(QDir(call.gameFolder()).absolutePath())));
    } catch (const GameFileError& error) {
        call.err << error.message() << '\n'
                 << BriefCommand::tr("The card's map shows no terrain.") << '\n';
    }
    const CardSize cardSize = sizeName == QLatin1String("a5") ? CardSize::A5 : CardSize::Kneeboard;
    const bool pdf = suffix == QLatin1String("pdf");
    if (toStandardOutput) {
        // An empty result is treated as a failure below.
        const QByteArray bytes = pdf ? briefingPdf(brief, cardSize) : briefingPng(brief, cardSize);
        // Any text already buffered in `out` is written first, so it cannot land in the middle of
        // the card's bytes.
        call.out.flush();
        QIODevice* device = call.out.device();
        // A missing device or a short write fails just as an empty card does.
        if (bytes.isEmpty() || !device || device->write(bytes) != bytes.size()) {
            call.err << BriefCommand::tr("Cannot write the briefing card to the standard output.")
                     << '\n';
            return ExitProblem;
        }
        // No "Wrote" line is printed here, because the standard output carries the card itself.
        return ExitOk;
    }
    // Both writers return a problem text, which is empty on success.
    const QString problem =
        pdf ? writeBriefingPdf(brief, cardSize, card) : writeBriefingPng(brief, cardSize, card);
    if (!problem.isEmpty()) {
        call.err << problem << '\n';
        return ExitProblem;
    }
    call.out << BriefCommand::tr("Wrote %1").arg(shownLocalName(card)) << '\n';
    return ExitOk;
}
