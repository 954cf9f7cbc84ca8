// SPDX-License-Identifier: GPL-3.0-or-later
#include "game_file_error.h"
#include "picture_index.h"
#include "qt_print.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Twelve lines "k=picture k.jpg" with the given line end.
QByteArray twelveLines(const QByteArray& end) {
    // Each line has a distinct key and the value "picture k.jpg", so a swapped or lost line shows
    // up by its index.
    QByteArray bytes;
    for (int k = 0; k < 12; ++k)
        bytes += "key" + QByteArray::number(k) + "=picture " + QByteArray::number(k) + ".jpg" + end;
    return bytes;
}

TEST(PictureIndex, ValueIsTheTextAfterTheFirstEquals) {
    // Nothing around the "=" is trimmed: a leading, trailing or spaced value is kept exactly, and
    // an empty value stays empty.
    QByteArray bytes = "Aircraft=a=b.jpg\r\n" // two "=": the second belongs to the value
                       "=\r\n"                // only "=": empty
                       "whole line.jpg\r\n"   // no "=": the whole line
                       "=lead.jpg\r\n"
                       "trail=\r\n"
                       " spaced = x.jpg \r\n";
    for (int k = 6; k < 12; ++k)
        bytes += "k=" + QByteArray::number(k) + "\r\n";
    bytes += "Thirteenth=never.jpg\r\n";

    const PictureNames names = parsePictureIndex(bytes);
    EXPECT_EQ(names[0], "a=b.jpg");
    EXPECT_EQ(names[1], "");
    EXPECT_EQ(names[2], "whole line.jpg");
    EXPECT_EQ(names[3], "lead.jpg");
    EXPECT_EQ(names[4], "");
    EXPECT_EQ(names[5], " x.jpg ");
    EXPECT_EQ(names[11], "11");
    // Every entry past the twelfth stays empty, so the thirteenth line is never read into one.
    for (std::size_t i = 12; i < names.size(); ++i)
        EXPECT_TRUE(names[i].isEmpty()) << i;
}

TEST(PictureIndex, AcceptsEveryLineEnd) {
    // Lone CR, lone LF and CRLF each split lines, and the last line needs no end of its own.
    for (const QByteArray& end : {QByteArray("\r"), QByteArray("\n"), QByteArray("\r\n")}) {
        const PictureNames names = parsePictureIndex(twelveLines(end));
        for (int k = 0; k < 12; ++k)
            EXPECT_EQ(names[static_cast<std::size_t>(k)], QStringLiteral("picture %1.jpg").arg(k))
                << end.toHex().constData();
    }
    QByteArray noFinalEnd = twelveLines("\r\n");
    noFinalEnd.chop(2);
    EXPECT_EQ(parsePictureIndex(noFinalEnd)[11], "picture 11.jpg");
}

TEST(PictureIndex, ReadsNamesAsWindows1252) {
    // 0xFC and 0x80 are read through Windows-1252 as ü and the euro sign, not as Latin-1 or UTF-8.
    QByteArray bytes = "k=M\xFC"
                       "nster \x80.jpg\r\n";
    bytes += twelveLines("\r\n");
    EXPECT_EQ(parsePictureIndex(bytes)[0], QString::fromUtf8("M\u00FCnster \u20AC.jpg"));
}

TEST(PictureIndex, FewerThanTwelveLinesIsAnError) {
    const QByteArray full = twelveLines("\r\n");
    const QByteArray elevenLines = full.left(full.indexOf("key11"));
    // No bytes, one line and eleven lines all throw ParseError.
    for (const QByteArray& bytes : {QByteArray(), QByteArray("a=b"), elevenLines})
        EXPECT_THROW((void)parsePictureIndex(bytes), ParseError) << bytes.constData();
    // An empty twelfth line is still a line.
    EXPECT_EQ(parsePictureIndex(elevenLines + "\r\n")[11], "");
}

class PictureIndexFile : public testing::Test {
protected:
    // Every test gets a data folder "QEX" inside a fresh temporary game folder.
    void SetUp() override { ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("QEX"))); }
    void write(const QString& relative, const QByteArray& bytes) {
        QFile file(dir.filePath(relative));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    QTemporaryDir dir;
};

TEST_F(PictureIndexFile, ReadsTheDataFolderWhateverTheCase) {
    write(QStringLiteral("QEX/qexpic.TXT"), twelveLines("\r\n"));
    // The index is found under any letter case of its name inside QEX.
    EXPECT_EQ(readPictureIndex(GameFolders(dir.path()))[3], "picture 3.jpg");
}

TEST_F(PictureIndexFile, MissingFromTheDataFolderNamesFileAndFolder) {
    write(QStringLiteral("QexPic.txt"), twelveLines("\r\n")); // the game folder is not looked at
    try {
        (void)readPictureIndex(GameFolders(dir.path()));
        FAIL() << "expected GameFileError";
    } catch (const GameFileError& e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("QexPic.txt"))) << e.what();
        // The error lists QEX as the only folder searched and shows it with native separators in
        // the message.
        EXPECT_EQ(e.foldersSearched, QStringList{dir.filePath(QStringLiteral("QEX"))});
        EXPECT_TRUE(e.message().contains(QDir::toNativeSeparators(dir.filePath("QEX"))));
    }
}

TEST_F(PictureIndexFile, ShortFileNamesFileAndReason) {
    write(QStringLiteral("QEX/QexPic.txt"), "a=b\r\nc=d\r\n");
    try {
        (void)readPictureIndex(GameFolders(dir.path()));
        FAIL() << "expected GameFileError";
    } catch (const GameFileError& e) {
        EXPECT_TRUE(e.file.endsWith(QStringLiteral("QexPic.txt")));
        // A two-line file is reported as a GameFileError giving the file and a reason that counts
        // its lines.
        EXPECT_TRUE(e.reason.contains(QStringLiteral("2 lines"))) << e.what();
    }
}

} // namespace
