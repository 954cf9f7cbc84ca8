// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game_folders.h"

#include <QByteArrayView>
#include <QPoint>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <vector>

// One 32-byte record of "targets.dat", every raw byte kept. Bytes past the end of a short
// last record are 0.
struct TargetRecord {
    std::array<std::uint8_t, 32> bytes{};
    QString name; // the target-name table's string at nameIndex(), empty when there is none

    // Byte n of the record, n = 1..32.
    [[nodiscard]] std::uint8_t byte(int n) const { return bytes[static_cast<std::size_t>(n - 1)]; }
    [[nodiscard]] std::int32_t x() const; // bytes 1-4, signed little-endian world units
    [[nodiscard]] std::int32_t y() const; // bytes 5-8
    [[nodiscard]] int nameIndex() const;  // bytes 17-18, 0..65535

    // A record at world position (x, y) named `name`, every other byte 0: for tables made in
    // code rather than read from "targets.dat".
    [[nodiscard]] static TargetRecord at(std::int32_t x, std::int32_t y, const QString& name = {});
};

// The target table: record k is entry k here and in namesByRecord(). More than 350 records
// are fine.
using TargetTable = std::vector<TargetRecord>;

// Record indexes reach the mission file as 16-bit numbers, so a table holds at most this many.
inline constexpr int MaxTargetRecords = 65536;

// Parses "targets.dat": a 4-byte header (ignored), then one record per 32 bytes; a trailing
// part shorter than 32 bytes is one more record. Fewer than 5 bytes give no records.
// Throws ParseError at a record whose name index is 32768 or more, at the offset of its byte 18,
// and when there are more than MaxTargetRecords records.
// Names are taken from `targetNames` (string j = name index j); an index past its end gives an
// empty name.
[[nodiscard]] TargetTable parseTargets(QByteArrayView bytes,
                                       const std::vector<QString>& targetNames);

// The name of every record, in file order.
[[nodiscard]] QStringList namesByRecord(const TargetTable& targets);

// The world position of every record, in file order.
[[nodiscard]] std::vector<QPoint> targetPositions(const TargetTable& targets);

// The table as text, one row of cells per record, for row 0 (headings) and record rows:
// column 0 the record index, 1..32 the bytes in decimal, 33 the name. `record` < size.
[[nodiscard]] QStringList targetTableHeadings();
[[nodiscard]] QStringList targetTableRow(const TargetTable& targets, std::size_t record);

// Reads and parses the looked-up "targets.dat". Throws GameFileError naming the file, the byte
// offset of a fault and both folders.
[[nodiscard]] TargetTable loadTargets(const GameFolders& folders,
                                      const std::vector<QString>& targetNames);
