// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes given as "targets.dat" give one record per started 32 bytes after the header, or a
// ParseError.
#include "game_file_error.h"
#include "target_database.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // These four names are given to every parse, built once for all runs.
    static const std::vector<QString> names{"Calais", "Dover", "Lille", "Arras"};
    const QByteArrayView bytes(data, static_cast<qsizetype>(size));
    try {
        const TargetTable targets = parseTargets(bytes, names);
        // Every started 32-byte record after the 4-byte header counts: size 36 gives (32 + 31) /
        // 32 = 1, and size 37 gives (33 + 31) / 32 = 2.
        const std::size_t expected = size <= 4 ? 0 : (size - 4 + 31) / 32;
        // The name list by record must have as many entries as the table has records.
        if (targets.size() != expected || namesByRecord(targets).size() != qsizetype(expected))
            __builtin_trap();
        for (std::size_t k = 0; k < targets.size(); ++k)
            if (targetTableRow(targets, k).size() != 34 || targets[k].nameIndex() > 0x7FFF)
                __builtin_trap();
    } catch (const ParseError& error) {
        // A failure must name an offset inside the input; for an empty input no offset qualifies,
        // so any ParseError then traps.
        if (error.offset < 0 || error.offset >= qsizetype(size))
            __builtin_trap();
    }
    return 0;
}
