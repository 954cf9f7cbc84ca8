// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "mission_choices.h"
#include "mission_record.h"

#include <QByteArrayView>
#include <QIODevice>
#include <QString>

#include <cstdint>
#include <functional>

// The standard CRC-32 (reflected 0xEDB88320, initial 0xFFFFFFFF, final complement).
[[nodiscard]] std::uint32_t crc32(QByteArrayView bytes);

// Stamps the CRC-32 of bytes 5-400 into bytes 1-4, least significant byte first.
void stampChecksum(MissionRecord& record);

// Why a typed mission file name cannot be used, or an empty text when it can. Refused: a path
// separator, a character Windows forbids in file names (< > : " | ? * and codes 0-31), a
// Windows device name (CON, NUL, COM1 ...), and a name too long for the file and its temporary
// copy (MaxMissionFileNameBytes). An empty name is allowed and gives ".msn"; "." and ".."
// give the ordinary files "..msn" and "...msn".
[[nodiscard]] QString missionFileNameProblem(const QString& fileName);

// The longest name, in bytes of the file system's encoding, whose file "<name>.msn" and the
// temporary file it is written through ("<name>.msn.XXXXXX") both fit the 255-byte limit of
// a file name.
inline constexpr int MaxMissionFileNameBytes = 255 - 7 - 4;

// Where the mission named `fileName` is written: the file of Savedata whose name is
// "<fileName>.msn" without regard to case (the game's file system does not tell case apart),
// or savedataFolder/<fileName>.msn when there is none.
[[nodiscard]] QString missionFilePath(const QString& savedataFolder, const QString& fileName);

struct SaveResult {
    bool ok = false;
    QString path;  // the file written or attempted
    QString error; // what went wrong, naming the file or folder, when !ok
};

// Writes the bytes to the open file and returns how many were written, -1 on failure. A seam
// for tests; the default is QIODevice::write.
using MissionBytesWriter = std::function<qint64(QIODevice& file, const QByteArray& bytes)>;

// Saves a mission: stamps the checksum into bytes 1-4 and writes exactly the 400 bytes to
// savedataFolder/<fileName>.msn, replacing any old file of that name. On success `record` holds
// the checksum too. Nothing is written, any old file stays as it was, and `record` is unchanged
// when the name is refused, the folder is missing, what has the name is not a regular file (a
// symbolic link, a folder, a device), the old file is read-only (its owner's write bit is clear,
// whoever runs the program), or a write fails (a full disk included); the error names the file
// and the reason.
//
// The bytes are written as writeFileSafely writes them (a temporary file renamed over the old
// one; nothing is written through a link, even one swapped in while saving), in place where the
// folder refuses the temporary file but the old file is the user's to write. A name holding
// bytes that are no UTF-8 (see decodeLocalName) is saved under exactly those bytes.
[[nodiscard]] SaveResult writeMissionFile(const QString& savedataFolder, const QString& fileName,
                                          MissionRecord& record,
                                          const MissionBytesWriter& write = {});

// The save of the window and of the command line: refuses choices that would make a file the
// decoder refuses, in a game of `targetCount` targets (see missionFieldProblem; a negative
// count checks no index against the game; nothing is written), then writes `record`, the
// encoded choices, to savedataFolder/<choices.fileName>.msn as writeMissionFile does.
[[nodiscard]] SaveResult saveMissionFile(const QString& savedataFolder,
                                         const MissionChoices& choices, MissionRecord& record,
                                         int targetCount = -1);
