// Pixels to 1-bit rows: the dither table, dithering, the mean threshold, gray weights, the pixel
// formats, bit helpers, scaling and the column layout.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "printerlibs/imgutils.h"
#include "raster_test_util.h"

namespace {

struct MonoResult {
    Bytes rows;
    int size = -1;
    int stride = -1;
    bool null = true;
};

MonoResult ToMono(const Bytes &pixels, int w, int h, int stride, int format, int method)
{
    MonoResult r;
    unsigned char *p =
        ImgUtils_ConvertImagePixelsToMonoFormat(pixels.data(), w, h, stride, format, method, &r.size, &r.stride);
    r.null = p == nullptr;
    r.rows = Take(p, r.size);
    return r;
}

MonoResult GrayToMono(const Bytes &gray, int w, int h, int method)
{
    return ToMono(gray, w, h, w, ImgUtilsPixelFormat_Gray8, method);
}

// The Bayer recursion written out independently: M1 = [0], M2n = 4 Mn + q with q = 0 top-left,
// 2 top-right, 3 bottom-left, 1 bottom-right.
int Bayer(int n, int y, int x)
{
    if (n == 1)
        return 0;
    const int h = n / 2;
    const bool right = x >= h, bottom = y >= h;
    const int q = !bottom ? (right ? 2 : 0) : (right ? 1 : 3);
    return 4 * Bayer(h, y % h, x % h) + q;
}

TEST(RasterDitherTable, FirstRowAndRecursion)
{
    const unsigned char firstRow[16] = {0, 128, 32, 160, 8, 136, 40, 168, 2, 130, 34, 162, 10, 138, 42, 170};
    EXPECT_EQ(0, std::memcmp(Floyd16x16, firstRow, 16));
    int count254 = 0;
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            const int want = (y == 15 && x == 0) ? 254 : Bayer(16, y, x);
            EXPECT_EQ(want, Floyd16x16[y * 16 + x]) << "at " << x << "," << y;
            EXPECT_NE(255, Floyd16x16[y * 16 + x]);
            count254 += Floyd16x16[y * 16 + x] == 254;
        }
    }
    EXPECT_EQ(2, count254);
}

TEST(RasterDitherTable, BitReverse)
{
    const struct {
        unsigned char in, out;
    } cases[] = {{0x00, 0x00}, {0x01, 0x80}, {0x80, 0x01}, {0x0F, 0xF0}, {0xA5, 0xA5}, {0x12, 0x48}, {0xFF, 0xFF}};
    for (const auto &c : cases)
        EXPECT_EQ(c.out, BitReverseTable256[c.in]) << int(c.in);
}

// Uniform 16 x 16 grays through the ordered dither: expected rows typed from the table.
TEST(RasterDither, UniformGrays)
{
    struct Case {
        int gray;
        int row;
        unsigned char b0, b1;
    };
    const Case cases[] = {
        {0, 0, 0xFF, 0xFF},   {0, 15, 0xFF, 0xFF},                         // black: always a dot
        {255, 0, 0x00, 0x00}, {255, 7, 0x00, 0x00},                        // white: never
        {128, 0, 0x55, 0x55}, {128, 1, 0xAA, 0xAA},                        // mid gray: half of each tile
        {1, 0, 0x7F, 0xFF},   {1, 1, 0xFF, 0xFF},                          // only the table's 0 stays white
        {254, 7, 0x00, 0x80}, {254, 15, 0x80, 0x00}, {254, 0, 0x00, 0x00}, // the two 254 entries
    };
    for (const Case &c : cases) {
        const MonoResult r =
            GrayToMono(Bytes(256, static_cast<unsigned char>(c.gray)), 16, 16, ImgUtilsMonoMethod_Dithering);
        ASSERT_FALSE(r.null);
        ASSERT_EQ(2, r.stride);
        ASSERT_EQ(32, r.size);
        EXPECT_EQ(c.b0, r.rows[c.row * 2]) << "gray " << c.gray << " row " << c.row;
        EXPECT_EQ(c.b1, r.rows[c.row * 2 + 1]) << "gray " << c.gray << " row " << c.row;
    }
    const MonoResult half = GrayToMono(Bytes(256, 128), 16, 16, ImgUtilsMonoMethod_Dithering);
    int dots = 0;
    for (unsigned char b : half.rows)
        dots += __builtin_popcount(b);
    EXPECT_EQ(128, dots);
}

// The tile repeats across and down, and bits past an odd width stay 0.
TEST(RasterDither, TileRepeatsAndOddWidth)
{
    const int w = 37, h = 20;
    const MonoResult r = GrayToMono(Bytes(std::size_t(w) * h, 128), w, h, ImgUtilsMonoMethod_Dithering);
    ASSERT_EQ(5, r.stride);
    // Row 16 is row 0 again: 0x55 in every whole byte; pixels 32..36 are columns 0..4 of the tile.
    const unsigned char row16[5] = {0x55, 0x55, 0x55, 0x55, 0x50};
    EXPECT_EQ(0, std::memcmp(&r.rows[16 * 5], row16, 5));
    for (int y = 0; y < h; ++y)
        EXPECT_EQ(0, r.rows[y * 5 + 4] & 0x07) << "row " << y;
}

TEST(RasterThreshold, Rows)
{
    struct Case {
        Bytes gray;
        int w, h;
        Bytes want;
    };
    const Case cases[] = {
        // mean 965 / 9 = 107.2: dots at 0, 100, 50, 60, 70, 80
        {{0, 100, 200, 255, 50, 150, 60, 70, 80}, 9, 1, {0xCB, 0x80}},
        // mean exactly 20: "at most the mean" includes 20
        {{10, 20, 30}, 3, 1, {0xC0}},
        // the mean is the whole image's: 2 rows, mean (0 + 255 + 100 + 101) / 4 = 114
        {{0, 255, 100, 101}, 2, 2, {0x80, 0xC0}},
        // two levels only, light majority: mean 191.25, the dark pixel and nothing else
        {{255, 255, 255, 0}, 4, 1, {0x10}},
    };
    for (const Case &c : cases) {
        const MonoResult r = GrayToMono(c.gray, c.w, c.h, ImgUtilsMonoMethod_Thresholding);
        EXPECT_EQ(c.want, r.rows) << "first gray " << int(c.gray[0]);
    }
}

// A picture of one gray has no mean to split at: it prints only when darker than mid gray, so a
// blank white picture does not come out as a black block.
TEST(RasterThreshold, UniformImages)
{
    const struct {
        int gray;
        unsigned char want;
    } cases[] = {{0, 0xFF}, {100, 0xFF}, {127, 0xFF}, {128, 0x00}, {200, 0x00}, {255, 0x00}};
    for (const auto &c : cases) {
        const MonoResult r =
            GrayToMono(Bytes(10 * 3, static_cast<unsigned char>(c.gray)), 10, 3, ImgUtilsMonoMethod_Thresholding);
        ASSERT_EQ(6, r.size);
        for (int y = 0; y < 3; ++y) {
            EXPECT_EQ(c.want, r.rows[y * 2]) << "gray " << c.gray;
            EXPECT_EQ(c.want & 0xC0, r.rows[y * 2 + 1]) << "gray " << c.gray; // bits past 10 stay 0
        }
    }
}

// Wider random pictures, where rows run through whole 16-pixel blocks and a tail, against the
// rules written out pixel by pixel.
TEST(RasterMono, WideRowsFollowTheRules)
{
    for (int w : {16, 40, 53, 129}) {
        const int h = 19;
        std::uint32_t seed = 77u + unsigned(w);
        Bytes gray(std::size_t(w) * h);
        std::uint64_t sum = 0;
        for (unsigned char &g : gray) {
            g = static_cast<unsigned char>(NextRandom(seed));
            sum += g;
        }
        const double mean = double(sum) / w / h;
        const Bytes dithered = MonoImage(w, h, [&](int x, int y) {
            return Bayer(16, y % 16, x % 16) - (y % 16 == 15 && x % 16 == 0) >= gray[std::size_t(y) * w + x];
        });
        const Bytes thresholded = MonoImage(w, h, [&](int x, int y) { return gray[std::size_t(y) * w + x] <= mean; });
        EXPECT_EQ(dithered, GrayToMono(gray, w, h, ImgUtilsMonoMethod_Dithering).rows) << "width " << w;
        EXPECT_EQ(thresholded, GrayToMono(gray, w, h, ImgUtilsMonoMethod_Thresholding).rows) << "width " << w;
    }
}

TEST(RasterGray, Weights)
{
    const struct {
        unsigned char r, g, b, gray;
    } cases[] = {
        {255, 0, 0, 76},                                      // 76.245
        {0, 255, 0, 149},                                     // 149.685
        {0, 0, 255, 29},                                      // 29.07
        {255, 255, 255, 255},                                 // exactly 255, not 254
        {128, 128, 128, 128}, {1, 1, 1, 1}, {10, 20, 30, 18}, // 18.15
        {0, 0, 0, 0},
    };
    for (const auto &c : cases) {
        const Bytes rgb = {c.r, c.g, c.b};
        unsigned char *gray = ImgUtils_ConvertImageToGrayFormat(rgb.data(), 1, 1, 3, ImgUtilsPixelFormat_RGB888);
        ASSERT_NE(nullptr, gray);
        EXPECT_EQ(c.gray, gray[0]) << int(c.r) << "," << int(c.g) << "," << int(c.b);
        std::free(gray);
    }
}

// The same colour in each channel order gives the same gray; alpha does not count.
TEST(RasterGray, ChannelOrders)
{
    const unsigned char r = 200, g = 30, b = 90, a = 0;                  // transparent, counts with its colour
    const unsigned char want = (299 * 200 + 587 * 30 + 114 * 90) / 1000; // 87.67
    const struct {
        int format;
        Bytes pixel;
    } cases[] = {
        {ImgUtilsPixelFormat_RGB888, {r, g, b}},      {ImgUtilsPixelFormat_BGR888, {b, g, r}},
        {ImgUtilsPixelFormat_ARGB8888, {a, r, g, b}}, {ImgUtilsPixelFormat_RGBA8888, {r, g, b, a}},
        {ImgUtilsPixelFormat_ABGR8888, {a, b, g, r}}, {ImgUtilsPixelFormat_BGRA8888, {b, g, r, a}},
        {ImgUtilsPixelFormat_Gray8, {want}},
    };
    for (const auto &c : cases) {
        // Two pixels a row with a padded stride, two rows.
        const int bpp = int(c.pixel.size());
        const int stride = 2 * bpp + 3;
        Bytes pixels(std::size_t(stride) * 2, 0xEE);
        for (int y = 0; y < 2; ++y)
            for (int x = 0; x < 2; ++x)
                std::copy(c.pixel.begin(), c.pixel.end(), pixels.begin() + y * stride + x * bpp);
        unsigned char *gray = ImgUtils_ConvertImageToGrayFormat(pixels.data(), 2, 2, stride, c.format);
        ASSERT_NE(nullptr, gray) << "format " << c.format;
        EXPECT_EQ(Bytes(4, want), Take(gray, 4)) << "format " << c.format;
    }
    EXPECT_EQ(nullptr, ImgUtils_ConvertImageToGrayFormat(Bytes(4).data(), 1, 1, 4, ImgUtilsPixelFormat_MonoMsb));
    EXPECT_EQ(nullptr, ImgUtils_ConvertImageToGrayFormat(Bytes(4).data(), 1, 1, 4, 10));
}

TEST(RasterPixels, MonoFormatsKeepStrideAndClearPastWidth)
{
    // 10 pixels a row in a 3-byte stride.
    const Bytes msb = {0xFF, 0xFF, 0xFF, 0x12, 0x34, 0x56};
    const MonoResult a = ToMono(msb, 10, 2, 3, ImgUtilsPixelFormat_MonoMsb, 99); // method ignored
    ASSERT_FALSE(a.null);
    EXPECT_EQ(3, a.stride);
    EXPECT_EQ(6, a.size);
    EXPECT_EQ((Bytes{0xFF, 0xC0, 0x00, 0x12, 0x00, 0x00}), a.rows);

    const Bytes lsb = {0x01, 0x03, 0xFF, 0x80, 0xFF, 0x00};
    const MonoResult b = ToMono(lsb, 10, 2, 3, ImgUtilsPixelFormat_MonoLsb, 99);
    ASSERT_FALSE(b.null);
    EXPECT_EQ(3, b.stride);
    EXPECT_EQ((Bytes{0x80, 0xC0, 0x00, 0x01, 0xC0, 0x00}), b.rows);
}

TEST(RasterPixels, Refusals)
{
    const Bytes pixels(64, 0);
    const struct {
        const char *what;
        int w, h, stride, format, method;
    } cases[] = {
        {"format 0", 4, 4, 4, 0, 0},
        {"format 10", 4, 4, 4, 10, 0},
        {"method 2", 4, 4, 4, ImgUtilsPixelFormat_Gray8, 2},
        {"method -1 on colour", 2, 2, 12, ImgUtilsPixelFormat_RGB888, -1},
        {"zero width", 0, 4, 4, ImgUtilsPixelFormat_Gray8, 0},
        {"zero height", 4, 0, 4, ImgUtilsPixelFormat_Gray8, 0},
        {"negative height", 4, -1, 4, ImgUtilsPixelFormat_Gray8, 0},
        {"gray stride below width", 8, 2, 7, ImgUtilsPixelFormat_Gray8, 0},
        {"rgb stride below width x 3", 4, 2, 11, ImgUtilsPixelFormat_RGB888, 0},
        {"mono stride below width / 8", 17, 2, 2, ImgUtilsPixelFormat_MonoMsb, 0},
        {"wider than the cap", 16385, 1, 16385, ImgUtilsPixelFormat_Gray8, 0},
        {"taller than the cap", 1, 16385, 1, ImgUtilsPixelFormat_Gray8, 0},
    };
    for (const auto &c : cases) {
        int size = -1, stride = -1;
        // The cap cases never read the (too small) buffer: they are refused first.
        unsigned char *p = ImgUtils_ConvertImagePixelsToMonoFormat(pixels.data(), c.w, c.h, c.stride, c.format,
                                                                   c.method, &size, &stride);
        EXPECT_EQ(nullptr, p) << c.what;
        EXPECT_EQ(0, size) << c.what;
        EXPECT_EQ(0, stride) << c.what;
        std::free(p);
    }
    EXPECT_EQ(nullptr, ImgUtils_ConvertImagePixelsToMonoFormat(nullptr, 4, 4, 4, ImgUtilsPixelFormat_Gray8, 0, nullptr,
                                                               nullptr));
}

TEST(RasterPixels, ColourGoesThroughGray)
{
    // Black, white, black, white in RGB888: thresholded, the two black pixels are dots.
    const Bytes rgb = {0, 0, 0, 255, 255, 255, 0, 0, 0, 255, 255, 255};
    const MonoResult r = ToMono(rgb, 4, 1, 12, ImgUtilsPixelFormat_RGB888, ImgUtilsMonoMethod_Thresholding);
    EXPECT_EQ((Bytes{0xA0}), r.rows);
    EXPECT_EQ(1, r.stride);
}

TEST(RasterBits, LsbConversion)
{
    const Bytes rows = {0x80, 0xF0, 0xFF, 0xFF};
    unsigned char *p = ImgUtils_ConvertMonoImageToMonoLsbFormat(rows.data(), 12, 2, 2);
    // Reversed bytes; in the second byte only the low four bits (pixels 8..11) may be set.
    EXPECT_EQ((Bytes{0x01, 0x0F, 0xFF, 0x0F}), Take(p, 4));
}

TEST(RasterBits, Overbound)
{
    const struct {
        Bytes in;
        int stride, firstBit, wider;
        bool value;
        Bytes want;
    } cases[] = {
        {{0x00, 0x00}, 2, 10, 2, true, {0x00, 0x3F}},  {{0xFF, 0xFF}, 2, 10, 2, false, {0xFF, 0xC0}},
        {{0xFF, 0xFF}, 2, 16, 2, false, {0xFF, 0xFF}}, // nothing past the row
        {{0xFF, 0xFF}, 2, 40, 2, false, {0xFF, 0xFF}}, // first bit beyond the row
        {{0x12, 0x34}, 2, 0, 2, false, {0x00, 0x00}},  {{0x00}, 1, 5, 3, true, {0x07, 0xFF, 0xFF}},
        {{0xFF}, 1, 5, 3, false, {0xF8, 0x00, 0x00}},  {{0xAB}, 1, 12, 2, true, {0xAB, 0x0F}},
    };
    for (const auto &c : cases) {
        unsigned char *p = c.wider == c.stride
                               ? ImgUtils_DumpRasterDataAndSetOverbound(c.stride, c.firstBit, 1, c.in.data(), c.value)
                               : ImgUtils_DumpRasterDataToWiderStrideAndSetOverbound(c.stride, c.firstBit, 1,
                                                                                     c.in.data(), c.wider, c.value);
        EXPECT_EQ(c.want, Take(p, c.wider)) << "first bit " << c.firstBit;
    }
    const Bytes one = {0};
    EXPECT_EQ(nullptr, ImgUtils_DumpRasterDataToWiderStrideAndSetOverbound(2, 0, 1, one.data(), 1, true));
    EXPECT_EQ(nullptr, ImgUtils_DumpRasterDataAndSetOverbound(1, -1, 1, one.data(), true));
}

TEST(RasterBits, Image1AndGrayFromRows)
{
    const Bytes rows = {0xA0, 0x40}; // width 3, two rows
    EXPECT_EQ((Bytes{1, 0, 1, 0, 1, 0}), Take(ImgUtils_ConvertHorizontalRasterImageToImage1(1, 3, 2, rows.data()), 6));
    EXPECT_EQ((Bytes{0, 255, 0, 255, 0, 255}),
              Take(ImgUtils_ConvertHorizontalRasterImageToGrayImage(1, 3, 2, rows.data()), 6));
}

TEST(RasterBits, VerticalLayout)
{
    // 3 x 10 Image1: column 0 all dots, column 1 only row 9, column 2 rows 0 and 8.
    Bytes image1(30, 0);
    for (int y = 0; y < 10; ++y)
        image1[y * 3] = 1;
    image1[9 * 3 + 1] = 1;
    image1[0 * 3 + 2] = 1;
    image1[8 * 3 + 2] = 1;
    unsigned char *p =
        ImgUtils_ConvertImage1ToVerticalRasterImageSpecifyDstWidthDotsAndHeightBytes(3, 10, image1.data(), 3, 2);
    EXPECT_EQ((Bytes{0xFF, 0xC0, 0x00, 0x40, 0x80, 0x80}), Take(p, 6));

    // A narrower destination keeps the leftmost columns; fewer height bytes cut the rows.
    p = ImgUtils_ConvertImage1ToVerticalRasterImageSpecifyDstWidthDotsAndHeightBytes(3, 10, image1.data(), 2, 1);
    EXPECT_EQ((Bytes{0xFF, 0x00}), Take(p, 2));
    // A wider destination stays blank past the source.
    p = ImgUtils_ConvertImage1ToVerticalRasterImageSpecifyDstWidthDotsAndHeightBytes(3, 10, image1.data(), 4, 2);
    EXPECT_EQ((Bytes{0xFF, 0xC0, 0x00, 0x40, 0x80, 0x80, 0x00, 0x00}), Take(p, 8));
}

TEST(RasterScale, SinglePixelAndIdentity)
{
    const Bytes one = {10, 200, 77, 255};
    unsigned char *p = ImgUtils_ScaleBGRA8888Image(1, 1, one.data(), 3, 3);
    const Bytes nine = Take(p, 36);
    ASSERT_EQ(36u, nine.size());
    for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(10, nine[i * 4]);
        EXPECT_EQ(200, nine[i * 4 + 1]);
        EXPECT_EQ(77, nine[i * 4 + 2]);
    }

    std::uint32_t seed = 12345;
    Bytes img(5 * 4 * 4);
    for (unsigned char &b : img)
        b = static_cast<unsigned char>(NextRandom(seed));
    p = ImgUtils_ScaleBGRA8888Image(5, 4, img.data(), 5, 4);
    const Bytes same = Take(p, int(img.size()));
    // Colour channels come back unchanged at the same size.
    for (std::size_t i = 0; i < img.size(); ++i) {
        if (i % 4 != 3) {
            EXPECT_EQ(img[i], same[i]) << i;
        }
    }
}

TEST(RasterScale, EmptySizesAndClamp)
{
    const Bytes px = {1, 2, 3, 4};
    EXPECT_EQ(Bytes(2 * 2 * 4, 0), Take(ImgUtils_ScaleBGRA8888Image(0, 1, px.data(), 2, 2), 16));
    unsigned char *empty = ImgUtils_ScaleBGRA8888Image(1, 1, px.data(), 0, 5);
    EXPECT_NE(nullptr, empty);
    std::free(empty);
    EXPECT_EQ(nullptr, ImgUtils_ScaleBGRA8888Image(1, 1, px.data(), 16385, 1));

    // A hard edge overshoots under a = -1; the results clamp to 0 and 255.
    const Bytes edge = {0, 0, 0, 0, 0, 0, 0, 0, 255, 255, 255, 255, 255, 255, 255, 255};
    const Bytes up = Take(ImgUtils_ScaleBGRA8888Image(4, 1, edge.data(), 16, 1), 64);
    ASSERT_EQ(64u, up.size());
    EXPECT_EQ(0, up[0]);
    EXPECT_EQ(255, up[60]);
}

TEST(RasterScale, RGBToMonoScaled)
{
    // One black pixel scaled to 3 x 3, dithered: black is always a dot.
    const Bytes black = {0, 0, 0};
    int size = 0, stride = 0;
    unsigned char *p = ImgUtils_ConvertRGBPixelsDataToMonoFormat(black.data(), 1, 1, 3, 3, ImgUtilsMonoMethod_Dithering,
                                                                 &size, &stride);
    EXPECT_EQ(1, stride);
    EXPECT_EQ((Bytes{0xE0, 0xE0, 0xE0}), Take(p, size));

    // At its own size: the same as the RGB888 pixel conversion.
    const Bytes rgb = {0, 0, 0, 90, 90, 90, 180, 180, 180, 255, 255, 255};
    p = ImgUtils_ConvertRGBPixelsDataToMonoFormat(rgb.data(), 4, 1, 4, 1, ImgUtilsMonoMethod_Thresholding, &size,
                                                  &stride);
    EXPECT_EQ((Bytes{0xC0}), Take(p, size)); // mean 131.25
}

} // namespace
