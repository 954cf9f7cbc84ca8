// SPDX-License-Identifier: GPL-3.0-or-later
// make-demo-game DIR: writes a complete demo game folder into DIR.
#include "demo_game.h"
#include "local_paths.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>

#include <cstdio>

int main(int argc, char* argv[]) {
    // The pictures are drawn without a screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    nameRuntimeFolderIfUnset();
    QGuiApplication app(argc, argv);

    const QStringList args = QGuiApplication::arguments();
    // QGuiApplication::arguments() puts the program name first, so exactly one DIR gives a size of
    // 2.
    if (args.size() != 2) {
        std::fprintf(stderr, "usage: make-demo-game DIR\n"
                             "Writes a complete demo game folder into DIR.\n");
        // Exit code 2 marks a usage error, 1 a failed write and 0 success.
        return 2;
    }
    QString error;
    QStringList written;
    // On failure the call leaves its reason in error; on success, written lists the paths it made.
    if (!demo::writeDemoGame(args[1], &error, &written)) {
        std::fprintf(stderr, "make-demo-game: %s\n", qPrintable(error));
        return 1;
    }
    for (const QString& path : written) {
        const QFileInfo info(path);
        // Folders print with a trailing slash, files with their size, cast to long long to match
        // %lld.
        if (info.isDir())
            std::printf("%s/\n", qPrintable(QDir::toNativeSeparators(path)));
        else
            std::printf("%s (%lld bytes)\n", qPrintable(QDir::toNativeSeparators(path)),
                        static_cast<long long>(info.size()));
    }
    return 0;
}
