// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game_folders.h"
#include "target_database.h"

#include <QByteArrayView>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <vector>

// One 44-byte record of "Airfield.dat", every raw byte kept; bytes past the end of a short
// last record are 0.
struct AirfieldRecord {
    std::array<std::uint8_t, 44> bytes{};
    // The name of the airfield's target, or the airfield's own record index in decimal when
    // the target index is not below the number of targets.
    QString name;

    [[nodiscard]] std::uint8_t byte(int n) const { return bytes[static_cast<std::size_t>(n - 1)]; }
    [[nodiscard]] int targetIndex() const; // bytes 37-38, unsigned little-endian
};

// The airfield table `airfieldTable`.
using AirfieldTable = std::vector<AirfieldRecord>;

// Parses "Airfield.dat" (`parseAirfields`): a 4-byte header, then one record per 44 bytes, a short
// trailing part counting as one more. Never fails.
[[nodiscard]] AirfieldTable parseAirfields(QByteArrayView bytes, const TargetTable& targets);

// The table as text, one row of cells per record: row 0 is "Airfield.dat" then "1" to "44"; a
// record row is the name, then bytes 1..44 in decimal.
[[nodiscard]] QStringList airfieldTableHeadings();
[[nodiscard]] QStringList airfieldTableRow(const AirfieldTable& airfields, std::size_t record);

// Reads and parses the looked-up "Airfield.dat". Throws GameFileError naming the file and both
// folders when it cannot be read.
[[nodiscard]] AirfieldTable loadAirfields(const GameFolders& folders, const TargetTable& targets);

// True when `name` equals the name of some airfield exactly (case-sensitive).
[[nodiscard]] bool isAirfieldName(const AirfieldTable& airfields, const QString& name);
