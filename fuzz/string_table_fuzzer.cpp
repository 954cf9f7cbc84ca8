// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes given to the string-table reader give strings or a ParseError.
#include "game_file_error.h"
#include "string_table.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArrayView bytes(data, static_cast<qsizetype>(size));
    try {
        qsizetype total = 0;
        for (const QString& text : parseStringTable(bytes))
            total += text.size();
        if (total > kMaxStringTableChars)
            __builtin_trap();
    } catch (const ParseError&) {
    }
    return 0;
}
