// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArrayView>
#include <QString>

#include <vector>

// The game's string-table format ("pnames.str", "tarnames.str", "weapons.str").
//
// Layout (little-endian): E at offset 0 (end of the last slot, counted from offset 8), N at
// offset 4 (number of strings), then N four-byte entries from offset 8 whose first two bytes
// are O(i), the start of string i counted from offset 8. String i is the first L(i) - 1 bytes
// of its slot, L(i) = O(i+1) - O(i) and L(N) = E - O(N); L <= 1 gives an empty string. With
// N = 0 the table holds one string of E - 1 bytes from offset 8. Bytes past the end of the
// data read as 0. Bytes are Windows-1252.

// A well-formed table holds at most 32767 characters; overlapping slots could repeat the same
// bytes many times, so the decoded strings may add up to at most this many characters.
inline constexpr qsizetype kMaxStringTableChars = qsizetype{1} << 20;

// Strings 1..N as elements 0..N-1 (one element when N = 0).
// Throws ParseError when the data is shorter than the 8-byte header, when E, N or an O(i) is
// 32768 or more (a high byte of 128 or more; the offset is that value's), when the offset
// table runs past the end, or when the strings add up to more than kMaxStringTableChars.
[[nodiscard]] std::vector<QString> parseStringTable(QByteArrayView bytes);
