// Code 128 and EAN-13 module rows: hand-typed symbols, libzint's encoding of the same data, and
// zbarimg reading a picture of our row.
#include "commandtest.h"

#include "printerlibs/dscode128.h"
#include "printerlibs/dsean13.h"

#include <gtest/gtest.h>
#include <zint.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

// Bar and space widths to modules ('1' a bar), bar first.
std::string Modules(const std::string &widths)
{
    std::string out;
    bool bar = true;
    for (char w : widths) {
        out.append(static_cast<size_t>(w - '0'), bar ? '1' : '0');
        bar = !bar;
    }
    return out;
}

const char *const kStop = "2331112";

std::string Ean13Row(const std::string &text)
{
    std::vector<unsigned char> row(static_cast<size_t>(EAN13_width()), 0x55);
    if (EAN13_build(text.c_str(), row.data()) != 0)
        return "refused";
    std::string out;
    for (unsigned char m : row)
        out += m == 1 ? '1' : m == 0 ? '0' : '?';
    return out;
}

std::string Code128Row(const std::string &text, int capacity = 4096)
{
    std::vector<unsigned char> row(static_cast<size_t>(capacity), 0x55);
    const int n = code128_encode_raw(text.c_str(), row.data(), capacity);
    std::string out;
    for (int i = 0; i < n; ++i)
        out += row[static_cast<size_t>(i)] == 0xFF ? '1' : row[static_cast<size_t>(i)] == 0 ? '0' : '?';
    return out;
}

// zint's row as '1' and '0' modules.
std::string ZintRow(int symbology, const std::string &data)
{
    zint_symbol *symbol = ZBarcode_Create();
    symbol->symbology = symbology;
    std::string out;
    if (ZBarcode_Encode(symbol, reinterpret_cast<const unsigned char *>(data.data()), static_cast<int>(data.size()))
        < ZINT_ERROR) {
        for (int x = 0; x < symbol->width; ++x)
            out += ((symbol->encoded_data[0][x >> 3] >> (x & 7)) & 1) ? '1' : '0';
    }
    ZBarcode_Delete(symbol);
    return out;
}

// The row drawn 2 dots a module and 60 high with 10 quiet modules a side, read by zbarimg.
std::string Zbar(const std::string &modules, const char *symbology)
{
    commandtest::TempFolder folder;
    const int quiet = 10, scale = 2, height = 60;
    const int width = static_cast<int>(modules.size() + 2 * quiet) * scale;
    std::string pgm = "P5 " + std::to_string(width) + " " + std::to_string(height) + " 255\n";
    std::string line;
    for (int x = 0; x < width; ++x) {
        const int m = x / scale - quiet;
        line +=
            (m >= 0 && m < static_cast<int>(modules.size()) && modules[static_cast<size_t>(m)] == '1') ? '\0' : '\xFF';
    }
    for (int y = 0; y < height; ++y)
        pgm += line;
    const std::string path = folder.Write("row.pgm", pgm);
    const std::string command =
        std::string(ZBARIMG_PATH) + " -q --raw -Sdisable -S" + symbology + ".enable " + path + " 2>/dev/null";
    std::string out;
    if (FILE *p = popen(command.c_str(), "r")) {
        char buffer[512];
        size_t n;
        while ((n = fread(buffer, 1, sizeof(buffer), p)) > 0)
            out.append(buffer, n);
        pclose(p);
    }
    while (!out.empty() && out.back() == '\n')
        out.pop_back();
    return out;
}

TEST(Ean13Test, RowOfTwelveDigitsWithCheckDigit)
{
    // 400638133393 has the check digit 1; the leading 4 takes L G L L G G for digits 1 to 6.
    // Left patterns start with a space, right ones with a bar.
    auto left = [](const std::string &widths) {
        std::string m = Modules(widths);
        for (char &c : m)
            c = c == '1' ? '0' : '1';
        return m;
    };
    const std::string want = "0"
                             "101"
                             + left("3211") /* 0 L */ + left("1123") /* 0 G */ + left("1114") /* 6 L */
                             + left("1411") /* 3 L */ + left("3121") /* 8 G */ + left("1222") /* 1 G */ + "01010"
                             + Modules("1411") /* 3 */ + Modules("1411") /* 3 */ + Modules("1411") /* 3 */
                             + Modules("3112") /* 9 */ + Modules("1411") /* 3 */ + Modules("2221") /* check 1 */
                             + "101"
                               "0";
    EXPECT_EQ(Ean13Row("400638133393"), want);
    EXPECT_EQ(Zbar(Ean13Row("400638133393").substr(1, 95), "ean13"), "4006381333931");
}

TEST(Ean13Test, AgreesWithZintAndZbar)
{
    const char *const texts[] = {"000000000000", "590123412345", "978014300723", "123456789012", "9999999999994"};
    for (const char *text : texts) {
        const std::string ours = Ean13Row(text);
        ASSERT_EQ(ours.size(), 97u) << text;
        EXPECT_EQ(ours.front(), '0');
        EXPECT_EQ(ours.back(), '0');
        EXPECT_EQ(ours.substr(1, 95), ZintRow(BARCODE_EANX, std::string(text).substr(0, 12))) << text;
        const std::string decoded = Zbar(ours.substr(1, 95), "ean13");
        EXPECT_EQ(decoded.substr(0, 12), std::string(text).substr(0, 12)) << text;
    }
    // Twelve zeros: the weighted sum is 0, so the check digit is 0 in its R pattern.
    EXPECT_EQ(Ean13Row("000000000000").substr(86, 7), "1110010");
}

TEST(Ean13Test, NonDigitIsRefusedWithRowUntouched)
{
    EXPECT_EQ(Ean13Row("01234567890A"), "refused");
    EXPECT_EQ(Ean13Row("0123"), "refused");
    std::vector<unsigned char> row(97, 0x55);
    EXPECT_EQ(EAN13_build("01234567890A", row.data()), -1);
    EXPECT_EQ(row, std::vector<unsigned char>(97, 0x55));
    EXPECT_EQ(EAN13_width(), 97);
}

TEST(Code128Test, HandTypedSymbols)
{
    struct Case {
        std::string text;
        std::vector<const char *> widths; // start, data, check
    };
    const Case cases[] = {
        // Empty: START C and the check symbol 105 mod 103 = 2.
        {"", {"211232", "222221"}},
        // Digits pair up in set C: 12, 34, 56; check (105 + 12 + 68 + 168) mod 103 = 44.
        {"123456", {"211232", "112232", "131123", "331121", "132131"}},
        // Sets A and B cost the same; A is found first: START A, 33, 17, check 67.
        {"A1", {"211412", "111323", "123221", "141122"}},
        // Lower case needs set B: START B, 65 (a), 66 (b), check (104 + 65 + 132) mod 103 = 95.
        {"ab", {"211214", "121124", "121421", "114113"}},
    };
    for (const Case &c : cases) {
        std::string expected;
        for (const char *w : c.widths)
            expected += Modules(w);
        expected += Modules(kStop);
        EXPECT_EQ(Code128Row(c.text), expected) << c.text;
    }
    EXPECT_EQ(Code128Row("", 46).size(), 35u);
    EXPECT_EQ(Code128Row("123456").size(), 68u);
}

TEST(Code128Test, RefusalsAndCapacity)
{
    EXPECT_EQ(Code128Row("abc\x80"), "");
    EXPECT_EQ(Code128Row("\xC3\xA9"), "");
    EXPECT_EQ(Code128Row("", 45), "");
    // 123456 needs exactly 68 modules.
    EXPECT_EQ(Code128Row("123456", 67), "");
    EXPECT_EQ(Code128Row("123456", 68).size(), 68u);
    std::vector<unsigned char> row(100);
    EXPECT_EQ(code128_encode_raw(nullptr, row.data(), 100), 0);
    EXPECT_EQ(code128_estimate_len("12345"), 11 * ((11 * 5) / 10) + 35);
    EXPECT_EQ(code128_estimate_len(""), 35);
}

TEST(Code128Test, CheapestRowsAgreeWithZintAndReadBack)
{
    const char *const texts[] = {
        "Hello World",         "12345678", "ABC123456DEF", "a1b2c3d4", "00ABC", "Code 128 mixed 1234567890 text", "X9",
        "9876543210123456789A"};
    for (const char *text : texts) {
        const std::string ours = Code128Row(text);
        const std::string zint = ZintRow(BARCODE_CODE128, text);
        ASSERT_FALSE(ours.empty()) << text;
        // zint may pick other sets of the same cost; never a cheaper encoding.
        EXPECT_LE(ours.size(), zint.size()) << text;
        EXPECT_EQ(Zbar(ours, "code128"), text) << text;
    }
    EXPECT_EQ(Code128Row("Hello World"), ZintRow(BARCODE_CODE128, "Hello World"));
    EXPECT_EQ(Code128Row("12345678"), ZintRow(BARCODE_CODE128, "12345678"));
}

TEST(Code128Test, LongTextsCostLinearlyAndPastSixteenBits)
{
    // 3000 lower-case letters: START B and 3000 symbols cost 33011 modules, more than a 16-bit
    // cost can hold.
    const std::string letters(3000, 'a');
    EXPECT_EQ(Code128Row(letters, 40000).size(), 33011u + 24);
    // Alternating digits and letters offer a set change at every byte: a search that kept every
    // path would never end.
    std::string mixed;
    for (int i = 0; i < 2000; ++i)
        mixed += (i % 3 == 2) ? 'x' : static_cast<char>('0' + i % 10);
    const std::string row = Code128Row(mixed, 40000);
    EXPECT_FALSE(row.empty());
    EXPECT_EQ(row.substr(row.size() - 13), Modules(kStop));
}

} // namespace
