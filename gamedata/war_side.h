// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>

// The two sides of the war: the German nation on one, the British and US nations on the other.
// Ground held by nobody (the sea, a land mass left neutral) has no side.
enum class WarSide : std::int8_t { None = -1, German = 0, Allied = 1 };

// The years a mission can be set in, in the order of the year option group's concrete options
// ("1940", "1943", "1944", "1945"); option index i (1..4) is war year i - 1.
inline constexpr std::array<int, 4> WarYears{1940, 1943, 1944, 1945};
inline constexpr int WarYearCount = int(WarYears.size());

// The side holding a place in each war year.
using SidesByYear = std::array<WarSide, WarYearCount>;
