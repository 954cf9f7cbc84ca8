// SPDX-License-Identifier: GPL-3.0-or-later
#include "picture_index.h"

#include "game_file_error.h"
#include "text_lines.h"
#include "windows1252.h"

#include <QCoreApplication>

namespace {
// The index supplies exactly this many names; any line after the twelfth is not used.
constexpr qsizetype kIndexLines = 12;
} // namespace

// Decodes the bytes as Windows-1252 and keeps, for each of the first twelve lines, the text after
// its first "=". Entries 12 to 20 stay empty. A short file is reported with the total byte count
// as its offset.
PictureNames parsePictureIndex(QByteArrayView bytes) {
    const QStringList lines = splitLines(decodeWindows1252(bytes), kIndexLines);
    if (lines.size() < kIndexLines)
        throw ParseError(
            bytes.size(),
            QCoreApplication::translate("Pictures", "the picture index has %1 lines; it needs %2")
                .arg(lines.size())
                .arg(kIndexLines));
    PictureNames names;
    for (qsizetype i = 0; i < kIndexLines; ++i) {
        const QString& line = lines[i];
        const qsizetype equals = line.indexOf(u'=');
        // A line without "=" is kept whole; "a=b=c" gives "b=c", since only the first "=" splits.
        names[static_cast<std::size_t>(i)] = equals < 0 ? line : line.mid(equals + 1);
    }
    return names;
}

// Only the data folder is searched. A ParseError is rethrown as a GameFileError that also carries
// the file's path and the folders searched.
PictureNames readPictureIndex(const GameFolders& folders) {
    const QString path = folders.dataFile(QStringLiteral("QexPic.txt"));
    const QStringList searched{folders.dataFolder()};
    const QByteArray bytes = readWholeFile(path, searched);
    try {
        return parsePictureIndex(bytes);
    } catch (const ParseError& e) {
        throw GameFileError(path, e.reason, searched, e.offset);
    }
}
