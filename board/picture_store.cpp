// SPDX-License-Identifier: GPL-3.0-or-later
#include "picture_store.h"

#include "game_folders.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QRegularExpression>

namespace {

// A part of a path as Windows reads it: trailing spaces and dots are dropped.
QString windowsPathPart(QString part) {
    while (part.endsWith(QLatin1Char(' ')) || part.endsWith(QLatin1Char('.')))
        part.chop(1);
    return part;
}

// The file `name` inside `dataFolder`, each part matched without regard to case and without its
// trailing spaces and dots, as Windows finds it; names from the picture index may use either
// separator. Empty when there is no such file, when the name is empty, or when a part is "."
// or ".." or nothing but dots and spaces (a picture never comes from outside the folder).
QString pictureFile(const QString& dataFolder, const QString& name) {
    static const QRegularExpression separators(QStringLiteral("[/\\\\]"));
    const QStringList parts = name.split(separators, Qt::SkipEmptyParts);
    if (parts.isEmpty())
        return {};
    QString path = dataFolder;
    for (const QString& part : parts) {
        const QString windowsPart = windowsPathPart(part);
        if (windowsPart.isEmpty())
            return {};
        path = GameFolders::resolve(path, windowsPart);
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
        result.error = QCoreApplication::translate(
                           "Pictures", "The picture \"%1\" is not in %2, and neither is the "
                                       "picture shown in its place, %3.")
                           .arg(name, QDir::toNativeSeparators(dataFolder),
                                QDir::toNativeSeparators(result.path));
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
        result.error = QCoreApplication::translate("Pictures", "Cannot open picture %1: %2")
                           .arg(result.path, file.errorString());
        return result;
    }
    QByteArray bytes = file.readAll();
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer); // the format is told by the content, never by the name
    reader.setDecideFormatFromContent(true);
    result.image = reader.read();
    if (result.image.isNull()) {
        result.error = QCoreApplication::translate("Pictures", "Cannot read picture %1: %2")
                           .arg(result.path, reader.errorString());
        return result;
    }
    cache.insert(result.path, Entry{size, modified, result.image});
    return result;
}

QImage builtInBackgroundPicture() {
    static const QImage picture(QStringLiteral(":/board/resources/background.jpg"));
    return picture;
}
