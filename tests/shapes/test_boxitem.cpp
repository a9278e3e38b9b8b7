// The box item: construction, its frame at printer resolution (pixel exact), the same frame on
// screen, the area that answers the mouse, and minimum sizes under a handle drag.

#include "shapesfixture.h"

#include "document/dscontentboxgraphicsitem.h"

#include <QImage>

#include <limits>

namespace {

const double kNaN = std::numeric_limits<double>::quiet_NaN();

// Whether pixel (x, y) of a W x H frame with bands T wide is ink; typed from the frame's
// definition, not from the item's code.
bool inFrame(int x, int y, int W, int H, int T)
{
    return x < T || x >= W - T || y < T || y >= H - T;
}

class BoxItem : public ShapesTest
{
protected:
    DSContentBoxGraphicsItem *makeBox(double dpiX, double dpiY, double w, double h, double border, const QColor &colour)
    {
        DSContentBoxGraphicsItem *box = makeItem<DSContentBoxGraphicsItem>();
        box->setItemDPI(dpiX, dpiY);
        box->setRectProperties(0, 0, w, h, colour);
        box->borderThickness = border;
        box->update();
        finish(box);
        return box;
    }
};

} // namespace

TEST_F(BoxItem, Construction)
{
    DSContentBoxGraphicsItem *box = makeItem<DSContentBoxGraphicsItem>();
    EXPECT_EQ(box->itemType, 7);
    EXPECT_STREQ(box->metaObject()->className(), "DSContentBoxGraphicsItem");
    EXPECT_EQ(box->parentItem(), page);
    EXPECT_EQ(box->borderThickness, 1.0);
    EXPECT_FALSE(box->interiorSelectable);
    EXPECT_EQ(box->rectColor, QColor(Qt::transparent));
    EXPECT_TRUE(box->childItems().isEmpty()); // handles are built when first shown
}

TEST_F(BoxItem, PrintImageBandsArePixelExact)
{
    struct Row {
        double dpiX, dpiY, w, h, border;
        int W, H, T; // expected dots: trunc(mm / 25.4 * dpi + 0.5); T from the horizontal dpi
    };
    const Row rows[] = {
        {203, 203, 10, 5, 1, 80, 40, 8},         // trunc(7.99 + 0.5) = 8
        {203, 406, 10, 5, 1, 80, 80, 8},         // the horizontal border serves all four sides
        {300, 300, 10, 5, 0.5, 118, 59, 6},      // 118.11, 59.06, 5.91
        {203, 203, 10, 5, 0, 80, 40, 0},         // no border: fully transparent
        {203, 203, 10, 5, 3, 80, 40, 24},        // thicker than half the height: solid
        {203, 203, 10, 5, -2, 80, 40, 0},        // from outside: below 0 counts as 0
        {203, 203, 10, 5, kNaN, 80, 40, 8},      // not a number: the default 1 mm
        {203, 203, 10, 5, 1e9, 80, 40, 16384},   // 10,000 mm, capped in dots: solid
        {2400, 203, 10000, 1, 0.1, 16384, 8, 9}, // a side of 944,882 dots capped at 16,384
    };
    const QColor colours[] = {QColor(0, 0, 0), QColor(255, 0, 0)};
    for (const QColor &colour : colours) {
        for (const Row &row : rows) {
            SCOPED_TRACE(testing::Message()
                         << row.w << " x " << row.h << " mm, border " << row.border << " at " << row.dpiX << "/"
                         << row.dpiY << ", colour " << colour.name().toStdString());
            DSContentBoxGraphicsItem *box = makeBox(row.dpiX, row.dpiY, row.w, row.h, row.border, colour);
            const QImage image = box->itemToImage();
            ASSERT_EQ(image.size(), QSize(row.W, row.H));
            EXPECT_EQ(image.format(), QImage::Format_RGBA8888_Premultiplied);
            int wrong = 0;
            for (int y = 0; y < row.H; ++y) {
                for (int x = 0; x < row.W; ++x) {
                    const QRgb expected = inFrame(x, y, row.W, row.H, row.T) ? colour.rgba() : qRgba(0, 0, 0, 0);
                    if (image.pixel(x, y) != expected && wrong++ < 3)
                        ADD_FAILURE() << "pixel " << x << "," << y;
                }
            }
            EXPECT_EQ(wrong, 0);
            delete box;
        }
    }
}

TEST_F(BoxItem, NoImageWithoutSizeOrResolution)
{
    struct Row {
        double dpi, w, h;
    };
    const Row rows[] = {{203, 0, 5}, {203, 10, 0}, {0, 10, 5}, {203, -3, 5}};
    for (const Row &row : rows) {
        DSContentBoxGraphicsItem *box = makeBox(row.dpi, row.dpi, 10, 5, 1, Qt::black);
        box->setItemSizeMM(QSizeF(row.w, row.h));
        EXPECT_TRUE(box->itemToImage().isNull()) << row.dpi << " " << row.w << " x " << row.h;
        delete box;
    }
}

TEST_F(BoxItem, ScreenShowsWhatThePrinterGets)
{
    struct Row {
        double dpi, w, h, border;
    };
    const Row rows[] = {{203, 10, 5, 1}, {300, 10, 5, 0.5}, {203, 10, 5, 3}, {203, 10, 5, 0}};
    for (const Row &row : rows) {
        SCOPED_TRACE(testing::Message() << row.w << " x " << row.h << " border " << row.border << " at " << row.dpi);
        DSContentBoxGraphicsItem *box = makeBox(row.dpi, row.dpi, row.w, row.h, row.border, Qt::black);
        const QImage printed = box->itemToImage();
        const QImage painted = paintedImage(box, printed.size() + QSize(2, 2));
        int wrong = 0;
        for (int y = 0; y < painted.height(); ++y) {
            for (int x = 0; x < painted.width(); ++x) {
                const QRgb expected = printed.valid(x, y) ? printed.pixel(x, y) : qRgba(0, 0, 0, 0);
                if (painted.pixel(x, y) != expected && wrong++ < 3)
                    ADD_FAILURE() << "pixel " << x << "," << y;
            }
        }
        EXPECT_EQ(wrong, 0);
        delete box;
    }
}

TEST_F(BoxItem, OnlyTheFrameAnswersTheMouse)
{
    // 100 x 60 px with a 5 px border; the handles are 27 px, the margin 2 px, the stalk 5 x 54.
    struct Row {
        bool interiorSelectable;
        bool selected;
        bool rotateHandle;
        QPointF at; // item coordinates
        bool inside;
    };
    const Row rows[] = {
        {false, false, true, {50, 30}, false}, // the hole
        {false, false, true, {94, 54}, false},
        {false, false, true, {2, 30}, true}, // left band
        {false, false, true, {50, 2}, true}, // top band
        {false, false, true, {97, 57}, true},
        {false, false, true, {5.5, 2}, false}, // the one-pixel channel into the hole
        {false, false, true, {-1, 30}, false}, // outside, no frame shown
        {false, true, true, {-1, 30}, true},   // in the margin of the shown frame
        {false, true, true, {50, -40}, true},  // up the stalk
        {false, true, true, {40, -40}, false},
        {false, true, false, {50, -40}, false}, // no rotation handle, no stalk
        {false, true, true, {50, 30}, false},
        {false, true, true, {5.5, 2}, false},
        {true, false, true, {50, 30}, true},
        {true, false, true, {5.5, 2}, true},
        {true, true, true, {50, 30}, true},
        {true, true, true, {-1, 30}, true},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(testing::Message() << "interior " << row.interiorSelectable << " selected " << row.selected
                                        << " at " << row.at.x() << "," << row.at.y());
        DSContentBoxGraphicsItem *box = makeItem<DSContentBoxGraphicsItem>();
        box->setRectProperties(20, 20, 100, 60, Qt::black);
        box->borderThickness = 5;
        box->interiorSelectable = row.interiorSelectable;
        box->setItemRotateControllerVisible(row.rotateHandle);
        finish(box);
        box->setSelected(row.selected);
        EXPECT_EQ(box->shape().contains(row.at), row.inside);
        delete box;
    }
}

TEST_F(BoxItem, ClickInTheMiddleSelectsOnlyAnOpenBox)
{
    struct Row {
        bool interiorSelectable;
        QPointF at;
        bool selected;
    };
    const Row rows[] = {
        {false, {70, 50}, false},                            // the middle of the box at (20, 20), 100 x 60
        {true, {70, 50}, true},   {false, {22, 50}, true},   // on the left band
        {true, {22, 50}, true},   {false, {150, 50}, false}, // beside it
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(testing::Message() << "interior " << row.interiorSelectable << " at " << row.at.x());
        DSContentBoxGraphicsItem *box = makeItem<DSContentBoxGraphicsItem>();
        box->setRectProperties(20, 20, 100, 60, Qt::black);
        box->borderThickness = 5;
        box->interiorSelectable = row.interiorSelectable;
        finish(box);
        SceneMouse mouse(&scene);
        mouse.click(row.at);
        EXPECT_EQ(box->isSelected(), row.selected);
        delete box;
    }
}

TEST_F(BoxItem, MinimumSizesUnderAHandleDrag)
{
    int count = 0;
    const MinimumRow *rows = minimumRows(&count);
    for (int i = 0; i < count; ++i) {
        SCOPED_TRACE(i);
        DSContentBoxGraphicsItem *box = makeItem<DSContentBoxGraphicsItem>();
        EXPECT_NEAR(widthAfterDragPastLeftEdge(box, rows[i]), rows[i].width, 1e-9);
        EXPECT_NEAR(box->itemPosMM.x(), 20, 1e-9); // the left edge held
        delete box;
    }
}
