// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "flight.h"

// Flight n of the crash test: every value derived from n, so a reader can check each row.
[[nodiscard]] inline Flight numberedFlight(qint64 n) {
    const auto v = static_cast<double>(n);
    const std::vector<double> values{v, v + 1, 2, 3, 1, 0, v * 2, v * 3, v * 4, -1, 0};
    const MissionContext mission{QStringLiteral("Mission%1.msn").arg(n),
                                 QString(500, QLatin1Char('x')), QStringLiteral("Bf 109"),
                                 QStringLiteral("Target"), QStringLiteral("Base")};
    return makeFlight(values, mission, QDateTime::fromSecsSinceEpoch(n, Qt::UTC),
                      QStringLiteral("flight-%1").arg(n));
}
