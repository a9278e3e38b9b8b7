// The picture item: construction, the stored format, the picture stretched to the item at
// printer resolution and on screen, null and oversized pictures, the quarter-turn snap on
// release of the rotation handle, and minimum sizes under a handle drag.

#include "shapesfixture.h"

#include "document/dscontentimagegraphicsitem.h"

#include <QImage>

namespace {

const QRgb kQuadrants[2][2] = {
    {qRgb(255, 0, 0), qRgb(0, 255, 0)},     // top: red, green
    {qRgb(0, 0, 255), qRgb(255, 255, 255)}, // bottom: blue, white
};

// A 2 x 2 picture, one colour a pixel.
QImage quadrantPicture()
{
    QImage picture(2, 2, QImage::Format_RGB32);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 2; ++x)
            picture.setPixel(x, y, kQuadrants[y][x]);
    return picture;
}

// Number of pixels of a stretched quadrant picture (even sides) that are not the colour of
// their quadrant.
int wrongQuadrantPixels(const QImage &image)
{
    int wrong = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb expected = kQuadrants[y < image.height() / 2 ? 0 : 1][x < image.width() / 2 ? 0 : 1];
            if (image.pixel(x, y) != expected)
                ++wrong;
        }
    }
    return wrong;
}

class ImageItem : public ShapesTest
{
protected:
    DSContentImageGraphicsItem *makePicture(double dpiX, double dpiY, double w, double h, const QImage &picture)
    {
        DSContentImageGraphicsItem *item = makeItem<DSContentImageGraphicsItem>();
        item->setItemDPI(dpiX, dpiY);
        item->setRectProperties(0, 0, w, h, QColor(Qt::transparent));
        item->setImage(picture);
        finish(item);
        return item;
    }
};

} // namespace

TEST_F(ImageItem, Construction)
{
    DSContentImageGraphicsItem *item = makeItem<DSContentImageGraphicsItem>();
    EXPECT_EQ(item->itemType, 1);
    EXPECT_STREQ(item->metaObject()->className(), "DSContentImageGraphicsItem");
    EXPECT_EQ(item->parentItem(), page);
    EXPECT_TRUE(item->image.isNull());
    EXPECT_TRUE(item->childItems().isEmpty()); // handles are built when first shown
}

TEST_F(ImageItem, PictureIsKeptPremultiplied)
{
    const QImage::Format formats[] = {QImage::Format_RGB32, QImage::Format_ARGB32, QImage::Format_Indexed8,
                                      QImage::Format_Grayscale8, QImage::Format_RGB888};
    for (const QImage::Format format : formats) {
        SCOPED_TRACE(int(format));
        DSContentImageGraphicsItem *item = makeItem<DSContentImageGraphicsItem>();
        const QImage source = quadrantPicture().convertToFormat(format);
        item->setImage(source);
        EXPECT_EQ(item->image.format(), QImage::Format_ARGB32_Premultiplied);
        ASSERT_EQ(item->image.size(), QSize(2, 2));
        for (int y = 0; y < 2; ++y)
            for (int x = 0; x < 2; ++x)
                EXPECT_EQ(item->image.pixel(x, y), source.pixel(x, y)) << x << "," << y;
        // The item size is the caller's business.
        EXPECT_EQ(item->itemSizeMM, QSizeF(0, 0));
        delete item;
    }
}

TEST_F(ImageItem, PrintImageIsThePictureStretchedToTheItem)
{
    struct Row {
        double dpiX, dpiY, w, h;
        int W, H;
    };
    const Row rows[] = {
        {203, 203, 10, 5, 80, 40}, // trunc(79.92 + 0.5), trunc(39.96 + 0.5)
        {203, 406, 10, 5, 80, 80}, // each axis at its own resolution
        {100, 100, 25.4, 12.7, 100, 50},
        {300, 300, 2, 30, 24, 354},      // aspect ratio not kept: 2 x 2 into 24 x 354
        {2400, 203, 10000, 1, 16384, 8}, // a side of 944,882 dots capped at 16,384
        {203, 203, 0, 5, 0, 0},          // zero size: null
        {0, 0, 10, 5, 0, 0},             // no resolution: null
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(testing::Message() << row.w << " x " << row.h << " mm at " << row.dpiX << "/" << row.dpiY);
        DSContentImageGraphicsItem *item = makePicture(row.dpiX, row.dpiY, row.w, row.h, quadrantPicture());
        const QImage printed = item->itemToImage();
        if (row.W == 0) {
            EXPECT_TRUE(printed.isNull());
        } else {
            ASSERT_EQ(printed.size(), QSize(row.W, row.H));
            EXPECT_EQ(printed.format(), QImage::Format_ARGB32_Premultiplied);
            EXPECT_EQ(wrongQuadrantPixels(printed), 0);
        }
        delete item;
    }
}

TEST_F(ImageItem, ScreenShowsWhatThePrinterGets)
{
    struct Row {
        double dpi, w, h;
    };
    const Row rows[] = {{25.4, 80, 40}, {50.8, 13, 7}, {203, 10, 5}};
    for (const Row &row : rows) {
        SCOPED_TRACE(testing::Message() << row.w << " x " << row.h << " mm at " << row.dpi);
        DSContentImageGraphicsItem *item = makePicture(row.dpi, row.dpi, row.w, row.h, quadrantPicture());
        const QImage printed = item->itemToImage();
        // At zoom 1 the screen draws into the truncated pixel size, the printer into the rounded
        // dot size; where both are whole they agree pixel for pixel.
        const QSize drawn(int(item->itemSizePixel.width()), int(item->itemSizePixel.height()));
        const QImage painted = paintedImage(item, drawn);
        if (drawn == printed.size()) {
            for (int y = 0; y < drawn.height(); ++y)
                for (int x = 0; x < drawn.width(); ++x)
                    ASSERT_EQ(painted.pixel(x, y), printed.pixel(x, y)) << x << "," << y;
        } else {
            // 79.92 x 39.96 pixels drawn into 79 x 39: the corners keep their quadrant colours.
            EXPECT_EQ(painted.pixel(0, 0), kQuadrants[0][0]);
            EXPECT_EQ(painted.pixel(drawn.width() - 1, 0), kQuadrants[0][1]);
            EXPECT_EQ(painted.pixel(0, drawn.height() - 1), kQuadrants[1][0]);
            EXPECT_EQ(painted.pixel(drawn.width() - 1, drawn.height() - 1), kQuadrants[1][1]);
        }
        delete item;
    }
}

TEST_F(ImageItem, NullAndOversizedPictures)
{
    struct Row {
        QSize source;
        QSize kept;
    };
    const Row rows[] = {
        {{0, 0}, {0, 0}},                                     // null: nothing kept, nothing printed
        {{16384, 3}, {16384, 3}},                             // at the cap: kept as it is
        {{20000, 10}, {16384, 8}},                            // above: scaled down, aspect ratio kept
        {{10, 30000}, {5, 16384}}, {{100000, 1}, {16384, 1}}, // never thinner than one pixel
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(testing::Message() << row.source.width() << " x " << row.source.height());
        QImage source;
        if (!row.source.isEmpty()) {
            source = QImage(row.source, QImage::Format_RGB32);
            source.fill(Qt::black);
        }
        DSContentImageGraphicsItem *item = makePicture(203, 203, 10, 5, source);
        if (row.kept.isEmpty()) {
            EXPECT_TRUE(item->image.isNull());
            EXPECT_TRUE(item->itemToImage().isNull());
        } else {
            EXPECT_EQ(item->image.size(), row.kept);
            EXPECT_EQ(item->image.format(), QImage::Format_ARGB32_Premultiplied);
            const QImage printed = item->itemToImage();
            ASSERT_EQ(printed.size(), QSize(80, 40));
            EXPECT_EQ(printed.pixel(40, 20), qRgb(0, 0, 0));
        }
        // Painting a null or a large picture draws or skips, never fails.
        const QImage painted = paintedImage(item, QSize(80, 40));
        EXPECT_EQ(painted.pixel(40, 20), row.kept.isEmpty() ? qRgba(0, 0, 0, 0) : qRgb(0, 0, 0));
        delete item;
    }
}

TEST_F(ImageItem, RotationHandleReleaseSnapsToQuarterTurns)
{
    struct Row {
        double rotation;
        int handle;
        double expected;
    };
    const Row rows[] = {
        {44, ControllerRotate, 0},     {46, ControllerRotate, 90},
        {135, ControllerRotate, 90},   {136, ControllerRotate, 180},
        {225, ControllerRotate, 180},  {226, ControllerRotate, 270},
        {314, ControllerRotate, 270},  {316, ControllerRotate, 0},
        {-10, ControllerRotate, 0},    {-46, ControllerRotate, 270},
        {-170, ControllerRotate, 180}, {44, ControllerItemMove, 44}, // only the rotation handle snaps
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(testing::Message() << row.rotation << " on handle " << row.handle);
        DSContentImageGraphicsItem *item = makePicture(25.4, 25.4, 100, 60, quadrantPicture());
        item->setItemPosMM(QPointF(100, 100));
        item->setRotation(row.rotation);
        item->setSelected(true);
        int released = 0;
        QObject::connect(item, &DSContentRectGraphicsItem::itemControllerReleased, [&released] { ++released; });

        SceneMouse mouse(&scene);
        mouse.click(handleCentre(item, row.handle));
        EXPECT_NEAR(item->rotation(), row.expected, 1e-9);
        EXPECT_EQ(released, 0); // a picture reports no release
        delete item;
    }
}

TEST_F(ImageItem, MinimumSizesUnderAHandleDrag)
{
    int count = 0;
    const MinimumRow *rows = minimumRows(&count);
    for (int i = 0; i < count; ++i) {
        SCOPED_TRACE(i);
        DSContentImageGraphicsItem *item = makeItem<DSContentImageGraphicsItem>();
        item->setImage(quadrantPicture());
        EXPECT_NEAR(widthAfterDragPastLeftEdge(item, rows[i]), rows[i].width, 1e-9);
        EXPECT_NEAR(item->itemPosMM.x(), 20, 1e-9);
        delete item;
    }
}
