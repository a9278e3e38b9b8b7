// The label page: pixel size from size, resolution and zoom, its resize signals, zoom and
// resolution pushed to the content items, painting and mouse signals.

#include "scenemouse.h"

#include "document/dscontentcontrollerboxgraphicsitem.h"
#include "document/dscontentlinegraphicsitem.h"
#include "document/dscontentrectgraphicsitem.h"
#include "document/dscontentsheetgraphicsitem.h"
#include "document/dspagegraphicsitem.h"

#include <gtest/gtest.h>

#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QGraphicsSceneHoverEvent>
#include <QPainter>
#include <QSignalSpy>

#include <limits>

namespace {

// Checks how a page turns millimetres, resolution and zoom into pixels as mm / 25.4 * dpi * zoom,
// and how it hands changes on to its items. Fields assigned directly take effect at the next
// resize, while the setters resize by themselves. Most tests start from the same page, 48 x 30 mm
// at 203 dpi and zoom 1, which is set up in five resizes. Signal spies are attached before or
// after that setup, depending on whether those five should count.
void setDefaults(DSPageGraphicsItem &page)
{
    page.widthMM = 48.0;
    page.resize();
    page.heightMM = 30.0;
    page.resize();
    page.widthDPI = 203;
    page.resize();
    page.heightDPI = 203;
    page.resize();
    page.setPageScale(1.0);
}

// The page's zoom and resolution are copied by hand, because the page pushes them to its items
// when they change and not when an item is added. Call it after setDefaults, or the item starts
// with a zoom of 0. The page, as parent, deletes the item.
DSContentRectGraphicsItem *addRect(DSPageGraphicsItem &page, QPointF posMM, QSizeF sizeMM)
{
    auto *item = new DSContentRectGraphicsItem(&page);
    item->setItemScale(page.pageScale, page.pageScale);
    item->setItemDPI(page.widthDPI, page.heightDPI);
    item->setItemPosMM(posMM);
    item->setItemSizeMM(sizeMM);
    return item;
}

QImage render(DSPageGraphicsItem &page, QSize size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    // Black marks the pixels that the page leaves unpainted.
    image.fill(Qt::black);
    QPainter painter(&image);
    // Painting is called directly, so no scene or view is needed and the page's origin falls on
    // pixel (0, 0).
    page.paint(&painter, nullptr, nullptr);
    return image;
}

} // namespace

TEST(PageItem, FreshPageIsEmpty)
{
    DSPageGraphicsItem a;
    DSPageGraphicsItem b;
    // 32 hex digits, 4 hyphens and 2 braces make 38 characters.
    EXPECT_EQ(a.pageUUID.size(), 38);
    EXPECT_NE(a.pageUUID, b.pageUUID);
    EXPECT_TRUE(a.pageName.isEmpty());
    EXPECT_TRUE(a.pageVersion.isEmpty());
    EXPECT_EQ(a.backgroundColor, QColor(Qt::white));
    EXPECT_TRUE(a.backgroundImage.isNull());
    EXPECT_TRUE(a.pageProperties.isEmpty());
    EXPECT_EQ(a.variableInterfaceManager.variableInterfaceType, 0);
    EXPECT_EQ(a.widthPixel, 0.0);
    EXPECT_EQ(a.heightPixel, 0.0);
    // With a zoom of 0 the pixel size stays 0 until a zoom is set, which is why the bounding
    // rectangle is empty.
    EXPECT_EQ(a.pageScale, 0.0);
    EXPECT_TRUE(a.boundingRect().isEmpty());
}

TEST(PageItem, EveryResizeAnnouncesThePixelSize)
{
    DSPageGraphicsItem page;
    QSignalSpy resized(&page, &DSPageGraphicsItem::onResized);
    setDefaults(page);
    ASSERT_EQ(resized.count(), 5);                          // four direct assignments with resize, then the zoom
    EXPECT_EQ(resized.at(0).at(0).toDouble(), 0.0);         // no resolution yet
    EXPECT_NEAR(page.widthPixel, 48.0 / 25.4 * 203, 1e-9);  // 383.62...
    EXPECT_NEAR(page.heightPixel, 30.0 / 25.4 * 203, 1e-9); // 239.76...
    // The fifth announcement comes from the zoom and carries the final width, 48 / 25.4 * 203 =
    // 383.622.
    EXPECT_NEAR(resized.at(4).at(0).toDouble(), 383.622, 1e-3);
    EXPECT_EQ(page.boundingRect(), QRectF(0, 0, page.widthPixel, page.heightPixel));
}

TEST(PageItem, SetPageDPIResizesTwice)
{
    DSPageGraphicsItem page;
    setDefaults(page);
    QSignalSpy resized(&page, &DSPageGraphicsItem::onResized);
    page.setPageDPI(300, 300);
    ASSERT_EQ(resized.count(), 2);
    // Width and height are applied one after the other. The first signal pairs the new width, 48 /
    // 25.4 * 300 = 566.929, with the old height of 239.764, so listeners see an intermediate size
    // before the final one.
    EXPECT_NEAR(resized.at(0).at(0).toDouble(), 566.929, 1e-3);
    EXPECT_NEAR(resized.at(0).at(1).toDouble(), 239.764, 1e-3);
    EXPECT_NEAR(resized.at(1).at(0).toDouble(), 566.929, 1e-3);
    EXPECT_NEAR(resized.at(1).at(1).toDouble(), 354.331, 1e-3);
}

TEST(PageItem, ZoomAndResolutionReachTheRectangularItems)
{
    DSPageGraphicsItem page;
    setDefaults(page);
    DSContentRectGraphicsItem *a = addRect(page, QPointF(2, 3), QSizeF(10, 5));
    DSContentRectGraphicsItem *b = addRect(page, QPointF(20, 10), QSizeF(4, 4));
    auto *other = new QGraphicsRectItem(0, 0, 5, 5, &page); // not a content item: skipped
    other->setPos(7, 7);

    QSignalSpy resized(&page, &DSPageGraphicsItem::onResized);
    page.setPageScale(2.0);
    // A zoom changes both sides in one resize, unlike a change of resolution.
    EXPECT_EQ(resized.count(), 1);
    EXPECT_NEAR(page.widthPixel, 2 * 48.0 / 25.4 * 203, 1e-9);
    for (DSContentRectGraphicsItem *item : {a, b}) {
        EXPECT_EQ(item->itemScale.x, 2.0);
        EXPECT_EQ(item->itemScale.y, 2.0);
        // Pixels are worked out again from the millimetres: a, at 2 mm, lands on 2 / 25.4 * 203 *
        // 2 = 31.97.
        EXPECT_NEAR(item->pos().x(), item->itemPosMM.x() / 25.4 * 203 * 2, 1e-9);
        EXPECT_NEAR(item->itemSizePixel.width(), item->itemSizeMM.width() / 25.4 * 203 * 2, 1e-9);
    }
    // Millimetres are the source values and must not change, or rounding would creep in with each
    // zoom.
    EXPECT_EQ(a->itemPosMM, QPointF(2, 3));
    EXPECT_EQ(a->itemSizeMM, QSizeF(10, 5));
    EXPECT_EQ(other->pos(), QPointF(7, 7));

    // Different values per axis would reveal a mix-up of x and y. For b, 10 mm down becomes 10 /
    // 25.4 * 600 * 2 = 472.44 pixels.
    page.setPageDPI(300, 600);
    EXPECT_EQ(b->itemDPI.x, 300.0);
    EXPECT_EQ(b->itemDPI.y, 600.0);
    EXPECT_NEAR(b->pos().y(), 10 / 25.4 * 600 * 2, 1e-9);
    EXPECT_EQ(b->itemSizeMM, QSizeF(4, 4));
}

// Items build their handles only once a frame shows; a page of items in every stage (never
// shown, selected, hovered and left, built and rescaled, a table whose rules never showed theirs)
// leaves its scene whole when deleted.
TEST(PageItem, DeletedInItsSceneWhateverHandlesItsItemsBuilt)
{
    QGraphicsScene scene;
    auto *page = new DSPageGraphicsItem();
    scene.addItem(page);
    setDefaults(*page);
    DSContentRectGraphicsItem *never = addRect(*page, QPointF(1, 1), QSizeF(5, 5));
    DSContentRectGraphicsItem *selected = addRect(*page, QPointF(8, 1), QSizeF(5, 5));
    DSContentRectGraphicsItem *hovered = addRect(*page, QPointF(15, 1), QSizeF(5, 5));
    auto *line = new DSContentLineGraphicsItem(page);
    line->setLineProperties(1, 10, 20, 10, 1, QColor(Qt::black));
    auto *table = new DSContentSheetGraphicsItem(page);
    table->setItemScale(page->pageScale, page->pageScale);
    table->setItemDPI(page->widthDPI, page->heightDPI);
    table->setRectProperties(1, 15, 30, 10, QColor(Qt::black));
    table->setHorizontalLines({5});
    table->setVerticalLines({10, 20});

    selected->setSelected(true);
    line->setSelected(true);
    // Hover events are sent by hand, as no view is there to produce them. Entering builds the
    // handles, and leaving hides them without deleting them.
    QGraphicsSceneHoverEvent enter(QEvent::GraphicsSceneHoverEnter);
    scene.sendEvent(hovered, &enter);
    QGraphicsSceneHoverEvent leave(QEvent::GraphicsSceneHoverLeave);
    scene.sendEvent(hovered, &leave);
    // Rescaling now reaches items with and without handles, and must not build any for those that
    // have shown no frame.
    page->setPageScale(2.0);
    EXPECT_EQ(never->controllerBox, nullptr);
    EXPECT_EQ(table->controllerBox, nullptr);
    EXPECT_EQ(table->horizontalLineItems.at(0)->controllerBox, nullptr);
    // Asserted because the next line dereferences it.
    ASSERT_NE(hovered->controllerBox, nullptr);
    EXPECT_FALSE(hovered->controllerBox->isVisible());

    // Keeps a listener on the selection while selected items are being destroyed.
    QSignalSpy selectionChanged(&scene, &QGraphicsScene::selectionChanged);
    // The destructor takes the page and its children out of the scene, so nothing may be left in
    // the item list or the selection.
    delete page;
    EXPECT_TRUE(scene.items().isEmpty());
    EXPECT_TRUE(scene.selectedItems().isEmpty());
}

TEST(PageItem, NonFiniteZoomOrResolutionIsIgnored)
{
    DSPageGraphicsItem page;
    setDefaults(page);
    DSContentRectGraphicsItem *item = addRect(page, QPointF(2, 3), QSizeF(10, 5));
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // Attached after the setup, so a count of 0 means that none of the four calls below resized
    // the page.
    QSignalSpy resized(&page, &DSPageGraphicsItem::onResized);
    page.setPageScale(nan);
    page.setPageScale(inf);
    // One bad value rejects the whole pair, even though the other is finite.
    page.setPageDPI(nan, 203);
    page.setPageDPI(203, -inf);
    EXPECT_EQ(resized.count(), 0);
    EXPECT_EQ(page.pageScale, 1.0);
    EXPECT_EQ(page.widthDPI, 203.0);
    // The rejected values do not reach the items either.
    EXPECT_EQ(item->itemScale.x, 1.0);
    EXPECT_EQ(item->itemDPI.y, 203.0);
    EXPECT_EQ(item->itemPosMM, QPointF(2, 3));
}

TEST(PageItem, PaintsTheTruncatedAreaAndStretchesTheBackgroundImage)
{
    DSPageGraphicsItem page;
    setDefaults(page); // 383.62 x 239.76: 383 x 239 painted
    QImage image = render(page, QSize(400, 250));
    // Painted columns run from 0 to 382 and rows from 0 to 238, so this is the last white pixel.
    // The two checks below sample just past the right and bottom edges.
    EXPECT_EQ(image.pixelColor(382, 238), QColor(Qt::white));
    EXPECT_EQ(image.pixelColor(383, 100), QColor(Qt::black));
    EXPECT_EQ(image.pixelColor(100, 239), QColor(Qt::black));

    // One red and one blue pixel, stretched over 383 columns, meet near column 191. Columns 180
    // and 200 therefore lie on either side, and rows 5 and 230 show that the single row fills the
    // height.
    QImage background(2, 1, QImage::Format_ARGB32);
    background.setPixelColor(0, 0, Qt::red);
    background.setPixelColor(1, 0, Qt::blue);
    page.backgroundImage = background;
    image = render(page, QSize(400, 250));
    EXPECT_EQ(image.pixelColor(10, 230), QColor(Qt::red));
    EXPECT_EQ(image.pixelColor(180, 5), QColor(Qt::red));
    EXPECT_EQ(image.pixelColor(200, 5), QColor(Qt::blue));
    EXPECT_EQ(image.pixelColor(382, 238), QColor(Qt::blue));
    // The image ends at the same truncated edge as the plain background.
    EXPECT_EQ(image.pixelColor(383, 238), QColor(Qt::black));
}

TEST(PageItem, PropertiesStayText)
{
    DSPageGraphicsItem page;
    page.pageProperties.insert("PrintSpeed", "fast");
    // A value that looks like a number or a flag has to come back as the same text, also after the
    // resizes in setDefaults.
    page.pageProperties.insert("upsideDown", "0");
    setDefaults(page);
    EXPECT_EQ(page.pageProperties.value("PrintSpeed"), "fast");
    EXPECT_EQ(page.pageProperties.value("upsideDown"), "0");
}

TEST(PageItem, PressAndReleaseAreAnnouncedInPageCoordinates)
{
    QGraphicsScene scene;
    auto *page = new DSPageGraphicsItem();
    scene.addItem(page);
    // Needed before the click: a fresh page has an empty bounding rectangle and could not be hit.
    setDefaults(*page);
    page->setPos(100, 50);
    page->setFlag(QGraphicsItem::ItemIsSelectable); // so that it grabs the mouse and sees the release
    QSignalSpy pressed(page, &DSPageGraphicsItem::onMousePressed);
    QSignalSpy released(page, &DSPageGraphicsItem::onMouseReleased);
    SceneMouse mouse(&scene);
    // With the page at (100, 50), the scene point (110, 70) is (10, 20) on the page.
    mouse.click(QPointF(110, 70));
    ASSERT_EQ(pressed.count(), 1);
    EXPECT_EQ(pressed.at(0).at(0).toPointF(), QPointF(10, 20));
    ASSERT_EQ(released.count(), 1);
    EXPECT_EQ(released.at(0).at(0).toPointF(), QPointF(10, 20));
}
