// SPDX-License-Identifier: GPL-3.0-or-later
#include "command_line.h"
#include "game_file_error.h"
#include "game_folder_chooser.h"
#include "language.h"
#include "local_paths.h"
#include "main_window.h"
#include "phase_timer.h"
#include "picture_store.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QImageReader>
#include <QMessageBox>

#include <cstdio>
#include <cstdlib>
#include <future>
#include <memory>
#include <utility>

#ifdef Q_OS_UNIX
#include <dlfcn.h>
#endif
#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace {
#ifdef Q_OS_WIN
// The program is built for the window, so Windows gives it no console. Started from one (a
// command), it attaches to that console and prints there; an output already sent to a file or
// a pipe stays where it was sent.
void printToParentConsole() {
    if (!AttachConsole(ATTACH_PARENT_PROCESS))
        return; // started from Explorer or the menu: nobody reads what it prints
    const auto reopen = [](DWORD handle, const char* device, const char* mode, FILE* stream) {
        if (GetFileType(GetStdHandle(handle)) == FILE_TYPE_UNKNOWN)
            (void)std::freopen(device, mode, stream);
    };
    reopen(STD_INPUT_HANDLE, "CONIN$", "r", stdin);
    reopen(STD_OUTPUT_HANDLE, "CONOUT$", "w", stdout);
    reopen(STD_ERROR_HANDLE, "CONOUT$", "w", stderr);
}
#endif

// A subcommand runs without a display and creates no window; one that draws (the briefing
// card) draws on the offscreen platform.
int runSubcommand(int argc, char* argv[], const QStringList& arguments, const QString& language,
                  bool paints) {
    std::unique_ptr<QCoreApplication> app;
    if (paints) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        nameRuntimeFolderIfUnset();
        app = std::make_unique<QGuiApplication>(argc, argv);
    } else {
        app = std::make_unique<QCoreApplication>(argc, argv);
    }
    installTranslations(language);
#ifdef Q_OS_UNIX
    return runCommandLine(arguments); // as their bytes say, file names that are no UTF-8 too
#else
    Q_UNUSED(arguments);
    QStringList decoded = QCoreApplication::arguments();
    (void)takeLanguageOption(decoded);
    return runCommandLine(decoded);
#endif
}

// While Qt starts its platform (the connection to the display), its messages are held back: a
// display that cannot be reached (a stale DISPLAY, no X server, Wayland without a compositor,
// a platform that is not there) ends with one line of ours and status 1, where Qt would print
// its own lines and abort. Once the platform has started, the held messages are printed.
QStringList heldMessages;
QtMessageHandler qtHandler = nullptr;

void holdStartMessages(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtFatalMsg) {
        const QByteArray line = unreachableDisplayMessage().toLocal8Bit();
        std::fprintf(stderr, "%s\n", line.constData());
        std::fflush(stderr);
        std::_Exit(1);
    }
    heldMessages << qFormatLogMessage(type, context, text);
}

void endHoldingStartMessages() {
    qInstallMessageHandler(qtHandler);
    for (const QString& message : std::exchange(heldMessages, {}))
        std::fprintf(stderr, "%s\n", qPrintable(message));
}

// Fontconfig reads its configuration and the font caches once per process, some ten
// milliseconds before the first text can be measured. Begun on the second core while Qt starts,
// it is done by the time the window asks for its first font. Fontconfig is already loaded with
// Qt's libraries wherever Qt uses it; elsewhere there is nothing to begin.
std::future<void> beginFontSetUp() {
#ifdef Q_OS_UNIX
    if (auto init = reinterpret_cast<int (*)()>(dlsym(RTLD_DEFAULT, "FcInit")))
        return std::async(std::launch::async, [init] { (void)init(); });
#endif
    return {};
}

QString cannotStartMessage(const QString& failure) {
    return QCoreApplication::translate("StartUp", "The program cannot start.\n\n%1").arg(failure);
}

// Reads the game and shows the window; the failure, or empty when the window shows.
QString startWindow(MainWindow& window, PhaseTimer* phases) {
    try {
        window.start(phases);
        return {};
    } catch (const GameFileError& error) {
        return error.message();
    } catch (const std::exception& error) {
        return QString::fromLocal8Bit(error.what());
    }
}
} // namespace

// The window runs in the game's folder: the one named with --game, else the current directory
// when it holds the game's files, else the one a mission file given comes from, else the one the
// user chose (and the program remembers).
int main(int argc, char* argv[]) {
    PhaseTimer phases;
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << decodeLocalName(QByteArray(argv[i]));
    const QString language = takeLanguageOption(arguments); // before anything is printed
    const LaunchMode mode = launchMode(arguments);
    if (mode.kind == LaunchMode::Kind::CommandLine) {
#ifdef Q_OS_WIN
        printToParentConsole();
#endif
        return runSubcommand(argc, argv, arguments, language, commandPaints(arguments));
    }
    if (!noDisplayMessage().isEmpty()) {
        const QCoreApplication app(argc, argv);
        installTranslations(language);
        std::fprintf(stderr, "%s\n", qPrintable(noDisplayMessage()));
        return 1;
    }

    const std::future<void> fonts = beginFontSetUp();
    nameRuntimeFolderIfUnset();
    qtHandler = qInstallMessageHandler(holdStartMessages);
    QApplication app(argc, argv);
    endHoldingStartMessages();
    QApplication::setApplicationName(QStringLiteral("Qex Sortie Maker"));
    installTranslations(language);
    QGuiApplication::setDesktopFileName(QStringLiteral("sortie-maker")); // its menu entry
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icon/sortie-maker.png")));
    phases.mark("Qt application start");
    // On a second core while the window is built: the board's built-in picture, which the window
    // asks for only after Qt's font set-up, and Qt's image readers, which the first paint would
    // otherwise load one by one (the style draws its frames from pictures).
    const auto pictures = std::async(std::launch::async, [] {
        (void)builtInBackgroundPicture();
        (void)QImageReader::supportedImageFormats();
    });

    const bool offscreen = QGuiApplication::platformName() == QLatin1String("offscreen");
    const UserSettings settings; // one a run, so that a damaged file is told once
    GameFolderChooser chooser(settings);
    if (offscreen) { // nobody could answer the folder dialog, nor see a message
        chooser.askFolder = nullptr;
        chooser.tell = [](const QString& message) {
            std::fprintf(stderr, "%s\n", qPrintable(message));
        };
    }
    const QString current = QDir::currentPath();
    QString gameFolder =
        chooser.gameFolder({mode.gameFolder, current, mode.file, settings.gameFolder()});
    if (gameFolder.isEmpty()) {
        const QString message = cannotStartMessage(noGameFolderMessage(current));
        std::fprintf(stderr, "%s\n", qPrintable(message));
        if (!offscreen) // nobody would see it
            QMessageBox::critical(nullptr, QStringLiteral("Qex Sortie Maker"), message);
        return 1;
    }
    QString file = mode.kind == LaunchMode::Kind::WindowWithFile
                       ? QFileInfo(mode.file).absoluteFilePath()
                       : QString();
    // A window a game folder: one the user changes to, or chooses after a start that failed,
    // gets a window of its own.
    for (PhaseTimer* timing = &phases;; timing = nullptr) {
        MainWindow window(gameFolder, settings);
        window.chooseGameFolder = [&chooser](const QString& from) {
            return chooser.chooseFolder(from);
        };
        if (timing)
            timing->mark("window built");
        if (const QString failure = startWindow(window, timing); !failure.isEmpty()) {
            const QString message = cannotStartMessage(failure);
            std::fprintf(stderr, "%s\n", qPrintable(message));
            if (offscreen) // nobody would see it, nor could answer the folder dialog
                return 1;
            chooser.tell(QCoreApplication::translate("StartUp", "%1\n\nChoose the game folder.")
                             .arg(message));
            gameFolder = chooser.chooseFolder(gameFolder);
            if (gameFolder.isEmpty())
                return 1;
            continue;
        }
        if (!file.isEmpty())
            window.openMissionFile(std::exchange(file, QString()));
        if (timing)
            timing->markFirstFrame(&window);
        const int status = QApplication::exec();
        if (window.nextGameFolder().isEmpty())
            return status;
        gameFolder = window.nextGameFolder();
    }
}
