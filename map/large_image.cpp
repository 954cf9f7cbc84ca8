// SPDX-License-Identifier: GPL-3.0-or-later
#include "large_image.h"

#include <algorithm>
#include <cstdlib>

#ifdef Q_OS_LINUX
#include <sys/mman.h>
#endif

namespace {
[[maybe_unused]] void freeImageMemory(void* memory) {
    std::free(memory);
}
} // namespace

QImage newLargeImage(QSize size) {
#ifdef Q_OS_LINUX
    constexpr std::size_t LargePage = std::size_t(2) << 20;
    const std::size_t bytesPerLine = std::size_t(std::max(size.width(), 0)) * 4;
    const std::size_t bytes = bytesPerLine * std::size_t(std::max(size.height(), 0));
    if (bytes >= LargePage) {
        // aligned_alloc wants a size that is a multiple of the alignment: a 1920 x 1080 image is
        // 8,294,400 bytes, rounded up to four 2 MB pages, 8,388,608 bytes.
        const std::size_t rounded = (bytes + LargePage - 1) / LargePage * LargePage;
        if (void* memory = std::aligned_alloc(LargePage, rounded)) {
            (void)madvise(memory, rounded, MADV_HUGEPAGE); // only advice: fine if refused
            // The image does not own the buffer; Qt calls freeImageMemory with `memory` once the
            // last image sharing it is gone.
            return QImage(static_cast<uchar*>(memory), size.width(), size.height(),
                          qsizetype(bytesPerLine), QImage::Format_RGB32, freeImageMemory, memory);
        }
    }
#endif
    return QImage(size, QImage::Format_RGB32);
}
