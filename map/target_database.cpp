// SPDX-License-Identifier: GPL-3.0-or-later
#include "target_database.h"

#include "byte_reader.h"
#include "game_file_error.h"

#include <QCoreApplication>

namespace {
constexpr qsizetype kHeaderSize = 4;
constexpr qsizetype kRecordSize = 32;

// Four bytes from byte `first`, low byte first, read as two's complement: FF FF FF FF gives -1,
// and 00 00 00 80 gives the least int32.
std::int32_t signedAt(const TargetRecord& record, int first) {
    const std::uint32_t value =
        std::uint32_t{record.byte(first)} | std::uint32_t{record.byte(first + 1)} << 8 |
        std::uint32_t{record.byte(first + 2)} << 16 | std::uint32_t{record.byte(first + 3)} << 24;
    return static_cast<std::int32_t>(value);
}
} // namespace

TargetRecord TargetRecord::at(std::int32_t x, std::int32_t y, const QString& name) {
    TargetRecord record;
    for (int i = 0; i < 4; ++i) {
        // Writes x into bytes 1-4 and y into bytes 5-8, low byte first, the inverse of x() and
        // y(), so at(-1, 2).x() is -1.
        record.bytes[std::size_t(i)] = std::uint8_t(std::uint32_t(x) >> (8 * i));
        record.bytes[std::size_t(4 + i)] = std::uint8_t(std::uint32_t(y) >> (8 * i));
    }
    record.name = name;
    return record;
}

std::int32_t TargetRecord::x() const {
    return signedAt(*this, 1);
}
std::int32_t TargetRecord::y() const {
    return signedAt(*this, 5);
}
int TargetRecord::nameIndex() const {
    return byte(17) | byte(18) << 8;
}

TargetTable parseTargets(QByteArrayView bytes, const std::vector<QString>& targetNames) {
    TargetTable targets;
    if (bytes.size() <= kHeaderSize)
        return targets;
    // Rounded up as in the record loop: 73 bytes leave 69, and (69 + 31) / 32 = 3 records, the
    // last padded with zeros.
    const qsizetype count = (bytes.size() - kHeaderSize + kRecordSize - 1) / kRecordSize;
    // The mission file holds a target's record index in 16 bits.
    if (count > MaxTargetRecords)
        throw ParseError(kHeaderSize + kRecordSize * MaxTargetRecords,
                         QCoreApplication::translate(
                             "GameFiles", "more than %1 targets (%2): a mission can name targets "
                                          "0 to %3 only")
                             .arg(MaxTargetRecords)
                             .arg(count)
                             .arg(MaxTargetRecords - 1));
    // Reached only after the limit check, so the reservation is at most MaxTargetRecords entries
    // however large the file.
    targets.reserve(static_cast<std::size_t>(count));
    for (qsizetype k = 0; k < count; ++k) {
        // Offset of the record's first byte; the name-index error reports start + 17, the
        // zero-based position of byte 18.
        const qsizetype start = kHeaderSize + kRecordSize * k;
        TargetRecord& record = targets.emplace_back();
        copyOrZero(bytes, start, record.bytes.data(), kRecordSize);
        // The game holds the name index in a signed 16-bit number.
        if (record.byte(18) >= 128)
            throw ParseError(start + 17,
                             QCoreApplication::translate(
                                 "GameFiles", "the name index %1 of target %2 is more than 32767")
                                 .arg(record.nameIndex())
                                 .arg(k));
        // The sign check keeps this below 32768: bytes 17-18 of 0x10, 0x00 pick string 16, and an
        // index past the end of the names leaves the name empty.
        const auto index = static_cast<std::size_t>(record.nameIndex());
        if (index < targetNames.size())
            record.name = targetNames[index];
    }
    return targets;
}

// Entry k of the list is record k, empty where the record has no name, so positions line up with
// the table.
QStringList namesByRecord(const TargetTable& targets) {
    QStringList names;
    names.reserve(static_cast<qsizetype>(targets.size()));
    for (const TargetRecord& record : targets)
        names << record.name;
    return names;
}

std::vector<QPoint> targetPositions(const TargetTable& targets) {
    std::vector<QPoint> positions;
    positions.reserve(targets.size());
    for (const TargetRecord& record : targets)
        positions.emplace_back(record.x(), record.y());
    return positions;
}

QStringList targetTableHeadings() {
    // 34 cells, like a record row; columns given no heading stay empty strings. Column n sits over
    // byte n, so "X1" heads byte 1 and "TstrL" heads byte 17, the low byte of the name index.
    QStringList headings(34);
    headings[0] = QStringLiteral("targets.dat");
    const char* const coordinates[] = {"X1", "X2", "X3", "X4", "Y1", "Y2", "Y3", "Y4"};
    for (int c = 0; c < 8; ++c)
        headings[c + 1] = QString::fromLatin1(coordinates[c]);
    headings[17] = QStringLiteral("TstrL");
    headings[18] = QStringLiteral("TstrH");
    headings[20] = QStringLiteral("#Recs");
    headings[21] = QStringLiteral("StRecL");
    headings[22] = QStringLiteral("StRecH");
    headings[25] = QStringLiteral("BaseL");
    headings[26] = QStringLiteral("BaseH");
    return headings;
}

QStringList targetTableRow(const TargetTable& targets, std::size_t record) {
    const TargetRecord& target = targets.at(record);
    QStringList row;
    row.reserve(34);
    // Column 0 is the record index, then the 32 byte cells, then the name: 34 cells, one per
    // heading.
    row << QString::number(record);
    for (std::uint8_t b : target.bytes)
        row << QString::number(b);
    row << target.name;
    return row;
}

TargetTable loadTargets(const GameFolders& folders, const std::vector<QString>& targetNames) {
    return folders.parseDataFile(QStringLiteral("targets.dat"), [&](QByteArrayView bytes) {
        return parseTargets(bytes, targetNames);
    });
}
