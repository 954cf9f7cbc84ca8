// SPDX-License-Identifier: GPL-3.0-or-later
#include "game_file_error.h"

#include <QDir>

namespace {
QString compose(const QString& file, const QString& reason, const QStringList& folders,
                qint64 offset) {
    QString text = QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(file), reason);
    if (offset >= 0)
        text += QStringLiteral(" (at byte offset %1)").arg(offset);
    if (!folders.isEmpty()) {
        QStringList shown;
        for (const QString& f : folders)
            shown << QDir::toNativeSeparators(f);
        text += QStringLiteral("\nFolders searched: %1").arg(shown.join(QStringLiteral(", ")));
    }
    return text;
}
} // namespace

GameFileError::GameFileError(const QString& file, const QString& reason,
                             const QStringList& foldersSearched, qint64 offset)
    : std::runtime_error(compose(file, reason, foldersSearched, offset).toStdString()), file(file),
      reason(reason), foldersSearched(foldersSearched), offset(offset),
      text(compose(file, reason, foldersSearched, offset)) {}
