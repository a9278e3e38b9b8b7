// Raster command framing: GS v 0 (whole and banded), run-length line records, GS 8 L.

#include <gtest/gtest.h>

#include "printerlibs/imgutils.h"
#include "raster_test_util.h"

namespace {

Bytes Cat(std::initializer_list<Bytes> parts)
{
    Bytes all;
    for (const Bytes &p : parts)
        all.insert(all.end(), p.begin(), p.end());
    return all;
}

Bytes Slice(const Bytes &b, std::size_t from, std::size_t n)
{
    return Bytes(b.begin() + long(from), b.begin() + long(from + n));
}

TEST(RasterGSv0, WholeImage)
{
    const Bytes rows = {1, 2, 3, 4, 5, 6};
    int size = 0;
    EXPECT_TRUE(ImgUtils_RasterDataToRasterCmd(2, 3, rows.data(), nullptr, &size));
    EXPECT_EQ(14, size);
    const Bytes want = Cat({{0x1D, 0x76, 0x30, 0x00, 0x02, 0x00, 0x03, 0x00}, rows});
    EXPECT_EQ(want, Take(ImgUtils_GetRasterCmdFromRasterData(2, 3, rows.data(), &size), size));

    Bytes into(14, 0xEE);
    EXPECT_TRUE(ImgUtils_RasterDataToRasterCmd(2, 3, rows.data(), into.data(), &size));
    EXPECT_EQ(want, into);

    // Little-endian 16-bit fields.
    const Bytes wide(300 * 2, 0);
    const Bytes cmd = Take(ImgUtils_GetRasterCmdFromRasterData(300, 2, wide.data(), &size), size);
    EXPECT_EQ((Bytes{0x1D, 0x76, 0x30, 0x00, 0x2C, 0x01, 0x02, 0x00}), Slice(cmd, 0, 8));
}

TEST(RasterGSv0, Bands)
{
    // 24 rows of 2 bytes, bands of 10: 10, 10 and 4 rows.
    Bytes rows(48);
    for (std::size_t i = 0; i < rows.size(); ++i)
        rows[i] = static_cast<unsigned char>(i);
    int size = 0;
    const Bytes cmd = Take(ImgUtils_RasterDataToRasterCmdSpecifyBankHeight(2, 24, rows.data(), 10, &size), size);
    ASSERT_EQ(48 + 3 * 8, size);
    EXPECT_EQ((Bytes{0x1D, 0x76, 0x30, 0x00, 0x02, 0x00, 0x0A, 0x00}), Slice(cmd, 0, 8));
    EXPECT_EQ(Slice(rows, 0, 20), Slice(cmd, 8, 20));
    EXPECT_EQ((Bytes{0x1D, 0x76, 0x30, 0x00, 0x02, 0x00, 0x0A, 0x00}), Slice(cmd, 28, 8));
    EXPECT_EQ(Slice(rows, 20, 20), Slice(cmd, 36, 20));
    EXPECT_EQ((Bytes{0x1D, 0x76, 0x30, 0x00, 0x02, 0x00, 0x04, 0x00}), Slice(cmd, 56, 8));
    EXPECT_EQ(Slice(rows, 40, 8), Slice(cmd, 64, 8));

    // One band when it is tall enough; bad band heights are refused.
    EXPECT_EQ(Take(ImgUtils_GetRasterCmdFromRasterData(2, 24, rows.data(), &size), size),
              Take(ImgUtils_RasterDataToRasterCmdSpecifyBankHeight(2, 24, rows.data(), 24, &size), size));
    EXPECT_EQ(nullptr, ImgUtils_RasterDataToRasterCmdSpecifyBankHeight(2, 24, rows.data(), 0, &size));
    EXPECT_EQ(0, size);
    EXPECT_EQ(nullptr, ImgUtils_RasterDataToRasterCmdSpecifyBankHeight(2, 24, rows.data(), -3, &size));
}

TEST(RasterGSv0, SixteenBitFieldsAreNotWrapped)
{
    const Bytes none;
    int size = -1;
    // 65536 would wrap to 0 in xL xH; the image cap refuses long before that.
    EXPECT_FALSE(ImgUtils_RasterDataToRasterCmd(65536, 1, none.data(), nullptr, &size));
    EXPECT_EQ(0, size);
    EXPECT_FALSE(ImgUtils_RasterDataToRasterCmd(1, 70000, none.data(), nullptr, &size));
    EXPECT_FALSE(ImgUtils_RasterDataToRasterCmd(-1, 1, none.data(), nullptr, &size));
    EXPECT_EQ(nullptr, ImgUtils_GetRasterCmdFromRasterData(1, 16385, none.data(), &size));
    EXPECT_EQ(nullptr, ImgUtils_GetRasterCmdFromRasterData(2, 2, nullptr, &size));
}

// Records of one row, typed from the command's definition.
TEST(RasterRunLength, Records)
{
    const struct {
        const char *what;
        Bytes row;
        Bytes record;
    } cases[] = {
        {"ten zero bytes", Bytes(10, 0x00), {0x02, 0x00, 0x0A}},
        {"a full row", Bytes(48, 0xFF), {0x02, 0xFF, 0x30}},
        {"300 equal bytes", Bytes(300, 0x5A), {0x04, 0x5A, 0xFF, 0x5A, 0x2D}},
        {"255 equal bytes", Bytes(255, 0x11), {0x02, 0x11, 0xFF}},
        {"256 equal bytes", Bytes(256, 0x11), {0x04, 0x11, 0xFF, 0x11, 0x01}},
        {"one byte", {0x5A}, {0x00, 0x5A}},
        {"two equal bytes", {0x7E, 0x7E}, {0x00, 0x7E, 0x7E}}, // two pairs bytes is not shorter
        {"three runs", {0, 0, 0, 0, 1, 1, 1, 2, 2, 2}, {0x06, 0x00, 0x04, 0x01, 0x03, 0x02, 0x03}},
    };
    for (const auto &c : cases) {
        int length = 0;
        EXPECT_TRUE(ImgUtils_CompressDataBuf(c.row.data(), int(c.row.size()), nullptr, &length)) << c.what;
        EXPECT_EQ(int(c.record.size()), length) << c.what;
        Bytes out(std::size_t(length), 0xEE);
        EXPECT_TRUE(ImgUtils_CompressDataBuf(c.row.data(), int(c.row.size()), out.data(), &length)) << c.what;
        EXPECT_EQ(c.record, out) << c.what;
    }
}

TEST(RasterRunLength, RawWhenCodingDoesNotPay)
{
    // 200 alternating bytes: 400 bytes of pairs, so the row goes raw behind a 0.
    Bytes alternating(200);
    for (std::size_t i = 0; i < alternating.size(); ++i)
        alternating[i] = (i % 2) ? 0xFF : 0x00;
    int length = 0;
    Bytes out(201);
    EXPECT_TRUE(ImgUtils_CompressDataBuf(alternating.data(), 200, out.data(), &length));
    EXPECT_EQ(201, length);
    EXPECT_EQ(Cat({{0x00}, alternating}), out);

    // Shorter than the row, but more than 255 bytes of pairs: raw as well.
    Bytes steps(600);
    for (std::size_t i = 0; i < steps.size(); ++i)
        steps[i] = static_cast<unsigned char>(i / 3); // 200 runs of 3: 400 bytes of pairs
    EXPECT_TRUE(ImgUtils_CompressDataBuf(steps.data(), 600, nullptr, &length));
    EXPECT_EQ(601, length);

    EXPECT_FALSE(ImgUtils_CompressDataBuf(steps.data(), 0, nullptr, &length));
    EXPECT_FALSE(ImgUtils_CompressDataBuf(nullptr, 4, nullptr, &length));
    // The record length (row + 1) travels in 16 bits.
    const Bytes huge(65535, 0);
    EXPECT_FALSE(ImgUtils_CompressDataBuf(huge.data(), 65535, nullptr, &length));
    EXPECT_TRUE(ImgUtils_CompressDataBuf(huge.data(), 65534, nullptr, &length));
}

TEST(RasterRunLength, Framing)
{
    // Row 0 zero, row 1 full, row 2 alternating: three framed records.
    const Bytes rows = {0x00, 0x00, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0xAA, 0x55, 0xAA, 0x55};
    int size = 0;
    const Bytes cmd = Take(ImgUtils_RasterDataToCompressCmd(4, 3, rows.data(), &size), size);
    const Bytes want = {0x1F, 0x28, 0x50, 0x03, 0x00, 0x02, 0x00, 0x04,              // zero row
                        0x1F, 0x28, 0x50, 0x03, 0x00, 0x02, 0xFF, 0x04,              // full row
                        0x1F, 0x28, 0x50, 0x05, 0x00, 0x00, 0xAA, 0x55, 0xAA, 0x55}; // raw
    EXPECT_EQ(want, cmd);
    EXPECT_EQ(int(want.size()), size);

    unsigned char *empty = ImgUtils_RasterDataToCompressCmd(4, 0, rows.data(), &size);
    EXPECT_NE(nullptr, empty);
    EXPECT_EQ(0, size);
    std::free(empty);
    EXPECT_EQ(nullptr, ImgUtils_RasterDataToCompressCmd(0, 2, rows.data(), &size));
}

TEST(RasterGS8L, StoreAndPrintPair)
{
    // 20 rows of 2 bytes: declared as 24 rows, the last four zero.
    Bytes rows(40);
    for (std::size_t i = 0; i < rows.size(); ++i)
        rows[i] = static_cast<unsigned char>(0x80 + i);
    int size = 0;
    const Bytes cmd = Take(ImgUtils_GetEpsonTM88IVGS8CmdFromRasterData(2, 20, rows.data(), &size), size);
    ASSERT_EQ(48 + 26, size);
    const Bytes head = {0x1D, 0x38, 0x4C, 0x3A, 0x00, 0x00, 0x00,       // k + 10 = 58
                        0x30, 0x70, 0x30, 0x01, 0x01, 0x31, 0x10, 0x00, // 16 dots wide
                        0x18, 0x00};                                    // 24 rows
    EXPECT_EQ(head, Slice(cmd, 0, 17));
    EXPECT_EQ(rows, Slice(cmd, 17, 40));
    EXPECT_EQ(Bytes(8, 0), Slice(cmd, 57, 8));
    EXPECT_EQ((Bytes{0x1D, 0x38, 0x4C, 0x02, 0x00, 0x00, 0x00, 0x30, 0x02}), Slice(cmd, 65, 9));

    // A multiple of 8 is kept as it is.
    const Bytes eight(16, 0xFF);
    const Bytes cmd8 = Take(ImgUtils_GetEpsonTM88IVGS8CmdFromRasterData(2, 8, eight.data(), &size), size);
    ASSERT_EQ(16 + 26, size);
    EXPECT_EQ((Bytes{0x08, 0x00}), Slice(cmd8, 15, 2));

    // The width in dots (stride x 8) is a 16-bit field.
    EXPECT_EQ(nullptr, ImgUtils_GetEpsonTM88IVGS8CmdFromRasterData(8192, 1, eight.data(), &size));
    EXPECT_EQ(0, size);
}

} // namespace
