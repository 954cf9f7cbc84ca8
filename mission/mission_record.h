// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>

#include <array>
#include <cstdint>

// Byte numbers (1-based) of the 400-byte mission record.
namespace RecordByte {
inline constexpr int Checksum = 1;       // 1-4, CRC-32 of bytes 5-400, least significant first
inline constexpr int Fixed = 5;          // 5-8: 101, 2, 0, 170
inline constexpr int StartPosition = 10; // 128 air start, 0 ground start
inline constexpr int Description = 13;   // 13-272, Windows-1252, zero padded
inline constexpr int DescriptionLength = 260;
inline constexpr int Year = 273;
inline constexpr int TimeOfDay = 277;
inline constexpr int Weather = 281;
inline constexpr int MissionType = 285;
inline constexpr int Target = 289; // 289-290, 16-bit
inline constexpr int AircraftCount = 293;
inline constexpr int Altitude = 297;
inline constexpr int HomeBase = 301;        // 301-302, 16-bit
inline constexpr int SupportAircraft = 305; // 305-308, aircraft code
inline constexpr int FormationSize = 309;
inline constexpr int SupportSkill = 313;
inline constexpr int EnemyActivity = 317;
inline constexpr int EnemyPrimaryAircraft = 321;   // 321-324, aircraft code
inline constexpr int EnemySecondaryAircraft = 325; // 325-328, aircraft code
inline constexpr int EnemySkill = 329;
inline constexpr int EnemyAAA = 333;
inline constexpr int MyAircraft = 357;
} // namespace RecordByte

// The mission record: 400 bytes addressed by 1-based byte number (1..400; other numbers
// are outside the record). Knows nothing of what the bytes mean.
class MissionRecord {
public:
    static constexpr int Size = 400;

    [[nodiscard]] std::uint8_t at(int n) const { return bytes[static_cast<std::size_t>(n - 1)]; }
    void set(int n, std::uint8_t value) { bytes[static_cast<std::size_t>(n - 1)] = value; }
    // The 32-bit field at bytes n to n + 3, least significant byte first.
    void setLittleEndian32(int n, std::uint32_t value);
    [[nodiscard]] std::uint32_t littleEndian32(int n) const;
    // The 400 bytes in record order, byte n at offset n - 1.
    [[nodiscard]] QByteArray toBytes() const;
    bool operator==(const MissionRecord&) const = default;

private:
    std::array<std::uint8_t, Size> bytes{};
};
