// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

#include <stdexcept>

// A fault found while parsing bytes: where (byte offset from the start, 0-based) and why.
// Parsers throw it; the loader that knows the file turns it into a GameFileError.
class ParseError : public std::runtime_error {
public:
    ParseError(qint64 offset, const QString& reason)
        : std::runtime_error(reason.toStdString()), offset(offset), reason(reason) {}
    qint64 offset;
    QString reason;
};

// A game file that is missing or bad at start-up. The message names the file, the offset
// where that applies, and the folders that were searched. Start-up failures end the program
// through this one type (see app/main.cpp).
class GameFileError : public std::runtime_error {
public:
    GameFileError(const QString& file, const QString& reason, const QStringList& foldersSearched,
                  qint64 offset = -1);

    [[nodiscard]] QString message() const { return text; }

    QString file;
    QString reason;
    QStringList foldersSearched;
    qint64 offset;

private:
    QString text;
};
