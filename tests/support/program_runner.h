// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <chrono>
#include <map>
#include <optional>

// Running a program to its end from a test.
namespace testsupport {

// Changes to the environment a program inherits from the test: a variable set to a value, or
// removed (std::nullopt).
using EnvironmentChanges = std::map<QString, std::optional<QString>>;

// The changes that leave a program without a display: no X11 or Wayland server and no Qt
// platform named, so a program that tried to open a window could not start one.
[[nodiscard]] EnvironmentChanges withoutDisplay();

struct RunOptions {
    QString folder{};                 // the working folder; empty: the test's own
    EnvironmentChanges environment{}; // applied over the test's environment
    QByteArray input{};               // written to standard input, which is then closed
    std::chrono::milliseconds timeLimit = std::chrono::seconds(30); // then the program is killed
};

struct ProgramRun {
    int exitCode = -1;     // -1 when the program did not start, crashed or ran out of time
    bool timedOut = false; // killed at the time limit
    QString out;           // standard output, as UTF-8
    QString err;           // standard error, as UTF-8 (or why the program did not start)
};

// Runs `program` with `arguments` until it ends or its time limit passes. Blocks the calling
// thread; no events are delivered meanwhile.
[[nodiscard]] ProgramRun runProgram(const QString& program, const QStringList& arguments,
                                    const RunOptions& options = {});

} // namespace testsupport
