// SPDX-License-Identifier: GPL-3.0-or-later
#include "airfield_database.h"

#include "byte_reader.h"

#include <algorithm>

namespace {
constexpr qsizetype kHeaderSize = 4;
constexpr qsizetype kRecordSize = 44;
} // namespace

int AirfieldRecord::targetIndex() const {
    // Unsigned little-endian from byte 37 (low) and byte 38 (high), so 0..65535: bytes 5 and 1
    // give 5 + 256 = 261.
    return byte(37) | byte(38) << 8;
}

AirfieldTable parseAirfields(QByteArrayView bytes, const TargetTable& targets) {
    AirfieldTable airfields;
    if (bytes.size() <= kHeaderSize)
        return airfields;
    // Rounds up, so a short tail counts as one more record: 102 bytes leave 98 after the header,
    // and (98 + 43) / 44 = 3 records, the third with 10 real bytes and 34 zeros.
    const qsizetype count = (bytes.size() - kHeaderSize + kRecordSize - 1) / kRecordSize;
    airfields.reserve(static_cast<std::size_t>(count));
    for (qsizetype k = 0; k < count; ++k) {
        AirfieldRecord& record = airfields.emplace_back();
        copyOrZero(bytes, kHeaderSize + kRecordSize * k, record.bytes.data(), kRecordSize);
        const auto target = static_cast<std::size_t>(record.targetIndex());
        // An index at or past the end of `targets` falls back to k in decimal, so record 7
        // pointing at target 400 of a 350-record table is named "7"; a valid index to an unnamed
        // target gives an empty name.
        record.name = target < targets.size() ? targets[target].name : QString::number(k);
    }
    return airfields;
}

QStringList airfieldTableHeadings() {
    QStringList headings{QStringLiteral("Airfield.dat")};
    for (int c = 1; c <= 44; ++c)
        headings << QString::number(c);
    return headings;
}

QStringList airfieldTableRow(const AirfieldTable& airfields, std::size_t record) {
    const AirfieldRecord& airfield = airfields.at(record);
    QStringList row{airfield.name};
    for (std::uint8_t b : airfield.bytes)
        row << QString::number(b);
    return row;
}

AirfieldTable loadAirfields(const GameFolders& folders, const TargetTable& targets) {
    return folders.parseDataFile(QStringLiteral("Airfield.dat"), [&](QByteArrayView bytes) {
        return parseAirfields(bytes, targets);
    });
}

bool isAirfieldName(const AirfieldTable& airfields, const QString& name) {
    return std::any_of(airfields.begin(), airfields.end(),
                       [&](const AirfieldRecord& airfield) { return airfield.name == name; });
}
