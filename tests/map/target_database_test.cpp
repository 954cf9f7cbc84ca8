// SPDX-License-Identifier: GPL-3.0-or-later
#include "game_file_error.h"
#include "target_database.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <array>
#include <string>

namespace {

// One 32-byte record; every byte not given is `fill`.
QByteArray record(std::int32_t x, std::int32_t y, int nameIndex, char fill = '\x07') {
    // Checks parseTargets, which reads a 4-byte header and then 32-byte records. Each record holds
    // a signed little-endian x at offset 0, a y at offset 4, and a 16-bit name index at offset 16
    // that is looked up in the given name list. The record helper builds such records. The tests
    // cut, corrupt or extend them to pin down record counts, short last records, name lookup,
    // ParseError offsets and the 34-column text rows. They also cover loadTargets, which finds the
    // file in the game folders and reports failures as GameFileError.
    QByteArray bytes(32, fill);
    // Going through unsigned makes the shifts below well defined for negative coordinates.
    const auto ux = static_cast<std::uint32_t>(x);
    const auto uy = static_cast<std::uint32_t>(y);
    for (int i = 0; i < 4; ++i) {
        // Byte i holds bits 8i to 8i+7, lowest first: x = 1 gives 01 00 00 00, and x = -1 gives
        // four FF bytes.
        bytes[i] = static_cast<char>(ux >> (8 * i));
        bytes[4 + i] = static_cast<char>(uy >> (8 * i));
    }
    // The name index goes low byte at offset 16, high byte at offset 17.
    bytes[16] = static_cast<char>(nameIndex & 0xFF);
    bytes[17] = static_cast<char>(nameIndex >> 8);
    return bytes;
}

// Four bytes ahead of the first record; a buffer of 4 bytes or less holds no records.
const QByteArray header("HDR!", 4);
const std::vector<QString> names{"Calais", "Dover", "Lille"};

TEST(TargetDatabase, RecordCountFollowsTheLength) {
    struct Case {
        qsizetype size;
        std::size_t records;
    };
    const QByteArray full = header + record(1, 2, 0) + record(3, 4, 1) + record(5, 6, 2);
    // A partial record still counts. The count is the bytes after the header divided by 32,
    // rounded up: 5 bytes give 1, 36 give 1 and 37 give 2.
    for (const Case c : {Case{0, 0}, Case{3, 0}, Case{4, 0}, Case{5, 1}, Case{36, 1}, Case{37, 2},
                         Case{68, 2}, Case{69, 3}, Case{100, 3}}) {
        const TargetTable targets = parseTargets(full.left(c.size), names);
        EXPECT_EQ(targets.size(), c.records) << c.size;
        EXPECT_EQ(namesByRecord(targets).size(), static_cast<qsizetype>(c.records));
    }
}

TEST(TargetDatabase, ShortLastRecordReadsZerosPastTheEnd) {
    // The second record keeps only its x and the first two bytes of its y.
    const QByteArray bytes = header + record(10, 20, 1) + record(-1, 30, 2).left(6);
    const TargetTable targets = parseTargets(bytes, names);
    ASSERT_EQ(targets.size(), 2u);
    EXPECT_EQ(targets[1].x(), -1);
    // Only the low 16 bits of y were present; the missing high bytes read as zero.
    EXPECT_EQ(targets[1].y(), 30 & 0xFFFF);
    // The missing name index reads as 0, which picks the first name.
    EXPECT_EQ(targets[1].nameIndex(), 0);
    EXPECT_EQ(targets[1].name, "Calais");
    // byte() counts from 1, so byte 7 is record offset 6, the first byte cut off.
    for (int n = 7; n <= 32; ++n)
        EXPECT_EQ(targets[1].byte(n), 0) << n;
}

TEST(TargetDatabase, CoordinatesAreSignedLittleEndian) {
    struct Case {
        std::array<std::uint8_t, 4> bytes;
        std::int32_t value;
    };
    const Case cases[] = {
        {{0x00, 0x00, 0x80, 0xFD}, -41943040}, // left edge of the world frame
        {{0x01, 0x02, 0x03, 0x04}, 0x04030201},      {{0xFF, 0xFF, 0xFF, 0x7F}, 2147483647},
        {{0x00, 0x00, 0x00, 0x80}, -2147483647 - 1}, {{0xFF, 0xFF, 0xFF, 0xFF}, -1},
    };
    for (const Case& c : cases) {
        QByteArray bytes = header + record(0, 0, 0);
        for (int i = 0; i < 4; ++i) {
            // Offset 4 skips the header, so x gets the case's bytes in order and y gets them
            // reversed.
            bytes[4 + i] = static_cast<char>(c.bytes[static_cast<std::size_t>(i)]);
            bytes[8 + i] = static_cast<char>(c.bytes[static_cast<std::size_t>(3 - i)]);
        }
        const TargetRecord target = parseTargets(bytes, names).at(0);
        EXPECT_EQ(target.x(), c.value);
        // Reversed bytes read little-endian equal the case's bytes read big-endian. The top byte
        // is widened to unsigned first, so shifting it by 24 cannot overflow an int.
        EXPECT_EQ(target.y(),
                  static_cast<std::int32_t>(c.bytes[3] | c.bytes[2] << 8 | c.bytes[1] << 16 |
                                            static_cast<std::uint32_t>(c.bytes[0]) << 24));
    }
}

TEST(TargetDatabase, NamesComeFromTheNameTable) {
    // Indexes 3, 0x7FFF and 256 lie past the three names: they give empty names but are kept as
    // they are.
    const QByteArray bytes = header + record(0, 0, 1) + record(0, 0, 2) + record(0, 0, 1) +
                             record(0, 0, 3) + record(0, 0, 0x7FFF) + record(0, 0, 256);
    const TargetTable targets = parseTargets(bytes, names);
    EXPECT_EQ(namesByRecord(targets), QStringList({"Dover", "Lille", "Dover", "", "", ""}));
    EXPECT_EQ(targets[4].nameIndex(), 0x7FFF);
    EXPECT_EQ(targets[5].nameIndex(), 256);
    // With no names at all, every record gets an empty name.
    EXPECT_TRUE(parseTargets(bytes, {}).at(0).name.isEmpty());
}

TEST(TargetDatabase, NameIndexOf32768OrMoreIsAnErrorAtItsHighByte) {
    for (int index : {0x8000, 0xFFFF, 0x80FF}) {
        const QByteArray bytes = header + record(0, 0, 1) + record(0, 0, 2) + record(0, 0, index);
        try {
            (void)parseTargets(bytes, names);
            FAIL() << "no error for " << index;
        } catch (const ParseError& error) {
            // 4 + 2 * 32 + 17 = 85: past the header and two records, at the high byte of the third
            // record's name index.
            EXPECT_EQ(error.offset, 4 + 2 * 32 + 17);
            // The reason quotes the index in decimal.
            EXPECT_TRUE(error.reason.contains(QString::number(index)));
        }
    }
}

TEST(TargetDatabase, TextRowsShowEveryByteAsUnsignedDecimal) {
    // Every other byte is 0xFD, so the row must show 253 rather than a negative char value.
    QByteArray first = record(0, 0, 2, '\xFD');
    first[8] = '\x00';
    const TargetTable targets = parseTargets(header + record(0, 0, 1) + first, names);
    const QStringList row = targetTableRow(targets, 1);
    // Column 0 is the record number, columns 1 to 32 the record's bytes in order, and column 33
    // the name.
    ASSERT_EQ(row.size(), 34);
    EXPECT_EQ(row[0], "1");
    EXPECT_EQ(row[1], "0");
    // Column 9 is record offset 8, zeroed above.
    EXPECT_EQ(row[9], "0");
    EXPECT_EQ(row[10], "253");
    EXPECT_EQ(row[17], "2");
    EXPECT_EQ(row[32], "253");
    EXPECT_EQ(row[33], "Lille");
    // The first record keeps the default fill, 7.
    EXPECT_EQ(targetTableRow(targets, 0)[12], "7");

    const QStringList headings = targetTableHeadings();
    ASSERT_EQ(headings.size(), 34);
    const std::pair<int, const char*> named[] = {{0, "targets.dat"}, {1, "X1"},     {4, "X4"},
                                                 {5, "Y1"},          {8, "Y4"},     {17, "TstrL"},
                                                 {18, "TstrH"},      {20, "#Recs"}, {21, "StRecL"},
                                                 {22, "StRecH"},     {25, "BaseL"}, {26, "BaseH"}};
    int namedCount = 0;
    for (const auto& [column, text] : named)
        EXPECT_EQ(headings[column], text);
    for (const QString& heading : headings)
        namedCount += heading.isEmpty() ? 0 : 1;
    EXPECT_EQ(namedCount, 16); // the rest, column 33 included, are empty
}

TEST(TargetDatabase, MoreThan350RecordsAreKept) {
    QByteArray bytes = header;
    for (int k = 0; k < 1000; ++k)
        bytes += record(k * 1000, -k, k % 3);
    const TargetTable targets = parseTargets(bytes, names);
    ASSERT_EQ(targets.size(), 1000u);
    EXPECT_EQ(targets[999].x(), 999000);
    EXPECT_EQ(targets[999].y(), -999);
    EXPECT_EQ(targets[999].name, "Calais");
    EXPECT_EQ(targetTableRow(targets, 999)[0], "999");
}

// A mission names its target in 16 bits: 65536 records fit, one more does not.
TEST(TargetDatabase, AtMost65536RecordsFitTheMissionFile) {
    // 65536 zero records of 32 bytes each, after the header.
    const QByteArray full = header + QByteArray(32 * 65536, '\0');
    EXPECT_EQ(parseTargets(full, names).size(), 65536u);
    try {
        (void)parseTargets(full + QByteArray(1, '\0'), names);
        FAIL() << "no error for 65537 records";
    } catch (const ParseError& error) {
        EXPECT_EQ(error.offset, 4 + 32 * 65536);
    }
}

// Every prefix and every single-byte corruption is a table or a ParseError.
TEST(TargetDatabase, TruncatedOrCorruptDataNeverReadsOutside) {
    const QByteArray bytes = header + record(5, 6, 1) + record(7, 8, 2);
    for (qsizetype size = 0; size <= bytes.size(); ++size)
        EXPECT_EQ(parseTargets(bytes.left(size), names).size(),
                  static_cast<std::size_t>((std::max<qsizetype>(size - 4, 0) + 31) / 32));
    for (qsizetype at = 0; at < bytes.size(); ++at)
        for (char value : {'\0', '\x7F', '\x80', '\xFF'}) {
            QByteArray corrupt = bytes;
            corrupt[at] = value;
            try {
                (void)parseTargets(corrupt, names);
            } catch (const ParseError&) {
            }
        }
}

TEST(TargetDatabase, LoadTargetsNamesTheFileOnFailure) {
    // Only the QEX folder exists, so no targets file can be found.
    QTemporaryDir root;
    ASSERT_TRUE(QDir(root.path()).mkdir("QEX"));
    const GameFolders folders(root.path());
    try {
        (void)loadTargets(folders, names);
        FAIL() << "no error for a missing file";
    } catch (const GameFileError& error) {
        EXPECT_TRUE(error.message().contains("targets.dat"));
        // The error lists the folders searched, game folder first.
        EXPECT_EQ(error.foldersSearched, QStringList({folders.gameFolder(), folders.dataFolder()}));
    }

    // Written in upper case in the data folder; the second record's index 0x8001 is out of range.
    QFile file(QDir(folders.dataFolder()).filePath("TARGETS.DAT"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(header + record(1, 2, 0) + record(3, 4, 0x8001));
    file.close();
    try {
        (void)loadTargets(folders, names);
        FAIL() << "no error for a bad name index";
    } catch (const GameFileError& error) {
        EXPECT_TRUE(error.file.endsWith("TARGETS.DAT"));
        // The parse offset carries into the file error: header, one record, then byte 17.
        EXPECT_EQ(error.offset, 4 + 32 + 17);
    }
}

TEST(TargetDatabase, LoadTargetsReadsTheLookedUpFile) {
    QTemporaryDir root;
    ASSERT_TRUE(QDir(root.path()).mkdir("QEX"));
    // Written in lower case straight into the root given to GameFolders, unlike the upper-case
    // file above; both are found.
    QFile file(QDir(root.path()).filePath("targets.dat"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(header + record(1, 2, 2));
    file.close();
    const TargetTable targets = loadTargets(GameFolders(root.path()), names);
    ASSERT_EQ(targets.size(), 1u);
    EXPECT_EQ(targets[0].name, "Lille");
}

} // namespace
