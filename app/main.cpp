#include "command_line.h"
#include "game_file_error.h"
#include "main_window.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QTextStream>

#include <cstdio>

namespace {
// A subcommand runs without a display and creates no window.
int runSubcommand(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    return runCommandLine(QCoreApplication::arguments());
}
} // namespace

// The program runs in the game's folder: the current directory is the game folder.
int main(int argc, char* argv[]) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const LaunchMode mode = launchMode(arguments);
    if (mode.kind == LaunchMode::Kind::CommandLine)
        return runSubcommand(argc, argv);
    if (const QString message = noDisplayMessage(); !message.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(message));
        return 1;
    }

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
    if (failure.isEmpty()) {
        if (mode.kind == LaunchMode::Kind::WindowWithFile)
            window.openMissionFile(QFileInfo(mode.file).absoluteFilePath());
        return QApplication::exec();
    }

    const QString message = QStringLiteral("The program cannot start.\n\n") + failure;
    std::fprintf(stderr, "%s\n", qPrintable(message));
    if (QGuiApplication::platformName() != QLatin1String("offscreen")) // nobody would see it
        QMessageBox::critical(nullptr, QStringLiteral("Qex Sortie Maker"), message);
    return 1;
}
