// The barcode item: construction, image sizes per symbology from their module counts, the
// human-readable line, the error cross for data, types and sizes that can't be encoded, the
// print image, variables, the setters' limits and the text signal.

#include "codeitemsfixture.h"

#include "document/raster/nzbarcode.h"

#include <QSignalSpy>

#include <climits>
#include <cstdlib>
#include <cmath>
#include <limits>

using namespace CodeItemsTest;

namespace {

class BarcodeItem : public CodeItemsTestBase
{
};

// trunc(mm / 25.4 * dpi): the bar height in dots.
int barDots(double mm, double dpi)
{
    return int(std::trunc(mm / 25.4 * dpi));
}

} // namespace

TEST_F(BarcodeItem, Construction)
{
    auto *item = makeItem<DSContentBarcodeGraphicsItem>();
    EXPECT_EQ(item->itemType, 3);
    EXPECT_STREQ(item->metaObject()->className(), "DSContentBarcodeGraphicsItem");
    EXPECT_EQ(item->parentItem(), page);
    EXPECT_TRUE(item->barcodeImage.isNull());
    EXPECT_EQ(item->barcodeType, 0);
    EXPECT_EQ(item->barcodeHeightMM, 10.0);
    EXPECT_EQ(item->barcodeNarrowBarDots, 2);
    EXPECT_EQ(item->barcodeWideBarDots, 3);
    EXPECT_EQ(item->barcodeBottomHRTextPrintable, 0);
    EXPECT_EQ(item->barcodeHeightMMMinimum, 1.0);
    EXPECT_EQ(item->barcodeNarrowBarDotsMinimum, 1);
    EXPECT_EQ(item->barcodeNarrowBarDotsMaximum, 6);
    EXPECT_EQ(item->itemControllerMode, 0);
    EXPECT_EQ(item->fontOptions.fontSize, 24);
    EXPECT_EQ(item->drawOptions.scaleWidth, 1);
    EXPECT_EQ(item->drawOptions.scaleHeight, 1);
    EXPECT_FALSE(item->itemUpdateEnabled);
    // The text part answers a cast by its own name.
    EXPECT_NE(dynamic_cast<DSContentTextInterface *>(item), nullptr);
}

TEST_F(BarcodeItem, NothingRendersBeforeTheUpdateSwitch)
{
    auto *item = makeItem<DSContentBarcodeGraphicsItem>();
    item->setText("400638133393");
    item->setBarcodeType(EAN13);
    item->setBarcodeNarrowBarDots(3);
    EXPECT_TRUE(item->barcodeImage.isNull());
    EXPECT_EQ(item->itemSizeMM, QSizeF(0, 0));
    // A resolution change meanwhile leaves the content size its creator set.
    item->setContentSizeMM(QSizeF(5, 5));
    item->setItemDPI(300, 300);
    EXPECT_EQ(item->contentSizeMM, QSizeF(5, 5));
    item->setItemDPI(203, 203);
    finish(item);
    EXPECT_EQ(item->barcodeImage.size(), QSize(95 * 3, 79));
}

TEST_F(BarcodeItem, ImageSizeFollowsModuleCountNarrowBarAndHeight)
{
    // Module counts from each symbology's structure, no quiet zone.
    struct Row {
        const char *name;
        int type;
        const char *text;
        int narrow;
        double heightMM;
        double dpi;
        int modules;
    };
    const Row rows[] = {
        {"ean13", EAN13, "400638133393", 2, 10.0, 203, 95}, // 3 + 6 x 7 + 5 + 6 x 7 + 3
        {"ean13_check_given", EAN13, "4006381333931", 2, 10.0, 203, 95},
        {"upca", UPCA, "03600029145", 3, 10.0, 203, 95},
        {"upce", UPCE, "425261", 2, 12.5, 203, 51},           // 3 + 6 x 7 + 6
        {"ean8", EAN8, "9638507", 2, 10.0, 300, 67},          // 3 + 4 x 7 + 5 + 4 x 7 + 3
        {"code39", CODE39, "ABC", 1, 8.0, 203, 80},           // *ABC* at 16 modules each
        {"itf", ITF, "12345678", 2, 10.0, 203, 82},           // start 4, four pairs of 18, stop 6
        {"code93", CODE93, "TEST93", 2, 10.0, 203, 91},       // 10 characters of 9 and a bar
        {"code128_c", CODE128, "123456", 2, 10.0, 203, 68},   // start, 3 pairs, check of 11; stop 13
        {"code128_b_c", CODE128, "AB1234", 1, 10.0, 203, 90}, // start, A, B, Code C, 2 pairs, check, stop
        {"msi", MSI, "123", 2, 10.0, 203, 57},                // start 4, digits of 16, stop 5
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        page->setPageDPI(row.dpi, row.dpi);
        DSContentBarcodeGraphicsItem *item = makeBarcode(row.type, row.text, row.narrow, row.heightMM);
        const QSize expected(row.modules * row.narrow, barDots(row.heightMM, row.dpi));
        EXPECT_EQ(item->barcodeImage.size(), expected);
        EXPECT_EQ(item->barcodeImage.format(), QImage::Format_Mono);
        // Every dot is the encoder's: opaque black for a bar, opaque white for a space.
        int w = 0;
        int h = 0;
        unsigned char *rgb =
            NZBarcodeUtils_GetBarcodeRGBData(row.type, row.narrow, 3, expected.height(), row.text, &w, &h);
        ASSERT_NE(rgb, nullptr);
        EXPECT_EQ(item->contentToImage(),
                  QImage(rgb, w, h, 3 * w, QImage::Format_RGB888).convertToFormat(QImage::Format_ARGB32_Premultiplied));
        std::free(rgb);
        EXPECT_NEAR(item->contentSizeMM.width(), expected.width() / row.dpi * 25.4, 1e-9);
        EXPECT_NEAR(item->contentSizeMM.height(), expected.height() / row.dpi * 25.4, 1e-9);
        // A new item grows to its content.
        EXPECT_NEAR(item->itemSizeMM.width(), item->contentSizeMM.width(), 1e-9);
        EXPECT_NEAR(item->itemSizeMM.height(), item->contentSizeMM.height(), 1e-9);
        delete item;
    }
}

TEST_F(BarcodeItem, Ean13AtNarrowTwoIs190By79DotsAt203Dpi)
{
    DSContentBarcodeGraphicsItem *item = makeBarcode(EAN13, "400638133393", 2, 10.0);
    ASSERT_EQ(item->barcodeImage.size(), QSize(190, 79));
    // Start guard 101 with two-dot modules; every row the same; spaces are white, not see-through.
    const QImage &img = item->barcodeImage;
    for (int y : {0, 40, 78}) {
        EXPECT_TRUE(isInk(img, 0, y));
        EXPECT_TRUE(isInk(img, 1, y));
        EXPECT_EQ(img.pixel(2, y), qRgb(255, 255, 255));
        EXPECT_EQ(img.pixel(3, y), qRgb(255, 255, 255));
        EXPECT_TRUE(isInk(img, 4, y));
        EXPECT_TRUE(isInk(img, 189, y)); // end guard's last bar
    }
    EXPECT_NEAR(item->contentSizeMM.width(), 190 / 203.0 * 25.4, 1e-9);
    EXPECT_NEAR(item->contentSizeMM.height(), 79 / 203.0 * 25.4, 1e-9);
}

TEST_F(BarcodeItem, HumanReadableLineBelowTheBars)
{
    // The 24-dot bitmap font: one line is 24 dots high.
    DSContentBarcodeGraphicsItem *off = makeBarcode(EAN13, "400638133393", 2, 10.0, 0);
    DSContentBarcodeGraphicsItem *on = makeBarcode(EAN13, "400638133393", 2, 10.0, 1);
    EXPECT_EQ(off->barcodeImage.size(), QSize(190, 79));
    ASSERT_EQ(on->barcodeImage.size(), QSize(190, 79 + 24));
    // The bars are the same; the text starts at y = 79 and spreads across the bar width.
    EXPECT_EQ(on->contentToImage().copy(0, 0, 190, 79), off->contentToImage());
    const QImage line = on->contentToImage().copy(0, 79, 190, 24);
    EXPECT_GT(inkPixels(line), 0);
    int left = 190;
    int right = -1;
    for (int y = 0; y < line.height(); ++y) {
        for (int x = 0; x < line.width(); ++x) {
            if (isInk(line, x, y)) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
        }
    }
    EXPECT_LT(left, 190 / 8);
    EXPECT_GT(right, 190 * 7 / 8);
    // Between the glyphs the ground stays transparent.
    EXPECT_TRUE(isTransparent(line, 0, 23));
    EXPECT_NEAR(on->contentSizeMM.height(), 103 / 203.0 * 25.4, 1e-9);

    // Switching the line off shrinks the content; the item keeps its larger size.
    on->setBarcodeBottomHRTextPrintable(0);
    EXPECT_EQ(on->barcodeImage.size(), QSize(190, 79));
    EXPECT_NEAR(on->contentSizeMM.height(), 79 / 203.0 * 25.4, 1e-9);
    EXPECT_NEAR(on->itemSizeMM.height(), 103 / 203.0 * 25.4, 1e-9);
}

TEST_F(BarcodeItem, ImageKeptInItsOwnColoursAndDrawnInFullColour)
{
    // Ten thousand different codes are ten thousand images: each is kept in the colours it has,
    // one bit a dot for two of them, one byte a dot for three, and made full-colour only to draw.
    struct Row {
        const char *name;
        const char *text;
        int hr;
        QImage::Format kept;
        QVector<QRgb> colours;
    };
    const QRgb white = qRgb(255, 255, 255);
    const QRgb black = qRgb(0, 0, 0);
    const QRgb clear = qRgba(0, 0, 0, 0);
    const Row rows[] = {
        {"bars", "400638133393", 0, QImage::Format_Mono, {white, black}},
        {"bars_and_line", "400638133393", 1, QImage::Format_Indexed8, {white, black, clear}},
        {"cross", "abc", 0, QImage::Format_Mono, {clear, black}},
        {"cross_and_line", "abc", 1, QImage::Format_Indexed8, {clear, black}},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        DSContentBarcodeGraphicsItem *item = makeBarcode(EAN13, row.text, 2, 10.0, row.hr);
        EXPECT_EQ(item->barcodeImage.format(), row.kept);
        for (QRgb colour : row.colours)
            EXPECT_TRUE(item->barcodeImage.colorTable().contains(colour)) << std::hex << colour;
        const QImage drawn = item->contentToImage();
        EXPECT_EQ(drawn.format(), QImage::Format_ARGB32_Premultiplied);
        EXPECT_EQ(drawn.size(), item->barcodeImage.size());
        EXPECT_EQ(drawn, item->barcodeImage.convertToFormat(QImage::Format_ARGB32_Premultiplied));
        delete item;
    }
}

TEST_F(BarcodeItem, ErrorCrossForDataThatCannotBeEncoded)
{
    // Each text is width x 24-dot half-width cells of 12 dots in the bitmap font.
    struct Row {
        const char *name;
        int type;
        QString text;
        int width;
    };
    const QString tooLong(31, QLatin1Char('1'));
    // No symbology holds a megabyte: the cross is as wide as the first 64 characters, not as the
    // whole text (an image of 16,384 dots a side for nothing).
    const QString megabyte(1 << 20, QLatin1Char('1'));
    const Row rows[] = {
        {"empty_text_one_centimetre", EAN13, QString(), 79}, // trunc(203 / 2.54)
        {"code39_lower_case", CODE39, "abc", 3 * 12},        {"ean13_letter", EAN13, "40063813339A", 12 * 12},
        {"ean13_too_short", EAN13, "1234567", 7 * 12},       {"text_of_31_bytes", CODE128, tooLong, 31 * 12},
        {"text_of_a_megabyte", CODE128, megabyte, 64 * 12},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        for (int hr : {0, 1}) {
            DSContentBarcodeGraphicsItem *item = makeBarcode(row.type, row.text, 2, 10.0, hr);
            const QImage cross = item->barcodeImage.copy(0, 0, item->barcodeImage.width(), 79);
            expectErrorCross(cross, row.width, 79);
            EXPECT_EQ(item->barcodeImage.height(), hr ? 79 + 24 : 79);
            // The cross goes to printing too.
            const QImage printed = item->itemToImage();
            ASSERT_EQ(printed.size(), QSize(row.width, hr ? 103 : 79));
            expectErrorCross(printed.copy(0, 0, row.width, 79), row.width, 79);
            delete item;
        }
    }
}

TEST_F(BarcodeItem, TextThatRendersToNothingStillShowsAVisibleCross)
{
    // Only line breaks: no symbol, and a text line of no width; the cross falls back to one
    // centimetre instead of vanishing.
    DSContentBarcodeGraphicsItem *item = makeBarcode(EAN13, "\n", 2, 10.0);
    expectErrorCross(item->barcodeImage, 79, 79);
    EXPECT_GT(item->itemSizeMM.width(), 0);
}

TEST_F(BarcodeItem, TypeOutsideTheTablesGivesTheErrorCross)
{
    // Type codes come from label files; none of these may reach an encoder table.
    for (int type : {-1, 11, 12, 255, 256, 1000, INT_MAX, INT_MIN}) {
        SCOPED_TRACE(type);
        DSContentBarcodeGraphicsItem *item = makeBarcode(type, "400638133393", 2, 10.0);
        expectErrorCross(item->barcodeImage, 12 * 12, 79);
        EXPECT_EQ(item->barcodeType, type); // stored as read, so it saves back unchanged
        // A handle drag in bar mode measures nothing and changes nothing.
        item->itemControllerMode = DSContentBarcodeGraphicsItem::ControllerModeBarSize;
        showItemHandles(item);
        dragHandle(item, ControllerItemRight, 200, 0);
        EXPECT_EQ(item->barcodeNarrowBarDots, 2);
        delete item;
    }
}

TEST_F(BarcodeItem, PrintImageIsTheItemAtPrinterResolution)
{
    DSContentBarcodeGraphicsItem *item = makeBarcode(EAN13, "400638133393", 2, 10.0);
    item->setRectColor(Qt::red); // the fill of a plain rectangle item is not printed
    // A larger item: the content stays at its place, the rest is transparent.
    item->setItemSizeMM(QSizeF(30, 15));
    item->setContentPosMM(QPointF(25.4 / 203 * 10, 25.4 / 203 * 5));
    const QImage printed = item->itemToImage();
    EXPECT_EQ(printed.format(), QImage::Format_RGBA8888_Premultiplied);
    ASSERT_EQ(printed.size(), QSize(240, 120)); // trunc(239.76 + 0.5), trunc(119.88 + 0.5)
    EXPECT_TRUE(isTransparent(printed, 0, 0));
    EXPECT_TRUE(isTransparent(printed, 239, 119));
    const QImage symbol = printed.copy(10, 5, 190, 79).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    EXPECT_EQ(symbol, item->contentToImage());
    EXPECT_TRUE(isTransparent(printed, 9, 5));
    EXPECT_TRUE(isTransparent(printed, 200, 5));

    // The zoom plays no part.
    page->setPageScale(3.0);
    EXPECT_EQ(item->itemToImage(), printed);
}

TEST_F(BarcodeItem, ScreenShowsTheImageInTheContentRectangle)
{
    DSContentBarcodeGraphicsItem *item = makeBarcode(CODE128, "123456", 2, 10.0, 1);
    const QImage painted = paintedImage(item, item->barcodeImage.size());
    EXPECT_EQ(painted, item->contentToImage());
}

TEST_F(BarcodeItem, ResolutionChangeKeepsTheDotsAndChangesTheMillimetres)
{
    DSContentBarcodeGraphicsItem *item = makeBarcode(EAN13, "400638133393", 2, 10.0);
    page->setPageDPI(406, 406);
    EXPECT_EQ(item->barcodeImage.size(), QSize(190, 79));
    EXPECT_NEAR(item->contentSizeMM.width(), 190 / 406.0 * 25.4, 1e-9);
    // The item never shrinks here.
    EXPECT_NEAR(item->itemSizeMM.width(), 190 / 203.0 * 25.4, 1e-9);
    // A new encoding uses the new resolution for the bar height.
    item->setBarcodeHeightMM(5.0);
    EXPECT_EQ(item->barcodeImage.size(), QSize(190, barDots(5.0, 406)));
}

TEST_F(BarcodeItem, SettersStoreChangesOnlyAndKeepWidthsInRange)
{
    DSContentBarcodeGraphicsItem *item = makeBarcode(EAN13, "400638133393", 2, 10.0);
    struct Row {
        int in;
        int stored;
        int width;
    };
    // Bar widths stay within 1..64 dots; EAN-13 at 64 dots is cut at the 1000-dot row.
    const Row rows[] = {{3, 3, 285}, {0, 1, 95}, {-5, 1, 95}, {64, 64, 1000}, {1000, 64, 1000}, {2, 2, 190}};
    for (const Row &row : rows) {
        SCOPED_TRACE(row.in);
        item->setBarcodeNarrowBarDots(row.in);
        EXPECT_EQ(item->barcodeNarrowBarDots, row.stored);
        EXPECT_EQ(item->barcodeImage.width(), row.width);
        item->setBarcodeWideBarDots(row.in);
        EXPECT_EQ(item->barcodeWideBarDots, row.stored);
    }

    item->setBarcodeHeightMM(std::numeric_limits<double>::quiet_NaN());
    EXPECT_EQ(item->barcodeHeightMM, 10.0);
    item->setBarcodeHeightMM(-3);
    EXPECT_EQ(item->barcodeHeightMM, 0.0);
    item->setBarcodeHeightMM(1e9);
    EXPECT_EQ(item->barcodeHeightMM, 10000.0);

    item->setBarcodeType(CODE128);
    EXPECT_EQ(item->barcodeImage.width(), 2 * (11 * 8 + 13)); // Start C, 6 pairs, check, stop
}

TEST_F(BarcodeItem, OutsideValuesAssignedDirectlyStayWithinTheCaps)
{
    // A label file reader may assign fields directly: the rendering keeps to the caps itself.
    struct Row {
        const char *name;
        int narrow;
        double heightMM;
        double dpi;
        int width;
        int height;
    };
    const Row rows[] = {
        {"narrow_beyond_64", 1000, 10.0, 203, 1000, 79}, // clamped to 64, cut at 1000
        {"narrow_zero", 0, 10.0, 203, 95, 79},
        {"bar_height_beyond_cap", 1, 10000.0, 2400, 95, 16384}, // 944,881 rows capped
        {"bar_height_nan", 1, std::numeric_limits<double>::quiet_NaN(), 203, 79, 0},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        page->setPageDPI(row.dpi, row.dpi);
        DSContentBarcodeGraphicsItem *item = makeBarcode(EAN13, "400638133393", row.narrow, row.heightMM, 1);
        if (row.height == 0) {
            // No bar height: nothing to draw, nothing allocated, no crash.
            EXPECT_TRUE(item->barcodeImage.isNull());
        } else {
            // With the text line the image would pass the cap: the line is cut.
            EXPECT_EQ(item->barcodeImage.width(), row.width);
            EXPECT_EQ(item->barcodeImage.height(), std::min(row.height + 24, 16384));
        }
        delete item;
    }

    // Bytes of 128 and more are no symbol data: the cross is as wide as the text renders.
    page->setPageDPI(203, 203);
    DSContentBarcodeGraphicsItem *accented = makeBarcode(CODE128, QString::fromUtf8("A\xc3\xa9"), 2, 10.0);
    const int textWidth = accented->getAlignedTextImage(accented->text, 0, 0, 0).width();
    EXPECT_GT(textWidth, 12);
    expectErrorCross(accented->barcodeImage, textWidth, 79);

    // A resolution far beyond the cap on one axis: the one-centimetre cross of an empty text
    // and the bar height stay capped.
    page->setPageDPI(1e12, 203);
    DSContentBarcodeGraphicsItem *wide = makeBarcode(EAN13, QString(), 2, 10.0);
    EXPECT_EQ(wide->barcodeImage.size(), QSize(16384, 79));
    page->setPageDPI(203, 1e12);
    DSContentBarcodeGraphicsItem *high = makeBarcode(EAN13, QString(), 2, 10.0);
    EXPECT_EQ(high->barcodeImage.size(), QSize(79, 16384));
}

TEST_F(BarcodeItem, EncodesTheTranslatedText)
{
    page->variableInterfaceManager.variableInterfaceType = 1;
    DSContentEPLVariable var;
    var.variableNumber = 0;
    var.fieldMaximumLength = 12;
    var.variableValue = "400638133393";
    page->variableInterfaceManager.eplVariableInterface.variables.insert(0, var);

    auto *item = makeItem<DSContentBarcodeGraphicsItem>();
    item->barcodeType = EAN13;
    item->pVariableInterfaceManager = &page->variableInterfaceManager;
    item->setText("V00");
    finish(item);
    EXPECT_EQ(item->barcodeImage.size(), QSize(190, 79));

    // A quoted literal is data too; an unquoted word is not an EAN-13.
    item->setText("\"40063813339\"\"3\"");
    EXPECT_EQ(item->barcodeImage.size(), QSize(190, 79));
}

TEST_F(BarcodeItem, SetTextSignalsOnlyChanges)
{
    DSContentBarcodeGraphicsItem *item = makeBarcode(EAN13, "400638133393");
    QSignalSpy spy(item, &DSContentBarcodeGraphicsItem::textChanged);
    item->onSetText("400638133393");
    EXPECT_EQ(spy.count(), 0);
    item->onSetText("abc");
    ASSERT_EQ(spy.count(), 1);
    EXPECT_EQ(spy.at(0).at(0).toString(), QString("abc"));
    expectErrorCross(item->barcodeImage, 36, 79);
    item->onSetText("ABC"); // case-sensitive
    EXPECT_EQ(spy.count(), 2);
}

TEST_F(BarcodeItem, ItemsThatLookTheSameShareOneImageAndChangeApart)
{
    DSContentBarcodeGraphicsItem *first = makeBarcode(EAN13, "400638133393", 2, 10.0, 1);
    DSContentBarcodeGraphicsItem *second = makeBarcode(EAN13, "400638133393", 2, 10.0, 1);
    DSContentBarcodeGraphicsItem *other = makeBarcode(EAN13, "400638133394", 2, 10.0, 1);
    DSContentBarcodeGraphicsItem *taller = makeBarcode(EAN13, "400638133393", 2, 12.0, 1);
    // Same data, symbology, module and height: one rendering in memory.
    EXPECT_EQ(first->barcodeImage.constBits(), second->barcodeImage.constBits());
    EXPECT_NE(first->barcodeImage.constBits(), other->barcodeImage.constBits());
    EXPECT_NE(first->barcodeImage.constBits(), taller->barcodeImage.constBits());
    EXPECT_NE(first->barcodeImage, other->barcodeImage);

    // A change of one item leaves the other as it was; changed back, it looks as before.
    const QImage before = second->barcodeImage.copy();
    first->setText("400638133394");
    EXPECT_EQ(first->barcodeImage, other->barcodeImage);
    EXPECT_EQ(second->barcodeImage, before);
    first->setBarcodeBottomHRTextPrintable(0);
    EXPECT_EQ(first->barcodeImage.height(), 79);
    EXPECT_EQ(second->barcodeImage, before);

    // The last item showing a look lets it go; the look is made again, dot for dot the same.
    delete second;
    first->setText("400638133393");
    first->setBarcodeBottomHRTextPrintable(1);
    EXPECT_EQ(first->barcodeImage, before);
    // Drawing into one item's image (as a caller may) copies it first.
    DSContentBarcodeGraphicsItem *third = makeBarcode(EAN13, "400638133393", 2, 10.0, 1);
    third->barcodeImage.fill(Qt::red);
    EXPECT_EQ(first->barcodeImage, before);
}
