#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

// Builds game files in the game's own formats: a complete, plausible demo game folder for
// `make run`, and small fixtures for tests.
namespace demo {

// A string table of the given strings (Windows-1252), each slot ending in a 0 terminator.
[[nodiscard]] QByteArray stringTable(const QStringList& strings);

// One 32-byte target record.
struct Target {
    std::int32_t x = 0;
    std::int32_t y = 0;
    int nameIndex = 0;
};
[[nodiscard]] QByteArray targetRecord(const Target& target);
[[nodiscard]] QByteArray targetsFile(const std::vector<Target>& targets); // 4-byte header + records

// One 44-byte airfield record pointing at a target record index.
[[nodiscard]] QByteArray airfieldRecord(int targetIndex);
[[nodiscard]] QByteArray airfieldsFile(const std::vector<int>& targetIndexes);

// Terrain of 640 x 320 tiles: "eaw.tm" bytes and "eaw16.hm" bytes.
struct Terrain {
    QByteArray tileMap;
    QByteArray heightMap;
};
[[nodiscard]] Terrain makeTerrain(); // coastline, sea (type 2), hills

// The demo's names: 30 aircraft (0-8 US, 9-15 British, 16-29 German) and the target names.
[[nodiscard]] QStringList aircraftNames();
[[nodiscard]] QStringList targetNames();
[[nodiscard]] QStringList weaponNames();

// The demo's targets: a few hundred inside the world frame; record 127 is the default target
// and record 95 an airfield.
[[nodiscard]] std::vector<Target> targets();
[[nodiscard]] std::vector<int> airfieldTargets();

// "QexPic.txt" contents (12 lines) and the picture file names it lists.
[[nodiscard]] QByteArray pictureIndex();
[[nodiscard]] QStringList pictureFiles();
// A 640 x 480 picture that says what it is for.
[[nodiscard]] QImage makePicture(const QString& title, const QString& subtitle, std::uint32_t rgb);

// A results.txt of a plausible last mission.
[[nodiscard]] QByteArray resultsFile();

// Writes the complete demo game into `folder` (created when missing). Returns false and sets
// `error` when a file cannot be written.
bool writeDemoGame(const QString& folder, QString* error = nullptr);

// Writes `bytes` to folder/name, creating folders. Returns false on failure.
bool writeFile(const QString& folder, const QString& name, const QByteArray& bytes);

} // namespace demo
