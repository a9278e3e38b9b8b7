// Page utilities: gray flattening, printer codec, wide characters, page images, item names and
// combined text images.

#include "labelfiletestutil.h"

#include <gtest/gtest.h>

#include <QPainter>

#include <cstring>

namespace {

// Checks the helpers that turn a label page and its items into printer data: gray conversion, text
// encoding, page drawing, default item names and the joining of text images. The inputs are tiny
// pictures and pages built in the tests, with positions and colours picked so that an expected
// pixel or size can be worked out by hand. Where drawing matters, small item subclasses replace or
// count itemToImage(), the step by which a page obtains the picture of an item.
TEST(PageUtils, GrayConversionScalesAndFlattensOntoWhite)
{
    QImage source(10, 10, QImage::Format_ARGB32);
    source.fill(qRgba(0, 0, 0, 0));                  // transparent black
    source.setPixel(0, 0, qRgba(0, 0, 0, 255));      // opaque black
    source.setPixel(1, 0, qRgba(200, 100, 50, 255)); // opaque colour keeps its value
    source.setPixel(2, 0, qRgba(0, 0, 0, 128));      // half ink

    const QImage same = DSPageGraphicsItemUtils_ConvertToGrayImage(source, 10, 10);
    ASSERT_EQ(same.format(), QImage::Format_Grayscale8);
    EXPECT_EQ(same.size(), QSize(10, 10));
    EXPECT_EQ(qGray(same.pixel(0, 0)), 0);
    EXPECT_EQ(qGray(same.pixel(5, 5)), 255);
    // Full opacity leaves only the weighting of the colours: (200 * 11 + 100 * 16 + 50 * 5) / 32 =
    // 126 in whole numbers.
    EXPECT_EQ(qGray(same.pixel(1, 0)), qGray(qRgb(200, 100, 50)));
    EXPECT_EQ(qGray(same.pixel(2, 0)), 127); // trunc(255 * (1 - 128/255))

    // Width doubles and height halves, so the two sides must be scaled independently. Target
    // columns 0 and 1 both come from source column 0; smoothing would mix in the lighter pixel
    // beside it.
    const QImage stretched = DSPageGraphicsItemUtils_ConvertToGrayImage(source, 20, 5);
    EXPECT_EQ(stretched.size(), QSize(20, 5));
    EXPECT_EQ(qGray(stretched.pixel(0, 0)), 0);
    EXPECT_EQ(qGray(stretched.pixel(1, 0)), 0); // nearest pixel, no smoothing

    // The last size has only 16385 pixels in all, so it is refused for the length of its side and
    // not for its area.
    for (QSize bad : {QSize(0, 5), QSize(5, 0), QSize(-1, 5), QSize(16385, 1)})
        EXPECT_TRUE(DSPageGraphicsItemUtils_ConvertToGrayImage(source, bad.width(), bad.height()).isNull());
    EXPECT_TRUE(DSPageGraphicsItemUtils_ConvertToGrayImage(QImage(), 5, 5).isNull());
}

TEST(PageUtils, TwoColourPicturesPrintTheirTransparentColourAsPaper)
{
    // A mono picture stores only indexes 0 and 1, and the colour table says which of them is ink.
    // Code that took one index for black whatever the table says would pass one of the two orders
    // and fail the other.
    for (bool transparentFirst : {true, false}) {
        SCOPED_TRACE(transparentFirst);
        QImage mono(8, 1, QImage::Format_Mono);
        // Red rather than black or white, so that a lost alpha shows: opaque red would turn gray
        // value 87, not the 255 expected of paper.
        const QRgb transparent = qRgba(255, 0, 0, 0);
        const QRgb ink = qRgba(0, 0, 0, 255);
        mono.setColorTable(transparentFirst ? QVector<QRgb>{transparent, ink} : QVector<QRgb>{ink, transparent});
        const int inkIndex = transparentFirst ? 1 : 0;
        // Everything starts as the transparent index, and only pixel 3 is then set to ink.
        mono.fill(1 - inkIndex);
        mono.setPixel(3, 0, uint(inkIndex));
        const QImage gray = DSPageGraphicsItemUtils_ConvertToGrayImage(mono, 8, 1);
        EXPECT_EQ(qGray(gray.pixel(0, 0)), 255);
        EXPECT_EQ(qGray(gray.pixel(3, 0)), 0);
    }
}

TEST(PageUtils, IndexedPicturesWithAlphaFlattenByColourNotByIndex)
{
    QImage indexed(2, 1, QImage::Format_Indexed8);
    // Both entries are black and differ in alpha alone. If alpha were dropped before flattening,
    // both pixels would come out as 0.
    indexed.setColorTable({qRgba(0, 0, 0, 0), qRgba(0, 0, 0, 255)});
    indexed.setPixel(0, 0, 0);
    indexed.setPixel(1, 0, 1);
    const QImage gray = DSPageGraphicsItemUtils_ConvertToGrayImage(indexed, 2, 1);
    EXPECT_EQ(qGray(gray.pixel(0, 0)), 255);
    EXPECT_EQ(qGray(gray.pixel(1, 0)), 0);
}

TEST(PageUtils, PrinterCodecAndWideCharacters)
{
    // The literal is split because a hex escape takes every hex digit that follows it: written
    // together, the A would become part of the last escape.
    const QString text = QString::fromUtf8("\xE4\xB8\xAD"
                                           "A"); // a CJK character and A
    EXPECT_EQ(DSPageGraphicsItemUtils_StringToPrinterBytes(text, QStringLiteral("GBK")), QByteArray("\xD6\xD0"
                                                                                                    "A"));
    EXPECT_EQ(DSPageGraphicsItemUtils_PrinterBytesToString(QByteArray("\xD6\xD0"
                                                                      "A"),
                                                           QStringLiteral("GBK")),
              text);
    // An unknown codec falls back to the local 8-bit encoding (UTF-8 here), up to a zero byte.
    EXPECT_EQ(DSPageGraphicsItemUtils_StringToPrinterBytes(text, QStringLiteral("no-such-codec")), text.toUtf8());
    // The length of 5 is given so that the array really holds the zero and the two letters after
    // it; the expected text shows that they are not read.
    EXPECT_EQ(DSPageGraphicsItemUtils_PrinterBytesToString(QByteArray("ab\0cd", 5), QStringLiteral("no-such-codec")),
              QStringLiteral("ab"));
    // Null is asked for, which is stricter than empty: an empty but non-null string would fail
    // here.
    EXPECT_TRUE(DSPageGraphicsItemUtils_PrinterBytesToString(QByteArray(), QStringLiteral("no-such-codec")).isNull());

    const QByteArray ab = DSPageGraphicsItemUtils_QStringToWCharArray(QStringLiteral("ab"));
    // Two characters and a terminating zero, at 4 bytes each.
    ASSERT_EQ(ab.size(), 12);
    const uint expected[3] = {0x61, 0x62, 0};
    EXPECT_EQ(std::memcmp(ab.constData(), expected, 12), 0);
    // The emoji is two UTF-16 units but one 32-bit character. The buffer is sized by the units, (2
    // + 1) * 4 = 12 bytes, so one character is followed by two zeros. Code that takes the length
    // from the byte count would therefore count one character too many.
    const QByteArray emoji = DSPageGraphicsItemUtils_QStringToWCharArray(QStringLiteral("\U0001F600"));
    ASSERT_EQ(emoji.size(), 12);
    const uint expectedEmoji[3] = {0x1F600, 0, 0};
    EXPECT_EQ(std::memcmp(emoji.constData(), expectedEmoji, 12), 0);
}

// An item whose printer image is a solid block, for checking where the page image puts it.
class BlockItem : public DSContentRectGraphicsItem
{
public:
    using DSContentRectGraphicsItem::DSContentRectGraphicsItem;
    // The size is fixed at 4 x 2 dots whatever the item's own size or resolution, so the tests
    // know exactly which dots it must cover.
    QImage itemToImage() override
    {
        QImage image(4, 2, QImage::Format_RGBA8888_Premultiplied);
        image.fill(Qt::black);
        return image;
    }
};

TEST(PageUtils, PageImagesAtPrinterResolution)
{
    auto page = makeDefaultPage();
    EXPECT_EQ(DSPageGraphicsItemUtils_SavePageItemToImage(page.get()).size(), QSize(384, 240));

    // The page becomes 25.4 / 25.4 * 20 = 20 dots wide and 2.54 / 25.4 * 100 = 10 dots high. The
    // two resolutions differ so that swapping them would change the size of the image.
    page->widthMM = 25.4;
    page->heightMM = 2.54;
    page->setPageDPI(20, 100);
    auto *block = new BlockItem(page.get());
    block->setItemDPI(20, 100);
    block->setItemPosMM(QPointF(2.54, 0.254)); // 2 dots across, 1 dot down
    auto *turned = new BlockItem(page.get());
    turned->setItemDPI(20, 100);
    turned->setItemPosMM(QPointF(12.7, 0.0)); // 10 dots across, turned a quarter
    // The turn is clockwise about the item's position, so the 4 x 2 block extends 2 dots to the
    // left of x = 10 and 4 dots down.
    turned->setRotation(90);
    QImage background(1, 1, QImage::Format_RGB32);
    background.fill(Qt::blue);

    const QImage image = DSPageGraphicsItemUtils_SavePageItemToImage(page.get());
    ASSERT_EQ(image.size(), QSize(20, 10));
    EXPECT_EQ(image.format(), QImage::Format_RGBA8888_Premultiplied);
    EXPECT_EQ(image.pixel(0, 0), QColor(Qt::white).rgb());
    // The unturned block covers x 2..5 and y 1..2. This checks its first and last dots, and then
    // the first dot to its right.
    EXPECT_EQ(image.pixel(2, 1), QColor(Qt::black).rgb());
    EXPECT_EQ(image.pixel(5, 2), QColor(Qt::black).rgb());
    EXPECT_EQ(image.pixel(6, 2), QColor(Qt::white).rgb());
    EXPECT_EQ(image.pixel(9, 3), QColor(Qt::black).rgb()); // the turned block covers x 8..9, y 0..3
    EXPECT_EQ(image.pixel(8, 4), QColor(Qt::white).rgb());

    // Only the listed items are drawn, so the first block must be absent. Blue at its place also
    // shows that the background picture lies over the red and reaches beyond its own single pixel.
    const QImage onlyTurned = DSPageGraphicsItemUtils_SavePageItemChildsToImageSpecifyBackground(
        page.get(), {turned}, QColor(Qt::red), background);
    EXPECT_EQ(onlyTurned.pixel(2, 1), QColor(Qt::blue).rgb());
    EXPECT_EQ(onlyTurned.pixel(9, 3), QColor(Qt::black).rgb());

    // A page without width yields a null image instead of an empty one.
    page->widthMM = 0;
    EXPECT_TRUE(DSPageGraphicsItemUtils_SavePageItemToImage(page.get()).isNull());
}

// An item that counts how often its printer image is made.
class CountingItem : public DSContentRectGraphicsItem
{
public:
    using DSContentRectGraphicsItem::DSContentRectGraphicsItem;
    // Counts the call and then lets the base class make the picture, so the item still draws as
    // usual.
    QImage itemToImage() override
    {
        ++made;
        return DSContentRectGraphicsItem::itemToImage();
    }
    int made = 0;
};

// Found by fuzzing: a 4.8 KB label file placed a table with borders 813 mm thick below its page,
// and drawing the page made the table's whole image first (2 GB, five seconds). An item whose
// place lies wholly off the page draws nothing, and its image is not made.
TEST(PageUtils, ItemsWhollyOffThePageAreNotDrawn)
{
    // The page is 20 x 10 dots, and the turned cases tell a check of the turned outline from one
    // of the plain rectangle. The item at x = -3 would reach x = 1 unturned, but turned half round
    // it covers -7..-3 and is off the page. The one at x = 24 with width 6 covers 18..24 after its
    // half turn, and the one at x = 21 with height 3 covers 18..21 after a quarter turn, so both
    // must be drawn.
    const struct {
        const char *what;
        QPointF pos; // mm, one dot a millimetre
        QSizeF size;
        double rotation;
        int made;
    } cases[] = {
        {"on the page", {5, 5}, {4, 2}, 0, 1},
        {"right of it", {30, 2}, {4, 2}, 0, 0},
        {"below it", {2, 15}, {4, 2}, 0, 0},
        {"left of it", {-10, 2}, {4, 2}, 0, 0},
        {"across its left edge", {-2, 2}, {4, 2}, 0, 1},
        {"left of it, turned half round", {-3, 5}, {4, 2}, 180, 0},
        {"right of it unturned, turned half round onto it", {24, 5}, {6, 2}, 180, 1},
        {"right of it unturned, turned a quarter onto it", {21, 2}, {10, 3}, 90, 1},
    };
    for (const auto &c : cases) {
        auto page = makeDefaultPage();
        page->widthMM = 20;
        page->heightMM = 10;
        page->setPageDPI(25.4, 25.4);
        auto *item = new CountingItem(page.get());
        item->setItemDPI(25.4, 25.4);
        item->setItemPosMM(c.pos);
        item->setItemSizeMM(c.size);
        item->setRotation(c.rotation);
        item->setRectColor(QColor(Qt::black));
        const QImage image = DSPageGraphicsItemUtils_SavePageItemToImage(page.get());
        ASSERT_EQ(image.size(), QSize(20, 10)) << c.what;
        // The count is exact, so making the image twice for one drawing would fail as well.
        EXPECT_EQ(item->made, c.made) << c.what;
    }
}

TEST(PageUtils, DefaultItemNames)
{
    struct Case {
        // Kept as a plain number so that 14 and -3 can stand in the table; the cast to the enum
        // happens at the call.
        int type;
        QStringList existing;
        const char *expected;
    };
    // The lowest free number is taken, not the count or the highest plus one: with 01 and 03
    // present the answer is 02. Names are compared with case, so barcode01 does not occupy
    // Barcode01. All the text types share the prefix Text, and the numbers 14 and -3 get the same
    // Object prefix as the base type.
    const Case cases[] = {
        {DSContentBaseGraphicsItem::ItemTypeBarcode, {"Barcode01", "Barcode03"}, "Barcode02"},
        {DSContentBaseGraphicsItem::ItemTypeBarcode, {"barcode01"}, "Barcode01"},
        {DSContentBaseGraphicsItem::ItemTypeBase, {}, "Object01"},
        {14, {}, "Object01"},
        {-3, {}, "Object01"},
        {DSContentBaseGraphicsItem::ItemTypeImage, {}, "Image01"},
        {DSContentBaseGraphicsItem::ItemTypeText, {"Text01"}, "Text02"},
        {DSContentBaseGraphicsItem::ItemTypeShape, {}, "Shape01"},
        {DSContentBaseGraphicsItem::ItemTypeLine, {}, "Line01"},
        {DSContentBaseGraphicsItem::ItemTypeRect, {}, "Rect01"},
        {DSContentBaseGraphicsItem::ItemTypeBox, {}, "Box01"},
        {DSContentBaseGraphicsItem::ItemTypeSingleLineBitmapText, {}, "Text01"},
        {DSContentBaseGraphicsItem::ItemTypeQRCode, {}, "QRCode01"},
        {DSContentBaseGraphicsItem::ItemTypeSheet, {}, "Sheet01"},
        {DSContentBaseGraphicsItem::ItemTypeMultiLineTrueTypeText, {}, "Text01"},
        {DSContentBaseGraphicsItem::ItemTypeMultiLineQPainterText, {}, "Text01"},
        {DSContentBaseGraphicsItem::ItemTypeMultiLineBitmapText, {}, "Text01"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.expected);
        auto page = makeDefaultPage();
        for (const QString &name : c.existing)
            addRect(page.get(), 0, 0, 1, 1)->itemName = name;
        EXPECT_EQ(DSPageGraphicsItemUtils_GetDefaultItemName(page.get(), DSContentBaseGraphicsItem::ItemType(c.type)),
                  QLatin1String(c.expected));
    }
    // With 01 to 99 all in use, the answer is Rect99 although an item already has that name. A
    // caller cannot take the returned name as unique on a page this full.
    auto full = makeDefaultPage();
    for (int n = 1; n <= 99; ++n)
        addRect(full.get(), 0, 0, 1, 1)->itemName = QString::asprintf("Rect%02d", n);
    EXPECT_EQ(DSPageGraphicsItemUtils_GetDefaultItemName(full.get(), DSContentBaseGraphicsItem::ItemTypeRect),
              QStringLiteral("Rect99"));
    EXPECT_TRUE(DSPageGraphicsItemUtils_PageContainsItemName(full.get(), QStringLiteral("Rect42")));
    EXPECT_FALSE(DSPageGraphicsItemUtils_PageContainsItemName(full.get(), QStringLiteral("rect42")));
}

// Made in another pixel format than the one expected of the joined image, so the joining has to
// convert.
QImage solid(int w, int h, QColor colour)
{
    QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
    image.fill(colour);
    return image;
}

TEST(PageUtils, CombineTextImages)
{
    // The widths add up to 10 + 6 = 16 and the height is that of the tallest image, 8. The null
    // image in the middle takes no room. The red one is centred: (8 - 4) / 2 = 2, so it fills rows
    // 2..5 and the rest of its columns stays transparent.
    const QImage row = DSPageGraphicsItemUtils_CombinTextImageListToSingleTextImage(
        {solid(10, 4, Qt::red), QImage(), solid(6, 8, Qt::blue)});
    ASSERT_EQ(row.size(), QSize(16, 8));
    EXPECT_EQ(row.format(), QImage::Format_RGBA8888_Premultiplied);
    EXPECT_EQ(qAlpha(row.pixel(0, 1)), 0);
    EXPECT_EQ(row.pixel(0, 2), QColor(Qt::red).rgb());
    EXPECT_EQ(row.pixel(9, 5), QColor(Qt::red).rgb());
    EXPECT_EQ(qAlpha(row.pixel(9, 6)), 0);
    EXPECT_EQ(row.pixel(10, 0), QColor(Qt::blue).rgb());
    EXPECT_TRUE(DSPageGraphicsItemUtils_CombinTextImageListToSingleTextImage({}).isNull());

    const QList<QImage> images = {solid(10, 4, Qt::red), solid(6, 8, Qt::blue)};
    // The rectangles leave a gap between x = 10 and x = 20, yet the result is 10 + 6 = 16 wide, so
    // the images are set side by side. Red begins at row 2, which equals the difference of the two
    // tops, 5 - 3.
    const QList<QRect> rects = {QRect(0, 5, 10, 4), QRect(20, 3, 6, 8)};
    const QImage byRects =
        DSPageGraphicsItemUtils_CombinTextImageListToSingleTextImageWithRects(Qt::white, images, rects);
    ASSERT_EQ(byRects.size(), QSize(16, 8));
    EXPECT_EQ(byRects.pixel(0, 1), QColor(Qt::white).rgb());
    EXPECT_EQ(byRects.pixel(0, 2), QColor(Qt::red).rgb());
    EXPECT_EQ(byRects.pixel(10, 0), QColor(Qt::blue).rgb());
    EXPECT_TRUE(DSPageGraphicsItemUtils_CombinTextImageListToSingleTextImageWithRects(Qt::white, images, {}).isNull());

    // Lists of unequal length pair up as far as the shorter goes.
    const QImage fewerRects =
        DSPageGraphicsItemUtils_CombinTextImageListToSingleTextImageWithRects(Qt::white, images, {QRect(0, 5, 10, 4)});
    // The blue image has no rectangle and is left out entirely; had it counted, the size would be
    // 16 x 8 again.
    ASSERT_EQ(fewerRects.size(), QSize(10, 4));
    EXPECT_EQ(fewerRects.pixel(0, 0), QColor(Qt::red).rgb());
    // The other way round, the second rectangle has no image and adds neither width nor height.
    const QImage fewerImages = DSPageGraphicsItemUtils_CombinTextImageListToSingleTextImageWithRects(
        Qt::white, {solid(10, 4, Qt::red)}, rects);
    EXPECT_EQ(fewerImages.size(), QSize(10, 4));
}

} // namespace
