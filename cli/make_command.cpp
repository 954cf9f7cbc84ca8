// SPDX-License-Identifier: GPL-3.0-or-later
// make: writes a mission file from choices given as options, as the window writes it.
#include "commands.h"
#include "game_data.h"
#include "local_paths.h"
#include "mission_encoder.h"
#include "mission_rules.h"
#include "mission_warnings_output.h"
#include "mission_writer.h"
#include "name_match.h"
#include "option_groups.h"
#include "random_mission.h"
#include "user_settings.h"

#include <QCoreApplication>
#include <QDir>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <vector>

namespace {
// The texts of `make` for people, in translation context "MakeCommand". The window's captions
// and the lists' names in them stay as they are: they are the options' names and the values
// to give.
class MakeCommand {
    // Gives MakeCommand a static tr() that looks its texts up under the context "MakeCommand"; the
    // class has no other members.
    Q_DECLARE_TR_FUNCTIONS(MakeCommand)
};

// "Friendly skill" -> "friendly-skill".
QString optionName(const QString& caption) {
    // Only spaces become dashes, and the rest is just lowered, so "Home base" gives "home-base"
    // and any other punctuation in a caption stays in the option's name.
    return caption.toLower().replace(QLatin1Char(' '), QLatin1Char('-'));
}

// "Random (0), 1940 (1), ...": the captions with the positions a value may give instead.
QString numberedList(const QStringList& captions) {
    QStringList shown;
    // Positions count from 0, the same numbers listPosition accepts for a value, so the help shows
    // exactly what a number given to the option picks.
    for (int i = 0; i < captions.size(); ++i)
        shown << QStringLiteral("%1 (%2)").arg(captions[i]).arg(i);
    return shown.join(QStringLiteral(", "));
}

// An option named after a caption of the window, also accepted under its earlier name.
QCommandLineOption captionOption(const QString& caption, const QString& earlierName,
                                 const QString& help, const QString& valueName) {
    // The caption's form comes first, so names()[0] is what error texts and the --keep list show;
    // the earlier name is added only when it differs, so no name is registered twice.
    QStringList names{optionName(caption)};
    if (!earlierName.isEmpty() && earlierName != names.constFirst())
        names << earlierName;
    return {names, help, valueName};
}

// The options of `make`, named after the window's captions (their earlier names stay accepted):
// the four aircraft slots, the number of planes, the ten option groups, target, home base,
// ground start and description.
struct MakeOptions {
    // One option per slot, filled by the constructor; fields() keeps pointers into this vector, so
    // it must not grow afterwards.
    std::vector<QCommandLineOption> aircraft; // by slot
    QCommandLineOption count = captionOption(
        QStringLiteral("Number of planes"), QStringLiteral("count"),
        MakeCommand::tr("Number of planes, %1 to %2.").arg(MinAircraftCount).arg(MaxAircraftCount),
        MakeCommand::tr("N"));
    // applyOptions and fields() both index optionGroups() with the same position as this vector,
    // so the two orders must stay the same.
    std::vector<QCommandLineOption> groups; // in the order of optionGroups()
    QCommandLineOption target{QStringLiteral("target"),
                              MakeCommand::tr("My mission target: a name or position."),
                              MakeCommand::tr("TARGET")};
    QCommandLineOption home = captionOption(QStringLiteral("Home base"), QStringLiteral("home"),
                                            MakeCommand::tr("My home base: a name or position."),
                                            MakeCommand::tr("TARGET"));
    QCommandLineOption groundStart =
        captionOption(QStringLiteral("Groundstart"), QStringLiteral("ground-start"),
                      MakeCommand::tr("Start on the ground."), QString());
    QCommandLineOption description{QStringLiteral("description"),
                                   MakeCommand::tr("Mission description."),
                                   MakeCommand::tr("TEXT")};
    // A flag without a value; --seed, --keep and --nation are refused by runMake unless it is
    // given.
    QCommandLineOption random{QStringLiteral("random"),
                              MakeCommand::tr("Draw every choice not given or kept: a random "
                                              "mission. The description is kept.")};
    QCommandLineOption seed{QStringLiteral("seed"),
                            MakeCommand::tr("With --random: the seed to draw from, 0 to "
                                            "4294967295; the same seed and kept choices make the "
                                            "same mission, here and in the window."),
                            MakeCommand::tr("N")};
    // May be given several times; randomLocks reads every value with parser.values().
    QCommandLineOption keep{QStringLiteral("keep"),
                            MakeCommand::tr("With --random: keep this choice at its start-up "
                                            "value (a choice given as an option is kept anyway): "
                                            "its option's name without the leading dashes, or "
                                            "nation. Repeat it or separate names by commas."),
                            MakeCommand::tr("FIELD")};
    QCommandLineOption nation{QStringLiteral("nation"),
                              MakeCommand::tr("With --random: draw my aircraft from this nation "
                                              "(German, British, US)."),
                              MakeCommand::tr("NATION")};
    QCommandLineOption preset{QStringLiteral("preset"),
                              MakeCommand::tr("Start from the choices saved in the window as "
                                              "preset NAME; the other options change them."),
                              MakeCommand::tr("NAME")};

    // Builds the slot and group options and registers every option with the parser; runMake
    // constructs this before call.parse so the parser knows them all.
    explicit MakeOptions(QCommandLineParser& parser) {
        for (int slot = 0; slot < SlotCount; ++slot)
            aircraft.emplace_back(optionName(slotCaption(slot)),
                                  MakeCommand::tr("%1: a name or position.").arg(slotCaption(slot)),
                                  MakeCommand::tr("AIRCRAFT"));
        for (const OptionGroup& group : optionGroups())
            groups.push_back(captionOption(
                group.title, optionName(group.frameCaption),
                MakeCommand::tr("%1: %2.").arg(group.title, numberedList(group.captions)),
                MakeCommand::tr("CAPTION")));
        // The vectors are copied into the list the parser takes; the members stay the objects that
        // isSet() and value() are asked about.
        parser.addOptions({aircraft.begin(), aircraft.end()});
        parser.addOption(count);
        parser.addOptions({groups.begin(), groups.end()});
        parser.addOptions(
            {target, home, groundStart, description, random, seed, keep, nation, preset});
    }

    // The options that set a choice a random mission may draw, with that choice.
    [[nodiscard]] std::vector<std::pair<const QCommandLineOption*, ChoiceField>> fields() const {
        // The order here is the order in which --keep lists the choices in its error and the order
        // in which a --keep name is searched. Nation is included, so "nation" can be kept too.
        std::vector<std::pair<const QCommandLineOption*, ChoiceField>> all;
        for (int slot = 0; slot < SlotCount; ++slot)
            all.emplace_back(&aircraft[std::size_t(slot)], aircraftSlotField(slot));
        all.emplace_back(&count, ChoiceField::NumberOfPlanes);
        for (std::size_t i = 0; i < groups.size(); ++i)
            all.emplace_back(&groups[i], optionGroupField(optionGroups()[i].id));
        all.emplace_back(&groundStart, ChoiceField::GroundStart);
        all.emplace_back(&target, ChoiceField::Target);
        all.emplace_back(&home, ChoiceField::HomeBase);
        all.emplace_back(&nation, ChoiceField::Nation);
        return all;
    }
};

QStringList nationNames() {
    // A nation's position in this list is the number passed to randomMission, so --nation 1 picks
    // nationName(1).
    return {nationName(0), nationName(1), nationName(2)};
}

// What --random draws from: the choices given and those --keep names are locked; the error of
// an unknown name or seed, or an empty text.
QString randomLocks(const QCommandLineParser& parser, const MakeOptions& options,
                    ChoiceLocks& locks) {
    const auto fields = options.fields();
    // Every field is set, locked exactly when its option was given, before --keep adds more locks.
    for (const auto& [option, field] : fields)
        locks.set(field, parser.isSet(*option));
    for (const QString& value : parser.values(options.keep)) {
        // Each --keep value may hold several names: "--keep count,home" splits into two, and empty
        // pieces such as the one in "count,," are skipped. A name matches any of an option's
        // names, ignoring case and surrounding spaces, so "count" and "number-of-planes" both lock
        // the number of planes.
        for (const QString& name : value.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
            const auto named = std::find_if(fields.begin(), fields.end(), [&](const auto& f) {
                return f.first->names().contains(name.trimmed(), Qt::CaseInsensitive);
            });
            // The first unknown name stops the whole call; the list of known choices uses each
            // option's first name.
            if (named == fields.end()) {
                QStringList known;
                for (const auto& f : fields)
                    known << f.first->names().constFirst();
                return MakeCommand::tr("--keep: no choice is called \"%1\"; the choices are %2.")
                    .arg(name.trimmed(), known.join(QStringLiteral(", ")));
            }
            locks.set(named->second, true);
        }
    }
    return {};
}

// Draws the mission --random asks for into `choices`; the seed drawn from, or an error in the
// options. `problem` says why no mission fits the sides, when none does.
QString drawRandomMission(const QCommandLineParser& parser, const MakeOptions& options,
                          const GameData& game, MissionChoices& choices, std::uint32_t& seed,
                          QString& problem) {
    ChoiceLocks locks;
    if (const QString error = randomLocks(parser, options, locks); !error.isEmpty())
        return error;
    // A seed is drawn even when --seed is given and then replaced; either way it goes back through
    // `seed` so runMake can print it for a rerun.
    seed = QRandomGenerator::global()->generate();
    if (parser.isSet(options.seed)) {
        bool isNumber = false;
        // Text that toUInt rejects, such as letters or a number past 4294967295, is refused with
        // the text as given.
        seed = parser.value(options.seed).toUInt(&isNumber);
        if (!isNumber)
            return MakeCommand::tr("The seed is a whole number from 0 to 4294967295, not \"%1\".")
                .arg(parser.value(options.seed));
    }
    // Without --nation, the nation is the one of my aircraft (slot 0) as the preset and options
    // left it.
    int nation = nationForAircraft(choices.aircraftType[0]);
    if (parser.isSet(options.nation)) {
        QString error;
        // Matched like every other value: a nation's name, its position 0 to 2, or a part of one
        // name only.
        nation = listPosition(parser.value(options.nation), nationNames(),
                              MakeCommand::tr("nation"), error);
        if (!error.isEmpty())
            return error;
    }
    // The drawn choices replace all of `choices`. When no mission fits the sides, `problem` is set
    // but no error is returned, so runMake reports it as a problem rather than as a usage error.
    const RandomMission drawn = randomMission(choices, nation, locks, game.checks, seed);
    choices = drawn.choices;
    problem = drawn.problem;
    return {};
}

// Sets the choices the options give; the first error, or an empty text.
QString applyOptions(const QCommandLineParser& parser, const MakeOptions& options,
                     const GameData& game, MissionChoices& choices) {
    // The loops below stop as soon as `error` is set; it is returned at the end unless a rule
    // returns earlier.
    QString error;
    // The count includes the last two entries, "None" and "Random", which assignAircraft needs to
    // judge the slot's rule.
    const auto listSize = static_cast<int>(game.aircraftNames.size());
    for (int slot = 0; slot < SlotCount && error.isEmpty(); ++slot) {
        const QCommandLineOption& option = options.aircraft[static_cast<std::size_t>(slot)];
        if (!parser.isSet(option))
            continue;
        // Only the slot's allowed aircraft are suggested: my aircraft is never "None" or
        // "Random", the last two of the list.
        std::vector<int> allowed;
        // Only slot 0 gets a list: with 10 aircraft plus "None" and "Random", listSize is 12 and
        // allowed is 0 to 9. For the other slots it stays empty, so every name may be suggested.
        for (int i = 0; slot == 0 && i < listSize - 2; ++i)
            allowed.push_back(i);
        const int position = listPosition(
            parser.value(option), game.aircraftNames,
            MakeCommand::tr("aircraft for --%1").arg(option.names()[0]), error, allowed);
        // The slot's rule: my aircraft is never "None" or "Random".
        if (position >= 0 && !assignAircraft(choices, slot, position, listSize))
            return MakeCommand::tr("My aircraft cannot be %1.").arg(game.aircraftNames[position]);
    }
    for (std::size_t i = 0; i < options.groups.size() && error.isEmpty(); ++i) {
        const QCommandLineOption& option = options.groups[i];
        if (!parser.isSet(option))
            continue;
        const OptionGroup& group = optionGroups()[i];
        // The position indexes the group's captions and is stored through the group's member
        // pointer; on a failed match `error` is set and nothing is stored.
        const int position =
            listPosition(parser.value(option), group.captions,
                         MakeCommand::tr("option for --%1").arg(option.names()[0]), error);
        if (position >= 0)
            choices.*group.field = position;
    }
    if (error.isEmpty() && parser.isSet(options.count)) {
        bool isNumber = false;
        // Any text that is not a number, or a number isValidAircraftCount refuses, is reported
        // with the bounds and the text as given.
        choices.aircraftCount = parser.value(options.count).toInt(&isNumber);
        if (!isNumber || !isValidAircraftCount(choices.aircraftCount))
            return MakeCommand::tr("The number of planes is %1 to %2, not \"%3\".")
                .arg(MinAircraftCount)
                .arg(MaxAircraftCount)
                .arg(parser.value(options.count));
    }
    // Target and home base both match against the target names; a failed match stores -1 but also
    // sets `error`, which is returned, so the -1 is never saved.
    if (error.isEmpty() && parser.isSet(options.target))
        choices.targetIndex = listPosition(parser.value(options.target), game.targetNames,
                                           MakeCommand::tr("target"), error);
    if (error.isEmpty() && parser.isSet(options.home))
        choices.homeBaseIndex = listPosition(parser.value(options.home), game.targetNames,
                                             MakeCommand::tr("home base"), error);
    // The flag can only turn ground start on: a preset's ground start stays when the flag is
    // absent.
    choices.groundStart = choices.groundStart || parser.isSet(options.groundStart);
    if (error.isEmpty() && parser.isSet(options.description)) {
        choices.description = parser.value(options.description);
        if (!isValidDescription(choices.description))
            return MakeCommand::tr("The description holds more than 260 characters or a "
                                   "character the game's code page does not have.");
    }
    return error;
}
} // namespace

// Reads the name, loads the game, builds the choices from the start-up values, a preset, the
// options and then --random, in that order, and saves them as the window does.
int runMake(Invocation& call) {
    const MakeOptions options(call.parser);
    // Appends the matching rules to the description the parser already has, so the help shows
    // both.
    call.parser.setApplicationDescription(
        QStringLiteral("%1\n\n%2")
            .arg(call.parser.applicationDescription(),
                 MakeCommand::tr("Every value names an entry of its list the same way: its name "
                                 "(case does not count); else a number, its position counted "
                                 "from 0 (as shown in parentheses below, and by 'targets' for "
                                 "targets); else a part of one name only. So --year 1943 is the "
                                 "year 1943, --year 3 the year 1944.")));
    call.parser.addPositionalArgument(MakeCommand::tr("name"),
                                      MakeCommand::tr("The mission: Savedata/NAME.msn is written."),
                                      MakeCommand::tr("NAME"));
    if (auto stop = call.parse(1, 1))
        return *stop;
    // "Raid.msn" names the mission Raid, as the window's file name box and `show` take it.
    QString name = call.parser.positionalArguments().constFirst();
    // "Raid.MSN" also becomes "Raid": the case of the extension does not count. The name is
    // checked only after the extension is cut off.
    if (name.endsWith(QLatin1String(".msn"), Qt::CaseInsensitive))
        name.chop(4);
    // Checked before the game data is read, so a bad name fails without touching the game folder.
    if (const QString problem = missionFileNameProblem(name); !problem.isEmpty())
        return call.usageError(problem);
    // loadGameData prints its own message on failure; only the exit code is left to give here.
    const std::optional<GameData> game = loadGameData(call);
    if (!game)
        return ExitProblem;

    // Anything not given keeps the window's start-up value for this game.
    const auto targetCount = static_cast<int>(game->targets.size());
    // The start-up choices depend on how many targets this game has.
    MissionChoices choices = startingChoices(targetCount);
    if (call.parser.isSet(options.preset)) {
        // The user's settings are read only when a preset is asked for.
        const UserSettings settings;
        // Matched as every other value is: the exact name, else the one name equal without case.
        QString presetName = call.parser.value(options.preset);
        // Only a single case-blind match replaces the name: with presets "Raid" and "RAID", "raid"
        // matches both, stays as given and is reported as not found below.
        if (!settings.presetNames().contains(presetName)) {
            const QStringList named = settings.presetNames().filter(QRegularExpression(
                QStringLiteral("^%1$").arg(QRegularExpression::escape(presetName)),
                QRegularExpression::CaseInsensitiveOption));
            if (named.size() == 1)
                presetName = named.constFirst();
        }
        // A settings file that cannot be read is a problem of the setup, not of the command line,
        // so it is not reported as a usage error.
        if (const QString problem = settings.problem(); !problem.isEmpty()) {
            call.err << problem << '\n';
            return ExitProblem;
        }
        const std::optional<MissionChoices> preset = settings.preset(presetName, targetCount);
        // preset() returns nothing both for an unknown name and for a preset whose target is
        // beyond targetCount; whether the name is listed tells the two apart.
        if (!preset && settings.presetNames().contains(presetName))
            return call.usageError(MakeCommand::tr("The preset \"%1\" names a target this game "
                                                   "does not have.")
                                       .arg(presetName));
        if (!preset)
            return call.usageError(MakeCommand::tr("No preset \"%1\" in %2; the presets: %3.")
                                       .arg(presetName, QDir::toNativeSeparators(settings.file()),
                                            settings.presetNames().isEmpty()
                                                ? MakeCommand::tr("none yet")
                                                : settings.presetNames().join(", ")));
        choices = *preset;
    }
    // Set after the preset, so the file name always comes from the positional argument.
    choices.fileName = name;
    // Options override the preset; their errors are reported before the check for options without
    // --random.
    if (const QString error = applyOptions(call.parser, options, *game, choices); !error.isEmpty())
        return call.usageError(error);
    const bool random = call.parser.isSet(options.random);
    if (!random && (call.parser.isSet(options.seed) || call.parser.isSet(options.keep) ||
                    call.parser.isSet(options.nation)))
        return call.usageError(MakeCommand::tr("--seed, --keep and --nation go with --random."));
    // Stays 0 without --random, where it is never printed.
    std::uint32_t seed = 0;
    if (random) {
        QString problem;
        if (const QString error =
                drawRandomMission(call.parser, options, *game, choices, seed, problem);
            !error.isEmpty())
            return call.usageError(error);
        if (!problem.isEmpty()) {
            call.err << problem << '\n';
            return ExitProblem;
        }
    }

    // The window's own path: the encoder, then the save with its refusals.
    MissionRecord record = encodeMission(choices);
    // saveMissionFile may refuse the save; its error is reported as a problem, and nothing is
    // printed as written.
    const SaveResult result = saveMissionFile(game->savedataFolder, choices, record, targetCount);
    if (!result.ok) {
        call.err << result.error << '\n';
        return ExitProblem;
    }
    call.out << MakeCommand::tr("Wrote %1").arg(shownLocalName(result.path)) << '\n';
    if (random)
        call.out
            << MakeCommand::tr("Random mission from seed %1 (--seed %1 makes it again)").arg(seed)
            << '\n';
    // Warnings go to the error stream only after a successful save and do not change the exit
    // code.
    printWarnings(call.err, missionWarnings(choices, game->checks));
    return ExitOk;
}
