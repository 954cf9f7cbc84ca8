// SPDX-License-Identifier: GPL-3.0-or-later
#include "game_launcher.h"

#include "game_folders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <cerrno>
#include <csignal>
#endif

// Returns a plan whose only set field is a false exeFound when eaw.exe is not a file, so callers
// can tell a missing game from a missing Wine.
LaunchPlan planLaunch(const QString& gameFolder) {
    LaunchPlan plan;
    const QString exe = GameFolders::resolve(gameFolder, QStringLiteral("eaw.exe"));
    plan.exeFound = GameFolders::isFile(exe);
    if (!plan.exeFound)
        return plan;
    plan.workingDirectory = gameFolder;
#ifdef Q_OS_WIN
    plan.program = exe;
#else
    // Elsewhere the program is the wine executable found on PATH, and eaw.exe's full path becomes
    // its single argument.
    plan.program = QStandardPaths::findExecutable(QStringLiteral("wine"));
    // Without Wine the plan keeps exeFound true but an empty program, with the reason in
    // `problem`.
    if (plan.program.isEmpty()) {
        plan.problem = QCoreApplication::translate(
                           "GameLauncher", "Cannot start %1: Wine is needed to run the game here, "
                                           "and no \"wine\" program was found on the PATH.")
                           .arg(QDir::toNativeSeparators(exe));
        return plan;
    }
    plan.arguments = QStringList{exe};
#endif
    return plan;
}

QString launchGame(const QString& gameFolder, qint64* processId) {
    // Zeroed first so that every early return and every failure leaves 0 behind.
    if (processId)
        *processId = 0;
    const LaunchPlan plan = planLaunch(gameFolder);
    // A missing eaw.exe returns the same empty text as a success; only a zero processId tells the
    // two apart.
    if (!plan.exeFound)
        return {};
    if (plan.program.isEmpty())
        return plan.problem;
    QProcess process;
    process.setProgram(plan.program);
    process.setArguments(plan.arguments);
    process.setWorkingDirectory(plan.workingDirectory);
#ifdef Q_OS_WIN
    // The game's window opens minimised.
    process.setCreateProcessArgumentsModifier([](QProcess::CreateProcessArguments* args) {
        args->startupInfo->dwFlags |= STARTF_USESHOWWINDOW;
        args->startupInfo->wShowWindow = SW_SHOWMINIMIZED;
    });
#endif
    // Started detached, the game does not end when `process` is destroyed at the end of this
    // function.
    if (!process.startDetached(processId))
        return QCoreApplication::translate("GameLauncher",
                                           "Cannot start the game: %1 could not be run (%2).")
            .arg(QDir::toNativeSeparators(plan.program), process.errorString());
    return {};
}

// On Windows, failing to open the process (gone, or no access) counts as not running; elsewhere
// signal 0 only probes the id, and EPERM means it exists under another user, so it counts as
// running.
bool isProcessRunning(qint64 processId) {
    if (processId <= 0)
        return false;
#ifdef Q_OS_WIN
    HANDLE handle = OpenProcess(SYNCHRONIZE, FALSE, static_cast<DWORD>(processId));
    if (!handle)
        return false;
    // A zero timeout returns WAIT_TIMEOUT while the process has not yet ended.
    const bool running = WaitForSingleObject(handle, 0) == WAIT_TIMEOUT;
    CloseHandle(handle);
    return running;
#else
    // A detached game is not our child: it never lingers as a zombie of this process.
    return ::kill(static_cast<pid_t>(processId), 0) == 0 || errno == EPERM;
#endif
}

QString processStarted(qint64 processId) {
    if (processId <= 0)
        return {};
#ifdef Q_OS_WIN
    HANDLE handle =
        OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, static_cast<DWORD>(processId));
    if (!handle)
        return {};
    FILETIME created, exited, kernel, user;
    const bool known = GetProcessTimes(handle, &created, &exited, &kernel, &user);
    CloseHandle(handle);
    if (!known)
        return {};
    // The two 32-bit halves of the creation time become one decimal number: high 1 and low 2 give
    // 4294967298.
    return QString::number((static_cast<quint64>(created.dwHighDateTime) << 32) |
                           created.dwLowDateTime);
#elif defined(Q_OS_LINUX)
    // Field 22 of /proc/PID/stat; the name in field 2 may hold spaces and parentheses.
    QFile stat(QStringLiteral("/proc/%1/stat").arg(processId));
    if (!stat.open(QIODevice::ReadOnly))
        return {};
    const QByteArray line = stat.readAll();
    // Cutting after the last ')' drops the pid and the name, so the list starts at field 3 and
    // field 22 sits at index 19; simplified() also trims the line's end.
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 1).simplified().split(' ');
    // A line with fewer than 20 fields after the name gives an empty text.
    return fields.size() > 19 ? QString::fromLatin1(fields[19]) : QString();
#else
    return {};
#endif
}
