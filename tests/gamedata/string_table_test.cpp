// SPDX-License-Identifier: GPL-3.0-or-later
#include "game_file_error.h"
#include "string_table.h"

#include <gtest/gtest.h>

#include <QByteArray>

#include <initializer_list>
#include <string>
#include <vector>

namespace {

// A table from raw values: E, N, the offsets O(i) (each entry padded with two 0xEE bytes the
// reader must ignore), then the slot bytes from offset 8 + 4N.
QByteArray table(int end, int count, std::initializer_list<int> starts, const QByteArray& body) {
    // Bytes go in little-endian; masking the high byte lets 0xEEEE and other values above 32767 be
    // written as they stand.
    QByteArray bytes;
    auto put16 = [&](int v) {
        bytes.append(static_cast<char>(v & 0xFF));
        bytes.append(static_cast<char>((v >> 8) & 0xFF));
    };
    put16(end);
    put16(0xEEEE);
    put16(count);
    put16(0xEEEE);
    // Offsets count from byte 8, so the first body byte, at 8 + 4N, has offset 4N.
    for (int start : starts) {
        put16(start);
        put16(0xEEEE);
    }
    return bytes + body;
}

struct GoodCase {
    std::string what;
    QByteArray bytes;
    std::vector<QString> strings;
};

class ParsesStringTable : public testing::TestWithParam<GoodCase> {};

// Slot i covers offsets O(i) to O(i+1) - 1, the last slot up to E - 1, and its final byte is
// dropped. In the first case E is 18 and the starts are 8 and 13, so the slots are "Spit!" and
// "Bf109", giving "Spit" and "Bf10".
TEST_P(ParsesStringTable, GivesTheStringsOfTheSlots) {
    EXPECT_EQ(parseStringTable(GetParam().bytes), GetParam().strings) << GetParam().what;
}

// What a slot reads for each byte past the end of the data.
const QString nul(1, QChar(0));

// With N = 0 there is still one string, from offset 0 to E - 1. Offsets that go down, or an E
// below the last start, give empty strings rather than errors, and 32767 is the largest value a
// field may hold.
INSTANTIATE_TEST_SUITE_P(
    Cases, ParsesStringTable,
    testing::Values(
        GoodCase{"two strings, terminator byte not read",
                 table(4 * 2 + 10, 2, {8, 13}, QByteArray("Spit!Bf109!", 10)),
                 {"Spit", "Bf10"}},
        GoodCase{"every slot one byte long gives empty strings",
                 table(12 + 3, 3, {12, 13, 14}, "xyz"),
                 {"", "", ""}},
        GoodCase{
            "one string ends before the byte at 8 + E - 1", table(4 + 4, 1, {4}, "abcX"), {"abc"}},
        GoodCase{"no strings: one string of E - 1 bytes from offset 8",
                 table(4, 0, {}, "xyzQ"),
                 {"xyz"}},
        GoodCase{"no strings and E = 0", table(0, 0, {}, ""), {""}},
        GoodCase{"bytes above 127 are Windows-1252",
                 table(4 + 4, 1, {4}, "\x80\xE9\x9F!"),
                 {QString::fromUtf8("€éŸ")}},
        GoodCase{"slot running past the end reads zeros",
                 table(4 + 5, 1, {4}, "ab"),
                 {"ab" + nul + nul}},
        GoodCase{"slot wholly past the end", table(103, 1, {100}, ""), {nul + nul}},
        GoodCase{"offsets that go down give empty strings",
                 table(20, 3, {20, 12, 16}, "abcdefgh"),
                 {"", "abc", "efg"}},
        GoodCase{
            "E below the last start gives an empty last string", table(2, 1, {4}, "abc"), {""}},
        GoodCase{"the 32767 limit itself is fine", table(0x7FFF, 1, {0x7FFE}, ""), {""}}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

struct BadCase {
    std::string what;
    QByteArray bytes;
    qint64 offset;
};

class RejectsStringTable : public testing::TestWithParam<BadCase> {};

// Each bad table must throw ParseError with a reason, at the offset where the faulty field starts
// or where the data ran out.
TEST_P(RejectsStringTable, NamesTheOffset) {
    try {
        (void)parseStringTable(GetParam().bytes);
        FAIL() << "no error: " << GetParam().what;
    } catch (const ParseError& error) {
        EXPECT_EQ(error.offset, GetParam().offset) << GetParam().what;
        EXPECT_FALSE(error.reason.isEmpty());
    }
}

// Takes the table by value, so good itself is never changed.
QByteArray withByte(QByteArray bytes, qsizetype at, char value) {
    bytes[at] = value;
    return bytes;
}

// E is 12, N is 2 and the starts are 8 and 10: header bytes 0 to 7, entries 8 to 15, text from 16.
// Fields are checked in file order, so an error in E is reported before one in N.
const QByteArray good = table(4 * 2 + 4, 2, {8, 10}, "ab!c!");

INSTANTIATE_TEST_SUITE_P(
    Cases, RejectsStringTable,
    testing::Values(
        BadCase{"empty", QByteArray(), 0}, BadCase{"header cut short", good.left(7), 7},
        BadCase{"high byte 128 in E", withByte(good, 1, '\x80'), 0},
        BadCase{"high byte 255 in E", withByte(good, 1, '\xFF'), 0},
        BadCase{"high byte 128 in N", withByte(good, 5, '\x80'), 4},
        BadCase{"E is read before N", withByte(withByte(good, 1, '\x80'), 5, '\x80'), 0},
        BadCase{"high byte 128 in O(2)", withByte(good, 13, '\x80'), 12},
        BadCase{"offset table cut short", good.left(15), 15},
        BadCase{"offset table of 32767 strings in a small file", table(0, 0x7FFF, {}, "abc"), 11}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

// The header says 2000 slots, and the entries written after it alternate between two starts, so
// the slots overlap and the text they would decode to is far larger than the file. The parser has
// to throw rather than build it.
TEST(StringTable, RefusesOverlappingSlotsThatDecodeToHugeText) {
    // 2000 body of 30000 bytes each over the same few bytes of data.
    QByteArray bytes = table(30000, 2000, {}, "");
    for (int i = 0; i < 2000; ++i)
        bytes += QByteArray(i % 2 ? "\x30\x75\0\0" : "\0\0\0\0", 4);
    EXPECT_THROW((void)parseStringTable(bytes), ParseError);
}

// Every prefix and every single-byte corruption of a table is a result or a ParseError.
TEST(StringTable, TruncatedOrCorruptDataNeverReadsOutside) {
    const QByteArray bytes = table(27, 3, {12, 18, 21}, "Ju 87!He!Do 17!");
    for (qsizetype size = 0; size <= bytes.size(); ++size) {
        // The header and three entries take 20 bytes; shorter prefixes fail, while longer ones
        // still give three strings, with missing text read as zeros.
        if (size < 8 + 12)
            EXPECT_THROW((void)parseStringTable(bytes.left(size)), ParseError) << size;
        else
            EXPECT_EQ(parseStringTable(bytes.left(size)).size(), 3u) << size;
    }
    for (qsizetype at = 0; at < bytes.size(); ++at)
        for (char value : {'\0', '\x01', '\x7F', '\x80', '\xFF'}) {
            try {
                (void)parseStringTable(withByte(bytes, at, value));
            } catch (const ParseError&) {
            }
        }
}

} // namespace
