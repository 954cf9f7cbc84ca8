// SPDX-License-Identifier: GPL-3.0-or-later
#include "large_image.h"

#include <gtest/gtest.h>

// Small or large, the image is an ordinary one: its size and format, every pixel writable, and
// a copy that is changed leaves the original as it was.
TEST(LargeImage, BehavesAsAnOrdinaryImageAtEverySize) {
    for (const QSize size : {QSize(1, 1), QSize(989, 623), QSize(1024, 512), QSize(2000, 1500)}) {
        QImage image = newLargeImage(size);
        ASSERT_FALSE(image.isNull()) << size.width();
        EXPECT_EQ(image.size(), size);
        EXPECT_EQ(image.format(), QImage::Format_RGB32);
        EXPECT_EQ(image.bytesPerLine(), size.width() * 4);
        image.fill(qRgb(1, 2, 3));
        image.setPixel(size.width() - 1, size.height() - 1, qRgb(200, 100, 50));
        const QRgb first = image.pixel(0, 0); // the last pixel too, in a 1 x 1 image
        EXPECT_EQ(first, size == QSize(1, 1) ? qRgb(200, 100, 50) : qRgb(1, 2, 3));
        QImage copy = image;
        copy.setPixel(0, 0, qRgb(9, 9, 9));
        EXPECT_EQ(image.pixel(0, 0), first) << size.width();
        EXPECT_EQ(copy.pixel(0, 0), qRgb(9, 9, 9));
        EXPECT_EQ(image.pixel(size.width() - 1, size.height() - 1), qRgb(200, 100, 50));
    }
}
