// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes given as "Airfield.dat" give one record per started 44 bytes after the header.
#include "airfield_database.h"

#include <cstddef>
#include <cstdint>

// A report for any input is checked here: parsing never fails, and the record count, row width and
// name lookup must hold for whatever bytes come in.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The 300 targets are built once, on the first call, and reused by every run, named "Target 0"
    // to "Target 299".
    static const TargetTable targets = [] {
        TargetTable table(300);
        for (std::size_t k = 0; k < table.size(); ++k)
            table[k].name = QStringLiteral("Target %1").arg(k);
        return table;
    }();
    const AirfieldTable airfields =
        parseAirfields(QByteArrayView(data, static_cast<qsizetype>(size)), targets);
    // Every started 44-byte record after the 4-byte header counts: size 4 gives 0, size 5 gives (1
    // + 43) / 44 = 1, size 48 gives 1 and size 49 gives 2.
    const std::size_t expected = size <= 4 ? 0 : (size - 4 + 43) / 44;
    if (airfields.size() != expected)
        __builtin_trap();
    for (std::size_t k = 0; k < airfields.size(); ++k)
        if (airfieldTableRow(airfields, k).size() != 45)
            __builtin_trap();
    // The last airfield's name must be found again by the same lookup the commands use.
    if (!airfields.empty() && !isAirfieldName(airfields, airfields.back().name))
        __builtin_trap();
    return 0;
}
