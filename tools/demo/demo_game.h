// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <utility>
#include <vector>

// Builds game files in the game's own formats: a complete, plausible demo game folder for
// `make run`, and small fixtures for tests. Everything is deterministic: the same call gives
// the same bytes on every run.
namespace demo {

// A string table of the given strings (Windows-1252; a character the code page lacks becomes
// '?'), each slot ending in a 0 terminator. The slots follow the offset table directly, so
// O(1) = 4N. Offsets are 16-bit: keep the table below 32 KiB.
[[nodiscard]] QByteArray stringTable(const QStringList& strings);

// One 32-byte target record: X and Y (world units) and the name index; other bytes are 0.
struct Target {
    std::int32_t x = 0;
    std::int32_t y = 0;
    int nameIndex = 0;
};
[[nodiscard]] QByteArray targetRecord(const Target& target);
[[nodiscard]] QByteArray targetsFile(const std::vector<Target>& targets); // 4-byte header + records

// One 44-byte airfield record pointing at a target record index (bytes 37-38); other bytes 0.
[[nodiscard]] QByteArray airfieldRecord(int targetIndex);
[[nodiscard]] QByteArray airfieldsFile(const std::vector<int>& targetIndexes);

// Terrain of 640 x 320 tiles: "eaw.tm" bytes and "eaw16.hm" bytes.
struct Terrain {
    QByteArray tileMap;   // 204800 bytes; type (byte % 64) 2 is sea
    QByteArray heightMap; // 204800 little-endian 16-bit heights, 0 on sea
};
// The Channel coast: England in the north-west, France, the Low Countries and Germany to the
// south and east, hills where the real ones are. Some tile bytes carry the top two bits.
[[nodiscard]] Terrain makeTerrain();

// Whether tile (column 0..639, row 0..319) of the terrain is sea.
[[nodiscard]] bool isSeaTile(const Terrain& terrain, int column, int row);

// The demo's names: 30 aircraft (0-8 US, 9-15 British, 16-29 German), the target-name table
// ("tarnames.str") and the weapon names.
[[nodiscard]] QStringList aircraftNames();
[[nodiscard]] QStringList targetNames();
[[nodiscard]] QStringList weaponNames();

// The demo's targets: a few hundred inside the world frame, on land; record 127 is the
// default target and record 95 an airfield. nameIndex points into targetNames().
[[nodiscard]] std::vector<Target> targets();
[[nodiscard]] std::vector<int> airfieldTargets(); // record indexes of the airfields, ascending

// What a background picture shows.
enum class Motif {
    None,
    Aircraft,
    Planes,
    Year,
    TimeOfDay,
    Weather,
    MissionType,
    Altitude,
    Formation,
    FriendlySkill,
    EnemyActivity,
    EnemySkill,
    Flak,
};

// "QexPic.txt" contents (12 lines "key=value", CR LF) and the picture file names it lists.
[[nodiscard]] QByteArray pictureIndex();
[[nodiscard]] QStringList pictureFiles();
// A 640 x 480 picture that says what it is for: gradient from `rgb` (0xRRGGBB), title,
// subtitle and a drawing. Needs a QGuiApplication (fonts).
[[nodiscard]] QImage makePicture(const QString& title, const QString& subtitle, std::uint32_t rgb,
                                 Motif motif = Motif::None);
// The pictures of the "QEX" folder by file name: the twelve of the index, then "VorPic".
[[nodiscard]] std::vector<std::pair<QString, QImage>> demoPictures();
// The picture as JPEG bytes (empty when the JPEG writer is missing).
[[nodiscard]] QByteArray jpegBytes(const QImage& image);

// A results.txt of a plausible last mission (11 lines, CR LF).
[[nodiscard]] QByteArray resultsFile();

// Writes the complete demo game into `folder` (created when missing): the game files, an
// empty "Savedata" folder, "results.txt" and the "QEX" folder with its picture index and
// pictures. `written` receives the paths written, in order. Returns false and sets `error`
// when a file cannot be written or no QGuiApplication exists (the pictures need one).
bool writeDemoGame(const QString& folder, QString* error = nullptr, QStringList* written = nullptr);

// Writes `bytes` to folder/name atomically, creating folders. Returns false on failure.
bool writeFile(const QString& folder, const QString& name, const QByteArray& bytes);

} // namespace demo
