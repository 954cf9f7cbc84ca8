// SPDX-License-Identifier: GPL-3.0-or-later
#include "string_table.h"

#include "byte_reader.h"
#include "game_file_error.h"
#include "windows1252.h"

#include <QByteArray>
#include <QCoreApplication>

namespace {
constexpr qsizetype kHeaderSize = 8;
constexpr qsizetype kEntrySize = 4;

// The 16-bit value at `offset`. The game keeps these in signed 16-bit numbers, so a high byte
// of 128 or more is an overflow there and a fault of the file here.
int readValue(QByteArrayView bytes, qsizetype offset, const QString& what) {
    const int value = byteOrZero(bytes, offset) | (byteOrZero(bytes, offset + 1) << 8);
    if (value > 0x7FFF)
        throw ParseError(offset,
                         QCoreApplication::translate("GameFiles", "%1 is %2, more than 32767")
                             .arg(what)
                             .arg(value));
    return value;
}

// The first length - 1 bytes of the slot starting at 8 + start; the last byte is the terminator.
QString slotText(QByteArrayView bytes, int start, int length) {
    if (length <= 1)
        return {};
    QByteArray raw(length - 1, Qt::Uninitialized);
    copyOrZero(bytes, kHeaderSize + start, raw.data(), raw.size());
    return decodeWindows1252(raw);
}
} // namespace

std::vector<QString> parseStringTable(QByteArrayView bytes) {
    if (bytes.size() < kHeaderSize)
        throw ParseError(bytes.size(),
                         QCoreApplication::translate(
                             "GameFiles", "the 8-byte header is cut short after %1 bytes")
                             .arg(bytes.size()));
    const int end =
        readValue(bytes, 0, QCoreApplication::translate("GameFiles", "the end of the strings"));
    const int count =
        readValue(bytes, 4, QCoreApplication::translate("GameFiles", "the number of strings"));
    const qsizetype tableEnd = kHeaderSize + kEntrySize * count;
    if (tableEnd > bytes.size())
        throw ParseError(
            bytes.size(),
            QCoreApplication::translate("GameFiles",
                                        "the offsets of %1 strings need %2 bytes, the data has %3")
                .arg(count)
                .arg(tableEnd)
                .arg(bytes.size()));

    // With no strings the last-string rule still applies once, to a string starting at 0.
    std::vector<int> starts(static_cast<std::size_t>(std::max(count, 1)), 0);
    for (int i = 0; i < count; ++i)
        starts[static_cast<std::size_t>(i)] = readValue(
            bytes, kHeaderSize + kEntrySize * i,
            QCoreApplication::translate("GameFiles", "the start of string %1").arg(i + 1));

    // Overlapping slots could make a small file decode to a huge text: refuse that early.
    qsizetype total = 0;
    std::vector<int> lengths(starts.size());
    for (std::size_t i = 0; i < starts.size(); ++i) {
        const int next = i + 1 < starts.size() ? starts[i + 1] : end;
        lengths[i] = next - starts[i];
        total += std::max(lengths[i] - 1, 0);
        if (total > kMaxStringTableChars)
            throw ParseError(count == 0 ? 0 : kHeaderSize + kEntrySize * static_cast<qsizetype>(i),
                             QCoreApplication::translate(
                                 "GameFiles", "the strings add up to more than %1 characters")
                                 .arg(kMaxStringTableChars));
    }

    std::vector<QString> strings;
    strings.reserve(starts.size());
    for (std::size_t i = 0; i < starts.size(); ++i)
        strings.push_back(slotText(bytes, starts[i], lengths[i]));
    return strings;
}
