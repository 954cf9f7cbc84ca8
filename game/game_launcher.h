// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

// "FLY!": starts eaw.exe of the game folder without waiting. On Windows the program itself
// (minimised), elsewhere through `wine` found on PATH; always a program and an argument list,
// never a shell command, with the game folder as working directory.
struct LaunchPlan {
    bool exeFound = false; // eaw.exe is a file in the game folder
    QString program;       // empty when no way to start it was found
    QStringList arguments;
    QString workingDirectory;
    QString problem; // why it cannot start (Wine missing), when exeFound and program is empty
};

[[nodiscard]] LaunchPlan planLaunch(const QString& gameFolder);

// Starts the plan. Returns an empty text on success (or when eaw.exe is missing: nothing
// happens), otherwise a message naming what failed. `processId`, when given, receives the
// started process's id (0 when nothing was started). The game is not tied to this program: it
// goes on running when the program ends.
[[nodiscard]] QString launchGame(const QString& gameFolder, qint64* processId = nullptr);

// Whether the process `processId` (from launchGame) is still running.
[[nodiscard]] bool isProcessRunning(qint64 processId);

// When process `processId` started, as the system tells it (on Linux its start in clock ticks
// since boot, on Windows its creation time); empty when it is not running or the system does
// not tell. With the id it names one process: an id used again later has another start.
[[nodiscard]] QString processStarted(qint64 processId);
