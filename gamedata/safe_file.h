// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QString>

#include <functional>

// The one way the program replaces a file (missions, the cached map, briefing cards, the
// settings): never through the name. The bytes go to a new temporary file beside the old one
// ("<name>.XXXXXX", created exclusively, so no link is followed), are flushed to the disk and
// renamed onto the name. A rename replaces whatever the name is at that moment, a link included,
// never a link's target, so nothing can be swapped in between a check and the write.
//
// Names may hold kept bytes (decodeLocalName): the file is made under the bytes the user gave.

// Writes the bytes to the open file and returns how many were written, -1 on failure. A seam
// for tests; the default is QIODevice::write.
using FileBytesWriter = std::function<qint64(QIODevice& file, const QByteArray& bytes)>;

struct SafeWriteOptions {
    // Where the folder refuses a new file but the old file is the user's to write (a shared
    // Savedata folder), the old file is written in place: opened without following a link
    // (O_NOFOLLOW), and only when what was opened is a regular file with no other name (fstat).
    // Its old contents (at most 64 KiB) are kept and written back when the new write fails.
    bool inPlaceWhereFolderRefuses = false;
    FileBytesWriter write;
};

// Replaces (or creates) the file at `path` with `bytes`. Returns an empty text on success, else
// the reason, not naming the file; the old file is then as it was and no temporary file is left.
// Refused before anything is written: a symbolic link, a folder, a device, a pipe or a socket at
// `path` (the reason starts with "it is", as GameFolders::notRegularFileProblem), and a file
// whose owner's write bit is clear ("the file is read-only"), whoever runs the program. A new
// file gets the permissions the user's umask gives; a replaced one keeps its permissions.
[[nodiscard]] QString writeFileSafely(const QString& path, const QByteArray& bytes,
                                      const SafeWriteOptions& options = {});

// Why `path` must not be replaced, or an empty text when it may: what writeFileSafely refuses
// before writing. Reads the name's own entry (a link is not followed).
[[nodiscard]] QString unwritableFileProblem(const QString& path);
