// SPDX-License-Identifier: GPL-3.0-or-later
#include "mission_writer.h"

#include "game_folders.h"
#include "local_paths.h"
#include "mission_encoder.h"
#include "safe_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <array>

namespace {
constexpr std::uint32_t CrcPolynomial = 0xEDB88320u;

constexpr std::array<std::uint32_t, 256> makeCrcTable() {
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t n = 0; n < table.size(); ++n) {
        std::uint32_t c = n;
        for (int bit = 0; bit < 8; ++bit)
            c = (c & 1u) ? (c >> 1) ^ CrcPolynomial : c >> 1;
        table[n] = c;
    }
    return table;
}

constexpr std::array<std::uint32_t, 256> CrcTable = makeCrcTable();

// Device names Windows reserves whatever extension follows them ("CON.msn" is the console).
bool isReservedDeviceName(const QString& fileName) {
    static const QStringList reserved = {
        "CON",  "PRN",  "AUX",  "NUL",  "COM1", "COM2", "COM3", "COM4", "COM5", "COM6", "COM7",
        "COM8", "COM9", "LPT1", "LPT2", "LPT3", "LPT4", "LPT5", "LPT6", "LPT7", "LPT8", "LPT9"};
    const QString base = fileName.section(QLatin1Char('.'), 0, 0).trimmed();
    return reserved.contains(base, Qt::CaseInsensitive);
}
} // namespace

std::uint32_t crc32(QByteArrayView bytes) {
    std::uint32_t crc = 0xFFFFFFFFu;
    for (char b : bytes)
        crc = (crc >> 8) ^ CrcTable[(crc ^ static_cast<std::uint8_t>(b)) & 0xFFu];
    return ~crc;
}

void stampChecksum(MissionRecord& record) {
    const QByteArray bytes = record.toBytes();
    const int firstChecked = RecordByte::Fixed; // bytes 5-400
    record.setLittleEndian32(RecordByte::Checksum,
                             crc32(QByteArrayView(bytes).sliced(firstChecked - 1)));
}

QString missionFileNameProblem(const QString& fileName) {
    for (QChar c : fileName) {
        if (c == QLatin1Char('/') || c == QLatin1Char('\\'))
            return QCoreApplication::translate(
                       "MissionWriter",
                       "The mission file name \"%1\" contains the folder separator "
                       "\"%2\"; the file is always saved in the Savedata folder.")
                .arg(shownLocalName(fileName), QString(c));
        if (c.unicode() < 32)
            return QCoreApplication::translate(
                       "MissionWriter",
                       "The mission file name contains a control character (code %1), "
                       "which file names cannot hold.")
                .arg(c.unicode());
        if (QStringView(u"<>:\"|?*").contains(c))
            return QCoreApplication::translate(
                       "MissionWriter",
                       "The mission file name \"%1\" contains the character \"%2\", "
                       "which Windows does not allow in file names.")
                .arg(shownLocalName(fileName), QString(c));
    }
    if (isReservedDeviceName(fileName))
        return QCoreApplication::translate(
                   "MissionWriter", "The mission file name \"%1\" is a device name reserved by "
                                    "Windows.")
            .arg(shownLocalName(fileName));
    // The bytes the name has on the disk, which the file system's limit counts: a byte that is
    // no UTF-8 (a kept byte) is one byte there, as the user gave it.
    if (encodeLocalName(fileName).size() > MaxMissionFileNameBytes)
        return QCoreApplication::translate(
                   "MissionWriter",
                   "The mission file name is too long (%1 characters): it can have at "
                   "most %2 characters, fewer with accented letters.")
            .arg(fileName.size())
            .arg(MaxMissionFileNameBytes);
    return {};
}

QString missionFilePath(const QString& savedataFolder, const QString& fileName) {
    // A name with bytes that are no UTF-8 is taken as those bytes exactly: Qt's own file names
    // would turn each into U+FFFD, so that two such names could meet in one file.
    if (encodeLocalName(fileName) != fileName.toUtf8())
        return QDir(savedataFolder).filePath(fileName + QStringLiteral(".msn"));
    return GameFolders::resolve(savedataFolder, fileName + QStringLiteral(".msn"));
}

SaveResult writeMissionFile(const QString& savedataFolder, const QString& fileName,
                            MissionRecord& record, const MissionBytesWriter& write) {
    SaveResult result;
    result.path = missionFilePath(savedataFolder, fileName);
    if (QString problem = missionFileNameProblem(fileName); !problem.isEmpty()) {
        result.error = QCoreApplication::translate("MissionWriter", "%1 The mission was not saved.")
                           .arg(problem);
        return result;
    }
    if (!QFileInfo(savedataFolder).isDir()) {
        result.error =
            QCoreApplication::translate(
                "MissionWriter", "The Savedata folder %1 does not exist. The mission was not "
                                 "saved.")
                .arg(shownLocalName(savedataFolder));
        return result;
    }
    MissionRecord stamped = record;
    stampChecksum(stamped);
    // A new file renamed over the old one, so the result is exactly 400 bytes, a failure leaves
    // the old file as it was, and nothing is ever written through a link. A Savedata folder the
    // user may not add files to still lets him overwrite his own mission files in place.
    SafeWriteOptions options;
    options.inPlaceWhereFolderRefuses = true;
    options.write = write;
    if (const QString reason = writeFileSafely(result.path, stamped.toBytes(), options);
        !reason.isEmpty()) {
        result.error =
            QCoreApplication::translate("MissionWriter",
                                        "Cannot write the mission file %1: %2. The mission was not "
                                        "saved.")
                .arg(shownLocalName(result.path), reason);
        return result;
    }
    record = stamped;
    result.ok = true;
    return result;
}

SaveResult saveMissionFile(const QString& savedataFolder, const MissionChoices& choices,
                           MissionRecord& record, int targetCount) {
    if (const QString problem = missionFieldProblem(choices, targetCount); !problem.isEmpty()) {
        SaveResult refused;
        refused.path = missionFilePath(savedataFolder, choices.fileName);
        refused.error =
            QCoreApplication::translate("MissionWriter", "%1 The mission was not saved.")
                .arg(problem);
        return refused;
    }
    return writeMissionFile(savedataFolder, choices.fileName, record);
}
