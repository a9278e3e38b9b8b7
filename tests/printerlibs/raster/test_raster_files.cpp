// BMP reading, other formats through stb_image, and the file and data forms.

#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <fstream>

#include <sys/stat.h>

#include "printerlibs/imgutils.h"
#include "printerlibs/nzbmpread.h"
#include "raster_test_util.h"

namespace {

// Member order is r, g, b, so brace lists read {red, green, blue}; MakeBmp reverses it when
// storing and ReadBmp fills it from the decoder's output. The operator== is what lets whole
// std::vector<Rgb> pictures be compared with ==.
struct Rgb {
    unsigned char r, g, b;
    bool operator==(const Rgb &o) const { return r == o.r && g == o.g && b == o.b; }
};

// Stores the low 16 bits of v, low byte first, whatever the host byte order: 0x4D41 becomes 41 4D.
// The two bytes must already exist in b, since there is no bounds check.
void Put16(Bytes &b, std::size_t at, unsigned v)
{
    b[at] = static_cast<unsigned char>(v);
    b[at + 1] = static_cast<unsigned char>(v >> 8);
}

// Four-byte counterpart of Put16: 62 is stored as 3E 00 00 00. Negative numbers arrive already
// converted to unsigned, so -5 is stored as FB FF FF FF.
void Put32(Bytes &b, std::size_t at, std::uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        b[at + i] = static_cast<unsigned char>(v >> (8 * i));
}

// Writes a BMP (40-byte header) of the given pixels, top row first in `pixels`. For 1, 4 and 8
// bits the palette is given and `indices` hold the pixels. topDown stores a negative height.
Bytes MakeBmp(int bits, int w, int h, const std::vector<Rgb> &pixels, const std::vector<Rgb> &palette,
              const std::vector<int> &indices, bool topDown)
{
    // Each stored row is padded to a multiple of 4 bytes. With w = 13, 24 bits give (312 + 31) /
    // 32 * 4 = 40 bytes for 39 bytes of colour, 4 bits give 8 and 1 bit gives 4.
    const int rowBytes = (w * bits + 31) / 32 * 4;
    // A full palette of 2^bits entries of 4 bytes is reserved even if fewer colours are passed.
    // The pixels of a 1-bit file therefore start at 14 + 40 + 8 = 62, those of a 24-bit file at
    // 54.
    const int paletteEntries = bits <= 8 ? 1 << bits : 0;
    const int offset = 14 + 40 + paletteEntries * 4;
    // The zero fill matters: padding, unset header fields such as the compression at offset 30,
    // and missing palette entries stay 0, and the |= packing of 1 and 4 bit pixels below needs
    // clear bytes to start from.
    Bytes b(std::size_t(offset + rowBytes * h), 0);
    b[0] = 'B';
    b[1] = 'M';
    Put32(b, 2, std::uint32_t(b.size()));
    Put32(b, 10, std::uint32_t(offset));
    Put32(b, 14, 40);
    Put32(b, 18, std::uint32_t(w));
    Put32(b, 22, std::uint32_t(topDown ? -h : h));
    Put16(b, 26, 1);
    Put16(b, 28, unsigned(bits));
    // Both limits count: 4 bits given 256 colours writes the first 16, and 8 bits given two
    // colours writes two. Colours are stored blue, green, red, and the fourth byte stays 0.
    for (int i = 0; i < paletteEntries && i < int(palette.size()); ++i) {
        b[54 + i * 4] = palette[i].b;
        b[54 + i * 4 + 1] = palette[i].g;
        b[54 + i * 4 + 2] = palette[i].r;
    }
    for (int y = 0; y < h; ++y) {
        // With a positive height the bottom row comes first in the file, so for h = 5 the top row
        // y = 0 goes to stored row 4. Top-down files keep the order.
        const int stored = topDown ? y : h - 1 - y;
        unsigned char *row = &b[std::size_t(offset + stored * rowBytes)];
        for (int x = 0; x < w; ++x) {
            // True colour reads `pixels` and leaves `indices` alone; the palette depths do the
            // opposite. Callers can therefore pass an empty vector for the one not used.
            if (bits == 24) {
                const Rgb &p = pixels[std::size_t(y * w + x)];
                row[x * 3] = p.b;
                row[x * 3 + 1] = p.g;
                row[x * 3 + 2] = p.r;
                continue;
            }
            const int index = indices[std::size_t(y * w + x)];
            // Pixels are packed from the high end of a byte. At 4 bits, x = 0 takes the high
            // nibble and x = 1 the low one; at 1 bit, x = 0 is 0x80 and x = 9 is 0x40 of the
            // second byte. An index must fit its depth, or it spills into neighbouring pixels.
            if (bits == 8)
                row[x] = static_cast<unsigned char>(index);
            else if (bits == 4)
                row[x / 2] |= static_cast<unsigned char>(index << ((x % 2) ? 0 : 4));
            else
                row[x / 8] |= static_cast<unsigned char>(index << (7 - x % 8));
        }
    }
    return b;
}

// Result of ReadBmp, owning a copy of the pixels. If ok is false, pixels is empty, so tests assert
// ok before indexing into it.
struct Decoded {
    bool ok = false;
    int bits = 0, w = 0, h = 0;
    std::vector<Rgb> pixels;
};

// Decodes with nzbmpreadrgb and copies its packed 3-byte pixels, with no row padding, into a
// Decoded. The decoder's buffer is released here with free, which also accepts the null of a
// failed read.
Decoded ReadBmp(const Bytes &file)
{
    Decoded d;
    unsigned char *p = nzbmpreadrgb(file.data(), int(file.size()), &d.bits, &d.w, &d.h);
    d.ok = p != nullptr;
    if (p)
        for (int i = 0; i < d.w * d.h; ++i)
            d.pixels.push_back({p[i * 3], p[i * 3 + 1], p[i * 3 + 2]});
    std::free(p);
    return d;
}

// A 13 x 5 two-colour picture (odd width) in every bit depth we read.
const int kW = 13, kH = 5;
// One dark and one light colour, far enough apart to fall on opposite sides of the threshold in
// the mono tests. All three channels differ within each colour, so swapped red and blue would
// show.
const Rgb kInk = {20, 30, 40}, kPaper = {250, 240, 230};

// 1 is ink and 0 is paper. The shift of 5 per row makes rows differ: row 0 starts 1, 0, 0, 1
// (values 0, 3, 6, 2), while row 1 starts 0, 1, 0, 1 (values 5, 1, 4, 0). A flipped or mirrored
// picture is therefore noticed.
int PatternIndex(int x, int y)
{
    return (x * 3 + y * 5) % 7 < 3 ? 1 : 0;
}

// Row by row from the top, the order MakeBmp expects for its y * w + x lookup.
std::vector<int> PatternIndices()
{
    std::vector<int> idx;
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x)
            idx.push_back(PatternIndex(x, y));
    return idx;
}

std::vector<Rgb> PatternPixels()
{
    std::vector<Rgb> px;
    for (int i : PatternIndices())
        px.push_back(i ? kInk : kPaper);
    return px;
}

// The palette order {kPaper, kInk} must match PatternIndex, where 1 means ink; then the palette
// files show the same colours as PatternPixels gives the 24-bit one.
Bytes PatternBmp(int bits, bool topDown)
{
    return MakeBmp(bits, kW, kH, PatternPixels(), {kPaper, kInk}, PatternIndices(), topDown);
}

TEST(RasterBmp, AllDepthsAndOrdersAgree)
{
    const Decoded ref = ReadBmp(PatternBmp(24, false));
    ASSERT_TRUE(ref.ok);
    EXPECT_EQ(24, ref.bits);
    EXPECT_EQ(kW, ref.w);
    EXPECT_EQ(kH, ref.h);
    // The reference is first checked against the source pixels. Without this, the loop below would
    // only prove that all variants agree with each other, even if they were all wrong in the same
    // way.
    EXPECT_TRUE(ref.pixels == PatternPixels());
    for (int bits : {1, 4, 8, 24}) {
        for (bool topDown : {false, true}) {
            const Decoded d = ReadBmp(PatternBmp(bits, topDown));
            ASSERT_TRUE(d.ok) << bits << " bits, top-down " << topDown;
            EXPECT_EQ(bits, d.bits);
            EXPECT_EQ(kH, d.h);
            EXPECT_TRUE(d.pixels == ref.pixels) << bits << " bits, top-down " << topDown;
        }
    }
}

TEST(RasterBmp, PaletteIndicesOf4And8Bits)
{
    // Every entry is a different colour, so a wrong index or swapped nibbles cannot give the right
    // pixel by chance.
    std::vector<Rgb> palette(256);
    for (int i = 0; i < 256; ++i)
        palette[std::size_t(i)] = {static_cast<unsigned char>(i), static_cast<unsigned char>(255 - i), 7};
    const std::vector<int> idx = {0, 15, 9, 3, 200, 255};
    for (int bits : {4, 8}) {
        std::vector<int> use = idx;
        // Cuts the indices to what the depth can hold: at 4 bits, 200 becomes 8 and 255 becomes
        // 15. The expected colours are looked up with these reduced values too.
        for (int &i : use)
            i &= (1 << bits) - 1;
        const Decoded d = ReadBmp(MakeBmp(bits, 3, 2, {}, palette, use, false));
        ASSERT_TRUE(d.ok) << bits;
        for (std::size_t i = 0; i < use.size(); ++i)
            EXPECT_TRUE(d.pixels[i] == palette[std::size_t(use[i])]) << bits << " bits, pixel " << i;
    }
}

// Broken or hostile headers fail cleanly, without reading or allocating past the data.
TEST(RasterBmp, MalformedFilesFail)
{
    // The two base files are 54 + 5 * 40 = 254 bytes and 62 + 5 * 4 = 82 bytes. Each case below
    // damages one thing in a copy, so the rest of the header stays valid.
    const Bytes good = PatternBmp(24, false);
    const Bytes good1 = PatternBmp(1, false);
    struct Case {
        const char *what;
        Bytes file;
    };
    std::vector<Case> cases;
    // Takes the file by value, so the base files stay intact. Pass wide = false for the 16-bit
    // fields at offsets 0 and 28; a 32-bit write there would also overwrite the field that
    // follows.
    auto patched = [](Bytes b, std::size_t at, std::uint32_t v, bool wide = true) {
        if (wide)
            Put32(b, at, v);
        else
            Put16(b, at, unsigned(v));
        return b;
    };
    cases.push_back({"empty", {}});
    cases.push_back({"one byte", {'B'}});
    cases.push_back({"not BM", patched(good, 0, 0x4D41, false)});
    cases.push_back({"header only", Bytes(good.begin(), good.begin() + 54)});
    cases.push_back({"last row cut", Bytes(good.begin(), good.end() - 1)});
    // The palette occupies bytes 54 to 61, so a cut at 57 ends inside its first entry.
    cases.push_back({"palette cut", Bytes(good1.begin(), good1.begin() + 57)});
    cases.push_back({"width 0", patched(good, 18, 0)});
    cases.push_back({"negative width", patched(good, 18, 0xFFFFFFFFu)});
    cases.push_back({"height 0", patched(good, 22, 0)});
    // INT_MIN has no positive counterpart in an int, so a reader that simply negates a top-down
    // height would overflow here.
    cases.push_back({"height INT_MIN", patched(good, 22, 0x80000000u)});
    cases.push_back({"width past the cap", patched(good, 18, 16385)});
    cases.push_back({"height past the cap", patched(good, 22, 16385)});
    cases.push_back({"huge width", patched(good, 18, 0x7FFFFFFF)});
    // 10000 rows is below the cap of 16384, but they would need 400000 bytes of pixels where the
    // file has 200. The refusal has to come from comparing with the data length.
    cases.push_back({"huge declared rows", patched(good, 22, 10000)});
    cases.push_back({"pixel offset past the end", patched(good, 10, 0xFFFFFFF0u)});
    cases.push_back({"palette offset past the end", patched(good1, 14, 0xFFFFFFF0u)});
    cases.push_back({"compression 1", patched(good, 30, 1)});
    cases.push_back({"16 bits", patched(good, 28, 16, false)});
    cases.push_back({"32 bits", patched(good, 28, 32, false)});
    cases.push_back({"0 bits", patched(good, 28, 0, false)});
    for (const Case &c : cases) {
        int bits = -1, w = -1, h = -1;
        unsigned char *p = nzbmpreadrgb(c.file.empty() ? nullptr : c.file.data(), int(c.file.size()), &bits, &w, &h);
        EXPECT_EQ(nullptr, p) << c.what;
        std::free(p);
    }
    // Every truncation of a good file fails; none reads past what it was given.
    for (std::size_t n = 0; n < good.size(); ++n) {
        // Each prefix gets its own vector of n bytes, so a read past the end leaves the vector's
        // elements instead of landing in the rest of the good file.
        Bytes cut(good.begin(), good.begin() + long(n));
        int bits, w, h;
        unsigned char *p = nzbmpreadrgb(cut.data(), int(n), &bits, &w, &h);
        EXPECT_EQ(nullptr, p) << n;
        std::free(p);
    }
    int bits, w, h;
    EXPECT_EQ(nullptr, nzbmpreadrgb(good.data(), int(good.size()), nullptr, &w, &h));
    EXPECT_EQ(nullptr, nzbmpreadrgb(good.data(), int(good.size()), &bits, nullptr, &h));
    EXPECT_EQ(nullptr, nzbmpreadrgb(good.data(), -5, &bits, &w, &h));
}

// Images at the cap are read: 16384 wide and 16384 tall, every row present.
TEST(RasterBmp, ImagesAtTheCapAreRead)
{
    const int side = 16384;
    const struct {
        int w, h;
    } cases[] = {{side, 1}, {1, side}};
    for (const auto &c : cases) {
        const int rowBytes = (c.w + 31) / 32 * 4;
        // Starts from a valid 1 x 1 file of 66 bytes, then enlarges the data and patches width and
        // height. The file size field at offset 2 keeps the value 66, so reading must go by the
        // length passed in.
        Bytes b = MakeBmp(1, 1, 1, {}, {kPaper, kInk}, {1}, false);
        b.resize(62 + std::size_t(rowBytes) * c.h, 0);
        Put32(b, 18, std::uint32_t(c.w));
        Put32(b, 22, std::uint32_t(c.h));
        b[62] = 0x80; // bottom row, first pixel
        int bits, w, h;
        unsigned char *p = nzbmpreadrgb(b.data(), int(b.size()), &bits, &w, &h);
        ASSERT_NE(nullptr, p) << c.w << " x " << c.h;
        EXPECT_EQ(c.w, w);
        EXPECT_EQ(c.h, h);
        // Output is top row first with 3 bytes a pixel, so the first stored row ends up last. For
        // 1 x 16384 this is 16383 * 3 = 49149; for 16384 x 1 it is 0.
        const std::size_t bottomLeft = std::size_t(c.h - 1) * c.w * 3;
        EXPECT_EQ(kInk.r, p[bottomLeft]);
        const std::size_t paper = c.h > 1 ? 0 : std::size_t(c.w - 1) * 3; // top-left, or the row's end
        EXPECT_EQ(kPaper.r, p[paper]);
        std::free(p);
        b.resize(b.size() - 1); // one byte short of the last row
        EXPECT_EQ(nullptr, nzbmpreadrgb(b.data(), int(b.size()), &bits, &w, &h));
    }
}

// Binary grey map with one byte a pixel, 255 being white. The length of `gray` is not checked
// against w * h, which lets the oversized case below declare far more pixels than it carries.
Bytes Pgm(int w, int h, const Bytes &gray)
{
    const std::string head = "P5\n" + std::to_string(w) + " " + std::to_string(h) + "\n255\n";
    Bytes b(head.begin(), head.end());
    b.insert(b.end(), gray.begin(), gray.end());
    return b;
}

// Anything that is not a BMP we read goes to stb_image.
TEST(RasterImageData, OtherFormatsThroughStb)
{
    const Bytes pgm = Pgm(4, 2, {0, 0, 255, 255, 255, 255, 0, 0});
    int bits = -1, w = -1, h = -1;
    EXPECT_TRUE(ImgUtils_GetImageSizeFromData(pgm.data(), int(pgm.size()), &bits, &w, &h));
    EXPECT_EQ(8, bits); // one channel
    EXPECT_EQ(4, w);
    EXPECT_EQ(2, h);
    int size = 0, stride = 0, width = 0;
    unsigned char *p = ImgUtils_ConvertImageDataToMonoFormatWithoutScale(
        pgm.data(), int(pgm.size()), ImgUtilsMonoMethod_Thresholding, &size, &stride, &width, &bits);
    EXPECT_EQ(4, width);
    EXPECT_EQ(8, bits);
    EXPECT_EQ(1, stride);
    // Dark pixels become 1 bits from the left: 0 0 255 255 gives 1100 0000 = 0xC0, and the second
    // row gives 0011 0000 = 0x30. The four unused bits stay 0.
    EXPECT_EQ((Bytes{0xC0, 0x30}), Take(p, size));

    // A 16-bit BMP is not ours to read; stb_image decodes it (and reports its 3 channels).
    Bytes bmp16 = MakeBmp(24, 2, 1, {kInk, kPaper}, {}, {}, false);
    // Changing the depth alone still leaves enough data: the row was built as 8 bytes for 24 bits,
    // and two 16-bit pixels need 4.
    Put16(bmp16, 28, 16);
    EXPECT_EQ(nullptr, nzbmpreadrgb(bmp16.data(), int(bmp16.size()), &bits, &w, &h));
    EXPECT_TRUE(Pos_GetImageSizeFromData(bmp16.data(), int(bmp16.size()), &bits, nullptr, nullptr));
    EXPECT_EQ(24, bits);
}

TEST(RasterImageData, UndecodableAndHugeFail)
{
    const struct {
        const char *what;
        Bytes data;
    } cases[] = {
        {"garbage", {1, 2, 3, 4, 5, 6, 7, 8}},
        {"pgm past the cap", Pgm(100000, 100000, {0, 0, 0})},
        {"pgm just past the cap", Pgm(16385, 1, Bytes(16385, 0))},
    };
    // Outputs start at -1 so that the checks for 0 prove a failed call resets them. The 16385 x 1
    // picture carries all its pixels, so its size is the reason for refusal, not missing data.
    for (const auto &c : cases) {
        int bits = -1, w = -1, h = -1;
        EXPECT_FALSE(ImgUtils_GetImageSizeFromData(c.data.data(), int(c.data.size()), &bits, &w, &h)) << c.what;
        EXPECT_EQ(0, bits) << c.what;
        EXPECT_EQ(0, w) << c.what;
        EXPECT_EQ(0, h) << c.what;
        int size = -1, stride = -1;
        EXPECT_EQ(nullptr,
                  ImgUtils_ConvertImageDataToMonoFormat(c.data.data(), int(c.data.size()), 8, 8, 0, &size, &stride))
            << c.what;
        EXPECT_EQ(0, size);
    }
    // The picture itself is valid here, so the refusals come from the arguments: a target width
    // past the cap, a target height of 0 and a method number of 5.
    const Bytes bmp = PatternBmp(24, false);
    int size = -1, stride = -1;
    EXPECT_EQ(nullptr, ImgUtils_ConvertImageDataToMonoFormat(bmp.data(), int(bmp.size()), 16385, 8, 0, &size, &stride));
    EXPECT_EQ(nullptr, ImgUtils_ConvertImageDataToMonoFormat(bmp.data(), int(bmp.size()), 8, 0, 0, &size, &stride));
    EXPECT_EQ(nullptr, ImgUtils_ConvertImageDataToMonoFormat(bmp.data(), int(bmp.size()), 8, 8, 5, &size, &stride));
}

TEST(RasterImageData, ScaledAndUniformPictures)
{
    // One black pixel scaled to 10 x 3: solid.
    const Bytes black = MakeBmp(24, 1, 1, {{0, 0, 0}}, {}, {}, false);
    int size = 0, stride = 0;
    unsigned char *p = ImgUtils_ConvertImageDataToMonoFormat(black.data(), int(black.size()), 10, 3,
                                                             ImgUtilsMonoMethod_Thresholding, &size, &stride);
    // Ten pixels need two bytes a row: 0xFF for the first eight and 0xC0 for the other two, with
    // the six spare bits left at 0.
    EXPECT_EQ(2, stride);
    EXPECT_EQ((Bytes{0xFF, 0xC0, 0xFF, 0xC0, 0xFF, 0xC0}), Take(p, size));

    // A blank white picture stays blank under the threshold.
    const Bytes white = MakeBmp(24, 2, 2, std::vector<Rgb>(4, {255, 255, 255}), {}, {}, false);
    p = ImgUtils_ConvertImageDataToMonoFormat(white.data(), int(white.size()), 16, 4, ImgUtilsMonoMethod_Thresholding,
                                              &size, &stride);
    EXPECT_EQ(Bytes(8, 0), Take(p, size));
}

TEST(RasterImageData, VerticalRaster)
{
    // 2 x 10: column 0 black, column 1 white.
    std::vector<Rgb> px;
    for (int y = 0; y < 10; ++y) {
        px.push_back({0, 0, 0});
        px.push_back({255, 255, 255});
    }
    const Bytes bmp = MakeBmp(24, 2, 10, px, {}, {}, true);
    int size = 0, heightBytes = 0, width = 0, bits = 0;
    unsigned char *p = ImgUtils_ConvertImageDataToVerticalRasterImageWithoutScale(
        bmp.data(), int(bmp.size()), ImgUtilsMonoMethod_Thresholding, &size, &heightBytes, &width, &bits);
    EXPECT_EQ(2, heightBytes);
    EXPECT_EQ(2, width);
    EXPECT_EQ(24, bits);
    // The vertical form goes column by column, top pixel in the high bit. Ten rows need 2 bytes a
    // column, so the black column is FF C0 and the white one 00 00.
    EXPECT_EQ((Bytes{0xFF, 0xC0, 0x00, 0x00}), Take(p, size));

    p = ImgUtils_ConvertImageDataToVerticalRasterImage(bmp.data(), int(bmp.size()), 2, 10,
                                                       ImgUtilsMonoMethod_Thresholding, &size, &heightBytes);
    EXPECT_EQ((Bytes{0xFF, 0xC0, 0x00, 0x00}), Take(p, size));
}

TEST(RasterFiles, ReadAndConvert)
{
    TempDir dir;
    // Stops the test if no folder was made; path_ would then be empty and file() would give names
    // directly under the root folder.
    ASSERT_TRUE(dir.ok());
    const Bytes bmp = PatternBmp(1, false);
    const std::string path = dir.file("pattern.bmp");
    // The stream is a temporary, destroyed at the end of this statement. That flushes and closes
    // the file, so the reads below see all of it.
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char *>(bmp.data()), long(bmp.size()));

    int size = -1;
    EXPECT_EQ(bmp, Take(ImgUtils_ReadFile(path.c_str(), &size), size));
    EXPECT_EQ(int(bmp.size()), size);

    int bits = 0, w = 0, h = 0;
    EXPECT_TRUE(Pos_GetImageSizeFromFileA(path.c_str(), &bits, &w, &h));
    EXPECT_EQ(1, bits);
    EXPECT_EQ(kW, w);
    EXPECT_EQ(kH, h);
    EXPECT_TRUE(ImgUtils_GetImageSizeFromFile(path.c_str(), nullptr, nullptr, nullptr));
    // The wide form converts the path through the locale (C.UTF-8 in the tests), so a
    // non-ASCII folder name must still find the file.
    const std::string wideDirPath = dir.file("bilder-\xc3\xa4");
    ASSERT_EQ(0, mkdir(wideDirPath.c_str(), 0700));
    const std::string widePath = wideDirPath + "/p.bmp";
    std::ofstream(widePath, std::ios::binary).write(reinterpret_cast<const char *>(bmp.data()), long(bmp.size()));
    const std::string asciiPrefix = dir.file("bilder-");
    // Widening char by char is right only for ASCII, so the folder's last letter is added
    // separately as U+00E4, the character whose UTF-8 bytes are C3 A4 above.
    const std::wstring wpath = std::wstring(asciiPrefix.begin(), asciiPrefix.end()) + L"\u00e4/p.bmp";
    bits = w = h = 0;
    EXPECT_TRUE(Pos_GetImageSizeFromFileW(wpath.c_str(), &bits, &w, &h));
    EXPECT_EQ(kW, w);
    EXPECT_FALSE(Pos_GetImageSizeFromFileW(nullptr, &bits, &w, &h));
    EXPECT_EQ(0, w);

    int stride = 0, width = 0;
    unsigned char *fromFile = ImgUtils_ConvertImageFileToMonoFormatWithoutScale(
        path.c_str(), ImgUtilsMonoMethod_Thresholding, &size, &stride, &width, &bits);
    const Bytes mono = Take(fromFile, size);
    // The expected bits come straight from PatternIndex, without any BMP code. Rows are (13 + 7) /
    // 8 = 2 bytes, the stride checked below.
    const Bytes want = MonoImage(kW, kH, [](int x, int y) { return PatternIndex(x, y) == 1; });
    EXPECT_EQ(want, mono);
    EXPECT_EQ(kW, width);
    EXPECT_EQ(2, stride);

    int heightBytes = 0;
    unsigned char *vertical =
        ImgUtils_ConvertImageFileToVerticalRasterImage(path.c_str(), kW, kH, 1, &size, &heightBytes);
    EXPECT_NE(nullptr, vertical);
    // Five rows fit in one byte, so each of the 13 columns takes a single byte. The scaled picture
    // below has 26 pixels a row, hence 4 bytes, times 10 rows.
    EXPECT_EQ(kW * 1, size);
    std::free(vertical);
    unsigned char *scaled = ImgUtils_ConvertImageFileToMonoFormat(path.c_str(), 26, 10, 0, &size, &stride);
    EXPECT_NE(nullptr, scaled);
    EXPECT_EQ(4 * 10, size);
    std::free(scaled);
}

TEST(RasterFiles, UnreadableFilesFail)
{
    TempDir dir;
    ASSERT_TRUE(dir.ok());
    const std::string empty = dir.file("empty.bmp");
    std::ofstream(empty, std::ios::binary).flush();
    const std::string fifo = dir.file("fifo.bmp");
    // A FIFO with no writer: an ordinary blocking open for reading would wait here for ever, so
    // the reader must turn it down without waiting.
    ASSERT_EQ(0, mkfifo(fifo.c_str(), 0600));
    const std::string missing = dir.file("missing.bmp");
    // An empty name gives the folder's own path with a trailing slash, which exists but is not a
    // regular file.
    const std::string folder = dir.file("");

    for (const std::string &path : {empty, fifo, missing, folder}) {
        int size = -1;
        EXPECT_EQ(nullptr, ImgUtils_ReadFile(path.c_str(), &size)) << path;
        EXPECT_EQ(0, size) << path;
        int bits = -1, w = -1, h = -1;
        EXPECT_FALSE(Pos_GetImageSizeFromFileA(path.c_str(), &bits, &w, &h)) << path;
        EXPECT_EQ(0, w);
        int stride = -1;
        EXPECT_EQ(nullptr, ImgUtils_ConvertImageFileToMonoFormat(path.c_str(), 8, 8, 0, &size, &stride)) << path;
    }
    int size = -1;
    EXPECT_EQ(nullptr, ImgUtils_ReadFile(nullptr, &size));
}

} // namespace
