#include "game_file_error.h"
#include "main_window.h"

#include <QApplication>
#include <QDir>
#include <QMessageBox>

#include <cstdio>

// The program runs in the game's folder: the current directory is the game folder.
int main(int argc, char* argv[]) {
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
