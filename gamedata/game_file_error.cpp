// SPDX-License-Identifier: GPL-3.0-or-later
#include "game_file_error.h"

#include <QCoreApplication>
#include <QDir>

namespace {
// Builds the single text that both what() and message() carry: "file: reason", with the byte
// offset added only when it is 0 or more, so the default of -1 leaves it out. A second line
// listing the searched folders follows only when there are any. For example, file "a/x.str",
// reason "bad" and offset 12 give "a/x.str: bad (at byte offset 12)" with the platform's
// separators.
QString compose(const QString& file, const QString& reason, const QStringList& folders,
                qint64 offset) {
    QString text = offset >= 0
                       ? QCoreApplication::translate("GameFiles", "%1: %2 (at byte offset %3)")
                             .arg(QDir::toNativeSeparators(file), reason, QString::number(offset))
                       : QCoreApplication::translate("GameFiles", "%1: %2")
                             .arg(QDir::toNativeSeparators(file), reason);
    if (!folders.isEmpty()) {
        QStringList shown;
        for (const QString& f : folders)
            shown << QDir::toNativeSeparators(f);
        text = QCoreApplication::translate("GameFiles", "%1\nFolders searched: %2")
                   .arg(text, shown.join(QCoreApplication::translate("GameFiles", ", ")));
    }
    return text;
}
} // namespace

// The same text is composed twice: once as the std::string that what() returns, once kept as the
// QString for message().
GameFileError::GameFileError(const QString& file, const QString& reason,
                             const QStringList& foldersSearched, qint64 offset)
    : std::runtime_error(compose(file, reason, foldersSearched, offset).toStdString()), file(file),
      reason(reason), foldersSearched(foldersSearched), offset(offset),
      text(compose(file, reason, foldersSearched, offset)) {}
