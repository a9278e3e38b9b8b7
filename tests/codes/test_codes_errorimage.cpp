// The error image: a transparent 1-bit image with a black cross from corner to corner.

#include "document/dserrorimageutils.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>

#include <climits>

namespace {

bool isBlack(const QImage &image, int x, int y)
{
    return image.pixel(x, y) == qRgb(0, 0, 0);
}

bool isTransparent(const QImage &image, int x, int y)
{
    return qAlpha(image.pixel(x, y)) == 0;
}

TEST(ErrorImage, OneCentimetreSquareAt203Dpi)
{
    const QImage image = DSErrorImageUtils::DSErrorImageUtils_GetErrorImage(79, 79);
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.size(), QSize(79, 79));
    EXPECT_EQ(image.format(), QImage::Format_Mono);
    ASSERT_EQ(image.colorCount(), 2);
    EXPECT_TRUE(image.hasAlphaChannel());
    // Both diagonals are black, the corners included; the middle of each edge is clear.
    for (int i = 0; i < 79; ++i) {
        EXPECT_TRUE(isBlack(image, i, i)) << i;
        EXPECT_TRUE(isBlack(image, i, 78 - i)) << i;
    }
    EXPECT_TRUE(isTransparent(image, 39, 0));
    EXPECT_TRUE(isTransparent(image, 0, 39));
    EXPECT_TRUE(isTransparent(image, 78, 39));
    EXPECT_TRUE(isTransparent(image, 39, 78));
    EXPECT_TRUE(isTransparent(image, 39, 20));
    // The pen is 5 dots wide: two dots to each side of the diagonal are black, five are not.
    EXPECT_TRUE(isBlack(image, 22, 20));
    EXPECT_TRUE(isBlack(image, 20, 22));
    EXPECT_TRUE(isTransparent(image, 26, 20));
    EXPECT_TRUE(isTransparent(image, 20, 26));
    // Every pixel is either the black ink or fully transparent.
    for (int y = 0; y < 79; ++y)
        for (int x = 0; x < 79; ++x)
            ASSERT_TRUE(isBlack(image, x, y) || isTransparent(image, x, y)) << x << "," << y;
}

TEST(ErrorImage, WideCross)
{
    // The shape of a refused barcode: as wide as its text, as high as its bars.
    const QImage image = DSErrorImageUtils::DSErrorImageUtils_GetErrorImage(300, 40);
    ASSERT_EQ(image.size(), QSize(300, 40));
    EXPECT_TRUE(isBlack(image, 0, 0));
    EXPECT_TRUE(isBlack(image, 299, 39));
    EXPECT_TRUE(isBlack(image, 0, 39));
    EXPECT_TRUE(isBlack(image, 299, 0));
    EXPECT_TRUE(isBlack(image, 150, 20));
    EXPECT_TRUE(isTransparent(image, 150, 2));
    EXPECT_TRUE(isTransparent(image, 10, 20));
}

TEST(ErrorImage, SizesOutsideTheCaps)
{
    EXPECT_TRUE(DSErrorImageUtils::DSErrorImageUtils_GetErrorImage(0, 79).isNull());
    EXPECT_TRUE(DSErrorImageUtils::DSErrorImageUtils_GetErrorImage(79, 0).isNull());
    EXPECT_TRUE(DSErrorImageUtils::DSErrorImageUtils_GetErrorImage(-1, -1).isNull());
    const QImage one = DSErrorImageUtils::DSErrorImageUtils_GetErrorImage(1, 1);
    ASSERT_EQ(one.size(), QSize(1, 1));
    EXPECT_TRUE(isBlack(one, 0, 0));
    // A side from a file of two billion dots gives an image at the cap, not an allocation of
    // that size.
    const QImage big = DSErrorImageUtils::DSErrorImageUtils_GetErrorImage(INT_MAX, 3);
    EXPECT_EQ(big.size(), QSize(16384, 3));
}

} // namespace
