// The rectangle item's frame, stalk and nineteen handles: sizes from the screen resolution
// (through the test seam), placement, visibility switches, frame states, bounds and images.

#include "testitems.h"

#include "document/dscontentcontrollerboxgraphicsitem.h"
#include "document/dscontentcontrollerlinegraphicsitem.h"
#include "document/dscontentcontrollerpointgraphicsitem.h"
#include "document/dscontentrectgraphicsitem.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QCursor>
#include <QGraphicsScene>
#include <QGraphicsSceneHoverEvent>
#include <QPainter>
#include <QSignalSpy>

#include <cmath>
#include <limits>
#include <memory>

namespace {

// Global because the seam takes a plain function pointer, which cannot carry state of its own. The
// item reads the value when it is built, so a test sets it before calling makeItem().
double gScreenDpi = 96;
double testScreenDpi()
{
    return gScreenDpi;
}

class RectItemHandles : public ::testing::Test
{
protected:
    // The resolution goes back to 96 before each test, since some tests overwrite it and most
    // expected sizes depend on it.
    void SetUp() override
    {
        gScreenDpi = 96;
        DSContentRectGraphicsItem::setScreenDpiSource(&testScreenDpi);
    }
    // The source is set for the whole class, not for one item, so it is withdrawn here to keep it
    // out of other tests in the same process.
    void TearDown() override { DSContentRectGraphicsItem::setScreenDpiSource(nullptr); }

    // 25.4 dpi at zoom 1: one millimetre is one scene pixel.
    static std::unique_ptr<RecordingRectItem> makeItem(double w = 100, double h = 40)
    {
        auto item = std::make_unique<RecordingRectItem>();
        item->setItemScale(1, 1);
        item->setItemDPI(25.4, 25.4);
        item->setItemSizeMM(QSizeF(w, h));
        return item;
    }

    static QPointF centreInFrame(const RecordingRectItem &item, int id)
    {
        const DSContentControllerPointGraphicsItem *p = item.controllerPoints[id];
        return p->pos() + QPointF(p->width / 2, p->height / 2);
    }

    // Sends the event straight to the item, so no view or mouse is needed. The item must be in the
    // given scene.
    static void hover(QGraphicsScene &scene, QGraphicsItem *item, QEvent::Type type)
    {
        QGraphicsSceneHoverEvent event(type);
        scene.sendEvent(item, &event);
    }
};

} // namespace

TEST_F(RectItemHandles, SizesFollowTheScreenResolution)
{
    struct Row {
        double dpi;
        int margin;
        int point;
    };
    const Row rows[] = {
        {96, 2, 27},
        {192, 4, 53},
        {72, 2, 20},
        {25.4, 1, 8},
        {0, 2, 27}, // no usable resolution: 96
        {std::numeric_limits<double>::quiet_NaN(), 2, 27},
    };
    for (const Row &row : rows) {
        gScreenDpi = row.dpi;
        auto item = makeItem();
        EXPECT_EQ(item->controllerBoxMargin, row.margin) << row.dpi;
        EXPECT_EQ(item->controllerPointSize, row.point) << row.dpi;
        // Integer division: handle sizes 27, 53, 20 and 8 give stalk widths 5, 10, 4 and 1.
        EXPECT_EQ(item->controllerLineWidth, row.point / 5) << row.dpi;
        EXPECT_EQ(item->controllerLineLength, 2 * row.point) << row.dpi;
        // Frame, stalk and handles do not exist until they are asked for, and they take over the
        // sizes the item fixed at construction.
        item->ensureControl();
        EXPECT_EQ(item->controllerBox->margin, row.margin);
        EXPECT_EQ(item->controllerPoints[7]->width, row.point);
        EXPECT_EQ(item->controllerLine->width, row.point / 5);
        EXPECT_EQ(item->controllerLine->height, 2 * row.point);
    }
}

TEST_F(RectItemHandles, NoScreenMeansNinetySixDpi)
{
    EXPECT_EQ(DSContentRectGraphicsItem::physicalDpiOfScreen(nullptr), 96.0);
}

TEST_F(RectItemHandles, SizesAreFixedForTheItemsLifetime)
{
    auto item = makeItem();
    gScreenDpi = 300;
    // Neither a zoom nor an explicit update may pick up the new resolution.
    item->setItemScale(3, 3);
    item->updateControl();
    EXPECT_EQ(item->controllerPointSize, 27);
    // Handles built after the change still take the item's sizes.
    item->ensureControl();
    EXPECT_EQ(item->controllerLine->width, 5);
    EXPECT_EQ(item->controllerPoints[0]->width, 27);
}

TEST_F(RectItemHandles, PlacementAtNinetySixDpi)
{
    auto item = makeItem();
    item->setContentPosMM(QPointF(10, 5));
    item->setContentSizeMM(QSizeF(30, 20));
    item->ensureControl();

    // The frame surrounds the item by the margin of 2, so it starts at -2 and measures 100 + 4 by
    // 40 + 4.
    EXPECT_EQ(item->controllerBox->pos(), QPointF(-2, -2));
    EXPECT_EQ(item->controllerBox->width, 104);
    EXPECT_EQ(item->controllerBox->height, 44);
    // The stalk, 5 wide and 54 long, is centred at (104 - 5) / 2 = 49.5. Its lower end is in the
    // middle of the top margin, so it starts at 1 - 54 = -53.
    EXPECT_EQ(item->controllerLine->pos(), QPointF(49.5, -53));

    // Indexed by handle id. Handles of the item sit in the middle of the margin or halfway along
    // the frame: x is 1, 104 / 2 or 103. Handles of the content sit at its edges and middles: x is
    // 10, 10 + 15 or 10 + 30. The first entry is the rotation handle at the stalk's upper end.
    const QPointF centres[ControllerPointCount] = {
        {52, -53}, {1, 1},  {52, 1}, {103, 1}, {1, 22},  {103, 22}, {1, 43},  {52, 43}, {103, 43}, {52, 22},
        {10, 5},   {25, 5}, {40, 5}, {10, 15}, {40, 15}, {10, 25},  {25, 25}, {40, 25}, {25, 15},
    };
    for (int id = 0; id < ControllerPointCount; ++id)
        EXPECT_EQ(centreInFrame(*item, id), centres[id]) << "handle " << id;

    // Handles follow a resize of the item.
    item->setItemSizeMM(QSizeF(50, 20));
    EXPECT_EQ(item->controllerBox->width, 54);
    EXPECT_EQ(centreInFrame(*item, ControllerItemBottomRight), QPointF(53, 23));
}

TEST_F(RectItemHandles, HandlesFollowZoomAndResolution)
{
    // Item 100 x 40 mm with its content at (10, 5), 30 x 20 mm; margin 2, handle size 27.
    struct Row {
        double dpi;
        double zoom;
        double k;
    }; // k: scene pixels per millimetre
    // k is dpi / 25.4 * zoom: 50.8 dpi at zoom 0.5 gives 1 again, so resolution and zoom can
    // cancel out.
    const Row rows[] = {{25.4, 2, 2}, {50.8, 1, 2}, {50.8, 0.5, 1}, {25.4, 1, 1}};
    auto item = makeItem();
    item->ensureControl();
    item->setContentPosMM(QPointF(10, 5));
    item->setContentSizeMM(QSizeF(30, 20));
    for (const Row &row : rows) {
        item->setItemDPI(row.dpi, row.dpi);
        item->setItemScale(row.zoom, row.zoom);
        // Only the millimetres scale; the margin stays 2 pixels on each side, so k = 2 gives a
        // frame of 204 by 84.
        const double W = 100 * row.k + 4;
        const double H = 40 * row.k + 4;
        EXPECT_EQ(item->controllerBox->width, W) << row.dpi << " " << row.zoom;
        EXPECT_EQ(item->controllerBox->height, H) << row.dpi << " " << row.zoom;
        EXPECT_EQ(centreInFrame(*item, ControllerItemBottomRight), QPointF(W - 1, H - 1));
        EXPECT_EQ(centreInFrame(*item, ControllerContentTopLeft), QPointF(10 * row.k, 5 * row.k));
        EXPECT_EQ(centreInFrame(*item, ControllerContentBottomRight), QPointF(40 * row.k, 25 * row.k));
    }
}

TEST_F(RectItemHandles, HandlesZoomedWhileTheFrameIsHiddenAreInPlaceWhenItShows)
{
    // In a scene, a hidden frame is placed when it shows; every way of showing it (or of taking
    // the item where handles are placed at once) must find the frame, stalk and handles where a
    // zoom of 2 puts them: a 204 x 84 frame, margin 2, handle size 27, stalk 5 wide.
    using Reveal = void (*)(QGraphicsScene &, RecordingRectItem *);
    struct Row {
        const char *how;
        // Runs while the zoom is still 1; null when the row needs no preparation.
        Reveal before;
        Reveal after;
    };
    const Row rows[] = {
        {"selected", nullptr, [](QGraphicsScene &, RecordingRectItem *item) { item->setSelected(true); }},
        {"hovered", nullptr,
         [](QGraphicsScene &scene, RecordingRectItem *item) { hover(scene, item, QEvent::GraphicsSceneHoverEnter); }},
        {"frame shown from outside", nullptr,
         [](QGraphicsScene &, RecordingRectItem *item) { item->ensureControl()->setVisible(true); }},
        {"item shown again under the pointer",
         [](QGraphicsScene &scene, RecordingRectItem *item) {
             // The frame is shown first and then hidden along with the item, so it comes back with
             // setVisible(true) alone, without a new hover or selection.
             hover(scene, item, QEvent::GraphicsSceneHoverEnter);
             item->setVisible(false);
         },
         [](QGraphicsScene &, RecordingRectItem *item) { item->setVisible(true); }},
        {"taken out of the scene", [](QGraphicsScene &, RecordingRectItem *item) { item->ensureControl(); },
         [](QGraphicsScene &scene, RecordingRectItem *item) { scene.removeItem(item); }},
        {"built out of the scene", nullptr,
         [](QGraphicsScene &scene, RecordingRectItem *item) {
             scene.removeItem(item);
             item->ensureControl();
         }},
    };
    for (const Row &row : rows) {
        QGraphicsScene scene;
        auto item = makeItem();
        item->setContentPosMM(QPointF(10, 5));
        item->setContentSizeMM(QSizeF(30, 20));
        scene.addItem(item.get());
        if (row.before)
            row.before(scene, item.get());
        // The zoom comes while the frame is hidden or not yet built, so its placement is still due
        // when the second step runs.
        item->setItemScale(2, 2);
        row.after(scene, item.get());

        EXPECT_TRUE(item->scene() == nullptr || item->controllerBox->isVisible()) << row.how;
        EXPECT_EQ(item->controllerBox->pos(), QPointF(-2, -2)) << row.how;
        EXPECT_EQ(item->controllerBox->width, 204) << row.how;
        EXPECT_EQ(item->controllerBox->height, 84) << row.how;
        // (204 - 5) / 2 across; the height stays at -53 because stalk length and margin do not
        // zoom.
        EXPECT_EQ(item->controllerLine->pos(), QPointF(99.5, -53)) << row.how;
        EXPECT_EQ(centreInFrame(*item, ControllerRotate), QPointF(102, -53)) << row.how;
        EXPECT_EQ(centreInFrame(*item, ControllerItemBottomRight), QPointF(203, 83)) << row.how;
        EXPECT_EQ(centreInFrame(*item, ControllerContentTopLeft), QPointF(20, 10)) << row.how;
        EXPECT_EQ(centreInFrame(*item, ControllerContentBottomRight), QPointF(80, 50)) << row.how;
        // addItem() gave the scene ownership as well. Taking the item out leaves the unique_ptr as
        // its single owner.
        if (item->scene())
            scene.removeItem(item.get());
    }
}

TEST_F(RectItemHandles, KindsAndCursorsFollowTheIdTable)
{
    auto item = makeItem();
    item->ensureControl();
    struct Row {
        int id;
        int kind;
        Qt::CursorShape cursor;
    };
    // Opposite edges and corners share a kind and cursor: 1 and 8 both stretch along the falling
    // diagonal, 3 and 6 along the rising one. Content handles repeat the pattern, with 10 like 1
    // and 12 like 3.
    const Row rows[] = {
        {1, 3, Qt::SizeFDiagCursor},  {2, 2, Qt::SizeVerCursor},    {3, 4, Qt::SizeBDiagCursor},
        {4, 1, Qt::SizeHorCursor},    {5, 1, Qt::SizeHorCursor},    {6, 4, Qt::SizeBDiagCursor},
        {7, 2, Qt::SizeVerCursor},    {8, 3, Qt::SizeFDiagCursor},  {9, 8, Qt::SizeAllCursor},
        {10, 3, Qt::SizeFDiagCursor}, {12, 4, Qt::SizeBDiagCursor}, {14, 1, Qt::SizeHorCursor},
        {16, 2, Qt::SizeVerCursor},   {18, 8, Qt::SizeAllCursor},
    };
    for (const Row &row : rows) {
        EXPECT_EQ(item->controllerPoints[row.id]->kind, row.kind) << row.id;
        EXPECT_EQ(item->controllerPoints[row.id]->cursor().shape(), row.cursor) << row.id;
    }
    EXPECT_EQ(item->controllerPoints[0]->kind, 5);
    EXPECT_EQ(item->controllerPoints[0]->cursor().shape(), Qt::BitmapCursor);
    EXPECT_EQ(item->controllerBox->cursor().shape(), Qt::SizeAllCursor);
    EXPECT_EQ(item->cursor().shape(), Qt::SizeAllCursor);
}

TEST_F(RectItemHandles, RotationCursorIsTwoArcsOnATransparentGround)
{
    auto item = makeItem();
    item->ensureControl();
    const QCursor cursor = item->controllerPoints[ControllerRotate]->cursor();
    EXPECT_EQ(cursor.hotSpot(), QPoint(12, 12));
    // A fixed format lets pixels be compared as 0xAARRGGBB numbers whatever format the pixmap has.
    const QImage image = cursor.pixmap().toImage().convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(image.size(), QSize(25, 25));
    EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0);
    EXPECT_EQ(qAlpha(image.pixel(12, 12)), 0);
    // Angles run counter-clockwise from three o'clock around (12, 12). Pixel (16, 6) lies 4 right
    // and 6 up, near 60 degrees; (8, 19) lies 4 left and 7 down, near 240.
    EXPECT_EQ(image.pixel(16, 6), 0xFF000000u); // first arc, 60 degrees
    EXPECT_EQ(image.pixel(8, 19), 0xFF000000u); // second arc, 240 degrees
    EXPECT_EQ(qAlpha(image.pixel(6, 9)), 0);    // the gap at 150 degrees
}

TEST_F(RectItemHandles, BoundsAndShapeGrowWithTheFrame)
{
    QGraphicsScene scene;
    auto item = makeItem();
    scene.addItem(item.get());
    EXPECT_EQ(item->boundingRect(), QRectF(0, 0, 100, 40));
    EXPECT_FALSE(item->shape().contains(QPointF(-1, 20)));

    item->setSelected(true);
    // The bounds take in the handles that stick out of the frame. A corner handle centred at 1 in
    // a frame starting at -2 reaches 1 - 13.5 - 2 = -14.5, and the rotation handle reaches -53 -
    // 13.5 - 2 = -68.5. The right edge is at 103 + 13.5 - 2 = 114.5, which makes the width 129.
    EXPECT_EQ(item->boundingRect(), QRectF(-14.5, -68.5, 129, 123));
    item->setItemRotateControllerVisible(false);
    EXPECT_EQ(item->boundingRect(), QRectF(-14.5, -14.5, 129, 69));
    item->setItemRotateControllerVisible(true);

    const QPainterPath shape = item->shape();
    EXPECT_TRUE(shape.contains(QPointF(-1.5, 20))); // on the frame margin
    // In item coordinates the stalk covers x from 47.5 to 52.5, its frame position less the
    // margin.
    EXPECT_TRUE(shape.contains(QPointF(50, -40)));  // on the stalk
    EXPECT_FALSE(shape.contains(QPointF(60, -40))); // beside the stalk
    // This point is under the left handle, which spans -14.5 to 12.5. Handles count for the bounds
    // but not for the item's own shape.
    EXPECT_FALSE(shape.contains(QPointF(-3, 20)));
    scene.removeItem(item.get());
}

TEST_F(RectItemHandles, SwitchesHideHandlesAndUnchangedSwitchesDoNothing)
{
    QGraphicsScene scene;
    auto item = makeItem();
    scene.addItem(item.get());
    item->setSelected(true);

    const int before = item->updateControlCalls;
    // The switches start out on, so these calls change nothing and must not place the handles
    // again.
    item->setItemResizeControllerVisible(true, true, true, true, true, true, true, true);
    item->setContentResizeControllerVisible(true, true, true, true, true, true, true, true);
    item->setItemMoveControllerVisible(true);
    EXPECT_EQ(item->updateControlCalls, before);

    item->setItemResizeControllerVisible(true, true, true, true, true, true, true, false);
    EXPECT_GT(item->updateControlCalls, before);
    EXPECT_FALSE(item->controllerPoints[ControllerItemBottomRight]->isVisible());
    EXPECT_TRUE(item->controllerPoints[ControllerItemBottom]->isVisible());

    item->setItemRotateControllerVisible(false);
    EXPECT_FALSE(item->controllerPoints[ControllerRotate]->isVisible());
    // The rotation switch takes the stalk along with its handle.
    EXPECT_FALSE(item->controllerLine->isVisible());
    item->setContentMoveControllerVisible(false);
    EXPECT_FALSE(item->controllerPoints[ControllerContentMove]->isVisible());
    scene.removeItem(item.get());
}

TEST_F(RectItemHandles, FrameStatesFollowHoverAndSelection)
{
    QGraphicsScene scene;
    auto item = makeItem();
    scene.addItem(item.get());
    // Nothing is built until the frame first shows; hiding a frame never built builds nothing.
    EXPECT_EQ(item->controllerBoxState(), 0);
    item->setSelected(false);
    hover(scene, item.get(), QEvent::GraphicsSceneHoverLeave);
    EXPECT_EQ(item->controllerBox, nullptr);

    hover(scene, item.get(), QEvent::GraphicsSceneHoverEnter);
    // The pointer is kept through the whole test: hiding the frame does not destroy it, so later
    // states are read from the same object.
    DSContentControllerBoxGraphicsItem *box = item->controllerBox;
    ASSERT_NE(box, nullptr);
    // States are 0 for hidden, 1 for hovered and 2 for selected.
    EXPECT_EQ(box->state, 1);
    EXPECT_TRUE(box->isVisible());
    EXPECT_TRUE(item->controllerPoints[ControllerItemTop]->isVisible());
    hover(scene, item.get(), QEvent::GraphicsSceneHoverLeave);
    EXPECT_EQ(box->state, 0);
    EXPECT_FALSE(box->isVisible());
    EXPECT_FALSE(item->controllerPoints[ControllerItemTop]->isVisible());

    item->setSelected(true);
    EXPECT_EQ(box->state, 2);
    hover(scene, item.get(), QEvent::GraphicsSceneHoverEnter);
    // Selection outranks hover: entering does not lower the state to 1, and leaving does not hide
    // the frame.
    EXPECT_EQ(box->state, 2);
    hover(scene, item.get(), QEvent::GraphicsSceneHoverLeave);
    EXPECT_EQ(box->state, 2);
    EXPECT_TRUE(box->isVisible());

    // Deselecting hides the frame even under the pointer.
    hover(scene, item.get(), QEvent::GraphicsSceneHoverEnter);
    item->setSelected(false);
    EXPECT_EQ(box->state, 0);
    EXPECT_FALSE(box->isVisible());

    // Entering a scene hides the frame again.
    hover(scene, item.get(), QEvent::GraphicsSceneHoverEnter);
    EXPECT_EQ(box->state, 1);
    scene.removeItem(item.get());
    QGraphicsScene other;
    other.addItem(item.get());
    EXPECT_EQ(box->state, 0);
    EXPECT_FALSE(box->isVisible());
    // This scene is declared after the item and so is destroyed first. It would delete an item
    // still in it, and the unique_ptr would then delete the same item again.
    other.removeItem(item.get());
}

TEST_F(RectItemHandles, ColourImageAndProperties)
{
    auto item = makeItem(4, 2);
    QImage image = item->itemToImage();
    // At one pixel per millimetre a 4 x 2 mm item gives a 4 x 2 image. No colour has been set yet,
    // so it stays fully transparent.
    ASSERT_EQ(image.size(), QSize(4, 2));
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            EXPECT_EQ(image.pixelColor(x, y).alpha(), 0);

    item->setRectProperties(1.5, 2.5, 6, 3, QColor(255, 0, 0));
    double x = 0, y = 0, w = 0, h = 0;
    QColor c;
    item->getRectProperties(&x, &y, &w, &h, &c);
    EXPECT_EQ(x, 1.5);
    EXPECT_EQ(y, 2.5);
    EXPECT_EQ(w, 6);
    EXPECT_EQ(h, 3);
    EXPECT_EQ(c, QColor(255, 0, 0));
    image = item->itemToImage();
    ASSERT_EQ(image.size(), QSize(6, 3));
    EXPECT_EQ(image.pixelColor(5, 2), QColor(255, 0, 0));
}

TEST_F(RectItemHandles, SettingTheSameColourDoesNotRepaint)
{
    QGraphicsScene scene;
    auto item = makeItem();
    item->setRectColor(QColor(Qt::blue));
    scene.addItem(item.get());
    // The scene reports changes later, from the event loop. Adding the item queues such a report,
    // which is flushed here before the spy starts counting.
    QCoreApplication::processEvents();
    QSignalSpy changed(&scene, &QGraphicsScene::changed);

    item->setRectColor(QColor(Qt::blue));
    QCoreApplication::processEvents();
    EXPECT_EQ(changed.count(), 0);

    item->setRectColor(QColor(Qt::green));
    QCoreApplication::processEvents();
    EXPECT_EQ(changed.count(), 1);
    scene.removeItem(item.get());
}

TEST_F(RectItemHandles, PaintFillsTheTruncatedPixelRectangle)
{
    auto item = std::make_unique<RecordingRectItem>();
    item->setItemDPI(25.4, 25.4);
    item->setItemSizeMM(QSizeF(5.9, 3.9));
    item->setRectColor(QColor(Qt::black));
    QImage canvas(10, 10, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::white);
    QPainter painter(&canvas);
    item->paint(&painter, nullptr, nullptr);
    painter.end();
    // 5.9 x 3.9 pixels are cut to 5 x 3, so columns 0 to 4 and rows 0 to 2 are filled. Rounding
    // would have painted column 5 and row 3.
    EXPECT_EQ(canvas.pixelColor(4, 2), QColor(Qt::black));
    EXPECT_EQ(canvas.pixelColor(5, 2), QColor(Qt::white));
    EXPECT_EQ(canvas.pixelColor(4, 3), QColor(Qt::white));
}

TEST_F(RectItemHandles, PointHandleWithoutGlyphDrawsOnlyItsDisc)
{
    auto render = [](int kind) {
        DSContentControllerPointGraphicsItem point;
        point.setSize(27, 27);
        point.kind = kind;
        QImage image(27, 27, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        point.paint(&painter, nullptr, nullptr);
        return image;
    };
    // Kind 0 serves as the reference without a symbol; 9 and -1 must fall back to the same plain
    // disc.
    const QImage disc = render(0);
    EXPECT_EQ(render(9), disc);
    EXPECT_EQ(render(-1), disc);
    EXPECT_NE(render(1), disc);
    EXPECT_EQ(render(6), render(1));
    EXPECT_EQ(render(7), render(2));
    EXPECT_NE(render(8), render(1));
    // Guards against the equalities above holding merely because nothing was drawn.
    EXPECT_NE(disc.pixelColor(13, 13).alpha(), 0);
}
