// SPDX-License-Identifier: GPL-3.0-or-later
#include "command_line.h"

#include "commands.h"
#include "local_paths.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {
// The name shown in usage lines, in the version line, and in place of the program's path in each
// command's help.
const QString ProgramName = QStringLiteral("sortie-maker");

// The command line's texts for people, in translation context "CommandLine".
class CommandLine {
    Q_DECLARE_TR_FUNCTIONS(CommandLine)
};

// A subcommand's line of help, as shown.
QString commandHelp(const Subcommand& command) {
    // The help is stored untranslated in the table and is translated only here, when shown.
    return QCoreApplication::translate("CommandLine", command.help);
}

bool isHelp(const QString& argument) {
    // Single-dash forms are listed too, because each command's parser reads single-dash words as
    // long options.
    static const QStringList names = {"-h", "--help", "-help", "--help-all", "-help-all"};
    return names.contains(argument);
}

// Returns a pointer into the static table, so it stays valid for the whole run; null when nothing
// matches, including for an empty name.
const Subcommand* findSubcommand(const QString& name) {
    for (const Subcommand& command : subcommands())
        if (name == QLatin1String(command.name))
            return &command;
    return nullptr;
}

QString overview() {
    // Every %1 is replaced with the program's name.
    QString text = CommandLine::tr("Usage: %1 [--game DIR] [FILE.msn]\n"
                                   "       %1 [--game DIR] COMMAND [options]\n\n"
                                   "Without a command the mission builder's window starts in the "
                                   "game folder: DIR, else the\ncurrent directory when it holds "
                                   "the game's files, else the folder holding FILE.msn's\n"
                                   "Savedata folder, else the one chosen in the window before "
                                   "(it asks once); with\nFILE.msn it starts with that mission "
                                   "opened.\n\nCommands:\n")
                       .arg(ProgramName);
    // A width of -10 pads each name on the right to 10 characters, so "show" becomes "show      "
    // and the help texts line up in one column.
    for (const Subcommand& command : subcommands())
        text += QStringLiteral("  %1%2\n")
                    .arg(QString::fromLatin1(command.name), -10)
                    .arg(commandHelp(command));
    text += CommandLine::tr("\nOptions:\n  -h, --help       this help (also --help-all); COMMAND "
                            "--help: the command's options\n  -v, --version    the program's "
                            "version\n  --language CODE  the texts in German (de), French (fr) "
                            "or English (en), for the window\n                   and the "
                            "commands; default: the desktop's language\n\nExit status: 0 "
                            "success, 1 a problem found, 2 a usage error.\n");
    return text;
}
} // namespace

const std::vector<Subcommand>& subcommands() {
    // Built once, on the first call. Its order is the order of the help listing; only "brief" sets
    // paints.
    static const std::vector<Subcommand> table = {
        {"show", QT_TRANSLATE_NOOP("CommandLine", "the summary and problems of mission files"),
         runShow},
        {"check",
         QT_TRANSLATE_NOOP("CommandLine", "one line per mission file: ok, or its problems"),
         runCheck},
        {"make",
         QT_TRANSLATE_NOOP("CommandLine", "write Savedata/NAME.msn from choices given as options"),
         runMake},
        {"aircraft", QT_TRANSLATE_NOOP("CommandLine", "the aircraft list: position, name, nation"),
         runAircraft},
        {"targets",
         QT_TRANSLATE_NOOP("CommandLine", "the game's targets: index, name, position, airfield"),
         runTargets},
        {"logbook", QT_TRANSLATE_NOOP("CommandLine", "every recorded flight of the game folder"),
         runLogbook},
        {"brief",
         QT_TRANSLATE_NOOP("CommandLine", "the briefing card of a mission file, as PDF or PNG"),
         runBrief, true},
    };
    return table;
}

LaunchMode launchMode(const QStringList& arguments) {
    QStringList rest = arguments.mid(1);
    LaunchMode mode;
    const QString gameOption = QStringLiteral("--game");
    // Only one --game is taken, and only as the very first argument.
    if (rest.size() >= 2 && rest[0] == gameOption) {
        mode.gameFolder = rest[1];
        rest.remove(0, 2);
    } else if (!rest.isEmpty() && rest[0].startsWith(gameOption + QLatin1Char('='))) {
        mode.gameFolder = rest[0].mid(gameOption.size() + 1);
        rest.remove(0, 1);
    }
    if (rest.isEmpty())
        return mode;
    const QString& first = rest[0];
    // Exactly one argument must remain. It must not start with '-' and must not be a subcommand
    // name; then either an ".msn" ending (any case) or an existing file is enough. So "show"
    // always runs the command, while "new.MSN" opens the window even if no such file exists.
    if (rest.size() == 1 && !first.startsWith(QLatin1Char('-')) && !findSubcommand(first) &&
        (first.endsWith(QLatin1String(".msn"), Qt::CaseInsensitive) || QFileInfo(first).isFile()))
        return {LaunchMode::Kind::WindowWithFile, first, mode.gameFolder};
    // The command line drops the file and the game folder, since the command's own parser reads
    // --game again.
    return {LaunchMode::Kind::CommandLine, {}, {}};
}

QString noDisplayMessage() {
#if defined(Q_OS_LINUX) || defined(Q_OS_FREEBSD)
    // Any one of these variables being set counts as a display; that display is then tried, and
    // unreachableDisplayMessage covers a failure.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        if (!qEnvironmentVariableIsEmpty(name))
            return {};
    return CommandLine::tr("%1: no display to open the window on (neither DISPLAY nor "
                           "WAYLAND_DISPLAY is set); the commands work without one: '%1 --help' "
                           "lists them.")
        .arg(ProgramName);
#else
    // On other platforms no display check is made.
    return {};
#endif
}

QString unreachableDisplayMessage() {
    QStringList named;
    // Only the variables that are set are named, with their values escaped, so the message shows
    // which display was tried.
    for (const char* name : {"QT_QPA_PLATFORM", "WAYLAND_DISPLAY", "DISPLAY"})
        if (!qEnvironmentVariableIsEmpty(name))
            named << QStringLiteral("%1=%2").arg(QLatin1String(name),
                                                 escapedText(qEnvironmentVariable(name)));
    return CommandLine::tr("%1: cannot open the window: no display could be reached (%2); the "
                           "commands work without one: '%1 --help' lists them.")
        .arg(ProgramName, named.isEmpty() ? CommandLine::tr("none named") : named.join(' '));
}

QStringList commandFirst(const QStringList& arguments) {
    const QString gameOption = QStringLiteral("--game");
    QStringList global;
    QStringList rest = arguments.mid(1);
    // The loop allows several global options in a row, for example "--game A --game=B". A trailing
    // "--game" with nothing after it stops the loop.
    while (!rest.isEmpty()) {
        if (rest[0] == gameOption && rest.size() >= 2) {
            global << rest.takeFirst();
            global << rest.takeFirst();
        } else if (rest[0].startsWith(gameOption + QLatin1Char('='))) {
            global << rest.takeFirst();
        } else {
            break;
        }
    }
    // An example: "prog --game /g show x.msn" becomes "prog show --game /g x.msn", whereas "prog
    // --game /g" alone is returned unchanged.
    if (global.isEmpty() || rest.isEmpty())
        return arguments;
    return QStringList{arguments.value(0), rest.takeFirst()} + global + rest;
}

bool commandPaints(const QStringList& arguments) {
    // value(1) is empty when no word follows, and that finds no subcommand, so the result is
    // false.
    const Subcommand* command = findSubcommand(commandFirst(arguments).value(1));
    return command && command->paints;
}

int runCommandLine(const QStringList& given, QTextStream& out, QTextStream& err) {
    const QStringList arguments = commandFirst(given);
    const QString first = arguments.value(1);
    // Help and version are recognised only as the first word, so "prog show --help" reaches the
    // command's own parser.
    if (isHelp(first)) {
        out << overview();
        return ExitOk;
    }
    if (first == QLatin1String("--version") || first == QLatin1String("-v")) {
        out << ProgramName << ' ' << QStringLiteral(SORTIE_VERSION) << '\n';
        return ExitOk;
    }
    const Subcommand* command = findSubcommand(first);
    if (!command) {
        // An empty first word means no command, for example when only "--game DIR" was given.
        err << (first.isEmpty()
                    ? CommandLine::tr("No command given.")
                    : CommandLine::tr("Unknown command \"%1\".").arg(escapedText(first)))
            << ' '
            << CommandLine::tr("Usage: %1 [--game DIR] COMMAND [options]; '%1 --help' lists the "
                               "commands.")
                   .arg(ProgramName)
            << '\n';
        return ExitUsage;
    }
    // Only the words after the command reach the command's parser; the command's name is kept for
    // its help text and messages.
    Invocation call(first, arguments.mid(2), out, err);
    call.parser.setApplicationDescription(commandHelp(*command));
    return command->run(call);
}

int runCommandLine(const QStringList& arguments) {
    int status = ExitOk;
    {
        QTextStream out(stdout);
        QTextStream err(stderr);
        status = runCommandLine(arguments, out, err);
        // Clearing errno means strerror reports only a failure from these last flushes.
        errno = 0; // so that only the failure of these last writes is named
        out.flush();
        // Three checks: the Qt stream's own status, the C stream's flush, and its error flag,
        // which also records earlier failed writes.
        if (out.status() != QTextStream::Ok || std::fflush(stdout) != 0 || std::ferror(stdout)) {
            const QString reason = out.status() != QTextStream::Ok
                                       ? out.device()->errorString()
                                       : QString::fromLocal8Bit(std::strerror(errno));
            err << CommandLine::tr("%1: cannot write the standard output: %2")
                       .arg(ProgramName, reason)
                << '\n';
            // A failed output makes the status a problem, even after a usage error.
            status = ExitProblem;
        }
        err.flush();
    }
    // A message lost on its way out is a failure too; nothing is left to tell it with.
    if (std::fflush(stderr) != 0 || std::ferror(stderr))
        status = status == ExitOk ? ExitProblem : status;
    return status;
}

Invocation::Invocation(const QString& command, const QStringList& arguments, QTextStream& out,
                       QTextStream& err)
    : out(out), err(err), command(command), arguments(arguments),
      gameOption(QStringLiteral("game"),
                 CommandLine::tr("The game folder (default: the current directory)."),
                 CommandLine::tr("DIR")) {
    // Each command's parser reads words such as "-game DIR" and "-help" as long options, the same
    // as "--game DIR".
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.addOption(gameOption);
    parser.addHelpOption();
}

std::optional<int> Invocation::parse(int minPositional, int maxPositional) {
    // Help only prints, whatever else the arguments say; after "--" a name is a name.
    const QStringList options = arguments.mid(0, arguments.indexOf(QStringLiteral("--")));
    if (std::any_of(options.begin(), options.end(), isHelp)) {
        out << helpText();
        return ExitOk;
    }
    // The parser skips the first element as the program's name.
    if (!parser.parse(QStringList{ProgramName + QLatin1Char(' ') + command} + arguments))
        return usageError(parser.errorText());
    const auto count = parser.positionalArguments().size();
    if (count < minPositional)
        return usageError(CommandLine::tr("Missing argument."));
    // The surplus is named from maxPositional onward: with a maximum of 1, "a b c" gives "Too many
    // arguments: b c."
    if (maxPositional >= 0 && count > maxPositional)
        return usageError(CommandLine::tr("Too many arguments: %1.")
                              .arg(parser.positionalArguments().mid(maxPositional).join(' ')));
    return std::nullopt;
}

int Invocation::usageError(const QString& message) {
    // The first line of the help is the usage line.
    err << message << '\n'
        << helpText().section(QLatin1Char('\n'), 0, 0) << '\n'
        << CommandLine::tr("'%1 %2 --help' lists the options.").arg(ProgramName, command) << '\n';
    return ExitUsage;
}

namespace {
// Qt's help cuts option names longer than its names column into pieces, a placeholder too
// ("<CAPT" on one line, "ION>" on the next). Such names go on a line of their own, whole, and
// their description follows in its column.
QString joinCutOptionNames(const QString& help) {
    constexpr qsizetype NamesStart = 2;
    constexpr qsizetype NamesWidth = 50;
    // Descriptions start one column after the end of the names column.
    constexpr qsizetype DescriptionStart = NamesStart + NamesWidth + 1;
    // A piece starts with two spaces and then a character that is neither a space nor '-'. A new
    // option line has '-' at that column, and a wrapped description has spaces there.
    const auto isNamesPiece = [](const QString& line) {
        return line.size() > NamesStart && line.startsWith(QLatin1String("  ")) &&
               line[NamesStart] != QLatin1Char(' ') && line[NamesStart] != QLatin1Char('-');
    };
    const QStringList lines = help.split(QLatin1Char('\n'));
    QStringList joined;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        // Lines are kept as they are unless an option line is followed by at least one piece.
        if (!lines[i].startsWith(QLatin1String("  -")) || i + 1 >= lines.size() ||
            !isNamesPiece(lines[i + 1])) {
            joined << lines[i];
            continue;
        }
        QString names = lines[i].mid(NamesStart, NamesWidth);
        QStringList descriptions{lines[i].mid(DescriptionStart)};
        // i moves past every piece consumed, so the outer loop resumes after them. For example,
        // "<CAPT" and then "ION>" give "<CAPTION>".
        for (; i + 1 < lines.size() && isNamesPiece(lines[i + 1]); ++i) {
            names += lines[i + 1].mid(NamesStart, NamesWidth);
            descriptions << lines[i + 1].mid(DescriptionStart);
        }
        joined << QStringLiteral("  ") + names.trimmed();
        // Each description piece is placed in the description column, and blank pieces are
        // dropped.
        for (const QString& description : descriptions)
            if (!description.trimmed().isEmpty())
                joined << QString(DescriptionStart, QLatin1Char(' ')) + description;
    }
    return joined.join(QLatin1Char('\n'));
}
} // namespace

// The parser's help names the program by its path on its first line (after "Usage: ", in Qt's
// words); here it is the program and the command.
QString Invocation::helpText() const {
    QString text = parser.helpText();
    // The path compared is the first element of QCoreApplication::arguments().
    const QString path = QCoreApplication::arguments().value(0);
    const qsizetype at = path.isEmpty() ? -1 : text.indexOf(path);
    // The path is replaced only when it is found on the first line. An empty path is skipped,
    // because searching for an empty text would match at position 0.
    if (at >= 0 && at < text.indexOf(QLatin1Char('\n')))
        text.replace(at, path.size(), ProgramName + QLatin1Char(' ') + command);
    return joinCutOptionNames(text);
}

QString Invocation::gameFolder() const {
    // The relative "." is made absolute by the callers.
    return parser.isSet(gameOption) ? parser.value(gameOption) : QStringLiteral(".");
}
