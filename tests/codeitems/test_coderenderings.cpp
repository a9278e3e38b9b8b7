// What every code item gives each reader of its picture, held to digests of the renderings as
// they were when the images were settled: the content image, the print image, the item painted at
// zoom 1 and zoomed, the item in the scene as a view shows it, and the item on the page image that
// is sent to the printer. Each symbology with and without the human-readable line, the error cross,
// a few module widths and resolutions, and quarter turns. A digest covers the image's format, size
// and every pixel, so a change of colours, of format or of a single dot fails.
//
// After a deliberate change of the rendering, the failures print each case's new digests.

#include "codeitemsfixture.h"

#include "document/dspagegraphicsitemutils.h"

#include <QCryptographicHash>
#include <QPainter>
#include <QStringList>

#include <cmath>

using namespace CodeItemsTest;

namespace {

class CodeRenderings : public CodeItemsTestBase
{
protected:
    void setUpPage() override
    {
        page->widthMM = 120;
        page->heightMM = 80;
        page->setPageDPI(203, 203);
        page->setPageScale(1.0);
        page->resize();
    }

    // The item painted by paint() at the page's zoom, into a transparent image of its size rounded
    // up, as the view draws it; a null image when that size is empty.
    static QImage painted(DSContentRectGraphicsItem *item)
    {
        const QSizeF size = item->itemSizePixel;
        const QSize rounded(int(std::ceil(size.width())), int(std::ceil(size.height())));
        return rounded.isEmpty() ? QImage() : paintedImage(item, rounded);
    }
};

// Twelve hex digits of the MD5 of the format, the size and the pixels (the bytes of each line
// for formats of whole bytes a pixel, the colours otherwise, so no padding bit counts).
QString digest(const QImage &image)
{
    if (image.isNull())
        return QStringLiteral("null");
    QCryptographicHash hash(QCryptographicHash::Md5);
    const qint32 head[] = {qint32(image.format()), image.width(), image.height()};
    hash.addData(reinterpret_cast<const char *>(head), sizeof head);
    if (image.depth() >= 8) {
        const int lineBytes = image.width() * image.depth() / 8;
        for (int y = 0; y < image.height(); ++y)
            hash.addData(reinterpret_cast<const char *>(image.constScanLine(y)), lineBytes);
    } else {
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QRgb p = image.pixel(x, y);
                hash.addData(reinterpret_cast<const char *>(&p), sizeof p);
            }
        }
    }
    return QString::fromLatin1(hash.result().toHex().left(12));
}

// The scene around the item (the page beneath it included) drawn as a view draws it.
QImage sceneAround(QGraphicsScene *scene, QGraphicsItem *item)
{
    const QRect area = item->sceneBoundingRect().toAlignedRect().adjusted(-2, -2, 2, 2);
    QImage image(area.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    scene->render(&painter, QRectF(image.rect()), QRectF(area));
    return image;
}

enum Kind { Barcode, QRCode };

struct Case {
    const char *name;
    Kind kind;
    int type; // barcode type, or QR module width
    const char *text;
    int narrow;
    double heightMM;
    int hr;
    double dpi;
    int rotation;
    // content, print, painted at zoom 1, painted at zoom 1.5, scene, page image
    const char *digests;
};

const Case kCases[] = {
    // clang-format off
    {"upca",            Barcode, UPCA,    "03600029145",  2, 10.0, 0, 203, 0,
     "5f292199ab91 b7e7481cea55 5f292199ab91 97d8f3808d5b 186f27a44cf3 2eb11d5fd5bb"},
    {"upca_hr",         Barcode, UPCA,    "03600029145",  2, 10.0, 1, 203, 0,
     "f17c96fe36ed 9e525e6b036a a6afcbf59e32 31c78387b5cd d53585b45752 e849e48869e6"},
    {"upce",            Barcode, UPCE,    "425261",       2, 12.5, 0, 203, 0,
     "fd899454accf 22758aa1e4f8 5affe7cea474 26974595a4d9 d644f114f435 eb9870a99fd3"},
    {"upce_hr",         Barcode, UPCE,    "425261",       2, 12.5, 1, 203, 90,
     "bae79870e4e8 48c1a199f812 797f62b7c603 68528fc8b60c c8d9f473f45c e4e2d22feea7"},
    {"ean13",           Barcode, EAN13,   "400638133393", 2, 10.0, 0, 203, 0,
     "052fc9ba745b ea353e8e15c3 052fc9ba745b 65efcf154f95 49bb65930c07 5d3f2f98720d"},
    {"ean13_hr",        Barcode, EAN13,   "400638133393", 3, 10.0, 1, 203, 180,
     "59d734d36dc4 749a89dd3c82 45a0751d40a8 2c8cd2de997f 3951bae296c0 fe8fcec07ab2"},
    {"ean8",            Barcode, EAN8,    "9638507",      2, 10.0, 0, 300, 0,
     "f61803268843 9e5354139a35 f61803268843 02695f394369 dbc9d5429432 df991784750b"},
    {"ean8_hr",         Barcode, EAN8,    "9638507",      2, 10.0, 1, 300, 270,
     "a59cae65ae8d 6c6108270c48 a59cae65ae8d d6a387f3d268 cb14161047fa af6e10203b2d"},
    {"code39",          Barcode, CODE39,  "ABC",          1, 8.0,  0, 203, 90,
     "cb9318ad1838 3bb38384cc83 cb9318ad1838 0ef757a66732 7e558fa5ab93 6bd953d02f5d"},
    {"code39_hr",       Barcode, CODE39,  "ABC",          1, 8.0,  1, 203, 0,
     "bf831067a488 cc939002b3cc bf831067a488 ae7e42b64a66 d728413da31c 45ae218e2ca6"},
    {"itf",             Barcode, ITF,     "12345678",     2, 10.0, 0, 203, 0,
     "460f573a1f10 d2c1930044f6 460f573a1f10 ebfe998cf9dc 116bf133f07d 159818832425"},
    {"itf_hr",          Barcode, ITF,     "12345678",     2, 10.0, 1, 203, 0,
     "f50a11c0af1b 065274bf4044 1dd2653c154d 4f8f7456833a 5d26e9daf46d 9836d3d27730"},
    {"codabar",         Barcode, CODABAR, "A123456B",     2, 10.0, 0, 203, 0,
     "d39ad5ff2352 b050876f3ff7 ede3b6d9ede5 3582a4768ec9 2737dc00cbd0 167f852f123c"},
    {"codabar_hr",      Barcode, CODABAR, "A123456B",     2, 10.0, 1, 203, 180,
     "fdac707371c5 0d9bbe70fd3e 9fad4183e32f 10ea730a173f 911bb5cce7ed cf30e34a6631"},
    {"code93",          Barcode, CODE93,  "TEST93",       2, 10.0, 0, 203, 0,
     "7f8c9520fbcb 302e37d4b3ca 7f8c9520fbcb e30f8fa2dda1 fd57d693db68 84935fc91476"},
    {"code93_hr",       Barcode, CODE93,  "TEST93",       2, 10.0, 1, 203, 0,
     "517c1cdabe94 f033ba875f6f 40c000d6add9 2afd65af1a23 4f36791713cf 307d47f36e3f"},
    {"code128",         Barcode, CODE128, "AB1234",       1, 10.0, 0, 203, 0,
     "d295a5629cb9 7079caa32eae d295a5629cb9 30429ba80e3c 963d4fb841e6 5c2c512b7094"},
    {"code128_hr",      Barcode, CODE128, "0000004711",   2, 10.0, 1, 203, 90,
     "458cff31719d 6252e3a4f142 0c3a9f333faa 8fb1f6fde96d 3c2b08a412fa 0d196af92b12"},
    {"code128_hr_406",  Barcode, CODE128, "0000004711",   4, 5.0,  1, 406, 0,
     "155ed0805bb0 60874342b8c4 7fe818d536a6 6e07f791b15a 882a568f67b2 088f1c03ba1a"},
    {"code11",          Barcode, CODE11,  "123-45",       2, 10.0, 0, 203, 0,
     "37eabc791fbb 6668177b08ab 37eabc791fbb baacb8536a7c a5a9de73fb97 acd26b56964c"},
    {"code11_hr",       Barcode, CODE11,  "123-45",       2, 10.0, 1, 203, 0,
     "27bbee643f87 39844fa1bfce b492e04ef9f3 3c5644f3e494 a1af381aa32d 2ea3b27ecd63"},
    {"msi",             Barcode, MSI,     "123",          2, 10.0, 0, 203, 270,
     "8a097ec6055c 504136b663ec 8a097ec6055c bcb78e38161f 94876cc1ec5a 0b95bea3bcd0"},
    {"msi_hr",          Barcode, MSI,     "123",          2, 10.0, 1, 203, 0,
     "343788c72906 02a0fb45996f 7ca023176da7 86b8b955e443 b9a5e0bb1e5d 8cccb4d088b6"},
    // The line wider than the bars is cut; a narrow one is centred.
    {"hr_wider_than_bars", Barcode, CODE128, "1234",      1, 10.0, 1, 203, 0,
     "798548063eb1 75d4a28fd53b a1966dc3d105 d524d7a937ee 81663717ab8f d3c80b7de316"},
    {"error_cross",     Barcode, EAN13,   "abc",          2, 10.0, 0, 203, 0,
     "3fa106d50c76 1f96fef2da8f 3fa106d50c76 2fea3d9acfbd d165ff44f08e 0daadffa2cfa"},
    {"error_cross_hr",  Barcode, EAN13,   "abc",          2, 10.0, 1, 203, 90,
     "2802145189ae 0e164deb49f7 6e6fcdc59f1d 897ca68c882d 850a963a450e 72a5756b5c12"},
    {"error_cross_empty", Barcode, CODE128, "",           2, 10.0, 1, 203, 0,
     "1069a9afe019 33369cbaed1d 861e6f3b1bb1 7b4cd022893c e0b7ddd30d5a 943e5a34531d"},
    {"unknown_type",    Barcode, 11,      "123",          2, 10.0, 0, 203, 0,
     "3fa106d50c76 1f96fef2da8f 3fa106d50c76 2fea3d9acfbd d165ff44f08e 0daadffa2cfa"},
    {"no_bar_height",   Barcode, CODE128, "123",          2, 0.0,  1, 203, 0,
     "null null null null d6968873a468 179d49b07abd"},
    {"qr",              QRCode,  3,       "HELLO",        0, 0.0,  0, 203, 0,
     "feb51cc6ca20 33a626aae01f c462f481424c a2c2b5eb1772 944348e2ff6a 5e869bb6afc4"},
    {"qr_turned",       QRCode,  2,       "https://example.org/item/4711", 0, 0.0, 0, 203, 90,
     "07556930828c 262b5cb87f44 5fcc8f62b9cd 85822d93dd22 bd4a03443bda 69769b294729"},
    {"qr_error",        QRCode,  3,       "",             0, 0.0,  0, 203, 0,
     "ad81e5b31e0c c2d291c25168 82c6992db0c0 68c18df1818f 8f2f9f5cda23 943e5a34531d"},
    // clang-format on
};

} // namespace

TEST_F(CodeRenderings, ScreenAndPrinterGetTheSettledImages)
{
    QStringList changed;
    for (const Case &c : kCases) {
        SCOPED_TRACE(c.name);
        page->setPageScale(1.0);
        page->setPageDPI(c.dpi, c.dpi);
        DSContentRectGraphicsItem *item = nullptr;
        if (c.kind == Barcode)
            item = makeBarcode(c.type, QString::fromLatin1(c.text), c.narrow, c.heightMM, c.hr);
        else
            item = makeQRCode(QString::fromLatin1(c.text), 0, 0, c.type);
        item->setItemPosMM(QPointF(60, 40));
        item->setRotation(c.rotation);

        QStringList got;
        got << digest(item->contentToImage()) << digest(item->itemToImage()) << digest(painted(item));
        page->setPageScale(1.5);
        got << digest(painted(item)) << digest(sceneAround(&scene, item));
        page->setPageScale(1.0);
        got << digest(
            DSPageGraphicsItemUtils_SavePageItemChildsToImageSpecifyBackground(page, {item}, Qt::white, QImage()));
        const QString line = got.join(QLatin1Char(' '));
        EXPECT_EQ(line, QString::fromLatin1(c.digests));
        if (line != QString::fromLatin1(c.digests))
            changed << QStringLiteral("%1: \"%2\"").arg(QLatin1String(c.name), line);
        delete item;
    }
    if (!changed.isEmpty())
        ADD_FAILURE() << "digests now:\n" << changed.join(QLatin1Char('\n')).toStdString();
}
