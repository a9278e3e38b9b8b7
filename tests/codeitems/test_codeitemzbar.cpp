// The print path through a real reader: the print image of a barcode item and of a QR code item
// (itemToImage, exactly what the command generation prints), put on white with a quiet zone,
// written as a PNG and decoded by zbarimg.

#include "codeitemsfixture.h"

#include "tests/codes/zbar_decode.h"

#include <QTemporaryDir>

using namespace CodeItemsTest;

namespace {

class CodeItemZbar : public CodeItemsTestBase
{
protected:
    void SetUp() override
    {
        CodeItemsTestBase::SetUp();
        ASSERT_TRUE(dir.isValid());
    }

    QTemporaryDir dir;
};

} // namespace

TEST_F(CodeItemZbar, Ean13ItemPrintsAReadableSymbol)
{
    // With and without the human-readable line below the bars.
    for (int hr : {0, 1}) {
        SCOPED_TRACE(hr);
        DSContentBarcodeGraphicsItem *item = makeBarcode(EAN13, "400638133393", 2, 10.0, hr);
        const QImage printed = item->itemToImage();
        ASSERT_EQ(printed.width(), 190);
        const CodesTest::ZbarResult r =
            CodesTest::zbarDecode(CodesTest::withQuietZone(printed, 24), dir, QString("ean13_%1").arg(hr), "ean13");
        ASSERT_TRUE(r.ran) << r.error.toStdString();
        EXPECT_EQ(r.exitCode, 0) << r.error.toStdString();
        EXPECT_EQ(r.data.toStdString(), "4006381333931"); // the check digit computed
        delete item;
    }
}

TEST_F(CodeItemZbar, QRCodeItemPrintsAReadableSymbol)
{
    struct Row {
        const char *name;
        QString text;
        int version;
        int level;
        int unit;
    };
    const Row rows[] = {
        {"ascii_v0_L", "https://example.com/vornidex?id=42", 0, 0, 3},
        {"utf8_v4_H",
         QString::fromUtf8("Gr\xc3\xbc\xc3\x9f"
                           "e, Vornidex \xe2\x9c\x93"),
         4, 3, 2},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        DSContentQRCodeGraphicsItem *item = makeQRCode(row.text, row.version, row.level, row.unit);
        const QImage printed = item->itemToImage();
        ASSERT_EQ(printed.size(), item->qrcodeImage.size());
        // A quiet zone of four modules.
        const CodesTest::ZbarResult r =
            CodesTest::zbarDecode(CodesTest::withQuietZone(printed, 4 * row.unit), dir, row.name, "qrcode");
        ASSERT_TRUE(r.ran) << r.error.toStdString();
        EXPECT_EQ(r.exitCode, 0) << r.error.toStdString();
        EXPECT_EQ(QString::fromUtf8(r.data), row.text);
        delete item;
    }
}
