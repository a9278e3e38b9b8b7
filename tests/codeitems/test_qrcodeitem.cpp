// The QR code item: construction, symbol sizes per version, level and module size, the image's
// form, the error cross for data and settings the encoder refuses, UTF-8 data, the print image
// and the setters' limits.

#include "codeitemsfixture.h"

#include "document/raster/qrhelper.h"

#include <QSignalSpy>

#include <climits>

using namespace CodeItemsTest;

namespace {

class QRCodeItem : public CodeItemsTestBase
{
};

// Modules a side of a QR symbol of the given version (ISO/IEC 18004).
int modulesOf(int version)
{
    return 17 + 4 * version;
}

QString bytes(int n)
{
    return QString(n, QLatin1Char('x'));
}

} // namespace

TEST_F(QRCodeItem, Construction)
{
    auto *item = makeItem<DSContentQRCodeGraphicsItem>();
    EXPECT_EQ(item->itemType, 9);
    EXPECT_STREQ(item->metaObject()->className(), "DSContentQRCodeGraphicsItem");
    EXPECT_EQ(item->parentItem(), page);
    EXPECT_TRUE(item->qrcodeImage.isNull());
    EXPECT_EQ(item->unitWidth, 3);
    EXPECT_EQ(item->errorCorrectionLevel, 0);
    EXPECT_EQ(item->qrcodeVersion, 0);
    EXPECT_EQ(item->unitWidthMinimum, 1);
    EXPECT_EQ(item->unitWidthMaximum, 8);
    EXPECT_EQ(item->itemControllerMode, 0);
    EXPECT_EQ(item->fontOptions.fontSize, 24);
    EXPECT_EQ(item->drawOptions.scaleWidth, 1);
    EXPECT_EQ(item->drawOptions.scaleHeight, 1);
    EXPECT_NE(dynamic_cast<DSContentTextInterface *>(item), nullptr);
    item->setText("ABC");
    EXPECT_TRUE(item->qrcodeImage.isNull()); // not before the update switch
}

TEST_F(QRCodeItem, SymbolSizePerVersionLevelAndModuleSize)
{
    // Byte-mode capacities of ISO/IEC 18004: version 1 holds 17 (L), 14 (M), 11 (Q), 7 (H) bytes.
    struct Row {
        const char *name;
        QString text;
        int version;
        int level;
        int unit;
        int modules;
    };
    const Row rows[] = {
        {"few_chars_v0_L_u3", "ABC", 0, 0, 3, modulesOf(1)}, {"few_chars_v0_L_u1", "ABC", 0, 0, 1, modulesOf(1)},
        {"v1_L_full", bytes(17), 0, 0, 2, modulesOf(1)},     {"v1_L_overflow", bytes(18), 0, 0, 2, modulesOf(2)},
        {"v1_M_full", bytes(14), 0, 1, 2, modulesOf(1)},     {"v1_M_overflow", bytes(15), 0, 1, 2, modulesOf(2)},
        {"v1_Q_full", bytes(11), 0, 2, 2, modulesOf(1)},     {"v1_Q_overflow", bytes(12), 0, 2, 2, modulesOf(2)},
        {"v1_H_full", bytes(7), 0, 3, 3, modulesOf(1)},      {"v1_H_overflow", bytes(8), 0, 3, 3, modulesOf(2)},
        {"v1_H_forced", bytes(7), 1, 3, 3, modulesOf(1)},    {"v5_forced", "ABC", 5, 1, 2, modulesOf(5)},
        {"v40_forced", "ABC", 40, 0, 1, modulesOf(40)},      {"unit_8", "ABC", 0, 0, 8, modulesOf(1)},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        DSContentQRCodeGraphicsItem *item = makeQRCode(row.text, row.version, row.level, row.unit);
        const int side = row.modules * row.unit;
        EXPECT_EQ(item->qrcodeImage.size(), QSize(side, side));
        // Dot for dot the encoder's symbol through a threshold conversion to one bit, its light
        // entry made transparent.
        int encodedSide = 0;
        const QByteArray data = QString(row.text).toUtf8();
        unsigned char *block = qrhelper_encode(data.constData(), row.version, row.level, row.unit, &encodedSide);
        ASSERT_NE(block, nullptr);
        QImage expected = QImage(block, encodedSide, encodedSide, encodedSide, QImage::Format_Grayscale8)
                              .convertToFormat(QImage::Format_Mono, Qt::ThresholdDither);
        qrhelper_free(block);
        for (int i = 0; i < expected.colorCount(); ++i) {
            if (qGray(expected.color(i)) >= 128)
                expected.setColor(i, qRgba(0, 0, 0, 0));
        }
        EXPECT_EQ(item->qrcodeImage, expected);
        EXPECT_NEAR(item->contentSizeMM.width(), side / 203.0 * 25.4, 1e-9);
        EXPECT_NEAR(item->contentSizeMM.height(), side / 203.0 * 25.4, 1e-9);
        EXPECT_NEAR(item->itemSizeMM.width(), item->contentSizeMM.width(), 1e-9);
        EXPECT_NEAR(item->itemSizeMM.height(), item->contentSizeMM.height(), 1e-9);
        delete item;
    }
}

TEST_F(QRCodeItem, ImageIsOneBitDarkModulesOnTransparentWithoutBorder)
{
    DSContentQRCodeGraphicsItem *item = makeQRCode("ABC", 0, 0, 3);
    const QImage &img = item->qrcodeImage;
    ASSERT_EQ(img.size(), QSize(63, 63));
    EXPECT_EQ(img.depth(), 1);
    // The finder patterns: a dark ring, a light ring, a dark 3 x 3 core, in three corners;
    // the symbol starts at the first dot.
    for (const QPoint &corner : {QPoint(0, 0), QPoint(14 * 3, 0), QPoint(0, 14 * 3)}) {
        SCOPED_TRACE(corner.x() * 1000 + corner.y());
        for (int k = 0; k < 3; ++k) {
            EXPECT_TRUE(isInk(img, corner.x() + k, corner.y() + k));                 // module 0, 0
            EXPECT_TRUE(isTransparent(img, corner.x() + 3 + k, corner.y() + 3 + k)); // module 1, 1
            EXPECT_TRUE(isInk(img, corner.x() + 6 + k, corner.y() + 6 + k));         // module 2, 2
            EXPECT_TRUE(isInk(img, corner.x() + 20 - k, corner.y() + 20 - k));       // module 6, 6
        }
    }
    // The symbol ends at the last dot.
    EXPECT_TRUE(isInk(img, 62, 0));
    EXPECT_TRUE(isInk(img, 0, 62));
    // Each module is unit x unit dots.
    for (int y = 0; y < 63; y += 3)
        for (int x = 0; x < 63; x += 3)
            for (int k = 1; k < 3; ++k)
                ASSERT_EQ(img.pixel(x + k, y + k), img.pixel(x, y)) << x << "," << y;
}

TEST_F(QRCodeItem, ErrorCrossForDataAndSettingsTheEncoderRefuses)
{
    struct Row {
        const char *name;
        QString text;
        int version;
        int level;
    };
    const Row rows[] = {
        {"empty", QString(), 0, 0},
        {"too_long_for_forced_v1_H", bytes(8), 1, 3},
        {"too_long_for_v40", bytes(2954), 0, 0},
        {"level_4", "ABC", 0, 4},
        {"level_minus_1", "ABC", 0, -1},
        {"level_huge", "ABC", 0, INT_MAX},
        {"version_41", "ABC", 41, 0},
        {"version_minus_1", "ABC", -1, 0},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        DSContentQRCodeGraphicsItem *item = makeQRCode(row.text, row.version, row.level, 3);
        // A one-centimetre square at 203 dpi: trunc(203 / 2.54) = 79.
        expectErrorCross(item->qrcodeImage, 79, 79);
        EXPECT_EQ(item->errorCorrectionLevel, row.level); // stored as read
        const QImage printed = item->itemToImage();
        expectErrorCross(printed, 79, 79);
        delete item;
    }

    // Each axis at its own resolution.
    page->setPageDPI(300, 406);
    DSContentQRCodeGraphicsItem *item = makeQRCode(QString());
    expectErrorCross(item->qrcodeImage, 118, 159);
}

TEST_F(QRCodeItem, TextIsEncodedAsUtf8)
{
    // Four accented letters are eight UTF-8 bytes: more than a version 1 H symbol holds, which
    // four bytes of a one-byte encoding would fit.
    DSContentQRCodeGraphicsItem *item = makeQRCode(QString::fromUtf8("\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9"), 0, 3, 1);
    EXPECT_EQ(item->qrcodeImage.width(), modulesOf(2));
    item->setText(QString::fromUtf8("\xc3\xa9\xc3\xa9\xc3\xa9")); // six bytes
    EXPECT_EQ(item->qrcodeImage.width(), modulesOf(1));
}

TEST_F(QRCodeItem, SettersStoreChangesAndKeepTheModuleSizeInRange)
{
    DSContentQRCodeGraphicsItem *item = makeQRCode("ABC", 0, 0, 3);
    struct Row {
        int in;
        int stored;
    };
    const Row rows[] = {{4, 4}, {0, 1}, {-7, 1}, {64, 64}, {1000, 64}, {INT_MIN, 1}, {3, 3}};
    for (const Row &row : rows) {
        SCOPED_TRACE(row.in);
        item->setUnitWidth(row.in);
        EXPECT_EQ(item->unitWidth, row.stored);
        EXPECT_EQ(item->qrcodeImage.width(), modulesOf(1) * row.stored);
    }
    item->setQRCodeVersion(3);
    EXPECT_EQ(item->qrcodeImage.width(), modulesOf(3) * 3);
    item->setErrorCorrectionLevel(7);
    expectErrorCross(item->qrcodeImage, 79, 79);
    item->setErrorCorrectionLevel(2);
    EXPECT_EQ(item->qrcodeImage.width(), modulesOf(3) * 3);

    // A module size outside the range assigned directly (a label file) is drawn at the nearest
    // size the encoder takes.
    for (const Row &row : {Row{0, 1}, Row{-3, 1}, Row{500, 64}}) {
        SCOPED_TRACE(row.in);
        DSContentQRCodeGraphicsItem *direct = makeQRCode("ABC", 0, 0, row.in);
        EXPECT_EQ(direct->qrcodeImage.width(), modulesOf(1) * row.stored);
        delete direct;
    }
}

TEST_F(QRCodeItem, PrintImageAndScreen)
{
    DSContentQRCodeGraphicsItem *item = makeQRCode("ABC", 0, 0, 3);
    item->setRectColor(Qt::red);
    const QImage printed = item->itemToImage();
    EXPECT_EQ(printed.format(), QImage::Format_RGBA8888_Premultiplied);
    // trunc(63 / 203 * 25.4 / 25.4 * 203 + 0.5) = 63
    ASSERT_EQ(printed.size(), QSize(63, 63));
    const QImage expected = item->qrcodeImage.convertToFormat(QImage::Format_RGBA8888_Premultiplied);
    EXPECT_EQ(printed, expected);
    EXPECT_EQ(paintedImage(item, QSize(63, 63)),
              item->qrcodeImage.convertToFormat(QImage::Format_ARGB32_Premultiplied));
}

TEST_F(QRCodeItem, ResolutionChangeKeepsTheDots)
{
    DSContentQRCodeGraphicsItem *item = makeQRCode("ABC", 0, 0, 3);
    page->setPageDPI(300, 300);
    EXPECT_EQ(item->qrcodeImage.size(), QSize(63, 63));
    EXPECT_NEAR(item->contentSizeMM.width(), 63 / 300.0 * 25.4, 1e-9);
    EXPECT_NEAR(item->itemSizeMM.width(), 63 / 203.0 * 25.4, 1e-9);
}

TEST_F(QRCodeItem, SetTextSignalsOnlyChanges)
{
    DSContentQRCodeGraphicsItem *item = makeQRCode("ABC");
    QSignalSpy spy(item, &DSContentQRCodeGraphicsItem::textChanged);
    item->onSetText("ABC");
    EXPECT_EQ(spy.count(), 0);
    item->onSetText(bytes(20));
    ASSERT_EQ(spy.count(), 1);
    EXPECT_EQ(spy.at(0).at(0).toString(), bytes(20));
    EXPECT_EQ(item->qrcodeImage.width(), modulesOf(2) * 3);
    item->onSetText(QString());
    expectErrorCross(item->qrcodeImage, 79, 79);
}
