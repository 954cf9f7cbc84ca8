// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "mission_checks.h"

#include <QCommandLineOption>
#include <QJsonArray>
#include <QTextStream>

// The checks before saving on the command line: "warning: SENTENCE" lines, and their JSON form.

// --strict: warnings count as problems.
[[nodiscard]] QCommandLineOption strictOption();

// One "warning: SENTENCE" line per warning, each preceded by `prefix`.
void printWarnings(QTextStream& out, const std::vector<MissionWarning>& warnings,
                   const QString& prefix = {});

// [{"field": ..., "text": ...}, ...]
[[nodiscard]] QJsonArray warningsArray(const std::vector<MissionWarning>& warnings);
