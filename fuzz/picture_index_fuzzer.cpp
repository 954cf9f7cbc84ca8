// SPDX-License-Identifier: GPL-3.0-or-later
// Feeds arbitrary bytes to the picture index parser as a "QexPic.txt".
#include "game_file_error.h"
#include "picture_index.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        const PictureNames names = parsePictureIndex(
            QByteArrayView(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
        for (std::size_t i = 0; i < names.size(); ++i)
            if (names[i].contains(u'\r') || names[i].contains(u'\n') ||
                (i >= 12 && !names[i].isEmpty()))
                std::abort();
    } catch (const ParseError&) {
        // Fewer than twelve lines: the defined failure.
    }
    return 0;
}
