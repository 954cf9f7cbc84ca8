// SPDX-License-Identifier: GPL-3.0-or-later
// logbook: every recorded flight of the game folder, as a table, CSV or JSON.
#include "commands.h"

#include "game_folders.h"
#include "local_paths.h"
#include "logbook_format.h"
#include "logbook_store.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {
// The texts of `logbook` for people, in translation context "LogbookCommand".
class LogbookCommand {
    Q_DECLARE_TR_FUNCTIONS(LogbookCommand)
};
} // namespace

int runLogbook(Invocation& call) {
    const QCommandLineOption csv(QStringLiteral("csv"), LogbookCommand::tr("Print CSV."));
    const QCommandLineOption json(QStringLiteral("json"), LogbookCommand::tr("Print JSON."));
    call.parser.addOptions({csv, json});
    if (auto stop = call.parse(0, 0))
        return *stop;
    if (call.parser.isSet(csv) && call.parser.isSet(json))
        return call.usageError(LogbookCommand::tr("Give at most one of --csv and --json."));

    const GameFolders folders(QFileInfo(call.gameFolder()).absoluteFilePath());
    if (!QFileInfo(folders.savedataFolder()).isDir()) {
        call.err << LogbookCommand::tr("%1: no Savedata folder here; is this the game's folder?")
                        .arg(QDir::toNativeSeparators(folders.gameFolder()))
                 << '\n';
        return ExitProblem;
    }
    // The logbook is only read here, and never created: no logbook yet means no flights.
    const QString path = GameFolders::resolve(folders.savedataFolder(), LogbookFileName);
    std::vector<Flight> flights;
    if (logbookFileIsThere(path)) { // a link that leads nowhere is refused, as in the window
        const LogbookOpening opening = LogbookStore::open(path, LogbookStore::Access::ReadOnly);
        QString error = opening.error;
        if (opening.store)
            flights = opening.store->flights(&error);
        if (!error.isEmpty()) {
            call.err << error << '\n';
            return ExitProblem;
        }
    }
    const LogbookFormat format = call.parser.isSet(csv)    ? LogbookFormat::Csv
                                 : call.parser.isSet(json) ? LogbookFormat::Json
                                                           : LogbookFormat::Table;
    // The table is for people: texts from results.txt reach the terminal escaped. CSV and
    // JSON are for programs and stay exact.
    const QString text = formatLogbook(flights, format);
    call.out << (format == LogbookFormat::Table ? escapedText(text, u"\n") : text);
    return ExitOk;
}
