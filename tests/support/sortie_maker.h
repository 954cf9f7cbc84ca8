// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The built sortie-maker, for test targets that name it in the SORTIE_MAKER_PATH compile
// definition (and depend on the sortie-maker target, so that it is built first).
#include "support/program_runner.h"

#ifndef SORTIE_MAKER_PATH
#error "SORTIE_MAKER_PATH must name the built sortie-maker: set it on the test target"
#endif

namespace testsupport {

[[nodiscard]] inline QString sortieMakerPath() {
    return QStringLiteral(SORTIE_MAKER_PATH);
}

// Runs sortie-maker with `arguments` in `folder`, without a display (withoutDisplay(), then
// the changes in `options`): a subcommand must never need one.
[[nodiscard]] inline ProgramRun runSortieMaker(const QString& folder, const QStringList& arguments,
                                               RunOptions options = {}) {
    options.folder = folder;
    EnvironmentChanges environment = withoutDisplay();
    for (const auto& [name, value] : options.environment)
        environment[name] = value;
    options.environment = environment;
    return runProgram(sortieMakerPath(), arguments, options);
}

} // namespace testsupport
