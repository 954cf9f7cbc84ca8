#pragma once

#include <QString>
#include <QStringList>

// The game's default mission files: "default*.msn" in Savedata, letters matched without
// regard to case.

[[nodiscard]] bool isDefaultMissionName(const QString& fileName);

struct RemovalResult {
    QStringList deleted; // file names deleted, in order
    QString error;       // names the folder or the file that could not be deleted; empty on success
};

// Deletes every matching ordinary file of the folder (hidden files are left alone). Stops at
// the first file that cannot be deleted; what was deleted before it stays deleted.
[[nodiscard]] RemovalResult removeDefaultMissions(const QString& savedataFolder);
