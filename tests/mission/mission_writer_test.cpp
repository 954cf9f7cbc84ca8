// SPDX-License-Identifier: GPL-3.0-or-later
#include "mission_encoder.h"
#include "mission_writer.h"
#include "support/files.h"
#include "support/temporary_game.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

// CRC-32 computed bit by bit, without a table: an independent check of crc32.
std::uint32_t bitwiseCrc32(QByteArrayView bytes) {
    std::uint32_t crc = 0xFFFFFFFFu;
    // Each byte enters at the low end and is shifted out least significant bit first, which is why
    // the reflected polynomial 0xEDB88320 is applied when the dropped bit is 1.
    for (char b : bytes) {
        crc ^= static_cast<std::uint8_t>(b);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ ((crc & 1u) ? 0xEDB88320u : 0u);
    }
    return ~crc;
}

// Reads the first four bytes least significant first, so F1 DE BC 0A gives 0x0ABCDEF1. The caller
// must pass at least four bytes.
std::uint32_t storedChecksum(const QByteArray& file) {
    std::uint32_t value = 0;
    for (int i = 0; i < 4; ++i)
        value |= std::uint32_t{static_cast<std::uint8_t>(file[i])} << (8 * i);
    return value;
}

using testsupport::readFile;

// ASSERT_* here only returns from this helper, so a failed write does not stop the calling test by
// itself.
void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

TEST(crc32, KnownVectors) {
    // The 256 byte values 0 to 255 in order, so every possible input byte goes through both
    // implementations.
    QByteArray allBytes;
    for (int b = 0; b < 256; ++b)
        allBytes.append(static_cast<char>(b));
    struct Case {
        QByteArray bytes;
        std::uint32_t crc;
    };
    // The 396 zero bytes match the checksummed span of a 400-byte record without its 4 stamp
    // bytes. Each vector is checked against both crc32 and the bitwise version, so a fault in
    // either one shows.
    const Case cases[] = {
        {"123456789", 0xCBF43926u}, {"", 0u},
        {"a", 0xE8B7BE43u},         {"The quick brown fox jumps over the lazy dog", 0x414FA339u},
        {allBytes, 0x29058C73u},    {QByteArray(396, '\0'), 0xB5A616CCu},
    };
    for (const Case& c : cases) {
        // The first 20 bytes in hex name the case, since some inputs are not printable.
        EXPECT_EQ(crc32(c.bytes), c.crc) << c.bytes.left(20).toHex().toStdString();
        EXPECT_EQ(bitwiseCrc32(c.bytes), c.crc);
    }
}

TEST(MissionRecordField, ThirtyTwoBitsAreStoredLeastSignificantByteFirst) {
    MissionRecord record;
    record.setLittleEndian32(RecordByte::Checksum, 0x0ABCDEF1u);
    // The fifth byte stays 0, so the value takes exactly four bytes and spills into nothing after
    // them.
    EXPECT_EQ(record.toBytes().left(5), QByteArray("\xF1\xDE\xBC\x0A\x00", 5));
    EXPECT_EQ(record.littleEndian32(RecordByte::Checksum), 0x0ABCDEF1u);

    // Positions count from 1, as in "bytes 5 to 400": 397 is the last place a 32-bit value fits,
    // so it fills the last four of the 400 bytes.
    record.setLittleEndian32(397, 0xFFFFFFFEu);
    EXPECT_EQ(record.toBytes().right(4), QByteArray("\xFE\xFF\xFF\xFF", 4));
}

TEST(StampChecksum, StoresTheCrcOfBytes5To400) {
    MissionRecord record = encodeMission(MissionChoices{});
    // A wrong value is planted first, so the test shows that stamping overwrites the field instead
    // of leaving it.
    record.setLittleEndian32(RecordByte::Checksum, 0xDEADBEEFu); // an older stamp
    stampChecksum(record);

    const QByteArray bytes = record.toBytes();
    EXPECT_EQ(storedChecksum(bytes), bitwiseCrc32(QByteArrayView(bytes).sliced(4)));

    // Stamping again changes nothing because the CRC covers only the bytes after the 4-byte field
    // it writes.
    MissionRecord again = record;
    stampChecksum(again);
    EXPECT_EQ(again, record);
}

class WriteMissionFile : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(game.made()); }
    [[nodiscard]] QString savedata() const { return game.savedata(); }
    [[nodiscard]] QString missionPath(const QString& name) const {
        return QDir(savedata()).filePath(name + ".msn");
    }

    testsupport::TemporaryGame game{testsupport::TemporaryGame::Contents::Savedata};
    // A fresh unstamped record for each test. Its checksum field reads 0, which later tests use to
    // show that a failed save never stamped it.
    MissionRecord record = encodeMission(MissionChoices{});
};

TEST_F(WriteMissionFile, WritesTheRecordWithItsOwnChecksum) {
    const SaveResult result = writeMissionFile(savedata(), "MyNewMission", record);
    ASSERT_TRUE(result.ok) << result.error.toStdString();
    EXPECT_EQ(result.path, missionPath("MyNewMission"));

    const QByteArray file = readFile(missionPath("MyNewMission"));
    ASSERT_EQ(file.size(), 400);
    EXPECT_EQ(storedChecksum(file), bitwiseCrc32(QByteArrayView(file).sliced(4)));
    EXPECT_EQ(file.mid(4), encodeMission(MissionChoices{}).toBytes().mid(4));
    // writeMissionFile stamps the caller's record in place, so after the save the record holds the
    // same 400 bytes as the file.
    EXPECT_EQ(record.toBytes(), file) << "the record keeps the stamped checksum";
}

TEST_F(WriteMissionFile, SavingTwiceGivesIdenticalFiles) {
    ASSERT_TRUE(writeMissionFile(savedata(), "first", record).ok);
    // Saving a record that is already stamped gives the same bytes as stamping a fresh one, so a
    // repeated save is byte-identical.
    ASSERT_TRUE(writeMissionFile(savedata(), "second", record).ok); // already stamped
    MissionRecord fresh = encodeMission(MissionChoices{});
    ASSERT_TRUE(writeMissionFile(savedata(), "third", fresh).ok);

    const QByteArray first = readFile(missionPath("first"));
    EXPECT_EQ(readFile(missionPath("second")), first);
    EXPECT_EQ(readFile(missionPath("third")), first);
}

TEST_F(WriteMissionFile, ReplacesALongerOldFileWithExactly400Bytes) {
    // The 1000-byte file is longer than the record; exact equality below proves that no tail of
    // the old bytes survives.
    writeFile(missionPath("old"), QByteArray(1000, '\x55'));
    ASSERT_TRUE(writeMissionFile(savedata(), "old", record).ok);

    const QByteArray file = readFile(missionPath("old"));
    EXPECT_EQ(file, record.toBytes());
}

TEST_F(WriteMissionFile, EmptyNameGivesDotMsn) {
    // The stem may be empty, which gives the file ".msn".
    ASSERT_TRUE(writeMissionFile(savedata(), "", record).ok);
    EXPECT_EQ(readFile(missionPath("")).size(), 400);
}

TEST_F(WriteMissionFile, RefusesNamesThatAreNotPlainFileNames) {
    struct Case {
        QString name;
        QString named; // the message names this
    };
    // Each message quotes the offending character, or names a control character by its code.
    // Device names are refused whatever their case, extension or trailing space. The length limit
    // counts UTF-8 bytes, so 123 characters of two bytes each are too long, yet the message counts
    // characters.
    const Case cases[] = {
        {"a/b", "\"/\""},
        {"..\\b", "\"\\\""},
        {"../escape", "\"/\""},
        {"a<b", "\"<\""},
        {"a>b", "\">\""},
        {"a:b", "\":\""},
        {"a\"b", "\"\"\""},
        {"a|b", "\"|\""},
        {"a?b", "\"?\""},
        {"a*b", "\"*\""},
        {"tab\there", "code 9"},
        {QString("nul") + QChar(0) + "x", "code 0"},
        {QString("a") + QChar(31), "code 31"},
        {"CON", "device name"},
        {"nul.txt", "device name"},
        {"Com1", "device name"},
        {"lpt9 ", "device name"},
        // The file and its temporary copy must fit the file system's 255 bytes.
        {QString(245, 'a'), "too long (245 characters)"},
        {QString(251, 'a'), "too long (251 characters)"},
        {QString(123, QChar(0xE9)), "too long (123 characters)"}, // two bytes each
    };
    // Each name is checked through both missionFileNameProblem and writeMissionFile, and a refused
    // save must leave the record unstamped.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        const QString problem = missionFileNameProblem(c.name);
        EXPECT_TRUE(problem.contains(c.named)) << problem.toStdString();

        MissionRecord untouched = record;
        const SaveResult result = writeMissionFile(savedata(), c.name, untouched);
        EXPECT_FALSE(result.ok);
        EXPECT_TRUE(result.error.contains(c.named)) << result.error.toStdString();
        EXPECT_EQ(untouched, record);
    }
    // Nothing at all may appear in Savedata. The game folder is checked too, so that a name such
    // as "../escape" left no file there either.
    EXPECT_TRUE(QDir(savedata()).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden));
    EXPECT_TRUE(QDir(game.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
}

TEST_F(WriteMissionFile, AcceptsOrdinaryNames) {
    for (const QString& name :
         {QString(""), QString("MyNewMission"), QString("Raid on Calais 2"), QString("a.b"),
          QString("."), QString(".."), QString("..."), QString("...x"), QString("console"),
          QString::fromUtf8("Überflug €"), QString(MaxMissionFileNameBytes, 'a'),
          QString(MaxMissionFileNameBytes / 2, QChar(0xE9))}) {
        // An empty problem string means that the name is accepted.
        EXPECT_EQ(missionFileNameProblem(name), QString()) << name.toStdString();
        EXPECT_TRUE(writeMissionFile(savedata(), name, record).ok) << name.toStdString();
        EXPECT_EQ(readFile(missionPath(name)).size(), 400) << name.toStdString();
        // Saving over the same name works as often as it is done.
        EXPECT_TRUE(writeMissionFile(savedata(), name, record).ok) << name.toStdString();
    }
    // "." and ".." are ordinary names: their files sit in the Savedata folder.
    EXPECT_TRUE(QFileInfo(QDir(savedata()).filePath("..msn")).isFile());
    // The name is only given ".msn" at its end, so "." becomes "..msn" and ".." becomes "...msn",
    // both inside Savedata.
    EXPECT_TRUE(QFileInfo(QDir(savedata()).filePath("...msn")).isFile());
}

TEST_F(WriteMissionFile, MissingSavedataFolderIsReportedAndNothingWritten) {
    const QString missing = game.filePath("NoSavedata");
    const SaveResult result = writeMissionFile(missing, "MyNewMission", record);

    EXPECT_FALSE(result.ok);
    EXPECT_TRUE(result.error.contains(QDir::toNativeSeparators(missing)))
        << result.error.toStdString();
    // The missing folder is reported, not created, and the record's checksum stays 0 because
    // nothing was stamped.
    EXPECT_FALSE(QFileInfo::exists(missing));
    EXPECT_EQ(record.littleEndian32(RecordByte::Checksum), 0u);
}

TEST_F(WriteMissionFile, SavedataThatIsAFileIsReported) {
    const QString notAFolder = game.filePath("SavedataFile");
    writeFile(notAFolder, "keep");
    const SaveResult result = writeMissionFile(notAFolder, "MyNewMission", record);

    EXPECT_FALSE(result.ok);
    EXPECT_TRUE(result.error.contains(QDir::toNativeSeparators(notAFolder)));
    // The file standing where the folder was expected keeps its bytes.
    EXPECT_EQ(readFile(notAFolder), "keep");
}

TEST_F(WriteMissionFile, UnwritableTargetIsReportedAndRecordUnchanged) {
    // A folder in the way of the file cannot be replaced, even by root.
    ASSERT_TRUE(QDir(savedata()).mkdir("Blocked.msn"));
    const SaveResult result = writeMissionFile(savedata(), "Blocked", record);

    EXPECT_FALSE(result.ok);
    EXPECT_TRUE(result.error.contains(QDir::toNativeSeparators(missionPath("Blocked"))))
        << result.error.toStdString();
    EXPECT_TRUE(QFileInfo(missionPath("Blocked")).isDir());
    // No temporary file is left behind after the failed save.
    EXPECT_EQ(QDir(savedata()).entryList(QDir::Files | QDir::Hidden), QStringList());
    EXPECT_EQ(record.littleEndian32(RecordByte::Checksum), 0u);
}

// The save checks the target and home base against the game's targets when it knows them.
TEST_F(WriteMissionFile, SaveRefusesATargetTheGameLacks) {
    const struct {
        int targetCount;
        bool saved;
    } cases[] = {{-1, true}, {128, true}, {127, false}, {96, false}, {0, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.targetCount);
        MissionChoices choices; // target 127, home base 95
        choices.fileName = QStringLiteral("Game%1").arg(c.targetCount);
        MissionRecord fresh = encodeMission(choices);
        // saveMissionFile takes the file name from choices.fileName, so each case writes its own
        // file.
        const SaveResult result = saveMissionFile(savedata(), choices, fresh, c.targetCount);
        EXPECT_EQ(result.ok, c.saved) << result.error.toStdString();
        EXPECT_EQ(QFileInfo::exists(missionPath(choices.fileName)), c.saved);
        if (!c.saved) {
            EXPECT_TRUE(result.error.startsWith(QStringLiteral("The mission target is 127")))
                << result.error.toStdString();
            EXPECT_TRUE(result.error.endsWith(QStringLiteral("The mission was not saved.")));
        }
    }
}

} // namespace
