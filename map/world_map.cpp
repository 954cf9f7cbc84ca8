// SPDX-License-Identifier: GPL-3.0-or-later
#include "world_map.h"

#include "game_file_error.h"
#include "large_image.h"
#include "safe_file.h"
#include "world_frame.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QtEndian>

#include <algorithm>
#include <chrono>
#include <vector>

namespace {

const QString HeightMapName = QStringLiteral("eaw16.hm");
const QString TileMapName = QStringLiteral("eaw.tm");

constexpr int SeaTileType = 2;

// The four outlines of a tile have radii 1 + k * TileSize / 4 world units (k = 0..3), measured
// along the horizontal axis and round on the screen.
constexpr double LargestCircleRadius = 1 + 3 * TileSize / 4;

QByteArray paddedTo(QByteArrayView bytes, qsizetype size) {
    QByteArray padded = bytes.first(std::min(bytes.size(), size)).toByteArray();
    if (padded.size() < size)
        padded.append(QByteArray(size - padded.size(), 0));
    return padded;
}

// Pixel rows touched by the tiles of one tile row, each with the half width of the run of pixels
// a tile paints there (measured from the tile centre).
struct PixelRun {
    int y;
    double halfWidth;
};

// An aliased outline of radius R, as QPainter draws it, paints the pixels whose centres lie
// within about a quarter pixel of the circle. The four outlines of a tile have the tile's colour
// and overlap, so together they paint every pixel centre within the largest radius + 1/4 of the
// tile centre: a disc some 3 pixels across. Each tile row paints the same pixel rows with the
// same half widths, so those are worked out once per row.
std::vector<std::vector<PixelRun>> tileRowRuns(double reach) {
    std::vector<std::vector<PixelRun>> rows(TilesDown);
    for (int row = 0; row < TilesDown; ++row) {
        const double centreY =
            worldToView(tileCentre(row * TilesAcross + 1), QSizeF(MapViewWidthPx, MapViewHeightPx))
                .y();
        const int first = std::max(0, int(std::floor(centreY - reach)));
        const int last = std::min(MapViewHeightPx - 1, int(std::ceil(centreY + reach)));
        for (int y = first; y <= last; ++y) {
            const double dy = y + 0.5 - centreY;
            if (dy * dy <= reach * reach)
                rows[std::size_t(row)].push_back({y, std::sqrt(reach * reach - dy * dy)});
        }
    }
    return rows;
}

// floor() for the small values of pixel positions (above -1024), without a library call.
int floorPixel(double v) {
    return int(v + 1024.0) - 1024;
}

// Qt's BMP reader accepts a file cut short and leaves the missing rows undefined. An
// uncompressed bitmap is complete when the file holds all the pixel rows its header describes;
// other kinds are left to the reader.
bool bitmapComplete(QByteArrayView bmp) {
    constexpr qsizetype InfoHeaderEnd = 54;
    if (bmp.size() < InfoHeaderEnd)
        return false;
    const auto u32 = [&](qsizetype at) {
        return qint64(static_cast<std::uint8_t>(bmp[at])) |
               qint64(static_cast<std::uint8_t>(bmp[at + 1])) << 8 |
               qint64(static_cast<std::uint8_t>(bmp[at + 2])) << 16 |
               qint64(static_cast<std::uint8_t>(bmp[at + 3])) << 24;
    };
    const qint64 dataOffset = u32(10);
    const qint64 headerSize = u32(14);
    const qint64 width = u32(18);
    const qint64 height = std::abs(qint64(static_cast<std::int32_t>(u32(22))));
    const qint64 bitsPerPixel = u32(28) & 0xFFFF;
    const qint64 compression = u32(30);
    const bool uncompressed = compression == 0 || compression == 3;
    if (headerSize < 40 || !uncompressed || width > 65535 || height > 65535)
        return true;
    const qint64 rowBytes = (width * bitsPerPixel + 31) / 32 * 4;
    return dataOffset + rowBytes * height <= bmp.size();
}

// The plain 24-bit bitmap this program writes, decoded straight into pixels: start-up reads it
// every time. Null for any other kind of bitmap, which Qt's reader then takes.
QImage decodePlain24BitBitmap(QByteArrayView bmp) {
    constexpr qsizetype InfoHeaderEnd = 54;
    if (bmp.size() < InfoHeaderEnd || bmp[0] != 'B' || bmp[1] != 'M')
        return {};
    const auto u32 = [&](qsizetype at) {
        return std::uint32_t(std::uint8_t(bmp[at])) |
               std::uint32_t(std::uint8_t(bmp[at + 1])) << 8 |
               std::uint32_t(std::uint8_t(bmp[at + 2])) << 16 |
               std::uint32_t(std::uint8_t(bmp[at + 3])) << 24;
    };
    const qint64 dataOffset = u32(10);
    const auto width = static_cast<std::int32_t>(u32(18));
    const auto height = static_cast<std::int32_t>(u32(22));
    const auto planes = u32(26) & 0xFFFF;
    const auto bitsPerPixel = u32(28) >> 16 == 0 ? u32(28) & 0xFFFF : 0;
    if (u32(14) < 40 || planes != 1 || bitsPerPixel != 24 || u32(30) != 0 || width <= 0 ||
        width > 65535 || height <= 0 || height > 65535)
        return {};
    const qint64 rowBytes = (qint64(width) * 3 + 3) / 4 * 4;
    if (dataOffset < InfoHeaderEnd || dataOffset + rowBytes * height > bmp.size())
        return {};
    QImage image = newLargeImage(QSize(width, height));
    if (image.isNull())
        return {};
    for (int y = 0; y < height; ++y) {
        // Rows are stored bottom-up, pixels as blue, green, red.
        const auto* in = reinterpret_cast<const std::uint8_t*>(bmp.data()) + dataOffset +
                         rowBytes * (height - 1 - y);
        auto* out = reinterpret_cast<QRgb*>(image.scanLine(y));
        // Blue, green, red read as one little-endian number are the pixel without its alpha;
        // the row's last pixel is read byte by byte, as nothing may follow it.
        for (int x = 0; x + 1 < width; ++x, in += 3)
            out[x] = 0xFF000000u | (qFromLittleEndian<std::uint32_t>(in) & 0xFFFFFFu);
        out[width - 1] = qRgb(in[2], in[1], in[0]);
    }
    return image;
}

// The cached map, or a null image when the file is missing, unreadable or larger than any game
// file may be.
QImage loadCachedMap(const QString& path) {
    if (!GameFolders::isFile(path))
        return {};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > GameFolders::kMaxGameFileBytes)
        return {};
    // Decoded where it lies: mapping the file spares a copy of its megabytes.
    if (const uchar* bytes = file.size() > 0 ? file.map(0, file.size()) : nullptr)
        return decodeWorldMapCache(
            QByteArrayView(reinterpret_cast<const char*>(bytes), file.size()));
    return decodeWorldMapCache(file.readAll());
}

QString saveImage(const QImage& image, const QString& path) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, "BMP"))
        return QCoreApplication::translate("WorldMap", "%1: cannot write the bitmap: %2")
            .arg(path, buffer.errorString());
    if (const QString reason = writeFileSafely(path, bytes); !reason.isEmpty())
        return QCoreApplication::translate("WorldMap", "%1: not written: %2").arg(path, reason);
    return {};
}

QByteArray readTerrainFile(const GameFolders& folders, const QString& name, qsizetype needed) {
    QByteArray bytes = folders.readDataFile(name);
    if (bytes.size() < needed)
        throw GameFileError(folders.findDataFile(name).path,
                            QCoreApplication::translate(
                                "GameFiles", "file is too short (%1 bytes, the map needs %2)")
                                .arg(bytes.size())
                                .arg(needed),
                            {folders.gameFolder(), folders.dataFolder()});
    return bytes;
}

// Pixels of `shown` in a colour that no tile within one tile of them has, nor the sea: painted
// from other terrain. Any drawing of this terrain with small circles, this program's or
// another's, paints each pixel in the colour of a tile near it.
qint64 foreignPixels(const QImage& shown, const TerrainColours& terrain) {
    const QRgb sea = rgbFromBgr(MapBackgroundColour) & RGB_MASK;
    qint64 foreign = 0;
    for (int y = 0; y < shown.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(shown.constScanLine(y));
        const int row = int((y + 0.5) * TilesDown / MapViewHeightPx);
        for (int x = 0; x < shown.width(); ++x) {
            const QRgb colour = line[x] & RGB_MASK;
            const int column = int((x + 0.5) * TilesAcross / MapViewWidthPx);
            bool near = colour == sea;
            for (int r = std::max(0, row - 1); !near && r <= std::min(TilesDown - 1, row + 1); ++r)
                for (int c = std::max(0, column - 1); c <= std::min(TilesAcross - 1, column + 1);
                     ++c)
                    near = near || (terrain.at(c, r) & RGB_MASK) == colour;
            foreign += !near;
        }
    }
    return foreign;
}

} // namespace

QString tilemapProgressText(int tilesDone) {
    return QCoreApplication::translate("WorldMap", "Reading the tilemap: %1 out of 204800 tiles!")
        .arg(tilesDone);
}

int maxHeight(QByteArrayView heightMap) {
    const qsizetype size = std::min(heightMap.size(), 2 * qsizetype(TileCount));
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(heightMap.data());
    std::uint16_t top = 0; // 16-bit values, so the compiler compares many at once
    for (qsizetype i = 0; i + 1 < size; i += 2)
        top = std::max(top, qFromLittleEndian<std::uint16_t>(bytes + i));
    if (size % 2 == 1)
        top = std::max(top, std::uint16_t(bytes[size - 1]));
    return top;
}

std::uint32_t tileColour(int height, int maxHeight) {
    if (maxHeight <= 0)
        return 65280;
    const double value = 65280.0 * (1.0 - double(height) / double(maxHeight));
    return static_cast<std::uint32_t>(std::clamp(roundHalfEven(value), 0.0, 65280.0));
}

QImage renderWorldMap(QByteArrayView tileMap, QByteArrayView heightMap,
                      const TileProgress& progress) {
    using Clock = std::chrono::steady_clock;
    constexpr auto ProgressInterval = std::chrono::milliseconds(33);

    QImage image = newLargeImage(QSize(MapViewWidthPx, MapViewHeightPx));
    image.fill(rgbFromBgr(MapBackgroundColour));
    const QSizeF view(MapViewWidthPx, MapViewHeightPx);
    const double reach = LargestCircleRadius * MapViewWidthPx / MapWidth + 0.25;
    const auto rowRuns = tileRowRuns(reach);
    std::vector<double> centreX(TilesAcross);
    for (int column = 0; column < TilesAcross; ++column)
        centreX[std::size_t(column)] = worldToView(tileCentre(column + 1), view).x() - 0.5;

    // Inputs shorter than the map read as zeros past their end.
    const QByteArray tilesPadded = paddedTo(tileMap, TileCount);
    const QByteArray heightsPadded = paddedTo(heightMap, 2 * qsizetype(TileCount));
    const auto* tiles = reinterpret_cast<const std::uint8_t*>(tilesPadded.constData());
    const auto* heights = reinterpret_cast<const std::uint8_t*>(heightsPadded.constData());

    const int top = maxHeight(heightMap);
    std::vector<QRgb> colours(std::size_t(top) + 1, 0); // filled as heights turn up; 0 = not yet
    const qsizetype stride = image.bytesPerLine() / qsizetype(sizeof(QRgb));
    QRgb* const pixels = reinterpret_cast<QRgb*>(image.bits());
    auto lastReport = Clock::now();

    for (int row = 0, tile = 0; row < TilesDown; ++row) {
        if (progress && tile > 0) {
            const auto now = Clock::now();
            if (now - lastReport >= ProgressInterval) {
                progress(tile);
                lastReport = now;
            }
        }
        const std::vector<PixelRun>& runs = rowRuns[std::size_t(row)];
        for (int column = 0; column < TilesAcross; ++column, ++tile) {
            if (tiles[tile] % 64 == SeaTileType)
                continue;
            const int height = heights[2 * tile] | heights[2 * tile + 1] << 8;
            QRgb& colour = colours[std::size_t(height)];
            if (colour == 0)
                colour = rgbFromBgr(tileColour(height, top));
            const double cx = centreX[std::size_t(column)];
            for (const PixelRun& run : runs) {
                // Pixel x is painted when |x + 1/2 - centre| <= halfWidth.
                const int first = std::max(0, -floorPixel(run.halfWidth - cx));
                const int last = std::min(MapViewWidthPx - 1, floorPixel(cx + run.halfWidth));
                QRgb* line = pixels + run.y * stride;
                for (int x = first; x <= last; ++x)
                    line[x] = colour;
            }
        }
    }
    if (progress)
        progress(TileCount);
    return image;
}

QImage decodeWorldMapCache(QByteArrayView bmp) {
    if (!bitmapComplete(bmp))
        return {};
    if (QImage plain = decodePlain24BitBitmap(bmp); !plain.isNull())
        return plain;
    return QImage::fromData(bmp, "BMP").convertToFormat(QImage::Format_RGB32);
}

TerrainFiles readTerrainFiles(const GameFolders& folders) {
    TerrainFiles files;
    files.heightMap = readTerrainFile(folders, HeightMapName, 2 * qsizetype(TileCount));
    files.tileMap = readTerrainFile(folders, TileMapName, TileCount);
    return files;
}

WorldMapResult buildWorldMap(const GameFolders& folders, const TileProgress& progress) {
    const TerrainFiles files = readTerrainFiles(folders);
    WorldMapResult result;
    result.image = renderWorldMap(files.tileMap, files.heightMap, progress);
    result.terrain = TerrainColours(files.tileMap, files.heightMap);
    result.built = true;
    result.saveError = saveImage(result.image, folders.gameFile(WorldMapCacheName));
    return result;
}

WorldMapResult loadOrBuildWorldMap(const GameFolders& folders, const TileProgress& progress,
                                   const std::function<void()>& beforeBuild) {
    QImage cached = loadCachedMap(folders.gameFile(WorldMapCacheName));
    if (!cached.isNull()) {
        WorldMapResult result;
        result.image = std::move(cached);
        return result;
    }
    if (beforeBuild)
        beforeBuild();
    return buildWorldMap(folders, progress);
}

CachedMapTerrain loadTerrainForCachedMap(const GameFolders& folders, const QImage& shown) {
    const TerrainFiles files = readTerrainFiles(folders);
    CachedMapTerrain result{TerrainColours(files.tileMap, files.heightMap), false};
    const qint64 foreign =
        foreignPixels(shown.convertToFormat(QImage::Format_RGB32), result.terrain);
    if (foreign == 0)
        return result;
    const QDateTime cacheTime = QFileInfo(folders.gameFile(WorldMapCacheName)).lastModified();
    bool older = false;
    for (const QString& name : {HeightMapName, TileMapName})
        older = older || cacheTime < QFileInfo(folders.findDataFile(name).path).lastModified();
    result.cacheOutOfDate = older || foreign * 1000 > qint64(shown.width()) * shown.height();
    return result;
}
