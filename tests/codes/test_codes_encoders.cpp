// Encoder cases per symbology: values with their check characters, symbol widths in modules,
// the row limit, the refusals and the bounds of the public entry points.

#include "codes_test_util.h"

#include "document/raster/nzbarcode.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <cstring>
#include <ostream>
#include <string>
#include <vector>

using CodesTest::barString;
using CodesTest::checkValues;
using CodesTest::drawVariant;

namespace {

enum Type {
    UPCA = 0,
    UPCE = 1,
    EAN13 = 2,
    EAN8 = 3,
    CODE39 = 4,
    ITF = 5,
    CODABAR = 6,
    CODE93 = 7,
    CODE128 = 8,
    CODE11 = 9,
    MSI = 10
};

struct EncoderCase {
    const char *name;
    int type;
    std::string text;
    std::vector<int> values; // what the type's checker gives, start, checks and stop included
    int modules;             // symbol width with one-dot modules; 0 when the text is refused
};

// Check characters worked out by hand from each symbology's published rule.
const EncoderCase kEncoderCases[] = {
    // EAN/UPC: a given check digit is always replaced by the computed one.
    {"ean13_12", EAN13, "400638133393", {4, 0, 0, 6, 3, 8, 1, 3, 3, 3, 9, 3, 1}, 95},
    {"ean13_13_right", EAN13, "4006381333931", {4, 0, 0, 6, 3, 8, 1, 3, 3, 3, 9, 3, 1}, 95},
    {"ean13_13_wrong", EAN13, "4006381333937", {4, 0, 0, 6, 3, 8, 1, 3, 3, 3, 9, 3, 1}, 95},
    {"ean13_letter", EAN13, "40063813339A", {-1}, 0},
    {"ean13_11", EAN13, "40063813339", {-1}, 0},
    {"ean13_given_7", EAN13, "9638507", {9, 6, 3, 8, 5, 0, 7, 4}, 0}, // EAN-13 drawer refuses 8
    {"ean8_7", EAN8, "9638507", {9, 6, 3, 8, 5, 0, 7, 4}, 67},
    {"ean8_8_wrong", EAN8, "96385070", {9, 6, 3, 8, 5, 0, 7, 4}, 67},
    {"ean8_given_12", EAN8, "400638133393", {4, 0, 0, 6, 3, 8, 1, 3, 3, 3, 9, 3, 1}, 0},
    {"upca_11", UPCA, "03600029145", {0, 0, 3, 6, 0, 0, 0, 2, 9, 1, 4, 5, 2}, 95},
    {"upca_extra_ignored", UPCA, "03600029145X9", {0, 0, 3, 6, 0, 0, 0, 2, 9, 1, 4, 5, 2}, 95},
    {"upca_10", UPCA, "0360002914", {-1}, 0},
    {"upce_end1", UPCE, "654321", {6, 5, 4, 3, 2, 1, 7}, 51},
    {"upce_end3", UPCE, "123453", {1, 2, 3, 4, 5, 3, 1}, 51},
    {"upce_end4", UPCE, "123454", {1, 2, 3, 4, 5, 4, 3}, 51},
    {"upce_end7", UPCE, "123457", {1, 2, 3, 4, 5, 7, 2}, 51},
    {"upce_extra_ignored", UPCE, "6543219", {6, 5, 4, 3, 2, 1, 7}, 51},
    {"upce_5", UPCE, "65432", {-1}, 0},
    // Code 39: start and stop, 16 modules a character.
    {"code39_abc", CODE39, "ABC", {43, 10, 11, 12, 43}, 80},
    {"code39_specials", CODE39, "-. $/+%", {43, 36, 37, 38, 39, 40, 41, 42, 43}, 144},
    {"code39_lower", CODE39, "abc", {-1}, 0},
    {"code39_star", CODE39, "A*B", {-1}, 0},
    // ITF: a leading 0 for an odd count; start 4, pair 18, stop 6 modules.
    {"itf_123", ITF, "123", {0, 1, 2, 3}, 46},
    {"itf_1234", ITF, "1234", {1, 2, 3, 4}, 46},
    {"itf_letter", ITF, "12A4", {-1}, 0},
    // Codabar: values index "0123456789-$:/.+ABCD"; A added where the ends lack A to D.
    {"codabar_123", CODABAR, "123", {16, 1, 2, 3, 16}, 64},
    {"codabar_a123b", CODABAR, "A123B", {16, 1, 2, 3, 17}, 64},
    {"codabar_lower", CODABAR, "a123", {-1}, 0},
    // Code 93: C and K modulo 47; full-ASCII shift pairs.
    {"code93_test93", CODE93, "TEST93", {47, 29, 14, 28, 29, 9, 3, 41, 6, 47}, 91},
    {"code93_lower_a", CODE93, "a", {47, 46, 10, 8, 25, 47}, 55},
    {"code93_high", CODE93, "A\xC4", {-1}, 0},
    // Code 128: code sets chosen automatically, check modulo 103.
    {"code128_123456", CODE128, "123456", {105, 12, 34, 56, 44, 106}, 68},
    {"code128_12345", CODE128, "12345", {105, 12, 34, 100, 21, 54, 106}, 79},
    {"code128_ab1234", CODE128, "AB1234", {104, 33, 34, 99, 12, 34, 102, 106}, 90},
    {"code128_control_start",
     CODE128,
     "\x01"
     "A",
     {103, 65, 33, 28, 106},
     57},
    {"code128_shift_to_a",
     CODE128,
     "a\x01"
     "a",
     {104, 65, 98, 65, 65, 99, 106},
     79},
    {"code128_high", CODE128, "A\x80", {-1}, 0},
    // Code 11: C always, K from ten characters on.
    {"code11_6", CODE11, "123-45", {11, 1, 2, 3, 10, 4, 5, 5, 11}, 88},
    {"code11_9_c_only", CODE11, "123456789", {11, 1, 2, 3, 4, 5, 6, 7, 8, 9, 0, 11}, 116},
    {"code11_10_c_and_k", CODE11, "1234567890", {11, 1, 2, 3, 4, 5, 6, 7, 8, 9, 0, 1, 9, 11}, 134},
    {"code11_letter", CODE11, "12A", {-1}, 0},
    // MSI: no check digit; start 4, digit 16, stop 5 modules.
    {"msi_1234567", MSI, "1234567", {1, 2, 3, 4, 5, 6, 7}, 121},
    {"msi_dash", MSI, "12-4", {-1}, 0},
};

void PrintTo(const EncoderCase &c, std::ostream *os)
{
    *os << c.name;
}

class EncoderTable : public ::testing::TestWithParam<EncoderCase>
{
};

TEST_P(EncoderTable, ValuesAndWidth)
{
    const EncoderCase &c = GetParam();
    EXPECT_EQ(checkValues(BarFunctbl[c.type], c.text), c.values);
    EXPECT_EQ(NZBarcodeUtils_GetBarcodeWidthDots(c.type, 1, 3, c.text.c_str()), c.modules);
    if (c.modules > 0) {
        EXPECT_EQ(NZBarcodeUtils_GetBarcodeWidthDots(c.type, 2, 3, c.text.c_str()), c.modules * 2);
        EXPECT_EQ(barString(c.type, c.text).size(), std::size_t(c.modules));
    }
}

INSTANTIATE_TEST_SUITE_P(Symbologies, EncoderTable, ::testing::ValuesIn(kEncoderCases),
                         [](const ::testing::TestParamInfo<EncoderCase> &info) {
                             return std::string(info.param.name);
                         });

// Module patterns typed from the published tables.
TEST(EncoderPatterns, GuardsAndCharacters)
{
    // EAN-8 96385074: guard, L 9 6 3 8, centre, R 5 0 7 4, guard.
    EXPECT_EQ(barString(EAN8, "9638507"), "101"
                                          "0001011"
                                          "0101111"
                                          "0111101"
                                          "0110111"
                                          "01010"
                                          "1001110"
                                          "1110010"
                                          "1000100"
                                          "1011100"
                                          "101");
    // Code 39 "*" with its gap opens and closes every symbol.
    const std::string star = "1000101110111010";
    const std::string code39 = barString(CODE39, "A");
    ASSERT_EQ(code39.size(), 48u);
    EXPECT_EQ(code39.substr(0, 16), star);
    // A: wide bar, narrow space ... 100001001
    EXPECT_EQ(code39.substr(16, 16), "1110101000101110");
    EXPECT_EQ(code39.substr(32), star);
    // Code 128 Start C (211232) and Stop (2331112).
    const std::string code128 = barString(CODE128, "123456");
    EXPECT_EQ(code128.substr(0, 11), "11010011100");
    EXPECT_EQ(code128.substr(code128.size() - 13), "1100011101011");
    // Code 93 start (101011110) and the termination bar after the stop.
    const std::string code93 = barString(CODE93, "TEST93");
    EXPECT_EQ(code93.substr(0, 9), "101011110");
    EXPECT_EQ(code93.substr(code93.size() - 10), "1010111101");
    // MSI 1: start bit 1, then 0001, stop bit 0 and a narrow bar.
    EXPECT_EQ(barString(MSI, "1"), "1110"
                                   "1000"
                                   "1000"
                                   "1000"
                                   "1110"
                                   "1000"
                                   "1");
    // ITF 12: start, 1 in bars (wnnnw) interleaved with 2 in spaces (nwnnw), stop.
    EXPECT_EQ(barString(ITF, "12"), "1010"
                                    "111010001010111000"
                                    "111010");
}

TEST(EncoderPatterns, RgbBlockRowsAndColours)
{
    int w = 0;
    int h = 0;
    unsigned char *block = NZBarcodeUtils_GetBarcodeRGBData(EAN13, 2, 3, 5, "400638133393", &w, &h);
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(w, 190);
    EXPECT_EQ(h, 5);
    // Lead guard 101 at two dots a module.
    const unsigned char expect[6] = {0, 0, 255, 255, 0, 0};
    for (int x = 0; x < 6; ++x)
        for (int c = 0; c < 3; ++c)
            EXPECT_EQ(block[x * 3 + c], expect[x]) << "dot " << x;
    for (int i = 0; i < w * 3; ++i)
        ASSERT_TRUE(block[i] == 0 || block[i] == 255);
    for (int y = 1; y < h; ++y)
        EXPECT_EQ(std::memcmp(block, block + y * w * 3, std::size_t(w) * 3), 0) << "row " << y;
    std::free(block);
}

TEST(EncoderLimits, TextLength)
{
    const std::string thirty(30, '7');
    const std::string thirtyOne(31, '7');
    for (int type = 0; type < NZBARCODE_TYPE_COUNT; ++type) {
        EXPECT_EQ(NZBarcodeUtils_GetBarcodeWidthDots(type, 1, 3, thirtyOne.c_str()), 0) << type;
        EXPECT_EQ(NZBarcodeUtils_GetBarcodeWidthDots(type, 1, 3, ""), 0) << type;
        EXPECT_EQ(NZBarcodeUtils_GetBarcodeWidthDots(type, 1, 3, nullptr), 0) << type;
    }
    EXPECT_GT(NZBarcodeUtils_GetBarcodeWidthDots(CODE128, 1, 3, thirty.c_str()), 0);
}

TEST(EncoderLimits, RowOf1000Dots)
{
    // Cut group: EAN-13 of 95 modules at 11 dots is 1045 dots, cut to 1000.
    EXPECT_EQ(NZBarcodeUtils_GetBarcodeWidthDots(EAN13, 11, 3, "400638133393"), 1000);
    EXPECT_EQ(NZBarcodeUtils_GetBarcodeWidthDots(MSI, 9, 3, "1234567"), 1000);
    EXPECT_EQ(NZBarcodeUtils_GetBarcodeWidthDots(CODE93, 11, 3, "TEST93"), 1000);
    EXPECT_EQ(NZBarcodeUtils_GetBarcodeWidthDots(ITF, 22, 3, "123"), 1000);
    // Fail group: Code 39 of 30 characters is 512 modules; at 2 dots it overruns.
    const std::string code39(30, 'X');
    EXPECT_EQ(NZBarcodeUtils_GetBarcodeWidthDots(CODE39, 1, 3, code39.c_str()), 512);
    EXPECT_EQ(NZBarcodeUtils_GetBarcodeWidthDots(CODE39, 2, 3, code39.c_str()), 0);
    EXPECT_EQ(NZBarcodeUtils_GetBarcodeWidthDots(CODABAR, 16, 3, "123"), 0); // 1024 dots
    EXPECT_EQ(NZBarcodeUtils_GetBarcodeWidthDots(CODABAR, 15, 3, "123"), 960);
    EXPECT_EQ(NZBarcodeUtils_GetBarcodeWidthDots(CODE11, 12, 3, "123-45"), 0); // 1056 dots
    // Code 128 "AB1234" is 90 modules, 990 dots at 11; at 12 the stop's first 11 modules would
    // end at 88 * 12 = 1056, and the symbol fails.
    EXPECT_EQ(NZBarcodeUtils_GetBarcodeWidthDots(CODE128, 11, 3, "AB1234"), 990);
    EXPECT_EQ(NZBarcodeUtils_GetBarcodeWidthDots(CODE128, 12, 3, "AB1234"), 0);
}

TEST(EncoderLimits, Code128StopBarCutAtRowEnd)
{
    // "123456" is 68 modules: 952 dots at 14. At 15 the stop's first 11 modules end at
    // 66 * 15 = 990 and only its final bar runs past the row: cut at 1000. At 16 they would end
    // at 1056: fail.
    EXPECT_EQ(NZBarcodeUtils_GetBarcodeWidthDots(CODE128, 14, 3, "123456"), 952);
    EXPECT_EQ(NZBarcodeUtils_GetBarcodeWidthDots(CODE128, 15, 3, "123456"), 1000);
    EXPECT_EQ(NZBarcodeUtils_GetBarcodeWidthDots(CODE128, 16, 3, "123456"), 0); // 66 * 16 = 1056
}

TEST(EncoderSafety, TypeOutsideTablesSelectsNoEncoder)
{
    for (int type : {-1, 11, 12, 255, 256, INT_MAX, INT_MIN}) {
        int w = -7;
        int h = -7;
        EXPECT_EQ(NZBarcodeUtils_GetBarcodeRGBData(type, 2, 3, 10, "123456789012", &w, &h), nullptr) << type;
        EXPECT_EQ(w, -7);
        EXPECT_EQ(h, -7);
        EXPECT_EQ(NZBarcodeUtils_GetBarcodeWidthDots(type, 2, 3, "123456789012"), 0) << type;
    }
}

TEST(EncoderSafety, ModuleWidthClampedTo1To64)
{
    const char *text = "ABC";
    const int one = NZBarcodeUtils_GetBarcodeWidthDots(CODE39, 1, 3, text);
    ASSERT_EQ(one, 80);
    EXPECT_EQ(NZBarcodeUtils_GetBarcodeWidthDots(CODE39, 0, 3, text), one);
    EXPECT_EQ(NZBarcodeUtils_GetBarcodeWidthDots(CODE39, -5, 3, text), one);
    // 256 or 300 is 64, not the low byte (0 or 44).
    const int tiny = NZBarcodeUtils_GetBarcodeWidthDots(ITF, 1, 3, "12"); // 28 modules
    ASSERT_EQ(tiny, 28);
    EXPECT_EQ(NZBarcodeUtils_GetBarcodeWidthDots(ITF, 256, 3, "12"), 1000);
    EXPECT_EQ(barString(ITF, "12", 300), barString(ITF, "12", 64));
    EXPECT_EQ(NZBarcodeUtils_GetBarcodeWidthDots(MSI, 30, 3, "1"), 30 * 25);
    // The wide width plays no part.
    EXPECT_EQ(NZBarcodeUtils_GetBarcodeWidthDots(CODE39, 1, 0, text), one);
    EXPECT_EQ(NZBarcodeUtils_GetBarcodeWidthDots(CODE39, 1, 99, text), one);
}

TEST(EncoderSafety, HeightBounds)
{
    int w = 0;
    int h = 0;
    EXPECT_EQ(NZBarcodeUtils_GetBarcodeRGBData(CODE128, 1, 3, 0, "A", &w, &h), nullptr);
    EXPECT_EQ(NZBarcodeUtils_GetBarcodeRGBData(CODE128, 1, 3, -3, "A", &w, &h), nullptr);
    unsigned char *block = NZBarcodeUtils_GetBarcodeRGBData(CODE128, 1, 3, 1, "A", &w, &h);
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(h, 1);
    std::free(block);
    // A height beyond the image cap is clamped to it: 16,384 rows, not two billion.
    block = NZBarcodeUtils_GetBarcodeRGBData(CODE128, 1, 3, INT_MAX, "A", &w, &h);
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(w, 46);
    EXPECT_EQ(h, 16384);
    EXPECT_EQ(block[(std::size_t(h) * w - 1) * 3], 0); // last dot of the last row: stop bar
    std::free(block);
}

// Worst cases for the value buffer: every character a full-ASCII pair or a Code 128 shift.
TEST(EncoderSafety, WorstCaseValueSequencesFit)
{
    const std::string lower(30, 'z');
    std::vector<int> v = checkValues(GenCODE93Checksum, lower);
    ASSERT_EQ(v.size(), 1u + 60u + 3u);
    EXPECT_EQ(NZBarcodeUtils_GetBarcodeWidthDots(CODE93, 1, 3, lower.c_str()), 9 * 64 + 1);

    std::string shifts;
    for (int i = 0; i < 15; ++i)
        shifts += "a\x01";
    v = checkValues(GenCode128Checksum, shifts);
    ASSERT_NE(v, std::vector<int>{-1});
    EXPECT_EQ(v.size(), 1u + 15u + 2u * 15u + 2u); // Start B, a, Shift and \x01 each time
    EXPECT_EQ(NZBarcodeUtils_GetBarcodeWidthDots(CODE128, 1, 3, shifts.c_str()), 48 * 11 - 11 + 13);

    std::string controls;
    for (int i = 0; i < 15; ++i)
        controls += "\x01"
                    "a";
    v = checkValues(GenCode128Checksum, controls);
    EXPECT_EQ(v.size(), 1u + 30u + 15u + 2u);

    v = checkValues(GenCODE39FullChecksum, lower);
    EXPECT_EQ(v.size(), 62u);
    v = checkValues(GenCODE39CFullChecksum, std::string(30, '\x7f'));
    EXPECT_EQ(v.size(), 63u);
}

TEST(EncoderSafety, SetDotStopsAtRowEnd)
{
    unsigned char row[NZBARCODE_ROW_BYTES + 4] = {};
    row[NZBARCODE_ROW_BYTES] = 0x5A; // guard bytes past the row
    EXPECT_EQ(SetDot(row, 0, 0xA0, 3, 2), 6);
    EXPECT_EQ(row[0], 0xCC); // 11 00 11
    EXPECT_EQ(SetDot(row, 990, 0xFF, 8, 5), 1000);
    EXPECT_EQ(row[NZBARCODE_ROW_BYTES - 2], 0x03); // dots 990 .. 999 set
    EXPECT_EQ(row[NZBARCODE_ROW_BYTES - 1], 0xFF);
    EXPECT_EQ(row[NZBARCODE_ROW_BYTES], 0x5A);
    EXPECT_EQ(SetDot(row, 1000, 0xFF, 8, 1), 1000);
    EXPECT_EQ(row[NZBARCODE_ROW_BYTES], 0x5A);
    // Cleared for a 0.
    EXPECT_EQ(SetDot(row, 0, 0x00, 1, 2), 2);
    EXPECT_EQ(row[0], 0x0C);
}

TEST(EncoderSafety, DrawersRefuseForeignValues)
{
    unsigned char row[NZBARCODE_ROW_BYTES] = {};
    const unsigned char badDigit[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 0, 1, 2, 10, 255};
    EXPECT_EQ(EAN13Barcode(0, badDigit, row, 1), 0);
    const unsigned char noEnd[NZBARCODE_VALUE_BUFSIZE] = {};
    EXPECT_EQ(MSIBarcode(0, noEnd, row, 1), 0);
    const unsigned char code39[] = {43, 44, 43, 255};
    EXPECT_EQ(CODE39Barcode(0, code39, row, 1), 0);
    const unsigned char code128[] = {104, 107, 1, 106, 255};
    EXPECT_EQ(Code128Barcode(0, code128, row, 1), 0);
    const unsigned char ok128[] = {104, 33, 33, 106, 255};
    EXPECT_EQ(Code128Barcode(0, ok128, row, 0), 0); // a module width of 0 draws nothing
    EXPECT_EQ(Code128Barcode(0, ok128, row, 1), 46);
}

struct VariantCase {
    const char *name;
    NZBarcodeCheckFunc check;
    NZBarcodeDrawFunc draw;
    std::string text;
    std::vector<int> values;
    int modules; // 0 when refused
};

const VariantCase kVariantCases[] = {
    {"ean13_2",
     GenEAN13_2Checksum,
     EAN13_2Barcode,
     "40063813339312",
     {4, 0, 0, 6, 3, 8, 1, 3, 3, 3, 9, 3, 1, 1, 2},
     125},
    {"ean8_2", GenEAN13_2Checksum, EAN8_2Barcode, "963850712", {9, 6, 3, 8, 5, 0, 7, 4, 1, 2}, 97},
    {"ean13_5",
     GenEAN13_5Checksum,
     EAN13_5Barcode,
     "40063813339352495",
     {4, 0, 0, 6, 3, 8, 1, 3, 3, 3, 9, 3, 1, 5, 2, 4, 9, 5},
     152},
    {"ean8_5", GenEAN13_5Checksum, EAN8_5Barcode, "963850752495", {9, 6, 3, 8, 5, 0, 7, 4, 5, 2, 4, 9, 5}, 124},
    {"ean_2_wrong_length", GenEAN13_2Checksum, EAN13_2Barcode, "4006381333931", {-1}, 0},
    {"ean13_2_drawn_as_ean8",
     GenEAN13_2Checksum,
     EAN8_2Barcode,
     "40063813339312",
     {4, 0, 0, 6, 3, 8, 1, 3, 3, 3, 9, 3, 1, 1, 2},
     0},
    {"upca_2", GenUPCA_2Checksum, EAN13_2Barcode, "0360002914512", {0, 0, 3, 6, 0, 0, 0, 2, 9, 1, 4, 5, 2, 1, 2}, 125},
    {"upca_5",
     GenUPCA_5Checksum,
     EAN13_5Barcode,
     "0360002914552495",
     {0, 0, 3, 6, 0, 0, 0, 2, 9, 1, 4, 5, 2, 5, 2, 4, 9, 5},
     152},
    {"upce_2", GenUPCE_2Checksum, UPCE_2Barcode, "65432112", {6, 5, 4, 3, 2, 1, 7, 1, 2}, 81},
    {"upce_5", GenUPCE_5Checksum, UPCE_5Barcode, "65432152495", {6, 5, 4, 3, 2, 1, 7, 5, 2, 4, 9, 5}, 108},
    {"upce_5_short", GenUPCE_5Checksum, UPCE_5Barcode, "6543215249", {-1}, 0},
    {"i25c_odd", GenI25CChecksum, I25Barcode, "123", {1, 2, 3, 6}, 46},
    {"i25c_even", GenI25CChecksum, I25Barcode, "1234", {0, 1, 2, 3, 4, 8}, 64},
    {"itf14_13", GenIITF14Checksum, I25Barcode, "1540014128876", {1, 5, 4, 0, 0, 1, 4, 1, 2, 8, 8, 7, 6, 3}, 136},
    {"itf14_14_replaced",
     GenIITF14Checksum,
     I25Barcode,
     "15400141288769",
     {1, 5, 4, 0, 0, 1, 4, 1, 2, 8, 8, 7, 6, 3},
     136},
    {"itf14_12", GenIITF14Checksum, I25Barcode, "154001412887", {-1}, 0},
    {"code39_full", GenCODE39FullChecksum, CODE39Barcode, "a", {43, 41, 10, 43}, 64},
    {"code39_full_check", GenCODE39CFullChecksum, CODE39Barcode, "a", {43, 41, 10, 8, 43}, 80},
    {"code39_full_high", GenCODE39FullChecksum, CODE39Barcode, "\x80", {-1}, 0},
    {"ean14", GenCodeEAN14Checksum, Code128Barcode, "1540014128876", {105, 15, 40, 1, 41, 28, 87, 63, 28, 106}, 112},
    {"ean14_short", GenCodeEAN14Checksum, Code128Barcode, "154001412887", {-1}, 0},
    {"ean128_short_digits", GenCodeEAN128Checksum, Code128Barcode, "12", {104, 102, 17, 18, 88, 106}, 68},
    {"ean128_digits", GenCodeEAN128Checksum, Code128Barcode, "1234", {105, 102, 12, 34, 24, 106}, 68},
    {"code128m_start_c",
     GenCode128MChecksum,
     Code128Barcode,
     "\x99"
     "1234",
     {105, 12, 34, 82, 106},
     57},
    {"code128m_shift", GenCode128MChecksum, Code128Barcode, "ab\x92\x01", {104, 65, 66, 98, 65, 31, 106}, 79},
    {"code128m_switch",
     GenCode128MChecksum,
     Code128Barcode,
     "\x97"
     "A\x93"
     "12\x94"
     "a",
     {103, 33, 99, 12, 100, 65, 65, 106},
     90},
    {"code128m_odd_in_c",
     GenCode128MChecksum,
     Code128Barcode,
     "\x99"
     "123",
     {-1},
     0},
    {"code128m_code_b_in_b",
     GenCode128MChecksum,
     Code128Barcode,
     "A\x94"
     "B",
     {-1},
     0},
    {"code128m_late_start", GenCode128MChecksum, Code128Barcode, "A\x99", {-1}, 0},
    {"code128m_lower_in_a",
     GenCode128MChecksum,
     Code128Barcode,
     "\x97"
     "a",
     {-1},
     0},
    {"code128m_trailing_shift", GenCode128MChecksum, Code128Barcode, "A\x92", {-1}, 0},
    {"msic", GenMSICChecksum, MSIBarcode, "1234567", {1, 2, 3, 4, 5, 6, 7, 4}, 137},
    {"msic_19_digits", GenMSICChecksum, MSIBarcode, "1234567890123456789", {-1}, 0},
};

void PrintTo(const VariantCase &c, std::ostream *os)
{
    *os << c.name;
}

class VariantTable : public ::testing::TestWithParam<VariantCase>
{
};

TEST_P(VariantTable, ValuesAndWidth)
{
    const VariantCase &c = GetParam();
    EXPECT_EQ(checkValues(c.check, c.text), c.values);
    EXPECT_EQ(drawVariant(c.check, c.draw, c.text, 1), c.modules);
}

INSTANTIATE_TEST_SUITE_P(Variants, VariantTable, ::testing::ValuesIn(kVariantCases),
                         [](const ::testing::TestParamInfo<VariantCase> &info) {
                             return std::string(info.param.name);
                         });

TEST(VariantLimits, AddOnFormThatOverrunsFails)
{
    // EAN-13 with a 5-digit add-on is 152 modules: 6 dots fit (912), 7 do not (1064).
    EXPECT_EQ(drawVariant(GenEAN13_5Checksum, EAN13_5Barcode, "40063813339352495", 6), 912);
    EXPECT_EQ(drawVariant(GenEAN13_5Checksum, EAN13_5Barcode, "40063813339352495", 7), 0);
}

TEST(VariantLimits, Ean14TakesAtMost100Digits)
{
    const std::string digits(120, '1');
    std::vector<int> v = checkValues(GenCodeEAN14Checksum, digits);
    // 100 digits and the check digit: Start C, 50 pairs, Code B, the last digit, check, Stop.
    ASSERT_EQ(v.size(), 1u + 50u + 2u + 2u);
    EXPECT_EQ(v[0], 105);
    EXPECT_EQ(v[51], 100);
}

} // namespace
