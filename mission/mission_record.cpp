// SPDX-License-Identifier: GPL-3.0-or-later
#include "mission_record.h"

QByteArray MissionRecord::toBytes() const {
    return QByteArray(reinterpret_cast<const char*>(bytes.data()), Size);
}

void MissionRecord::setLittleEndian32(int n, std::uint32_t value) {
    for (int i = 0; i < 4; ++i)
        set(n + i, static_cast<std::uint8_t>(value >> (8 * i)));
}

// Reads back what setLittleEndian32 stores: bytes n to n + 3 holding 0x78, 0x56, 0x34, 0x12 give
// 0x12345678.
std::uint32_t MissionRecord::littleEndian32(int n) const {
    std::uint32_t value = 0;
    for (int i = 0; i < 4; ++i)
        value |= std::uint32_t{at(n + i)} << (8 * i);
    return value;
}
