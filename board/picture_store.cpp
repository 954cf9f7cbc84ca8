#include "picture_store.h"

#include "game_folders.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QRegularExpression>

namespace {

// The file `name` inside `dataFolder`, each part matched without regard to case; names from
// the picture index may use either separator. Empty when there is no such file, when the name
// is empty, or when a part is "." or ".." (a picture never comes from outside the folder).
QString pictureFile(const QString& dataFolder, const QString& name) {
    static const QRegularExpression separators(QStringLiteral("[/\\\\]"));
    const QStringList parts = name.split(separators, Qt::SkipEmptyParts);
    if (parts.isEmpty())
        return {};
    QString path = dataFolder;
    for (const QString& part : parts) {
        if (part == QLatin1String(".") || part == QLatin1String(".."))
            return {};
        path = GameFolders::resolve(path, part);
    }
    return GameFolders::isFile(path) ? path : QString();
}

} // namespace

PictureStore::Result PictureStore::load(const QString& dataFolder, const QString& name) {
    Result result;
    result.path = pictureFile(dataFolder, name);
    if (result.path.isEmpty())
        result.path = GameFolders::resolve(dataFolder, QStringLiteral("VorPic"));

    const QFileInfo info(result.path);
    if (!info.exists() || !info.isFile()) {
        cache.remove(result.path);
        result.error = QStringLiteral("Picture not found: %1").arg(result.path);
        return result;
    }
    const qint64 size = info.size();
    const QDateTime modified = info.lastModified();
    if (const auto cached = cache.constFind(result.path);
        cached != cache.cend() && cached->size == size && cached->modified == modified) {
        result.image = cached->image;
        return result;
    }

    cache.remove(result.path);
    QFile file(result.path);
    if (!file.open(QIODevice::ReadOnly)) {
        result.error =
            QStringLiteral("Cannot open picture %1: %2").arg(result.path, file.errorString());
        return result;
    }
    QByteArray bytes = file.readAll();
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer); // the format is told by the content, never by the name
    reader.setDecideFormatFromContent(true);
    result.image = reader.read();
    if (result.image.isNull()) {
        result.error =
            QStringLiteral("Cannot read picture %1: %2").arg(result.path, reader.errorString());
        return result;
    }
    cache.insert(result.path, Entry{size, modified, result.image});
    return result;
}

QImage builtInBackgroundPicture() {
    static const QImage picture(QStringLiteral(":/board/resources/background.jpg"));
    return picture;
}
