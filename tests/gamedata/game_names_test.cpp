// SPDX-License-Identifier: GPL-3.0-or-later
#include "game_file_error.h"
#include "game_folders.h"
#include "game_names.h"
#include "windows1252.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace {

// A well-formed string table of `strings`, each slot ending in a 0 terminator.
QByteArray stringTable(const QStringList& strings) {
    // The layout the reader expects: E and N as little-endian 16-bit words, each followed by a
    // zero word, then one four-byte entry per string, then the text, with offsets counted from
    // byte 8. For {"a", "b"} the entries are 8 and 10, E is 12 and the whole table is 20 bytes.
    const auto count = static_cast<int>(strings.size());
    QByteArray body;
    QByteArray entries;
    auto le16 = [](int v) {
        const char bytes[] = {static_cast<char>(v & 0xFF), static_cast<char>(v >> 8)};
        return QByteArray(bytes, 2);
    };
    for (const QString& s : strings) {
        // Taken before the string is appended, so the entry points where this string will start; 4
        // * count skips the offset table.
        entries += le16(4 * count + static_cast<int>(body.size())) + le16(0);
        // Each string gets a trailing 0 because the reader drops the last byte of every slot.
        body += *encodeWindows1252(s) + '\0';
    }
    // E is taken after the loop, so it lies one past the last terminator and the last string ends
    // like the others.
    return le16(4 * count + static_cast<int>(body.size())) + le16(0) + le16(count) + le16(0) +
           entries + body;
}

// Every test gets a new temporary game folder with an empty QEX data folder inside; game() and
// data() name the two places a lookup searches.
class GameNamesTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        ASSERT_TRUE(QDir(dir.path()).mkdir("QEX"));
    }
    QString game() const { return dir.path(); }
    QString data() const { return dir.filePath("QEX"); }

    static void write(const QString& folder, const QString& name, const QByteArray& bytes) {
        QFile file(QDir(folder).filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(bytes), bytes.size());
    }

    QTemporaryDir dir;
};

// Aircraft names come from QEX and gain "None" and "Random" after the file's entries; target names
// come from the game folder and stay as read.
TEST_F(GameNamesTest, LoadNamesKeepsTargetsApartFromAircraft) {
    write(game(), "tarnames.str", stringTable({"Berlin", "Caen"}));
    write(data(), "pnames.str", stringTable({"P-51D", "Spitfire"}));
    const GameNames names = loadNames(GameFolders(game()));
    EXPECT_EQ(names.aircraftNames, QStringList({"P-51D", "Spitfire", "None", "Random"}));
    EXPECT_EQ(names.targetNames, std::vector<QString>({"Berlin", "Caen"}));
}

// Index 0 is an added empty string, so entry i of the file becomes element i + 1.
TEST_F(GameNamesTest, WeaponNamesLeaveEntryZeroEmpty) {
    write(game(), "weapons.str",
          stringTable({"missionRecord 151", QString::fromUtf8("Bombe 250 kg €")}));
    EXPECT_EQ(readWeaponNames(GameFolders(game())),
              std::vector<QString>({"", "missionRecord 151", QString::fromUtf8("Bombe 250 kg €")}));
}

// Each case builds its own folders, and the single string in whichever table was read ("game" or
// "data") shows which folder won. Names match without regard to case, and a folder named like the
// table in the game folder falls through to QEX.
TEST_F(GameNamesTest, LookupPrefersTheGameFolder) {
    struct Case {
        QString gameName; // file or folder in the game folder ("" for none)
        bool gameIsFolder;
        QString dataName;
        QString expected;
    };
    const Case cases[] = {
        {"pnames.str", false, "pnames.str", "game"}, {"", false, "pnames.str", "data"},
        {"PNAMES.STR", false, "", "game"},           {"", false, "Pnames.Str", "data"},
        {"pnames.str", true, "pnames.str", "data"}, // a folder of that name is no file
        {"PNAMES.str", true, "PNAMES.STR", "data"},
    };
    for (const Case& c : cases) {
        QTemporaryDir root;
        ASSERT_TRUE(QDir(root.path()).mkdir("QEX"));
        const QString gameFolder = root.path();
        const QString dataFolder = root.filePath("QEX");
        if (c.gameIsFolder)
            ASSERT_TRUE(QDir(gameFolder).mkdir(c.gameName));
        else if (!c.gameName.isEmpty())
            write(gameFolder, c.gameName, stringTable({"game"}));
        if (!c.dataName.isEmpty())
            write(dataFolder, c.dataName, stringTable({"data"}));
        EXPECT_EQ(readStringTable(GameFolders(gameFolder), "pnames.str"),
                  std::vector<QString>{c.expected})
            << c.gameName.toStdString() << " / " << c.dataName.toStdString();
    }
}

TEST(GameNamesFolders, DataFolderMatchesWithoutRegardToCase) {
    QTemporaryDir root;
    ASSERT_TRUE(QDir(root.path()).mkdir("qex"));
    QFile file(QDir(root.filePath("qex")).filePath("TarNames.STR"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(stringTable({"Dover"}));
    // Closed before the read so the bytes are on disk.
    file.close();
    EXPECT_EQ(readStringTable(GameFolders(root.path()), "tarnames.str"),
              std::vector<QString>{"Dover"});
}

// Only the target table exists, so loading throws for the aircraft table; foldersSearched keeps
// the search order, game folder first.
TEST_F(GameNamesTest, MissingTableNamesTheFileAndBothFolders) {
    write(game(), "tarnames.str", stringTable({"Berlin"}));
    try {
        (void)loadNames(GameFolders(game()));
        FAIL() << "no error";
    } catch (const GameFileError& error) {
        EXPECT_TRUE(error.message().contains("pnames.str"));
        EXPECT_TRUE(error.message().contains(QDir::toNativeSeparators(game())));
        EXPECT_TRUE(error.message().contains(QDir::toNativeSeparators(data())));
        EXPECT_EQ(error.foldersSearched, QStringList({game(), data()}));
    }
}

TEST_F(GameNamesTest, BadTableNamesTheFileAndTheOffset) {
    QByteArray bytes = stringTable({"a", "b"});
    // Byte 5 is the high byte of N, so the error must point at offset 4, where N starts.
    bytes[5] = '\x80'; // N of 32768 or more
    write(game(), "pnames.str", bytes);
    try {
        (void)readStringTable(GameFolders(game()), "pnames.str");
        FAIL() << "no error";
    } catch (const GameFileError& error) {
        EXPECT_EQ(QFileInfo(error.file).fileName(), "pnames.str");
        EXPECT_EQ(error.offset, 4);
        EXPECT_TRUE(error.message().contains("offset 4"));
        EXPECT_TRUE(error.message().contains(QDir::toNativeSeparators(data())));
    }
}

} // namespace
