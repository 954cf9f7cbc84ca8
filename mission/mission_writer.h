#pragma once

#include "mission_record.h"

#include <QByteArrayView>
#include <QString>

#include <cstdint>

// The standard CRC-32 (reflected 0xEDB88320, initial 0xFFFFFFFF, final complement).
[[nodiscard]] std::uint32_t crc32(QByteArrayView bytes);

// Stamps the CRC-32 of bytes 5-400 into bytes 1-4, least significant byte first.
void stampChecksum(MissionRecord& record);

// Why a typed mission file name cannot be used, or an empty text when it can. Refused: a path
// separator, "." or "..", a character Windows forbids in file names (< > : " | ? * and codes
// 0-31) or a Windows device name (CON, NUL, COM1 ...). An empty name is allowed and gives
// ".msn".
[[nodiscard]] QString missionFileNameProblem(const QString& fileName);

struct SaveResult {
    bool ok = false;
    QString path;  // the file written or attempted
    QString error; // what went wrong, naming the file or folder, when !ok
};

// Saves a mission: stamps the checksum into bytes 1-4 and writes exactly the 400 bytes
// atomically to savedataFolder/<fileName>.msn, replacing any old file of that name. On
// success `record` holds the checksum too. Nothing is written, and `record` is unchanged,
// when the name is refused, the folder is missing or the file cannot be written.
[[nodiscard]] SaveResult writeMissionFile(const QString& savedataFolder, const QString& fileName,
                                          MissionRecord& record);
