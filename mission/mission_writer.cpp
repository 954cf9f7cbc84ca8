// SPDX-License-Identifier: GPL-3.0-or-later
#include "mission_writer.h"

#include "game_folders.h"
#include "mission_encoder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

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
                .arg(fileName, QString(c));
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
                .arg(fileName, QString(c));
    }
    if (isReservedDeviceName(fileName))
        return QCoreApplication::translate(
                   "MissionWriter", "The mission file name \"%1\" is a device name reserved by "
                                    "Windows.")
            .arg(fileName);
    if (QFile::encodeName(fileName).size() > MaxMissionFileNameBytes)
        return QCoreApplication::translate(
                   "MissionWriter",
                   "The mission file name is too long (%1 characters): it can have at "
                   "most %2 characters, fewer with accented letters.")
            .arg(fileName.size())
            .arg(MaxMissionFileNameBytes);
    return {};
}

QString missionFilePath(const QString& savedataFolder, const QString& fileName) {
    return GameFolders::resolve(savedataFolder, fileName + QStringLiteral(".msn"));
}

namespace {
// The largest old file the in-place path keeps a copy of to put back.
constexpr qint64 MaxKeptOldBytes = 64 * 1024;

// Writes `bytes` over the open old file and truncates it to them; on a failure puts the old
// contents back and returns the reason. An empty text on success.
QString overwriteInPlace(QFile& file, const QByteArray& bytes, const MissionBytesWriter& write) {
    if (file.size() > MaxKeptOldBytes)
        return QCoreApplication::translate(
                   "MissionWriter",
                   "the folder refuses a new file and the old file is too large (%1 "
                   "bytes) to keep a copy of")
            .arg(file.size());
    const QByteArray old = file.readAll();
    if (old.size() != file.size())
        return file.errorString();
    const auto restore = [&](const QString& reason) {
        const bool restored = file.seek(0) && file.write(old) == old.size() &&
                              file.resize(old.size()) && file.flush();
        return restored ? QCoreApplication::translate("MissionWriter",
                                                      "%1; the old file was put back as it was")
                              .arg(reason)
                        : QCoreApplication::translate("MissionWriter",
                                                      "%1; the old file could not be put back (%2)")
                              .arg(reason, file.errorString());
    };
    if (!file.seek(0))
        return file.errorString();
    const qint64 written = write ? write(file, bytes) : file.write(bytes);
    if (written != bytes.size())
        return restore(
            QCoreApplication::translate("MissionWriter", "only %1 of %2 bytes could be written")
                .arg(std::max<qint64>(written, 0))
                .arg(bytes.size()));
    if (!file.resize(bytes.size()) || !file.flush())
        return restore(file.errorString());
    return {};
}
} // namespace

SaveResult writeMissionFile(const QString& savedataFolder, const QString& fileName,
                            MissionRecord& record, const MissionBytesWriter& write) {
    SaveResult result;
    result.path = missionFilePath(savedataFolder, fileName);
    const QString shownPath = QDir::toNativeSeparators(result.path);
    const auto fail = [&](const QString& reason) {
        result.error =
            QCoreApplication::translate("MissionWriter",
                                        "Cannot write the mission file %1: %2. The mission was not "
                                        "saved.")
                .arg(shownPath, reason);
        return result;
    };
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
                .arg(QDir::toNativeSeparators(savedataFolder));
        return result;
    }
    if (const QString problem = GameFolders::notRegularFileProblem(result.path); !problem.isEmpty())
        return fail(problem);
    // The read-only mark protects the file even from a user who could write it anyway (root).
    const QFileInfo existing(result.path);
    if (existing.exists() && !(existing.permissions() & QFile::WriteOwner))
        return fail(QCoreApplication::translate("MissionWriter", "the file is read-only"));

    MissionRecord stamped = record;
    stampChecksum(stamped);
    const QByteArray bytes = stamped.toBytes();
    // QSaveFile writes a temporary file and renames it over the old one on commit, so the
    // result is exactly 400 bytes and a failure leaves the old file as it was. Unbuffered, a
    // full disk fails the write itself rather than a flush that commit would not notice.
    QSaveFile file(result.path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        // A folder that refuses the temporary file may still let the old file be written.
        QFile old(result.path);
        if (!existing.exists() || QFileInfo(savedataFolder).isWritable() ||
            !old.open(QIODevice::ReadWrite | QIODevice::Unbuffered))
            return fail(file.errorString());
        if (const QString reason = overwriteInPlace(old, bytes, write); !reason.isEmpty())
            return fail(reason);
    } else {
        const qint64 written = write ? write(file, bytes) : file.write(bytes);
        if (written != bytes.size()) {
            const QString reason =
                file.error() != QFileDevice::NoError
                    ? file.errorString()
                    : QCoreApplication::translate("MissionWriter",
                                                  "only %1 of %2 bytes could be written")
                          .arg(std::max<qint64>(written, 0))
                          .arg(bytes.size());
            file.cancelWriting();
            return fail(reason);
        }
        if (!file.flush() || file.error() != QFileDevice::NoError) {
            const QString reason = file.errorString();
            file.cancelWriting();
            return fail(reason);
        }
        if (!file.commit())
            return fail(file.errorString());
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
