// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

#include <functional>

// The game's default mission files: "default*.msn" in Savedata, letters matched without
// regard to case.

[[nodiscard]] bool isDefaultMissionName(const QString& fileName);

struct RemovalResult {
    QStringList deleted; // file names deleted, in order
    QString error;       // names the folder or the file that could not be deleted; empty on success
};

// Deletes a file by path; true when it is gone.
using FileDeleter = std::function<bool(const QString& path)>;

// Deletes every matching ordinary file of the folder (hidden files are left alone), one at a
// time, listing the folder again after each. Stops at the first file that cannot be deleted,
// a read-only one included (its owner's write bit clear, even when run as root); what was
// deleted before it stays deleted and the later files are kept. `deleteFile` defaults to
// QFile::remove.
[[nodiscard]] RemovalResult removeDefaultMissions(const QString& savedataFolder,
                                                  const FileDeleter& deleteFile = {});
