// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows1252.h"

#include <array>

namespace {
// Characters of bytes 0x80 to 0x9F; the undefined ones keep their own code.
constexpr std::array<char16_t, 32> kHigh = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};
} // namespace

QString decodeWindows1252(QByteArrayView bytes) {
    // One QChar per byte, so the text is as long as the data and `out[i]` can be written by index.
    QString text(bytes.size(), Qt::Uninitialized);
    QChar* out = text.data();
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        // Bytes below 0x80 and from 0xA0 up keep their own code (Latin-1). Only 0x80 to 0x9F go
        // through kHigh; for example, 0x80 gives U+20AC.
        out[i] = (b >= 0x80 && b < 0xA0) ? QChar(kHigh[b - 0x80]) : QChar(b);
    }
    return text;
}

std::optional<char> encodeWindows1252(QChar c) {
    const char16_t u = c.unicode();
    // These are the ranges that decoding maps without kHigh, so they encode back to the same byte.
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF))
        return static_cast<char>(u);
    // Linear search where index i gives byte 0x80 + i. U+0081, kept as itself in kHigh, is found
    // here; U+0080 is in no range and in no slot, so it gives nothing.
    for (std::size_t i = 0; i < kHigh.size(); ++i)
        if (kHigh[i] == u)
            return static_cast<char>(0x80 + i);
    return std::nullopt;
}

std::optional<QByteArray> encodeWindows1252(const QString& text) {
    QByteArray bytes;
    bytes.reserve(text.size());
    for (QChar c : text) {
        const auto b = encodeWindows1252(c);
        // One character without a byte fails the whole text, and no partial bytes are returned.
        if (!b)
            return std::nullopt;
        bytes.append(*b);
    }
    return bytes;
}
