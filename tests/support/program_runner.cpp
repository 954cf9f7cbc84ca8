// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/program_runner.h"

#include "support/application.h"

#include <QProcess>
#include <QProcessEnvironment>

namespace testsupport {

// Each variable maps to nullopt, which runProgram removes from the child's environment rather than
// setting it empty.
EnvironmentChanges withoutDisplay() {
    return {{QStringLiteral("DISPLAY"), std::nullopt},
            {QStringLiteral("WAYLAND_DISPLAY"), std::nullopt},
            {QStringLiteral("QT_QPA_PLATFORM"), std::nullopt}};
}

ProgramRun runProgram(const QString& program, const QStringList& arguments,
                      const RunOptions& options) {
    // Called before the environment is copied, so the child inherits the XDG_CONFIG_HOME that
    // points at the test's own settings folder.
    isolateSettings();
    QProcess process;
    // Changes go onto this copy only; the test process's own environment is left as it was.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const auto& [name, value] : options.environment) {
        if (value)
            environment.insert(name, *value);
        else
            environment.remove(name);
    }
    process.setProcessEnvironment(environment);
    if (!options.folder.isEmpty())
        process.setWorkingDirectory(options.folder);
    process.start(program, arguments);
    ProgramRun run;
    // The time limit is applied once to starting and again to finishing.
    if (!process.waitForStarted(static_cast<int>(options.timeLimit.count()))) {
        run.err = QStringLiteral("%1 did not start: %2").arg(program, process.errorString());
        return run;
    }
    if (!options.input.isEmpty())
        process.write(options.input);
    // Closed even when nothing was written, so a program reading standard input sees its end
    // instead of waiting for the time limit.
    process.closeWriteChannel();
    if (!process.waitForFinished(static_cast<int>(options.timeLimit.count()))) {
        run.timedOut = true;
        // The default wait after kill lets the process end, so its output can still be read below;
        // exitCode stays -1.
        process.kill();
        process.waitForFinished();
    } else if (process.exitStatus() == QProcess::NormalExit) {
        run.exitCode = process.exitCode();
    }
    // Read after the process has ended, so this includes what a program stopped at its time limit
    // wrote before that.
    run.out = QString::fromUtf8(process.readAllStandardOutput());
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

} // namespace testsupport
