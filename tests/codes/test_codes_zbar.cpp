// Round trips through a real reader: every symbology zbar reads is rendered with a quiet zone,
// written as a PNG and decoded by zbarimg, which must give back exactly the expected data,
// check digit included where the symbology transmits it.

#include "codes_test_util.h"
#include "zbar_decode.h"

#include "document/raster/nzbarcode.h"
#include "document/raster/qrhelper.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QTemporaryDir>

#include <cstdlib>
#include <cstring>
#include <ostream>
#include <string>

namespace {

// Feeds text through the project's own encoders and compares what zbarimg reads back, byte for
// byte. A table of single cases drives the parameterised test, while the other tests sweep whole
// character ranges or build symbols by another route, such as a bar string or a QR block. Whatever
// the source, the pixels become a QImage, gain a white margin, are saved in the fixture's
// temporary directory and go to the reader with one symbology named. The enum values are passed to
// the encoder as its type codes, so their numbers matter.
enum Type { UPCA = 0, UPCE = 1, EAN13 = 2, EAN8 = 3, CODE39 = 4, ITF = 5, CODABAR = 6, CODE93 = 7, CODE128 = 8 };

// The encoder's RGB block as an image (a deep copy, the block is freed).
QImage barcodeImage(int type, int module, int height, const char *text)
{
    int w = 0;
    int h = 0;
    // The encoder allocates the block and fills in w and h; a null block becomes a null QImage,
    // which callers test with isNull().
    unsigned char *block = NZBarcodeUtils_GetBarcodeRGBData(type, module, 3, height, text, &w, &h);
    if (!block)
        return QImage();
    // The rows are packed, so the stride must be given: an EAN-13 of 95 modules at 2 dots is 190
    // dots, or 570 bytes a row, where QImage would otherwise assume rows padded to 572. This
    // constructor only borrows the buffer, so copy() has to come before the free.
    QImage image = QImage(block, w, h, 3 * w, QImage::Format_RGB888).copy();
    std::free(block);
    return image;
}

class ZbarTest : public ::testing::Test
{
protected:
    // A fatal failure in SetUp keeps the test body from running, so no test tries to write images
    // into a directory that wasn't created.
    void SetUp() override { ASSERT_TRUE(m_dir.isValid()); }
    // GoogleTest builds a new fixture for each test, so image names must differ only within one
    // test. The directory and its PNGs are removed with the fixture.
    QTemporaryDir m_dir;
};

struct RoundTrip {
    // Serves as both the test name suffix and the PNG name, so it must be unique and hold only
    // letters, digits and underscores.
    const char *name;
    int type;
    // Passed on through c_str(), so a zero byte would end the text early.
    std::string text;
    int module;
    // zbar's own name for the symbology. It selects the decoder to enable, and its prefix decides
    // whether a minimum length is set.
    const char *zbarName;
    // For ean13 the twelve digits 400638133393 have a weighted sum of 89, so the check digit is 1.
    // A wrong one given in the text is replaced: 5901234123450 must come back ending in 7.
    std::string expected;
};

// Expected data typed from each symbology's rules: EAN/UPC with their check digits, UPC-E as
// number system, six digits and check digit; Codabar with its start and stop characters.
const RoundTrip kRoundTrips[] = {
    {"ean13", EAN13, "400638133393", 2, "ean13", "4006381333931"},
    {"ean13_wrong_check", EAN13, "5901234123450", 2, "ean13", "5901234123457"},
    {"ean8", EAN8, "9638507", 2, "ean8", "96385074"},
    {"ean8_b", EAN8, "5512345", 3, "ean8", "55123457"},
    {"upca", UPCA, "03600029145", 2, "upca", "036000291452"},
    {"upca_b", UPCA, "01234567890", 2, "upca", "012345678905"},
    {"upce_end1", UPCE, "425261", 2, "upce", "04252614"},
    {"upce_end1_b", UPCE, "654321", 2, "upce", "06543217"},
    {"upce_end3", UPCE, "123453", 2, "upce", "01234531"},
    {"upce_end4", UPCE, "123454", 2, "upce", "01234543"},
    {"upce_end7", UPCE, "123457", 2, "upce", "01234572"},
    {"code39", CODE39, "CODE39", 2, "code39", "CODE39"},
    {"code39_specials", CODE39, "A-. $/+%Z", 2, "code39", "A-. $/+%Z"},
    {"code39_30", CODE39, "0123456789ABCDEFGHIJKLMNOPQRST", 1, "code39", "0123456789ABCDEFGHIJKLMNOPQRST"},
    {"itf_even", ITF, "12345678", 2, "i25", "12345678"},
    {"itf_odd", ITF, "1234567", 2, "i25", "01234567"},
    {"codabar_added", CODABAR, "40156", 2, "codabar", "A40156A"},
    {"codabar_given", CODABAR, "B12-34$:/.+D", 2, "codabar", "B12-34$:/.+D"},
    {"code93", CODE93, "TEST93", 2, "code93", "TEST93"},
    {"code93_full_ascii", CODE93, "Code 93: a~!", 2, "code93", "Code 93: a~!"},
    {"code128_c", CODE128, "123456", 2, "code128", "123456"},
    {"code128_c_then_b", CODE128, "12345", 2, "code128", "12345"},
    {"code128_b_then_c", CODE128, "AB1234", 2, "code128", "AB1234"},
    {"code128_b", CODE128, "Hello, World!", 2, "code128", "Hello, World!"},
    {"code128_a", CODE128,
     "\x01"
     "ABC\x1f"
     "DE",
     2, "code128",
     "\x01"
     "ABC\x1f"
     "DE"},
    {"code128_shifts", CODE128,
     "a\x01"
     "a\x01"
     "a",
     2, "code128",
     "a\x01"
     "a\x01"
     "a"},
    {"code128_odd_run", CODE128, "X12345Y", 2, "code128", "X12345Y"},
    {"code128_30", CODE128, "Vornidex-128 abc 1234567 xyz!~", 2, "code128", "Vornidex-128 abc 1234567 xyz!~"},
};

// GoogleTest finds this by argument type, so it must stay in the namespace of RoundTrip. Without
// it a failure would show the struct as raw bytes.
void PrintTo(const RoundTrip &c, std::ostream *os)
{
    *os << c.name;
}

// ZbarTest already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class ZbarRoundTrip : public ZbarTest, public ::testing::WithParamInterface<RoundTrip>
{
};

TEST_P(ZbarRoundTrip, DecodesExactly)
{
    const RoundTrip &c = GetParam();
    const QImage symbol = barcodeImage(c.type, c.module, 60, c.text.c_str());
    ASSERT_FALSE(symbol.isNull());
    // Quiet zone: at least 10 modules on each side. The variable-length symbologies take any
    // length here (zbar's own default minimum for ITF is 6 digits).
    const QString name(c.zbarName);
    QStringList extra;
    // EAN and UPC have fixed lengths, so they get no length setting. For code39 this gives
    // code39.min-length=1, to which zbarDecode adds the -S.
    if (!name.startsWith("ean") && !name.startsWith("up"))
        extra << name + ".min-length=1";
    if (name == "upca")
        extra << "ean13.enable"; // zbar finds UPC-A through its EAN-13 decoder
    const CodesTest::ZbarResult r =
        CodesTest::zbarDecode(CodesTest::withQuietZone(symbol, 12 * c.module), m_dir, c.name, name, extra);
    // Checked first because a PNG that can't be written or a reader that doesn't start leaves
    // exitCode at -1 and data empty; r.error then says why.
    ASSERT_TRUE(r.ran) << r.error.toStdString();
    EXPECT_EQ(r.exitCode, 0) << r.error.toStdString();
    EXPECT_EQ(r.data.toStdString(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Symbologies, ZbarRoundTrip, ::testing::ValuesIn(kRoundTrips),
                         [](const ::testing::TestParamInfo<RoundTrip> &info) { return std::string(info.param.name); });

// Every Code 128 value in sets A, B and C through the reader: the whole printable range, the
// control codes and digit pairs 00 to 99.
TEST_F(ZbarTest, Code128AllCharacters)
{
    std::string all;
    for (int c = 32; c < 128; ++c)
        all += char(c);
    // The 96 characters from 32 to 127 make four symbols of 24, and the offset in the name keeps
    // their files apart.
    for (std::size_t i = 0; i < all.size(); i += 24) {
        const std::string part = all.substr(i, 24);
        const QImage symbol = barcodeImage(CODE128, 2, 40, part.c_str());
        ASSERT_FALSE(symbol.isNull()) << part;
        const auto r =
            CodesTest::zbarDecode(CodesTest::withQuietZone(symbol, 24), m_dir, QString("b%1").arg(i), "code128");
        EXPECT_EQ(r.data.toStdString(), part);
    }
    // Starts at 1 because a zero byte would end the C string. The starts are 1, 16 and 31, so the
    // last symbol holds just byte 31 and the underscore.
    for (int start = 1; start < 32; start += 15) {
        std::string part;
        for (int c = start; c < start + 15 && c < 32; ++c)
            part += char(c);
        part += "_"; // 95, the last character of set A
        const QImage symbol = barcodeImage(CODE128, 2, 40, part.c_str());
        ASSERT_FALSE(symbol.isNull());
        const auto r =
            CodesTest::zbarDecode(CodesTest::withQuietZone(symbol, 24), m_dir, QString("a%1").arg(start), "code128");
        EXPECT_EQ(r.data.toStdString(), part);
    }
    for (int pair = 0; pair < 100; pair += 15) {
        std::string digits;
        // Pairs keep their leading zero, so 7 gives "07". The second digit is a std::string
        // because adding two chars would give an integer sum. Six symbols hold 15 pairs and the
        // last holds 90 to 99.
        for (int p = pair; p < pair + 15 && p < 100; ++p)
            digits += char('0' + p / 10) + std::string(1, char('0' + p % 10));
        const QImage symbol = barcodeImage(CODE128, 2, 40, digits.c_str());
        ASSERT_FALSE(symbol.isNull());
        const auto r =
            CodesTest::zbarDecode(CodesTest::withQuietZone(symbol, 24), m_dir, QString("c%1").arg(pair), "code128");
        EXPECT_EQ(r.data.toStdString(), digits);
    }
}

// Every basic Code 39, Code 93 and Codabar character and every full-ASCII pair of Code 93.
TEST_F(ZbarTest, TwoWidthAndCode93Characters)
{
    const std::string code39 = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ-. $/+%";
    // The 43 characters split into 22 and 21. Both types share the directory, so the type is part
    // of the file name.
    for (std::size_t i = 0; i < code39.size(); i += 22) {
        const std::string part = code39.substr(i, 22);
        for (int type : {CODE39, CODE93}) {
            const QImage symbol = barcodeImage(type, 2, 40, part.c_str());
            ASSERT_FALSE(symbol.isNull());
            const auto r =
                CodesTest::zbarDecode(CodesTest::withQuietZone(symbol, 24), m_dir, QString("t%1_%2").arg(type).arg(i),
                                      type == CODE39 ? "code39" : "code93");
            EXPECT_EQ(r.data.toStdString(), part) << "type " << type;
        }
    }
    std::string ascii;
    for (int c = 1; c < 128; ++c)
        ascii += char(c);
    // 127 bytes give eight parts of 15 and one of 7. Index i holds byte i + 1, which is what the
    // failure message prints.
    for (std::size_t i = 0; i < ascii.size(); i += 15) {
        const std::string part = ascii.substr(i, 15);
        const QImage symbol = barcodeImage(CODE93, 2, 40, part.c_str());
        ASSERT_FALSE(symbol.isNull());
        const auto r =
            CodesTest::zbarDecode(CodesTest::withQuietZone(symbol, 24), m_dir, QString("f%1").arg(i), "code93");
        EXPECT_EQ(r.data.toStdString(), part) << "from byte " << i + 1;
    }
    // Start C and stop D are given in the text and must come back unchanged, together with all
    // sixteen data characters.
    const QImage codabar = barcodeImage(CODABAR, 2, 40, "C0123456789-$:/.+D");
    const auto r = CodesTest::zbarDecode(CodesTest::withQuietZone(codabar, 24), m_dir, "codabar_all", "codabar");
    EXPECT_EQ(r.data.toStdString(), "C0123456789-$:/.+D");
}

TEST_F(ZbarTest, Itf14Variant)
{
    std::string bars;
    // Fourteen digits are seven pairs of 18 modules with wide elements at three, so 126; the start
    // adds 4, the stop 5 and the closing narrow space 1. That is 136 modules, or 272 dots at 2 a
    // module.
    ASSERT_EQ(CodesTest::drawVariant(GenIITF14Checksum, I25Barcode, "1540014128876", 2, &bars), 272);
    QImage symbol(int(bars.size()), 50, QImage::Format_RGB32);
    // Each character of bars is one dot column, repeated down all 50 rows.
    for (int y = 0; y < symbol.height(); ++y)
        for (int x = 0; x < symbol.width(); ++x)
            symbol.setPixel(x, y, bars[std::size_t(x)] == '1' ? 0xFF000000u : 0xFFFFFFFFu);
    const auto r = CodesTest::zbarDecode(CodesTest::withQuietZone(symbol, 24), m_dir, "itf14", "i25");
    EXPECT_EQ(r.data.toStdString(), "15400141288763");
}

// QR symbols from qrhelper: 8-bit data, every version and level the reader is given.
TEST_F(ZbarTest, QrRoundTrips)
{
    struct Qr {
        const char *text;
        int version;
        int level;
        int unit;
    };
    // The third text is UTF-8 with two- and three-byte characters, so it shows whether bytes above
    // 127 survive.
    const Qr cases[] = {
        {"HELLO", 0, 0, 3},
        {"Vornidex label 0001", 0, 3, 4},
        {"\xC3\xA4\xC3\xB6\xC3\xBC \xE4\xB8\xAD\xE6\x96\x87", 5, 1, 3},
        {"https://example.invalid/a?b=c&d=e", 10, 2, 2},
    };
    int n = 0;
    for (const Qr &c : cases) {
        int side = 0;
        unsigned char *block = qrhelper_encode(c.text, c.version, c.level, c.unit, &side);
        ASSERT_NE(block, nullptr) << c.text;
        // One byte a dot, packed: version 5 at 3 dots a module is 37 x 3 = 111 bytes a row, not a
        // multiple of 4, hence the explicit stride. The copy must precede qrhelper_free.
        const QImage symbol = QImage(block, side, side, side, QImage::Format_Grayscale8).copy();
        qrhelper_free(block);
        // The block has no margin of its own, so the four light modules that QR requires are added
        // here. The binary setting stops zbar from converting the bytes to another text encoding.
        const auto r = CodesTest::zbarDecode(CodesTest::withQuietZone(symbol, 4 * c.unit), m_dir,
                                             QString("qr%1").arg(n++), "qrcode", {"binary"});
        EXPECT_EQ(r.exitCode, 0) << r.error.toStdString();
        EXPECT_EQ(r.data.toStdString(), std::string(c.text));
    }
}

} // namespace
