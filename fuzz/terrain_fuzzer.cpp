// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes as the terrain: the first byte chooses how much of the rest is the tile map
// ("eaw.tm"), the remainder is the height map ("eaw16.hm"). Both are laid at the start and at
// the end of a sea of flat tiles, so each run draws the map's corners (where the circles are
// clipped) without drawing all 204800 tiles. Every pixel in the bands those tiles can reach is
// the background or a tile colour (a tile colour never has blue in it); the rest is background.
#include "world_frame.h"
#include "world_map.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace {

QByteArray mapOf(QByteArrayView part, qsizetype size, char fill) {
    QByteArray map(size, fill);
    const qsizetype n = std::min(part.size(), size);
    if (n > 0) {
        std::memcpy(map.data(), part.data(), std::size_t(n));
        std::memcpy(map.data() + size - n, part.data() + part.size() - n, std::size_t(n));
    }
    return map;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    const QByteArrayView rest(data + 1, qsizetype(size - 1));
    const qsizetype split = rest.size() * data[0] / 255;
    const QByteArrayView tiles = rest.first(split);
    const QByteArrayView heights = rest.sliced(split);

    const int top = maxHeight(heights);
    if (top < 0 || top > 0xFFFF || tileColour(0, top) != 0x00FF00 || tileColour(top, top) > 0xFF00)
        __builtin_trap();

    int lastProgress = 0;
    const QImage image =
        renderWorldMap(mapOf(tiles, TileCount, 2), mapOf(heights, 2 * TileCount, 0), [&](int done) {
            if (done <= lastProgress || done > TileCount)
                __builtin_trap();
            lastProgress = done;
        });
    if (lastProgress != TileCount || image.size() != QSize(MapViewWidthPx, MapViewHeightPx))
        __builtin_trap();
    // Land tiles lie in the first and last `landRows` tile rows, some 2 pixels each.
    const qsizetype landRows =
        (std::max(tiles.size(), heights.size()) + TilesAcross - 1) / TilesAcross;
    const int band = int(std::min<qsizetype>(MapViewHeightPx / 2, 2 * landRows + 3));
    const QRgb background = rgbFromBgr(MapBackgroundColour);
    for (const int y : {0, MapViewHeightPx - band}) {
        for (int row = y; row < y + band; ++row) {
            const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(row));
            for (int x = 0; x < image.width(); ++x)
                if (line[x] != background && qBlue(line[x]) != 0)
                    __builtin_trap();
        }
    }
    const auto* middle = reinterpret_cast<const QRgb*>(image.constScanLine(MapViewHeightPx / 2));
    if (band < MapViewHeightPx / 2 &&
        std::any_of(middle, middle + image.width(), [&](QRgb px) { return px != background; }))
        __builtin_trap();
    return 0;
}
