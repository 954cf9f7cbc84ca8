// SPDX-License-Identifier: GPL-3.0-or-later
#include "demo_game.h"
#include "picture_index.h"
#include "qt_print.h"
#include "results_report.h"
#include "support/files.h"

#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Frame bounds for target coordinates: kRight minus kLeft is 167772160, which is 640 tiles of
// kTile, and kBottom minus kTop is 83886080, which is 320 tiles, so a coordinate minus kLeft or
// kTop, divided by kTile, gives the tile's column or row.
constexpr std::int32_t kLeft = -41943040;
constexpr std::int32_t kRight = 125829120;
constexpr std::int32_t kTop = -461373440;
constexpr std::int32_t kBottom = -377487360;
constexpr std::int32_t kTile = 262144;

// Reads an unsigned little-endian 16-bit value: bytes 5f 01 give 0x015f, which is 351.
int u16(const QByteArray& b, qsizetype at) {
    return static_cast<unsigned char>(b[at]) | static_cast<unsigned char>(b[at + 1]) << 8;
}

// Builds the value from the highest byte down, so the byte at `at` ends up least significant. The
// cast then makes it signed: bytes 00 00 80 fd give 0xfd800000, which is -41943040, the same as
// kLeft.
std::int32_t i32(const QByteArray& b, qsizetype at) {
    std::uint32_t v = 0;
    for (int i = 3; i >= 0; --i)
        v = v << 8 | static_cast<unsigned char>(b[at + i]);
    return static_cast<std::int32_t>(v);
}

// Reads a string table the way the game's format is laid out, independently of the readers.
QStringList parseTable(const QByteArray& b) {
    // The u16 at 0 is the length of the string area after the 8-byte header, and the u16 at 4 is
    // the slot count. Offsets sit at 8 + 4i and count from byte 8.
    const int e = u16(b, 0);
    const int n = u16(b, 4);
    QStringList strings;
    for (int i = 0; i < n; ++i) {
        const int start = u16(b, 8 + 4 * i);
        // A slot ends where the next one starts; the last slot ends at the end of the area. The
        // byte just before the end is the terminator, so the string itself is end - start - 1
        // bytes long.
        const int end = i + 1 < n ? u16(b, 8 + 4 * (i + 1)) : e;
        EXPECT_EQ(b[8 + end - 1], '\0') << "slot " << i << " ends in its terminator";
        strings << QString::fromLatin1(b.mid(8 + start, end - start - 1));
    }
    // Nothing may follow the last string: the table must be exactly header plus area.
    EXPECT_EQ(8 + e, b.size());
    return strings;
}

using testsupport::readFile;

// The round trip covers an empty string and "Köln", whose ö fits in one byte, so Latin-1 reading
// gives it back.
TEST(DemoFormats, StringTableRoundTrips) {
    const QStringList strings{"", "a", QString::fromUtf8("K\u00F6ln"), "Spitfire Mk IX"};
    const QByteArray table = demo::stringTable(strings);
    // Four slots take 16 bytes of offsets, so the first string starts at offset 16.
    EXPECT_EQ(u16(table, 8), 16) << "the first slot follows the offset table";
    EXPECT_EQ(parseTable(table), strings);
    // An empty list gives only the header, with area length and count both zero.
    EXPECT_EQ(demo::stringTable({}), QByteArray(8, '\0'));
    // One slot puts its string at byte 12. The euro sign must become byte 0x80, and the CJK
    // character, which has no single-byte form, must become '?'.
    EXPECT_EQ(demo::stringTable({QString::fromUtf8("\u20AC\u4E00")}).mid(12, 2), "\x80?");
}

TEST(DemoFormats, RecordsHoldTheirFieldsLittleEndian) {
    const QByteArray target = demo::targetRecord({kLeft, -2, 0x1234});
    ASSERT_EQ(target.size(), 32);
    // x sits at byte 0 and y at byte 4, and the u16 field sits at byte 16, all least significant
    // byte first.
    EXPECT_EQ(target.left(4), QByteArray::fromHex("000080fd"));
    EXPECT_EQ(target.mid(4, 4), QByteArray::fromHex("feffffff"));
    EXPECT_EQ(target.mid(16, 2), QByteArray::fromHex("3412"));
    // A targets file is a 4-byte prefix followed by 32 bytes for each record.
    EXPECT_EQ(demo::targetsFile({{}, {}}).size(), 4 + 2 * 32);

    const QByteArray airfield = demo::airfieldRecord(256 + 95);
    ASSERT_EQ(airfield.size(), 44);
    // An airfield's target index is stored at byte 36, so 351 is written as 5f 01.
    EXPECT_EQ(airfield.mid(36, 2), QByteArray::fromHex("5f01"));
    EXPECT_EQ(demo::airfieldsFile({1, 2, 3}).size(), 4 + 3 * 44);
}

TEST(DemoWorld, AircraftNamesFollowTheNations) {
    const QStringList names = demo::aircraftNames();
    ASSERT_EQ(names.size(), 30);
    const QRegularExpression us(QStringLiteral("^[ABP]-\\d+"));
    const QRegularExpression british(QStringLiteral("\\bMk\\b"));
    const QRegularExpression german(QStringLiteral("^(Bf|Fw|Me|Ju|He|Do|Ar) \\d+"));
    // The three patterns split the 30 names into ranges: 0–8 match only the US pattern, 9–15 only
    // "Mk", and 16–29 only the German prefixes.
    for (int i = 0; i < 30; ++i) {
        const QString& n = names[i];
        EXPECT_EQ(us.match(n).hasMatch(), i <= 8) << n.toStdString();
        EXPECT_EQ(british.match(n).hasMatch(), i >= 9 && i <= 15) << n.toStdString();
        EXPECT_EQ(german.match(n).hasMatch(), i >= 16) << n.toStdString();
    }
    EXPECT_TRUE(names[9].startsWith(QStringLiteral("Spitfire")));
    EXPECT_TRUE(names[16].startsWith(QStringLiteral("Bf 109G")));
}

TEST(DemoWorld, TargetsLieOnLandInsideTheFrame) {
    const std::vector<demo::Target> targets = demo::targets();
    const QStringList names = demo::targetNames();
    const demo::Terrain terrain = demo::makeTerrain();
    ASSERT_GT(targets.size(), 350U);
    ASSERT_LT(targets.size(), 400U);
    QSet<int> nameIndexes;
    for (const demo::Target& t : targets) {
        ASSERT_TRUE(t.x >= kLeft && t.x < kRight && t.y >= kTop && t.y < kBottom);
        // The coordinate is turned into a tile column and row as described at kLeft, and the tile
        // must not be sea.
        EXPECT_FALSE(demo::isSeaTile(terrain, (t.x - kLeft) / kTile, (t.y - kTop) / kTile))
            << names.value(t.nameIndex).toStdString();
        ASSERT_TRUE(t.nameIndex >= 0 && t.nameIndex < names.size());
        nameIndexes.insert(t.nameIndex);
    }
    // Each target has its own name: as many distinct indexes as there are records.
    EXPECT_EQ(nameIndexes.size(), static_cast<qsizetype>(targets.size())) << "names are unique";

    const std::vector<int> airfields = demo::airfieldTargets();
    EXPECT_TRUE(std::is_sorted(airfields.begin(), airfields.end()));
    // A record is in airfieldTargets exactly when its name ends in " Airfield", checked in both
    // directions.
    for (int record = 0; record < static_cast<int>(targets.size()); ++record) {
        const QString& name = names[targets[static_cast<std::size_t>(record)].nameIndex];
        const bool isAirfield =
            std::find(airfields.begin(), airfields.end(), record) != airfields.end();
        EXPECT_EQ(isAirfield, name.endsWith(QStringLiteral(" Airfield"))) << name.toStdString();
    }
    // Record 95 is the airfield index the record test writes as 256 + 95 and
    // WritesACompleteGameFolder looks for.
    EXPECT_EQ(names[targets[95].nameIndex], "Manston Airfield");
    EXPECT_EQ(names[targets[127].nameIndex], "Rouen-Sotteville Marshalling Yards");
}

TEST(DemoWorld, TerrainHasSeaLandAndHills) {
    const demo::Terrain terrain = demo::makeTerrain();
    // There is one tile byte for each of the 640 × 320 tiles and two height bytes for each tile.
    ASSERT_EQ(terrain.tileMap.size(), 204800);
    ASSERT_EQ(terrain.heightMap.size(), 409600);
    int sea = 0;
    int seaWithTopBits = 0;
    int landWithTopBits = 0;
    int highest = 0;
    for (int u = 0; u < 204800; ++u) {
        const auto byte = static_cast<unsigned char>(terrain.tileMap[u]);
        const int height = u16(terrain.heightMap, 2 * u);
        highest = std::max(highest, height);
        // The low six bits mark the tile kind, and 2 means sea. The top two bits may be set on
        // both sea and land, and the counts check that both occur.
        if (byte % 64 == 2) {
            ++sea;
            seaWithTopBits += byte >= 64;
            EXPECT_EQ(height, 0);
        } else {
            landWithTopBits += byte >= 64;
        }
    }
    // Sea must cover more than a sixth and less than half of the map.
    EXPECT_GT(sea, 204800 / 6);
    EXPECT_LT(sea, 204800 / 2);
    EXPECT_GT(seaWithTopBits, 0);
    EXPECT_GT(landWithTopBits, 0);
    EXPECT_GT(highest, 1000);
    // Mid-Channel is sea, Paris and London are land (column, row of the 640 x 320 tiles).
    EXPECT_TRUE(demo::isSeaTile(terrain, 174, 196));
    EXPECT_FALSE(demo::isSeaTile(terrain, 323, 279));
    EXPECT_FALSE(demo::isSeaTile(terrain, 228, 116));
    EXPECT_EQ(demo::makeTerrain().heightMap, terrain.heightMap) << "deterministic";
}

// The "demo game" folder does not exist yet, so writeDemoGame must create it.
TEST(DemoGame, WritesACompleteGameFolder) {
    QTemporaryDir dir;
    const QString game = dir.filePath(QStringLiteral("demo game"));
    QString error;
    QStringList written;
    ASSERT_TRUE(demo::writeDemoGame(game, &error, &written)) << error.toStdString();
    const QDir folder(game);

    // A size of -1 means only that the file must exist and be listed as written.
    const std::pair<const char*, qsizetype> sizes[] = {
        {"eaw.tm", 204800},  {"eaw16.hm", 409600}, {"pnames.str", -1},   {"tarnames.str", -1},
        {"weapons.str", -1}, {"targets.dat", -1},  {"Airfield.dat", -1}, {"results.txt", -1}};
    for (const auto& [name, size] : sizes) {
        const QString path = folder.filePath(QString::fromLatin1(name));
        EXPECT_TRUE(written.contains(path)) << name;
        const QFileInfo info(path);
        ASSERT_TRUE(info.isFile()) << name;
        if (size >= 0) {
            EXPECT_EQ(info.size(), size) << name;
        }
    }
    EXPECT_TRUE(folder.exists(QStringLiteral("Savedata")));
    EXPECT_TRUE(QDir(folder.filePath(QStringLiteral("Savedata"))).isEmpty());

    EXPECT_EQ(parseTable(readFile(folder.filePath("pnames.str"))), demo::aircraftNames());
    EXPECT_EQ(parseTable(readFile(folder.filePath("weapons.str"))), demo::weaponNames());
    EXPECT_EQ(parseTable(readFile(folder.filePath("tarnames.str"))).size(),
              demo::targetNames().size());

    const QByteArray targets = readFile(folder.filePath("targets.dat"));
    // After a 4-byte prefix the file must hold whole 32-byte records.
    ASSERT_EQ((targets.size() - 4) % 32, 0);
    const qsizetype records = (targets.size() - 4) / 32;
    // Record 127 is named in TargetsLieOnLandInsideTheFrame, so the file must reach it.
    EXPECT_GT(records, 127);
    for (qsizetype k = 0; k < records; ++k) {
        // Record k's x is at 4 + 32k and its y four bytes later, as
        // RecordsHoldTheirFieldsLittleEndian lays them out.
        const std::int32_t x = i32(targets, 4 + 32 * k);
        const std::int32_t y = i32(targets, 8 + 32 * k);
        EXPECT_TRUE(x >= kLeft && x < kRight && y >= kTop && y < kBottom) << k;
    }
    const QByteArray airfields = readFile(folder.filePath("Airfield.dat"));
    ASSERT_EQ((airfields.size() - 4) % 44, 0);
    QList<int> airfieldTargets;
    for (qsizetype k = 0; k < (airfields.size() - 4) / 44; ++k)
        airfieldTargets << u16(airfields, 4 + 44 * k + 36);
    EXPECT_TRUE(airfieldTargets.contains(95));
    // Every airfield must point at a target record that exists in targets.dat.
    EXPECT_TRUE(std::all_of(airfieldTargets.begin(), airfieldTargets.end(),
                            [records](int v) { return v < records; }));

    const ResultsReport report = readResultsReport(GameFolders(game));
    EXPECT_TRUE(report.exists);
    EXPECT_TRUE(report.text.contains(QStringLiteral("You landed your plane")));

    // The picture index names twelve JPEG pictures of the data folder, and VorPic stands by.
    const PictureNames pictures = readPictureIndex(GameFolders(game));
    const QStringList files = demo::pictureFiles();
    ASSERT_EQ(files.size(), 12);
    QStringList expected = files;
    expected << QStringLiteral("VorPic");
    // Only the first twelve index entries are compared with pictureFiles.
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(pictures[static_cast<std::size_t>(i)], files[i]);
    for (const QString& name : expected) {
        QImageReader reader(folder.filePath(QStringLiteral("QEX/") + name));
        // The format is taken from the bytes and not the name, so VorPic, which has no extension,
        // must really be a JPEG.
        reader.setDecideFormatFromContent(true);
        EXPECT_EQ(reader.format(), "jpeg") << name.toStdString();
        EXPECT_EQ(reader.size(), QSize(640, 480)) << name.toStdString();
    }
}

TEST(DemoGame, PicturesDifferAndAreDeterministic) {
    const QImage year = demo::makePicture("Year", "When", 0xC9B88A, demo::Motif::Year);
    const QImage flak = demo::makePicture("AAA", "Flak", 0xC9B88A, demo::Motif::Flak);
    EXPECT_EQ(year.size(), QSize(640, 480));
    EXPECT_NE(year, flak);
    // The same arguments must give an equal image, which makes the pictures reproducible.
    EXPECT_EQ(year, demo::makePicture("Year", "When", 0xC9B88A, demo::Motif::Year));
    EXPECT_FALSE(demo::jpegBytes(year).isEmpty());
}

TEST(DemoGame, UnwritableFolderFails) {
    QTemporaryDir dir;
    // A plain file placed where a parent folder should be means the game folder beneath it cannot
    // be created.
    const QString blocker = dir.filePath(QStringLiteral("file"));
    QFile file(blocker);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    QString error;
    EXPECT_FALSE(demo::writeDemoGame(QDir(blocker).filePath(QStringLiteral("game")), &error));
    // The error must name the folder that could not be made.
    EXPECT_TRUE(error.contains(QStringLiteral("game"))) << error.toStdString();
}

} // namespace
