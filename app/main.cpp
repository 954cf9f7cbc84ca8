#include "game_file_error.h"
#include "logbook_format.h"
#include "logbook_store.h"
#include "main_window.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>

#include <cstdio>

namespace {

// `sortie-maker logbook [--csv|--json] [--game DIR]`: prints the logbook of the game folder
// without a window. Exit status 0, 1 when the logbook cannot be read, 2 for a usage error.
int printLogbook(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Prints the logbook of flown missions."));
    parser.addPositionalArgument(QStringLiteral("logbook"), QStringLiteral("The command."));
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Shows this help."));
    const QCommandLineOption csv(QStringLiteral("csv"), QStringLiteral("Prints CSV."));
    const QCommandLineOption json(QStringLiteral("json"), QStringLiteral("Prints JSON."));
    const QCommandLineOption game(QStringLiteral("game"),
                                  QStringLiteral("The game folder (default: the current one)."),
                                  QStringLiteral("DIR"), QDir::currentPath());
    parser.addOptions({help, csv, json, game});
    const bool parsed = parser.parse(QCoreApplication::arguments());
    if (parsed && parser.isSet(help)) {
        std::fputs(qPrintable(parser.helpText()), stdout);
        return 0;
    }
    if (!parsed || parser.positionalArguments().size() != 1 ||
        (parser.isSet(csv) && parser.isSet(json))) {
        const QString problem = parsed ? QStringLiteral("Give at most one of --csv and --json, "
                                                        "and no other arguments.")
                                       : parser.errorText();
        std::fprintf(stderr, "%s\n\n%s", qPrintable(problem), qPrintable(parser.helpText()));
        return 2;
    }

    const GameFolders folders(parser.value(game));
    if (!QFileInfo(folders.savedataFolder()).isDir()) {
        std::fprintf(stderr, "%s: no Savedata folder here; is this the game's folder?\n",
                     qPrintable(QDir::toNativeSeparators(folders.gameFolder())));
        return 1;
    }
    const QString path = GameFolders::resolve(folders.savedataFolder(), LogbookFileName);
    std::vector<Flight> flights;
    if (QFileInfo::exists(path)) { // no logbook yet: no flights
        const LogbookOpening opening = LogbookStore::open(path, LogbookStore::Access::ReadOnly);
        QString error = opening.error;
        if (opening.store)
            flights = opening.store->flights(&error);
        if (!error.isEmpty()) {
            std::fprintf(stderr, "%s\n", qPrintable(error));
            return 1;
        }
    }
    const LogbookFormat format = parser.isSet(csv)    ? LogbookFormat::Csv
                                 : parser.isSet(json) ? LogbookFormat::Json
                                                      : LogbookFormat::Table;
    std::fputs(formatLogbook(flights, format).toUtf8().constData(), stdout);
    return 0;
}

} // namespace

// The program runs in the game's folder: the current directory is the game folder.
int main(int argc, char* argv[]) {
    if (argc >= 2 && qstrcmp(argv[1], "logbook") == 0)
        return printLogbook(argc, argv);

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Qex Sortie Maker"));

    MainWindow window(QDir::currentPath());
    QString failure;
    try {
        window.start();
    } catch (const GameFileError& error) {
        failure = error.message();
    } catch (const std::exception& error) {
        failure = QString::fromLocal8Bit(error.what());
    }
    if (failure.isEmpty())
        return QApplication::exec();

    const QString message = QStringLiteral("The program cannot start.\n\n") + failure;
    std::fprintf(stderr, "%s\n", qPrintable(message));
    if (QGuiApplication::platformName() != QLatin1String("offscreen")) // nobody would see it
        QMessageBox::critical(nullptr, QStringLiteral("Qex Sortie Maker"), message);
    return 1;
}
