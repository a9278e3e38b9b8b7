// Pictures from outside that state a size their bytes cannot hold: a few header bytes must not
// make the decoder fill in gigabytes of pixels, and a size query must not decode at all.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "printerlibs/imgutils.h"
#include "raster_test_util.h"

namespace {

void PutBe(Bytes &b, std::uint64_t v, int bytes)
{
    for (int i = bytes - 1; i >= 0; --i)
        b.push_back(static_cast<unsigned char>(i < 8 ? v >> (8 * i) : 0));
}

void PutLe(Bytes &b, std::uint64_t v, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        b.push_back(static_cast<unsigned char>(i < 8 ? v >> (8 * i) : 0));
}

Bytes Text(const std::string &s)
{
    return Bytes(s.begin(), s.end());
}

// Headers only, each stating w x h pixels and carrying none of them.
Bytes PnmHeader(char kind, int w, int h)
{
    return Text(std::string("P") + kind + "\n" + std::to_string(w) + " " + std::to_string(h) + "\n255\n");
}

Bytes GifHeader(int w, int h)
{
    Bytes b = Text("GIF89a");
    PutLe(b, std::uint32_t(w), 2);
    PutLe(b, std::uint32_t(h), 2);
    b.insert(b.end(), {0x00, 0x00, 0x00}); // no colour table
    b.push_back(',');
    PutLe(b, 0, 4);                // frame at 0, 0 ...
    PutLe(b, std::uint32_t(w), 2); // ... covering the screen
    PutLe(b, std::uint32_t(h), 2);
    b.insert(b.end(), {0x00, 0x02, 0x00, ';'}); // code size 2, no data
    return b;
}

Bytes PsdHeader(int w, int h)
{
    Bytes b = Text("8BPS");
    PutBe(b, 1, 2);
    PutBe(b, 0, 6);
    PutBe(b, 3, 2); // channels
    PutBe(b, std::uint32_t(h), 4);
    PutBe(b, std::uint32_t(w), 4);
    PutBe(b, 8, 2); // depth
    PutBe(b, 3, 2); // RGB
    PutBe(b, 0, 4); // colour mode data
    PutBe(b, 0, 4); // image resources
    PutBe(b, 0, 4); // layers and masks
    PutBe(b, 0, 2); // raw pixels follow
    return b;
}

Bytes HdrHeader(int w, int h)
{
    return Text("#?RADIANCE\nFORMAT=32-bit_rle_rgbe\n\n-Y " + std::to_string(h) + " +X " + std::to_string(w) + "\n");
}

// A 16-bit BMP goes past our own reader to the fallback decoder.
Bytes Bmp16Header(int w, int h)
{
    Bytes b = Text("BM");
    PutLe(b, 54, 4); // file size
    PutLe(b, 0, 4);
    PutLe(b, 54, 4); // pixel offset
    PutLe(b, 40, 4);
    PutLe(b, std::uint32_t(w), 4);
    PutLe(b, std::uint32_t(h), 4);
    PutLe(b, 1, 2);
    PutLe(b, 16, 2);
    PutLe(b, 0, 4 * 6);
    return b;
}

Bytes TgaHeader(int w, int h)
{
    Bytes b = {0, 0, 2}; // true colour, uncompressed
    PutLe(b, 0, 5);
    PutLe(b, 0, 4);
    PutLe(b, std::uint32_t(w), 2);
    PutLe(b, std::uint32_t(h), 2);
    b.insert(b.end(), {24, 0});
    return b;
}

// A PNG whose header is sound and whose pixel data is not: only decoding can tell.
Bytes PngWithBrokenData(int w, int h)
{
    Bytes b = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    PutBe(b, 13, 4);
    b.insert(b.end(), {'I', 'H', 'D', 'R'});
    PutBe(b, std::uint32_t(w), 4);
    PutBe(b, std::uint32_t(h), 4);
    b.insert(b.end(), {8, 2, 0, 0, 0}); // 8 bits, RGB
    PutBe(b, 0, 4);                     // CRC (not checked)
    PutBe(b, 4, 4);
    b.insert(b.end(), {'I', 'D', 'A', 'T', 0xde, 0xad, 0xbe, 0xef});
    PutBe(b, 0, 4);
    PutBe(b, 0, 4);
    b.insert(b.end(), {'I', 'E', 'N', 'D'});
    PutBe(b, 0, 4);
    return b;
}

struct RefusedCase {
    const char *what;
    Bytes data;
};

void ExpectRefused(const RefusedCase &c)
{
    int bits = -1, w = -1, h = -1;
    EXPECT_FALSE(ImgUtils_GetImageSizeFromData(c.data.data(), int(c.data.size()), &bits, &w, &h)) << c.what;
    EXPECT_EQ(0, w) << c.what;
    EXPECT_EQ(0, h) << c.what;
    int size = -1, stride = -1, width = -1;
    EXPECT_EQ(nullptr, ImgUtils_ConvertImageDataToMonoFormatWithoutScale(c.data.data(), int(c.data.size()), 0, &size,
                                                                         &stride, &width, &bits))
        << c.what;
    EXPECT_EQ(nullptr,
              ImgUtils_ConvertImageDataToMonoFormat(c.data.data(), int(c.data.size()), 8, 8, 0, &size, &stride))
        << c.what;
}

// Within the side cap but past the area cap: refused from the header, before any decoding.
TEST(RasterHostileImages, AreaPastTheCapIsRefusedFromTheHeader)
{
    const int side = IMGUTILS_MAX_IMAGE_SIDE;
    const RefusedCase cases[] = {
        {"PPM, 19 bytes", PnmHeader('6', side, side)},  {"GIF header", GifHeader(side, side)},
        {"PSD header", PsdHeader(side, side)},          {"HDR header", HdrHeader(side, side)},
        {"16-bit BMP header", Bmp16Header(side, side)}, {"PNG with broken data", PngWithBrokenData(side, side)},
    };
    for (const RefusedCase &c : cases)
        ExpectRefused(c);
}

// Uncompressed formats state how many bytes their pixels take: fewer bytes than that is refused,
// not filled in.
TEST(RasterHostileImages, UncompressedDataShorterThanItsSizeIsRefused)
{
    const RefusedCase cases[] = {
        {"PGM header", PnmHeader('5', 2000, 2000)},     {"PPM header", PnmHeader('6', 2000, 2000)},
        {"PSD header", PsdHeader(2000, 2000)},          {"HDR header", HdrHeader(2000, 2000)},
        {"16-bit BMP header", Bmp16Header(2000, 2000)}, {"TGA header", TgaHeader(2000, 2000)},
    };
    for (const RefusedCase &c : cases)
        ExpectRefused(c);
}

// The packaged stb_image never leaves a coded Radiance scanline that holds a run of length 0 or
// that the file ends inside: such files are refused before it decodes them. A picture whose
// coded runs add up decodes.
TEST(RasterHostileImages, RadianceRunsThatNeverEndAreRefused)
{
    auto coded = [](int w, int h, const Bytes &pixels) {
        Bytes b = HdrHeader(w, h);
        b.insert(b.end(), pixels.begin(), pixels.end());
        return b;
    };
    const Bytes start = {2, 2, 0, 8};
    Bytes zeroRun = start;
    zeroRun.insert(zeroRun.end(), {0x88, 1, 0, 0x88, 2, 0x88, 3, 0x88, 4});
    Bytes endsInside = start;
    endsInside.insert(endsInside.end(), {0x88, 1, 0x88, 2, 0x88, 3}); // the fourth component is missing
    // As found by fuzzing: 8 x 13, coded, a run of length 0 in the first scanline.
    const Bytes found = Text("#?RADIANCE\nGAMMA=0.454545\nPRIMARIES=0.64 0.33 0.06 0.3127 "
                             "0.329\nFORMAT=32-bit_rle_rgbe\n\n-Y 8 +X 13\n");
    Bytes foundFile = found;
    foundFile.insert(foundFile.end(),
                     {0x02, 0x02, 0x00, 0x0d, 0x8d, 0x80, 0x8d, 0x00, 0x8d, 0x00, 0x8d, 0x81, 0x02, 0x02, 0x00,
                      0x0d, 0x8d, 0xbf, 0x8d, 0x00, 0x8d, 0x40, 0x8d, 0x80, 0x02, 0x02, 0x00, 0x0d, 0x8d, 0x80,
                      0x8d, 0x00, 0x8d, 0x80, 0x8d, 0x80, 0x02, 0x02, 0x00, 0x0d, 0x8d, 0x40, 0x8d, 0x00, 0x8d,
                      0xbf, 0x8d, 0x80, 0x02, 0x02, 0x00, 0x0d, 0x8d, 0x00, 0x00, 0x00, 0x8d, 0x80, 0x8d, 0x81});
    // Found by fuzzing too: a header ended by a line that starts with a zero byte, as the reader
    // takes it, rather than by an empty line; then a file that ends inside the second scanline.
    Bytes zeroLineEnd = Text("#?RGBE\nFORMAT=32-bit_rle_rgbe\n");
    zeroLineEnd.insert(zeroLineEnd.end(), {0, 0, 0x16, 0, '\n'});
    const Bytes rows = Text("-Y 5 +X 13\n");
    zeroLineEnd.insert(zeroLineEnd.end(), rows.begin(), rows.end());
    zeroLineEnd.insert(zeroLineEnd.end(), {0x02, 0x02, 0x00, 0x0d, 0x8d, 0x80, 0x8d, 0x00, 0x8d, 0x00,
                                           0x8d, 0x81, 0x02, 0x02, 0x00, 0x0d, 0x8d, 0xbf, 0x8d, 0x00});
    const RefusedCase cases[] = {
        {"run of length 0", coded(8, 1, zeroRun)},
        {"file ends inside a coded scanline", coded(8, 1, endsInside)},
        {"fuzzing finding", foundFile},
        {"header ended by a line starting with a zero byte", zeroLineEnd},
    };
    for (const RefusedCase &c : cases)
        ExpectRefused(c);

    Bytes whole = start;
    whole.insert(whole.end(), {0x88, 10, 0x88, 20, 0x88, 30, 0x88, 128});
    const Bytes picture = coded(8, 1, whole);
    int bits = 0, w = 0, h = 0;
    EXPECT_TRUE(ImgUtils_GetImageSizeFromData(picture.data(), int(picture.size()), &bits, &w, &h));
    EXPECT_EQ(8, w);
    EXPECT_EQ(1, h);
}

// The size comes from the header; a picture whose pixels do not decode still has a stated size.
TEST(RasterHostileImages, SizeQueryReadsOnlyTheHeader)
{
    const Bytes png = PngWithBrokenData(3000, 2000);
    int bits = -1, w = -1, h = -1;
    EXPECT_TRUE(ImgUtils_GetImageSizeFromData(png.data(), int(png.size()), &bits, &w, &h));
    EXPECT_EQ(24, bits);
    EXPECT_EQ(3000, w);
    EXPECT_EQ(2000, h);
    int size = -1, stride = -1;
    EXPECT_EQ(nullptr, ImgUtils_ConvertImageDataToMonoFormat(png.data(), int(png.size()), 8, 8, 0, &size, &stride));
}

// The area cap in full pictures: the largest allowed area decodes, one row more does not.
TEST(RasterHostileImages, AreaCapBoundary)
{
    const int side = 4096;
    static_assert(std::int64_t(4096) * 4096 <= IMGUTILS_MAX_IMAGE_PIXELS, "4096 x 4096 is within the cap");
    static_assert(std::int64_t(4096) * 4097 > IMGUTILS_MAX_IMAGE_PIXELS, "4096 x 4097 is past the cap");
    Bytes ok = PnmHeader('5', side, side);
    ok.resize(ok.size() + std::size_t(side) * side, 0xFF);
    int bits = -1, w = -1, h = -1;
    EXPECT_TRUE(ImgUtils_GetImageSizeFromData(ok.data(), int(ok.size()), &bits, &w, &h));
    EXPECT_EQ(side, h);
    Bytes over = PnmHeader('5', side, side + 1);
    over.resize(over.size() + std::size_t(side) * (side + 1), 0xFF);
    ExpectRefused({"PGM one row past the cap", over});
}

// The packaged stb_image widens 16-bit grey PNM with its 8-bit converter and then reads past its
// block; decoding in the file's own channels avoids it.
TEST(RasterHostileImages, SixteenBitGreyPnmDecodes)
{
    const struct {
        int w, h;
        std::uint16_t sample;
        unsigned char rowByte;
    } cases[] = {{2, 1, 0x0000, 0xC0}, {2, 1, 0xFFFF, 0x00}, {13, 5, 0x0000, 0xFF}, {13, 5, 0xFFFF, 0x00}};
    for (const auto &c : cases) {
        Bytes pgm = Text("P5\n" + std::to_string(c.w) + " " + std::to_string(c.h) + "\n65535\n");
        for (int i = 0; i < c.w * c.h; ++i)
            PutBe(pgm, c.sample, 2);
        int size = 0, stride = 0, width = 0, bits = 0;
        const Bytes mono =
            Take(ImgUtils_ConvertImageDataToMonoFormatWithoutScale(
                     pgm.data(), int(pgm.size()), ImgUtilsMonoMethod_Thresholding, &size, &stride, &width, &bits),
                 size);
        ASSERT_EQ(std::size_t((c.w + 7) / 8 * c.h), mono.size()) << c.w << " x " << c.h;
        EXPECT_EQ(c.w, width);
        EXPECT_EQ(8, bits);
        // Black is a dot; the bits past the width of each row are clear.
        const unsigned char last = static_cast<unsigned char>(c.rowByte & (0xFF00 >> (c.w % 8 ? c.w % 8 : 8)));
        for (int y = 0; y < c.h; ++y) {
            for (int x = 0; x < (c.w + 7) / 8; ++x) {
                const bool lastByte = x == (c.w + 7) / 8 - 1;
                EXPECT_EQ(lastByte ? last : c.rowByte, mono[std::size_t(y * ((c.w + 7) / 8) + x)]) << c.w << " " << y;
            }
        }
    }
}

} // namespace
