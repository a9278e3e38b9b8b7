// QR symbols: sizes per version and level, forced versions that can't hold the data, the checks
// on version, level and unit width, and the dot layout of the block.

#include "document/raster/qrhelper.h"

#include <gtest/gtest.h>

#include <qrencode.h>

#include <climits>
#include <ostream>
#include <string>

namespace {

struct SizeCase {
    std::string text;
    int version;
    int level;
    int modules; // 0 when it can't be encoded
};

// Modules a side are 17 + 4 x version. Version 1 holds 17, 14, 11 and 7 bytes at L, M, Q, H.
const SizeCase kSizes[] = {
    {"HELLO", 0, 0, 21},
    {"HELLO", 0, 3, 21},
    {"HELLO", 1, 3, 21},
    {"HELLO", 2, 0, 25},
    {"HELLO", 7, 1, 45},
    {"HELLO", 40, 2, 177},
    {std::string(17, 'x'), 1, 0, 21},
    {std::string(18, 'x'), 1, 0, 0},  // forced version 1 at L holds 17 bytes
    {std::string(18, 'x'), 0, 0, 25}, // version 0 takes the next version
    {std::string(14, 'x'), 1, 1, 21},
    {std::string(15, 'x'), 1, 1, 0},
    {std::string(11, 'x'), 1, 2, 21},
    {std::string(12, 'x'), 1, 2, 0},
    {std::string(7, 'x'), 1, 3, 21},
    {std::string(8, 'x'), 1, 3, 0},
    {std::string(8, 'x'), 0, 3, 25},
    {std::string(2953, 'x'), 0, 0, 177}, // the largest 8-bit symbol
    {std::string(2954, 'x'), 0, 0, 0},
    {std::string(1 << 20, 'x'), 0, 0, 0}, // a megabyte is refused by its length alone
    {"", 0, 0, 0},
    {"HELLO", -1, 0, 0},
    {"HELLO", 41, 0, 0},
    {"HELLO", INT_MAX, 0, 0},
    {"HELLO", 0, -1, 0}, // levels outside 0..3
    {"HELLO", 0, 4, 0},
    {"HELLO", 0, INT_MIN, 0},
};

void PrintTo(const SizeCase &c, std::ostream *os)
{
    *os << c.text.size() << " bytes, version " << c.version << ", level " << c.level;
}

class QrSizes : public ::testing::TestWithParam<SizeCase>
{
};

TEST_P(QrSizes, ModulesAndSide)
{
    const SizeCase &c = GetParam();
    EXPECT_EQ(qrhelper_getqrcodewidth(c.text.c_str(), c.version, c.level), c.modules);
    int side = -5;
    unsigned char *block = qrhelper_encode(c.text.c_str(), c.version, c.level, 3, &side);
    if (c.modules == 0) {
        EXPECT_EQ(block, nullptr);
        EXPECT_EQ(side, -5); // untouched on failure
    } else {
        ASSERT_NE(block, nullptr);
        EXPECT_EQ(side, c.modules * 3);
        qrhelper_free(block);
    }
}

INSTANTIATE_TEST_SUITE_P(VersionsAndLevels, QrSizes, ::testing::ValuesIn(kSizes));

TEST(QrHelper, NullText)
{
    int side = -5;
    EXPECT_EQ(qrhelper_encode(nullptr, 0, 0, 3, &side), nullptr);
    EXPECT_EQ(side, -5);
    EXPECT_EQ(qrhelper_getqrcodewidth(nullptr, 0, 0), 0);
}

TEST(QrHelper, UnitWidthClampedTo1To64)
{
    for (const auto &unit :
         {std::pair<int, int>{0, 1}, {-7, 1}, {1, 1}, {8, 8}, {64, 64}, {65, 64}, {1000, 64}, {INT_MAX, 64}}) {
        int side = 0;
        unsigned char *block = qrhelper_encode("HELLO", 0, 0, unit.first, &side);
        ASSERT_NE(block, nullptr) << unit.first;
        EXPECT_EQ(side, 21 * unit.second) << unit.first;
        qrhelper_free(block);
    }
}

// Each dot (x, y) is module (x / u, y / u) of the library's symbol, 0x00 dark, 0xFF light,
// with no quiet zone.
TEST(QrHelper, DotsFollowModules)
{
    const char *text = "Vornidex \xE2\x9C\x93";
    const int unit = 3;
    int side = 0;
    unsigned char *block = qrhelper_encode(text, 0, 1, unit, &side);
    ASSERT_NE(block, nullptr);
    QRcode *code = QRcode_encodeString8bit(text, 0, QR_ECLEVEL_M);
    ASSERT_NE(code, nullptr);
    ASSERT_EQ(side, code->width * unit);
    int mismatches = 0;
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            const bool dark = code->data[(y / unit) * code->width + x / unit] & 1;
            if (block[y * side + x] != (dark ? 0x00 : 0xFF))
                ++mismatches;
        }
    EXPECT_EQ(mismatches, 0);
    // The finder pattern starts at the corner: dark at (0, 0), light ring at module 1.
    EXPECT_EQ(block[0], 0x00);
    EXPECT_EQ(block[(unit * 1 + 1) * side + unit * 1 + 1], 0xFF);
    QRcode_free(code);
    qrhelper_free(block);
}

TEST(QrHelper, LargestSymbolAtLargestUnit)
{
    // Version 40 at 64 dots a module: 11,328 dots a side, inside the 16,384 cap.
    int side = 0;
    unsigned char *block = qrhelper_encode("x", 40, 0, 64, &side);
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(side, 177 * 64);
    // Finder patterns at the three corners reach the last dot row and column.
    EXPECT_EQ(block[std::size_t(side) - 1], 0x00);
    EXPECT_EQ(block[std::size_t(side - 1) * side], 0x00);
    qrhelper_free(block);
}

} // namespace
