// SPDX-License-Identifier: GPL-3.0-or-later
#include "picture_store.h"
#include "support/application.h"
#include "support/files.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Encodes a plain image of one colour in memory, so a test can write real JPEG, PNG or BMP bytes
// under any name.
QByteArray pictureBytes(QColor colour, const char* format, QSize size = {64, 48}) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    EXPECT_TRUE(image.save(&buffer, format));
    return bytes;
}

// Compares the centre pixel, allowing for JPEG's loss.
bool shows(const QImage& image, QColor colour) {
    // A picture that failed to load never matches any colour.
    if (image.isNull())
        return false;
    const QColor centre = image.pixelColor(image.width() / 2, image.height() / 2);
    // Each channel may differ by up to 15, enough for JPEG loss on a flat colour.
    return qAbs(centre.red() - colour.red()) < 16 && qAbs(centre.green() - colour.green()) < 16 &&
           qAbs(centre.blue() - colour.blue()) < 16;
}

const QColor red(200, 30, 30);
const QColor green(30, 200, 30);
const QColor blue(30, 30, 200);
const QColor yellow(220, 200, 40);

// A game folder with its data folder "QEX" holding "VorPic" (blue, a JPEG without extension).
class PictureStoreTest : public testing::Test {
protected:
    // ensureApplication runs once before any test of the suite, so the image work below has its
    // application object.
    static void SetUpTestSuite() { testsupport::ensureApplication(); }

    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        ASSERT_TRUE(QDir(folder.path()).mkpath(QStringLiteral("QEX/sub")));
        data = folder.filePath(QStringLiteral("QEX"));
        // Every test starts with this fallback in place.
        writeData(QStringLiteral("VorPic"), pictureBytes(blue, "JPG"));
    }

    void writeData(const QString& name, const QByteArray& bytes) {
        ASSERT_TRUE(testsupport::writeFile(dataPath(name), bytes));
    }
    // Names are taken relative to the data folder, with '/' between parts.
    [[nodiscard]] QString dataPath(const QString& name) const { return QDir(data).filePath(name); }

    QTemporaryDir folder;
    QString data;
    PictureStore store;
};

TEST_F(PictureStoreTest, ShowsTheNamedPictureOfTheDataFolder) {
    writeData(QStringLiteral("Planes.jpg"), pictureBytes(red, "JPG"));
    writeData(QStringLiteral("sub/Year.png"), pictureBytes(green, "PNG"));
    const struct {
        const char* name;
        const char* file;
        QColor colour;
    } cases[] = {
        {"Planes.jpg", "Planes.jpg", red},
        {"PLANES.JPG", "Planes.jpg", red},
        {"sub\\year.PNG", "sub/Year.png", green},
        {"sub/Year.png", "sub/Year.png", green},
        // Windows drops trailing spaces and dots of every part of a path.
        {"Planes.jpg  ", "Planes.jpg", red},
        {"Planes.jpg. .", "Planes.jpg", red},
        {"sub. \\Year.png...", "sub/Year.png", green},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // result.path is the file as spelled on disk, whatever case, separators or trailing spaces
        // and dots the name used.
        const PictureStore::Result result = store.load(data, QString::fromLatin1(c.name));
        EXPECT_EQ(result.path, dataPath(QString::fromLatin1(c.file)));
        EXPECT_TRUE(shows(result.image, c.colour));
        EXPECT_TRUE(result.error.isEmpty());
    }
}

TEST_F(PictureStoreTest, FallsBackToVorPicForAnythingThatIsNotAFileOfTheDataFolder) {
    ASSERT_TRUE(testsupport::writeFile(folder.filePath(QStringLiteral("game.jpg")),
                                       pictureBytes(red, "JPG")));
    writeData(QStringLiteral("sub/inner.jpg"), pictureBytes(green, "JPG"));
    // Missing names, the empty name, a folder, a file of the game folder, any path with "..", and
    // even a "./" path to an existing file all get VorPic.
    for (const char* name : {"missing.jpg", "", "sub", "game.jpg", "../game.jpg", "..\\game.jpg",
                             "sub/../../game.jpg", "./sub/inner.jpg"}) {
        SCOPED_TRACE(name);
        const PictureStore::Result result = store.load(data, QString::fromLatin1(name));
        EXPECT_EQ(result.path, dataPath(QStringLiteral("VorPic")));
        EXPECT_TRUE(shows(result.image, blue));
    }
}

TEST_F(PictureStoreTest, FindsVorPicWhateverItsCase) {
    // With the fallback renamed to upper case, the lookup still finds it and returns its real
    // spelling.
    QFile::rename(dataPath(QStringLiteral("VorPic")), dataPath(QStringLiteral("VORPIC")));
    const PictureStore::Result result = store.load(data, QStringLiteral("missing.jpg"));
    EXPECT_EQ(result.path, dataPath(QStringLiteral("VORPIC")));
    EXPECT_TRUE(shows(result.image, blue));
}

// The format is taken from the bytes, so a JPEG named .bmp, a JPEG with no extension and a bitmap
// named .jpg all load.
TEST_F(PictureStoreTest, ReadsPicturesByContentWhateverTheirName) {
    writeData(QStringLiteral("jpeg.bmp"), pictureBytes(red, "JPG"));
    writeData(QStringLiteral("jpeg"), pictureBytes(green, "JPG"));
    writeData(QStringLiteral("bitmap.jpg"), pictureBytes(yellow, "BMP"));
    EXPECT_TRUE(shows(store.load(data, QStringLiteral("jpeg.bmp")).image, red));
    EXPECT_TRUE(shows(store.load(data, QStringLiteral("jpeg")).image, green));
    EXPECT_TRUE(shows(store.load(data, QStringLiteral("bitmap.jpg")).image, yellow));
}

TEST_F(PictureStoreTest, ServesAnUnchangedFileFromMemoryAndRereadsAChangedOne) {
    const QString name = QStringLiteral("pic.bmp");
    const QString path = dataPath(name);
    // Starting 100 seconds in the past leaves room to give later rewrites a distinct, later
    // modification time.
    const QDateTime stamp = QDateTime::currentDateTime().addSecs(-100);
    const auto rewrite = [&](QColor colour, QSize size, const QDateTime& modified) {
        ASSERT_TRUE(testsupport::writeFile(path, pictureBytes(colour, "BMP", size)));
        QFile file(path);
        // setFileTime needs the file open, so it is reopened after writing to set the time
        // explicitly.
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(modified, QFileDevice::FileModificationTime));
    };

    rewrite(red, {64, 48}, stamp);
    const PictureStore::Result first = store.load(data, name);
    const PictureStore::Result again = store.load(data, name);
    EXPECT_TRUE(shows(again.image, red));
    // Equal cache keys show the second load handed back the very same image data.
    EXPECT_EQ(again.image.cacheKey(), first.image.cacheKey()); // the same pixels, not reread

    // Same size (a bitmap of the same dimensions), another modification time.
    rewrite(green, {64, 48}, stamp.addSecs(10));
    const PictureStore::Result newer = store.load(data, name);
    EXPECT_TRUE(shows(newer.image, green));
    // A new modification time alone forces a reread, since the byte size is unchanged.
    EXPECT_NE(newer.image.cacheKey(), first.image.cacheKey());

    // Another size, the same modification time.
    rewrite(yellow, {32, 48}, stamp.addSecs(10));
    const PictureStore::Result resized = store.load(data, name);
    EXPECT_TRUE(shows(resized.image, yellow));
    // A new size alone also forces a reread, as the width of 32 shows.
    EXPECT_EQ(resized.image.width(), 32);
}

TEST_F(PictureStoreTest, NamesAPictureThatCannotBeRead) {
    writeData(QStringLiteral("broken.jpg"),
              QByteArrayLiteral("\xff\xd8\xff\xe0 not really a JPEG"));
    writeData(QStringLiteral("empty.jpg"), QByteArray());
    for (const char* name : {"broken.jpg", "empty.jpg"}) {
        SCOPED_TRACE(name);
        const PictureStore::Result result = store.load(data, QString::fromLatin1(name));
        // An undecodable file and an empty one each give a null image with the file's own path,
        // not the fallback, and an error naming that path.
        EXPECT_TRUE(result.image.isNull());
        EXPECT_EQ(result.path, dataPath(QString::fromLatin1(name)));
        EXPECT_TRUE(result.error.contains(result.path)) << result.error.toStdString();
    }

    // A picture that was read once and then turns bad is not served from memory.
    writeData(QStringLiteral("good.jpg"), pictureBytes(red, "JPG"));
    ASSERT_FALSE(store.load(data, QStringLiteral("good.jpg")).image.isNull());
    writeData(QStringLiteral("good.jpg"), QByteArray("garbage"));
    // Once the file is rewritten as garbage, the earlier good load is not served; the read fails
    // instead.
    EXPECT_TRUE(store.load(data, QStringLiteral("good.jpg")).image.isNull());
}

TEST_F(PictureStoreTest, NamesVorPicWhenTheFallbackIsMissingToo) {
    QFile::remove(dataPath(QStringLiteral("VorPic")));
    const PictureStore::Result result = store.load(data, QStringLiteral("missing.jpg"));
    EXPECT_TRUE(result.image.isNull());
    // With VorPic gone too, the error names the fallback path and quotes the name that was asked
    // for.
    EXPECT_TRUE(result.error.contains(dataPath(QStringLiteral("VorPic"))))
        << result.error.toStdString();
    EXPECT_TRUE(result.error.contains(QStringLiteral("\"missing.jpg\"")))
        << "the picture that was wanted: " << result.error.toStdString();
}

TEST(BuiltInBackgroundPicture, IsA640By480Picture) {
    testsupport::ensureApplication();
    const QImage picture = builtInBackgroundPicture();
    EXPECT_EQ(picture.size(), QSize(640, 480));
    // The built-in picture needs no game files; its pixels near the top-left and bottom-left
    // corners differ.
    EXPECT_NE(picture.pixel(10, 10), picture.pixel(10, 470)); // sky above, land below
}

} // namespace
