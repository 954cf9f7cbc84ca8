// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArrayView>

#include <algorithm>
#include <cstdint>
#include <cstring>

// Bounds-checked reads from a file held in memory. A byte past the end of the data reads as 0;
// nothing outside the span is ever touched.

// The byte at `offset` (0-based), 0 when the offset lies outside the data.
[[nodiscard]] inline std::uint8_t byteOrZero(QByteArrayView bytes, qsizetype offset) {
    return offset >= 0 && offset < bytes.size() ? static_cast<std::uint8_t>(bytes[offset]) : 0;
}

// Copies `count` bytes from `offset` to `out`; the part past the end of the data is 0.
inline void copyOrZero(QByteArrayView bytes, qsizetype offset, void* out, qsizetype count) {
    const qsizetype available = std::clamp<qsizetype>(bytes.size() - offset, 0, count);
    std::memset(out, 0, static_cast<std::size_t>(count));
    if (available > 0)
        std::memcpy(out, bytes.data() + offset, static_cast<std::size_t>(available));
}
