// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCommandLineParser>
#include <QString>
#include <QStringList>
#include <QTextStream>

#include <optional>
#include <vector>

// The command line: subcommands that read and write mission files and list the game's data,
// without a display and without a window. main() asks launchMode() once which way to go.

enum ExitStatus { ExitOk = 0, ExitProblem = 1, ExitUsage = 2 };

// How the program runs for `arguments` (arguments[0] is the program): without arguments the
// window; with one argument that names a mission file (ends in ".msn" or is an existing
// file) and is no subcommand, the window with that file opened; otherwise the command line.
// "--game DIR" (or "--game=DIR") before these names the window's game folder.
struct LaunchMode {
    enum class Kind { Window, WindowWithFile, CommandLine };
    Kind kind = Kind::Window;
    QString file;       // for WindowWithFile, as given
    QString gameFolder; // for the window: --game DIR as given, or empty
};
[[nodiscard]] LaunchMode launchMode(const QStringList& arguments);

// For the window without a display (on Linux: none of DISPLAY, WAYLAND_DISPLAY or
// QT_QPA_PLATFORM is set), the one line that says so and how to use the commands instead;
// otherwise an empty text.
[[nodiscard]] QString noDisplayMessage();

// `arguments` with the global options given before the command ("--game DIR", "--game=DIR",
// as the usage line shows them) moved after the word that follows them, where the command
// reads them; unchanged when nothing follows them.
[[nodiscard]] QStringList commandFirst(const QStringList& arguments);

// For the window when the display named cannot be reached (Qt's platform could not start):
// the one line that says so, names the display, and how to use the commands instead.
[[nodiscard]] QString unreachableDisplayMessage();

// Whether the subcommand of `arguments` draws (the briefing card): main() then runs it under a
// QGuiApplication on the offscreen platform, still without a display.
[[nodiscard]] bool commandPaints(const QStringList& arguments);

// Runs the subcommand named by arguments[1] and returns the exit status. Normal output goes
// to `out`, messages about failures and usage to `err`.
[[nodiscard]] int runCommandLine(const QStringList& arguments, QTextStream& out, QTextStream& err);

// runCommandLine on the standard output and error. A failed write to either (a closed pipe, a
// full disk, /dev/full) makes the status 1, with a message on standard error where it can go.
[[nodiscard]] int runCommandLine(const QStringList& arguments);

// One run of a subcommand: its parser (with --game and --help already added), the streams,
// and the parsing and usage rules every subcommand shares.
class Invocation {
public:
    Invocation(const QString& command, const QStringList& arguments, QTextStream& out,
               QTextStream& err);

    // Parses the arguments once the subcommand has added its options and positional
    // arguments. Returns an exit status when the subcommand must stop here: ExitOk after
    // --help or --help-all anywhere before "--" (the help is printed and nothing else done),
    // ExitUsage (with the message and the usage line on `err`) for unknown options or
    // fewer or more positional arguments than `minPositional` and `maxPositional` (-1: any).
    [[nodiscard]] std::optional<int> parse(int minPositional, int maxPositional = -1);
    // Prints `message` and the command's usage line to `err`; returns ExitUsage.
    int usageError(const QString& message);
    // The command's options and arguments, as --help shows them.
    [[nodiscard]] QString helpText() const;
    // The game folder: --game, else the current directory.
    [[nodiscard]] QString gameFolder() const;
    // Whether --game named the game folder: then a folder without the game's files is a failure.
    [[nodiscard]] bool gameFolderNamed() const { return parser.isSet(gameOption); }

    QCommandLineParser parser;
    QTextStream& out;
    QTextStream& err;

private:
    QString command;
    QStringList arguments;
    QCommandLineOption gameOption;
};

// A subcommand: its name, one line of help, and the function that runs it. Adding one is a
// function of the form `int run(Invocation&)` and one entry in subcommands(). The help is
// marked QT_TRANSLATE_NOOP("CommandLine", ...) and translated where it is shown.
struct Subcommand {
    const char* name;
    const char* help;
    int (*run)(Invocation&);
    bool paints = false; // draws text and pictures: needs a QGuiApplication (offscreen)
};
[[nodiscard]] const std::vector<Subcommand>& subcommands();
