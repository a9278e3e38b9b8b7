// The table's image memory: small images from the heap, large ones from huge-page mappings;
// either way transparent, writable to the last dot, and a copy is the table's own.

#include "document/dszeroedimageutils.h"

#include <gtest/gtest.h>

TEST(ZeroedImage, EverySizeIsTransparentAndWritable)
{
    struct Row {
        const char *what;
        int w;
        int h;
    };
    const Row rows[] = {
        {"one dot", 1, 1},
        {"a small table", 321, 117},
        {"just below four megabytes", 1024, 1023},
        {"four megabytes", 1024, 1024},
        {"a long table", 800, 12001},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.what);
        QImage image = DSZeroedImageUtils_TransparentImage(row.w, row.h);
        ASSERT_EQ(image.size(), QSize(row.w, row.h));
        EXPECT_EQ(image.format(), QImage::Format_ARGB32_Premultiplied);
        EXPECT_EQ(image.bytesPerLine(), qsizetype(row.w) * 4);
        bool clear = true;
        for (int y = 0; y < row.h && clear; ++y) {
            const auto *dots = reinterpret_cast<const quint32 *>(image.constScanLine(y));
            for (int x = 0; x < row.w && clear; ++x)
                clear = dots[x] == 0;
        }
        EXPECT_TRUE(clear);
        const QImage before = image;
        image.setPixel(row.w - 1, row.h - 1, 0xFF000000u);
        image.setPixel(0, 0, 0xFF000000u);
        EXPECT_EQ(image.pixel(row.w - 1, row.h - 1), 0xFF000000u);
        EXPECT_EQ(before.pixel(row.w - 1, row.h - 1), 0u); // written on a copy of its own
    }
    EXPECT_TRUE(DSZeroedImageUtils_TransparentImage(0, 5).isNull());
    EXPECT_TRUE(DSZeroedImageUtils_TransparentImage(5, -1).isNull());
}
