// SPDX-License-Identifier: GPL-3.0-or-later
#include "airfield_database.h"
#include "game_file_error.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <string>

namespace {

// One 44-byte airfield record with bytes 37 and 38 given; every other byte is its own number.
QByteArray airfield(int low, int high) {
    // Each byte holds its 1-based position, so a byte read back shows where it came from. Indexes
    // 36 and 37 (bytes 37 and 38) are then overwritten with `low` and `high`.
    QByteArray bytes(44, '\0');
    for (int n = 1; n <= 44; ++n)
        bytes[n - 1] = static_cast<char>(n);
    bytes[36] = static_cast<char>(low);
    bytes[37] = static_cast<char>(high);
    return bytes;
}

// The four-byte header comes before the first record in every table built here.
const QByteArray header("AFLD", 4);

// `count` targets named "T0", "T1", ...
TargetTable targetsNamed(int count) {
    TargetTable targets(static_cast<std::size_t>(count));
    for (int k = 0; k < count; ++k)
        targets[static_cast<std::size_t>(k)].name = QStringLiteral("T%1").arg(k);
    return targets;
}

TEST(AirfieldDatabase, NamesComeFromTheTargetOrTheOwnIndex) {
    struct Case {
        std::string what;
        int low, high, targets;
        int targetIndex;
        QString name; // of airfield record 1
    };
    // The target index is low + 256 * high: bytes (0, 1) give 256, and (255, 255) give 65535. An
    // index below the target count takes that target's name. Any other index, including 200 of 200
    // or any index with no targets, gives the record's own index as text, here "1".
    const Case cases[] = {
        {"target 95 of 200", 95, 0, 200, 95, "T95"},
        {"target 199 of 200", 199, 0, 200, 199, "T199"},
        {"target 200 of 200 is out of range", 200, 0, 200, 200, "1"},
        {"bytes 0, 1 are target 256", 0, 1, 300, 256, "T256"},
        {"target 256 of 200", 0, 1, 200, 256, "1"},
        {"target 65535", 255, 255, 200, 65535, "1"},
        {"no targets", 0, 0, 0, 0, "1"},
    };
    for (const Case& c : cases) {
        // Record 0 is a filler, so the record under test sits at index 1 and its fallback name is
        // "1".
        const AirfieldTable airfields = parseAirfields(
            header + airfield(3, 0) + airfield(c.low, c.high), targetsNamed(c.targets));
        ASSERT_EQ(airfields.size(), 2u) << c.what;
        EXPECT_EQ(airfields[1].targetIndex(), c.targetIndex) << c.what;
        EXPECT_EQ(airfields[1].name, c.name) << c.what;
    }
}

TEST(AirfieldDatabase, RecordCountFollowsTheLength) {
    const QByteArray full = header + airfield(1, 0) + airfield(2, 0);
    // `full` is 92 bytes. A size of 4 or less gives no records, and each started record counts: 5
    // and 48 give 1 record, and 49 gives 2, since 49 - 4 = 45 is one byte into the second.
    for (const auto& [size, records] :
         {std::pair{0, 0}, {4, 0}, {5, 1}, {48, 1}, {49, 2}, {84, 2}, {92, 2}}) {
        const AirfieldTable airfields = parseAirfields(full.left(size), targetsNamed(5));
        EXPECT_EQ(airfields.size(), static_cast<std::size_t>(records)) << size;
    }
}

// The second record keeps only bytes 1 to 10. Reads past the end give 0, so its target bytes give
// index 0 and the name "T0".
TEST(AirfieldDatabase, ShortLastRecordReadsZerosPastTheEnd) {
    const AirfieldTable airfields =
        parseAirfields(header + airfield(2, 0) + airfield(4, 0).left(10), targetsNamed(5));
    ASSERT_EQ(airfields.size(), 2u);
    EXPECT_EQ(airfields[1].byte(10), 10);
    EXPECT_EQ(airfields[1].byte(11), 0);
    EXPECT_EQ(airfields[1].targetIndex(), 0);
    EXPECT_EQ(airfields[1].name, "T0");
}

// Names may repeat, and matching is exact and case-sensitive. Record 2 points at target 9 of 5, so
// its name is "2". An empty table matches nothing.
TEST(AirfieldDatabase, AirfieldNamesMatchExactly) {
    const AirfieldTable airfields =
        parseAirfields(header + airfield(2, 0) + airfield(2, 0) + airfield(9, 0), targetsNamed(5));
    EXPECT_EQ(airfields[0].name, "T2");
    EXPECT_EQ(airfields[1].name, "T2");
    EXPECT_TRUE(isAirfieldName(airfields, "T2"));
    EXPECT_FALSE(isAirfieldName(airfields, "t2"));
    EXPECT_FALSE(isAirfieldName(airfields, "T3"));
    EXPECT_TRUE(isAirfieldName(airfields, "2")); // the own index of the out-of-range record
    EXPECT_FALSE(isAirfieldName(parseAirfields(header, targetsNamed(5)), "T2"));
}

// A row is the record index followed by its 44 bytes in decimal, so row[37] and row[38] are the
// target bytes 200 and 1.
TEST(AirfieldDatabase, TextRowsShowNameAndBytes) {
    const AirfieldTable airfields = parseAirfields(header + airfield(200, 1), targetsNamed(5));
    const QStringList row = airfieldTableRow(airfields, 0);
    ASSERT_EQ(row.size(), 45);
    EXPECT_EQ(row[0], "0");
    EXPECT_EQ(row[1], "1");
    EXPECT_EQ(row[37], "200");
    EXPECT_EQ(row[38], "1");
    EXPECT_EQ(row[44], "44");
    const QStringList headings = airfieldTableHeadings();
    ASSERT_EQ(headings.size(), 45);
    EXPECT_EQ(headings[0], "Airfield.dat");
    EXPECT_EQ(headings[1], "1");
    EXPECT_EQ(headings[44], "44");
}

// The first load runs before any file exists and must throw a GameFileError naming the file and
// both folders. The file is then written with a lower-case name, and the test expects
// loadAirfields to find it anyway.
TEST(AirfieldDatabase, LoadAirfieldsReadsTheLookedUpFile) {
    QTemporaryDir root;
    ASSERT_TRUE(QDir(root.path()).mkdir("QEX"));
    const GameFolders folders(root.path());
    try {
        (void)loadAirfields(folders, targetsNamed(5));
        FAIL() << "no error for a missing file";
    } catch (const GameFileError& error) {
        EXPECT_TRUE(error.message().contains("Airfield.dat"));
        EXPECT_TRUE(error.message().contains(QDir::toNativeSeparators(folders.gameFolder())));
        EXPECT_TRUE(error.message().contains(QDir::toNativeSeparators(folders.dataFolder())));
    }
    QFile file(QDir(folders.dataFolder()).filePath("airfield.dat"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(header + airfield(4, 0));
    file.close();
    const AirfieldTable airfields = loadAirfields(folders, targetsNamed(5));
    ASSERT_EQ(airfields.size(), 1u);
    EXPECT_EQ(airfields[0].name, "T4");
}

} // namespace
