// Module patterns against zint's encoding of the same data: Code 11 and MSI, which zbar does not
// read, and the variants that no reader here checks whole (add-ons, full-ASCII Code 39 with its
// check character, MSI with its check digit). Where zint draws wide elements at another ratio,
// the elements are compared as narrow or wide.

#include "codes_test_util.h"

#include "document/raster/nzbarcode.h"

#include <gtest/gtest.h>

#include <zint.h>

#include <ostream>
#include <string>
#include <vector>

using CodesTest::barString;
using CodesTest::drawVariant;
using CodesTest::runs;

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

// zint's first row as '1' and '0' modules; empty when zint refuses the data.
std::string zintBars(int symbology, const std::string &data, int option2)
{
    zint_symbol *symbol = ZBarcode_Create();
    if (!symbol)
        return std::string();
    symbol->symbology = symbology;
    symbol->option_2 = option2;
    std::string out;
    const int rc = ZBarcode_Encode(symbol, reinterpret_cast<const unsigned char *>(data.data()), int(data.size()));
    if (rc < ZINT_ERROR && symbol->rows >= 1) {
        for (int x = 0; x < symbol->width; ++x)
            out += ((symbol->encoded_data[0][x >> 3] >> (x & 7)) & 1) ? '1' : '0';
    }
    ZBarcode_Delete(symbol);
    return out;
}

// Elements as 'n' (one module) or 'w' (wider).
std::string narrowWide(const std::string &bars)
{
    std::string out;
    for (int r : runs(bars))
        out += r == 1 ? 'n' : 'w';
    return out;
}

struct ZintCase {
    const char *name;
    NZBarcodeCheckFunc check; // with draw: a variant; both null: the type code below
    NZBarcodeDrawFunc draw;
    int type;
    std::string text;
    int zintSymbology;
    std::string zintData;
    int zintOption2;
    bool exactModules; // same widths in modules, else narrow/wide only
};

const ZintCase kZintCases[] = {
    // Code 11: zint's option 1 gives C only, 0 gives C and K.
    {"code11_c", nullptr, nullptr, CODE11, "123-45", BARCODE_CODE11, "123-45", 1, false},
    {"code11_c_9", nullptr, nullptr, CODE11, "123456789", BARCODE_CODE11, "123456789", 1, false},
    {"code11_ck", nullptr, nullptr, CODE11, "1234567890", BARCODE_CODE11, "1234567890", 0, false},
    {"code11_ck_dashes", nullptr, nullptr, CODE11, "90-1234-5678-9", BARCODE_CODE11, "90-1234-5678-9", 0, false},
    // MSI without check digit, and the variant with the modulo-10 one.
    {"msi", nullptr, nullptr, MSI, "1234567", BARCODE_MSI_PLESSEY, "1234567", 0, false},
    {"msi_long", nullptr, nullptr, MSI, "908172635445362718", BARCODE_MSI_PLESSEY, "908172635445362718", 0, false},
    {"msic", GenMSICChecksum, MSIBarcode, 0, "1234567", BARCODE_MSI_PLESSEY, "1234567", 1, false},
    {"msic_b", GenMSICChecksum, MSIBarcode, 0, "80523", BARCODE_MSI_PLESSEY, "80523", 1, false},
    // Symbologies zbar also reads, here against a second peer.
    {"ean13", nullptr, nullptr, EAN13, "400638133393", BARCODE_EANX, "400638133393", 0, true},
    {"ean8", nullptr, nullptr, EAN8, "9638507", BARCODE_EANX, "9638507", 0, true},
    {"upca", nullptr, nullptr, UPCA, "03600029145", BARCODE_UPCA, "03600029145", 0, true},
    {"upce", nullptr, nullptr, UPCE, "654321", BARCODE_UPCE, "654321", 0, true},
    {"code93", nullptr, nullptr, CODE93, "TEST93", BARCODE_CODE93, "TEST93", 0, true},
    {"code93_full", nullptr, nullptr, CODE93, "a~!", BARCODE_CODE93, "a~!", 0, true},
    {"code39", nullptr, nullptr, CODE39, "ABC-12", BARCODE_CODE39, "ABC-12", 0, false},
    {"codabar", nullptr, nullptr, CODABAR, "123", BARCODE_CODABAR, "A123A", 0, false},
    {"itf", nullptr, nullptr, ITF, "123", BARCODE_C25INTER, "0123", 0, false},
    // Variants: add-ons after a gap of 10 modules (zint's option 2 is the gap).
    {"ean13_2", GenEAN13_2Checksum, EAN13_2Barcode, 0, "40063813339312", BARCODE_EANX, "400638133393+12", 10, true},
    {"ean13_5", GenEAN13_5Checksum, EAN13_5Barcode, 0, "40063813339352495", BARCODE_EANX, "400638133393+52495", 10,
     true},
    {"ean13_5_b", GenEAN13_5Checksum, EAN13_5Barcode, 0, "40063813339390000", BARCODE_EANX, "400638133393+90000", 10,
     true},
    {"ean8_2", GenEAN13_2Checksum, EAN8_2Barcode, 0, "963850733", BARCODE_EANX, "9638507+33", 10, true},
    {"ean8_5", GenEAN13_5Checksum, EAN8_5Barcode, 0, "963850724680", BARCODE_EANX, "9638507+24680", 10, true},
    {"upca_2", GenUPCA_2Checksum, EAN13_2Barcode, 0, "0360002914599", BARCODE_UPCA, "03600029145+99", 10, true},
    {"upca_5", GenUPCA_5Checksum, EAN13_5Barcode, 0, "0360002914513579", BARCODE_UPCA, "03600029145+13579", 10, true},
    {"upce_2", GenUPCE_2Checksum, UPCE_2Barcode, 0, "65432142", BARCODE_UPCE, "654321+42", 10, true},
    {"upce_5", GenUPCE_5Checksum, UPCE_5Barcode, 0, "65432197531", BARCODE_UPCE, "654321+97531", 10, true},
    {"itf14", GenIITF14Checksum, I25Barcode, 0, "1540014128876", BARCODE_C25INTER, "15400141288763", 0, false},
    {"i25c", GenI25CChecksum, I25Barcode, 0, "1234", BARCODE_C25INTER, "012348", 0, false},
    {"code39_full", GenCODE39FullChecksum, CODE39Barcode, 0, "a!{", BARCODE_EXCODE39, "a!{", 0, false},
    {"code39_full_check", GenCODE39CFullChecksum, CODE39Barcode, 0, "Ab1~", BARCODE_EXCODE39, "Ab1~", 1, false},
};

void PrintTo(const ZintCase &c, std::ostream *os)
{
    *os << c.name;
}

class ZintCompare : public ::testing::TestWithParam<ZintCase>
{
};

TEST_P(ZintCompare, SamePattern)
{
    const ZintCase &c = GetParam();
    std::string ours;
    if (c.check)
        ASSERT_GT(drawVariant(c.check, c.draw, c.text, 1, &ours), 0);
    else
        ours = barString(c.type, c.text);
    ASSERT_FALSE(ours.empty());
    const std::string theirs = zintBars(c.zintSymbology, c.zintData, c.zintOption2);
    ASSERT_FALSE(theirs.empty()) << "zint refused " << c.zintData;
    // zint mostly ends its row at the last bar; ours keeps the narrow gap or space that the
    // symbology's last character ends with (it counts in the width but is white either way).
    const auto visible = [](const std::string &bars) { return bars.substr(0, bars.find_last_of('1') + 1); };
    if (c.exactModules)
        EXPECT_EQ(visible(ours), visible(theirs));
    else
        EXPECT_EQ(narrowWide(visible(ours)), narrowWide(visible(theirs)));
}

INSTANTIATE_TEST_SUITE_P(Peers, ZintCompare, ::testing::ValuesIn(kZintCases),
                         [](const ::testing::TestParamInfo<ZintCase> &info) { return std::string(info.param.name); });

// Our wide elements are three modules, narrow ones one: nothing else appears.
TEST(ZintCompareWidths, TwoWidthSymbologiesUseOneAndThree)
{
    for (int type : {CODE39, ITF, CODABAR, CODE11, MSI}) {
        const std::string text = type == CODE39 ? "AZ09" : "1290";
        for (int r : runs(barString(type, text)))
            EXPECT_TRUE(r == 1 || r == 3) << "type " << type << " run " << r;
    }
}

} // namespace
