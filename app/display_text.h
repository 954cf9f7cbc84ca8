// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// Multi-line texts keep their lines separated by carriage returns, as the game's programs do;
// labels show them as line breaks.
[[nodiscard]] inline QString shownLines(QString text) {
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}
