// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes as "MyWorld.bmp": a null image (the map is then rebuilt) or an RGB32 image.
#include "world_map.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QImage image = decodeWorldMapCache(QByteArrayView(data, qsizetype(size)));
    if (!image.isNull() && image.format() != QImage::Format_RGB32)
        __builtin_trap();
    return 0;
}
