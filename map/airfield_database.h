#pragma once

#include "target_database.h"

#include <QByteArrayView>
#include <QString>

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

// The airfield table `ADat`.
using AirfieldTable = std::vector<AirfieldRecord>;

// Parses "Airfield.dat" (`AFShow`): a 4-byte header, then one record per 44 bytes, a short
// trailing part counting as one more. Never fails.
[[nodiscard]] AirfieldTable AFShow(QByteArrayView bytes, const TargetTable& targets);

// True when `name` equals the name of some airfield exactly (case-sensitive).
[[nodiscard]] bool isAirfieldName(const AirfieldTable& airfields, const QString& name);
