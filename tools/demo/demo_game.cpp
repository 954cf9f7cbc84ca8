// SPDX-License-Identifier: GPL-3.0-or-later
#include "demo_game.h"

#include <QDir>
#include <QGuiApplication>
#include <QSaveFile>

#include <array>

namespace demo {
namespace {

// Windows-1252 characters of bytes 0x80 to 0x9F (0 where the code page has none).
constexpr std::array<char16_t, 32> kHigh = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// Maps one UTF-16 unit to one byte. Units below 0x80 and from 0xA0 to 0xFF pass through unchanged.
// Any other unit is looked up in kHigh and becomes 0x80 plus its slot, so a match at slot 2 gives
// byte 0x82. Slots holding 0 never match, and a unit found nowhere becomes '?'. Surrogate halves
// therefore each become '?'.
char windows1252(QChar c) {
    const char16_t u = c.unicode();
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF))
        return static_cast<char>(u);
    for (std::size_t i = 0; i < kHigh.size(); ++i)
        if (kHigh[i] != 0 && kHigh[i] == u)
            return static_cast<char>(0x80 + i);
    return '?';
}

// Little-endian: the low byte goes first, so 300 is written as 0x2C then 0x01. Bits above 16 are
// dropped. The caller must have sized `bytes` so that `at + 1` is in range.
void put16(QByteArray& bytes, qsizetype at, int value) {
    bytes[at] = static_cast<char>(value & 0xFF);
    bytes[at + 1] = static_cast<char>((value >> 8) & 0xFF);
}

// The cast to unsigned makes a negative coordinate come out as two's complement, so -1 is written
// as four 0xFF bytes, low byte first.
void put32(QByteArray& bytes, qsizetype at, std::int32_t value) {
    const auto u = static_cast<std::uint32_t>(value);
    for (int i = 0; i < 4; ++i)
        bytes[at + i] = static_cast<char>((u >> (8 * i)) & 0xFF);
}

// The four-byte little-endian record count that starts both the targets file and the airfields
// file.
QByteArray countHeader(std::size_t count) {
    QByteArray header(4, '\0');
    put32(header, 0, static_cast<std::int32_t>(count));
    return header;
}

} // namespace

// Layout: bytes 0-1 hold the end offset, bytes 4-5 hold the count, and from byte 8 there is one
// 4-byte entry per string whose first two bytes give the slot offset counted from byte 8. The
// slots then follow. For {"AB", "C"}: n = 2, so the first slot sits at offset 8 (byte 16), "AB\0"
// ends at offset 11, "C\0" ends at 13, and 13 goes into bytes 0-1.
QByteArray stringTable(const QStringList& strings) {
    const auto n = static_cast<int>(strings.size());
    QByteArray bytes(8 + 4 * n, '\0');
    int offset = 4 * n; // slots follow the offset table; offsets count from byte 8
    for (int i = 0; i < n; ++i) {
        put16(bytes, 8 + 4 * i, offset);
        for (QChar c : strings[i])
            bytes.append(windows1252(c));
        bytes.append('\0');
        // This counts UTF-16 units, which matches the bytes appended, since windows1252 writes
        // exactly one byte per unit.
        offset += static_cast<int>(strings[i].size()) + 1;
    }
    put16(bytes, 0, offset);
    put16(bytes, 4, n);
    return bytes;
}

// The record is zero-filled. X goes at byte 0, Y at byte 4, and the 16-bit name index at byte 16.
QByteArray targetRecord(const Target& target) {
    QByteArray record(32, '\0');
    put32(record, 0, target.x);
    put32(record, 4, target.y);
    put16(record, 16, target.nameIndex);
    return record;
}

QByteArray targetsFile(const std::vector<Target>& targets) {
    QByteArray bytes = countHeader(targets.size());
    for (const Target& t : targets)
        bytes += targetRecord(t);
    return bytes;
}

QByteArray airfieldRecord(int targetIndex) {
    QByteArray record(44, '\0');
    // The index is 16-bit at offset 36; the other 42 bytes stay 0.
    put16(record, 36, targetIndex);
    return record;
}

QByteArray airfieldsFile(const std::vector<int>& targetIndexes) {
    QByteArray bytes = countHeader(targetIndexes.size());
    for (int index : targetIndexes)
        bytes += airfieldRecord(index);
    return bytes;
}

QByteArray resultsFile() {
    // Points, kills, landed, rating GOOD, accomplished, unused, squadron kills, losses,
    // ground targets, no promotion, a medal.
    return QByteArrayLiteral("1250\r\n7\r\n1\r\n3\r\n1\r\n0\r\n11\r\n1\r\n4\r\n-1\r\n2\r\n");
}

// `name` may contain a folder, such as "QEX/QexPic.txt", so the parent folder is created first.
// QSaveFile writes to a temporary file and replaces `path` only on commit, so a failed write
// leaves any earlier file as it was.
bool writeFile(const QString& folder, const QString& name, const QByteArray& bytes) {
    const QString path = QDir(folder).filePath(name);
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return false;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(bytes);
    return file.commit();
}

// All contents are built in memory before the first write. A JPEG failure therefore returns with
// nothing written. A failed write, however, leaves the files before it on disk. `written` gets a
// path only after that file is committed.
bool writeDemoGame(const QString& folder, QString* error, QStringList* written) {
    const auto fail = [error](const QString& text) {
        if (error)
            *error = text;
        return false;
    };
    // Without a QGuiApplication (a QCoreApplication or no application at all), the pictures cannot
    // be drawn, so the function stops here, before any work.
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) == nullptr)
        return fail(QStringLiteral("the demo pictures need a QGuiApplication"));

    const QDir game(folder);
    std::vector<std::pair<QString, QByteArray>> files;
    files.emplace_back(QStringLiteral("pnames.str"), stringTable(aircraftNames()));
    files.emplace_back(QStringLiteral("tarnames.str"), stringTable(targetNames()));
    files.emplace_back(QStringLiteral("weapons.str"), stringTable(weaponNames()));
    files.emplace_back(QStringLiteral("targets.dat"), targetsFile(targets()));
    files.emplace_back(QStringLiteral("Airfield.dat"), airfieldsFile(airfieldTargets()));
    Terrain terrain = makeTerrain();
    files.emplace_back(QStringLiteral("eaw.tm"), std::move(terrain.tileMap));
    files.emplace_back(QStringLiteral("eaw16.hm"), std::move(terrain.heightMap));
    files.emplace_back(QStringLiteral("results.txt"), resultsFile());
    files.emplace_back(QStringLiteral("QEX/QexPic.txt"), pictureIndex());
    for (const auto& [name, image] : demoPictures()) {
        QByteArray jpeg = jpegBytes(image);
        // An empty result is the only sign that Qt has no JPEG writer.
        if (jpeg.isEmpty())
            return fail(QStringLiteral("cannot encode %1 as JPEG: Qt's jpeg image plugin is "
                                       "missing (package qt6-image-formats-plugins)")
                            .arg(name));
        files.emplace_back(QStringLiteral("QEX/") + name, std::move(jpeg));
    }

    for (const auto& [name, bytes] : files) {
        if (!writeFile(folder, name, bytes))
            return fail(QStringLiteral("cannot write %1")
                            .arg(QDir::toNativeSeparators(game.filePath(name))));
        if (written)
            *written << game.filePath(name);
    }
    const QString savedata = game.filePath(QStringLiteral("Savedata"));
    // mkpath also succeeds when Savedata already exists, so writing over an earlier demo folder
    // does not fail here.
    if (!QDir().mkpath(savedata))
        return fail(QStringLiteral("cannot create %1").arg(QDir::toNativeSeparators(savedata)));
    if (written)
        *written << savedata;
    return true;
}

} // namespace demo
