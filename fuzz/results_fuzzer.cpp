// SPDX-License-Identifier: GPL-3.0-or-later
// Feeds arbitrary bytes to the last-mission report as a "results.txt".
#include "results_report.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString report = buildResultsReport(
        QByteArrayView(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
    // The title and its two CRs, then at most eleven lines, each ending in one CR.
    if (!report.startsWith(ResultsReportTitle + QStringLiteral("\r\r")) ||
        report.count(u'\r') > 13 || report.contains(u'\n'))
        std::abort();
    return 0;
}
