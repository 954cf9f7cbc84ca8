// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>

// A new image of `size` in the 32-bit RGB format, its pixels not yet set. Where the system can
// (Linux, images of 2 MB or more) its memory is asked for in large pages, so that touching it
// the first time costs a page fault per 2 MB instead of one per 4 KB: on a virtual machine those
// faults were most of the time start-up spent on the world map. Elsewhere an ordinary image;
// null when memory runs out.
[[nodiscard]] QImage newLargeImage(QSize size);
