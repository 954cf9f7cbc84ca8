// SPDX-License-Identifier: GPL-3.0-or-later
#include "flight.h"

#include "results_report.h"

Flight makeFlight(const std::vector<double>& lineValues, const MissionContext& mission,
                  const QDateTime& recorded, const QString& fingerprint) {
    Flight flight;
    // Converted to UTC, so the stored time does not depend on the caller's time zone.
    flight.recorded = recorded.toUTC();
    flight.mission = mission;
    flight.fingerprint = fingerprint;
    for (std::size_t i = 0; i < ResultColumns.size(); ++i) {
        const auto line = static_cast<std::size_t>(ResultColumns[i].line);
        if (line < lineValues.size())
            flight.results[i] = lineValues[line];
    }
    return flight;
}

QString sessionFingerprint(const QString& content, const QDateTime& launched,
                           const QString& stamp) {
    // A different launch time or stamp gives a different text even for the same content.
    return content + u'@' + launched.toUTC().toString(Qt::ISODateWithMs) + u'#' + stamp;
}

QString resultText(std::size_t index, const std::optional<double>& value) {
    if (!value)
        return {};
    // Only code columns ask resultCodeWords. An empty answer, for a code it does not know, falls
    // back to the number.
    const QString words =
        ResultColumns[index].code ? resultCodeWords(ResultColumns[index].line, *value) : QString();
    return words.isEmpty() ? formatResultValue(*value) : words;
}
