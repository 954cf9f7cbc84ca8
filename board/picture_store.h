// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDateTime>
#include <QHash>
#include <QImage>
#include <QString>

// Loads the pictures shown behind the board: the named picture file of the data folder, read by
// content (whatever its extension), with the fallback "VorPic" for a missing file or an empty name.
// Repeated loads of an unchanged file (same path, size and modification time) come from memory; a
// changed file is read anew.
class PictureStore {
public:
    struct Result {
        QImage image;  // null when the picture could not be read
        QString path;  // the file that was (to be) read
        QString error; // names the file when the image is null
    };

    [[nodiscard]] Result load(const QString& dataFolder, const QString& name);

private:
    struct Entry {
        qint64 size = -1;
        QDateTime modified;
        QImage image;
    };
    QHash<QString, Entry> cache;
};

// A built-in 640 x 480 background picture for the picture area and the splash window.
[[nodiscard]] QImage builtInBackgroundPicture();
