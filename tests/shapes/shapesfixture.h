#ifndef SHAPESFIXTURE_H
#define SHAPESFIXTURE_H

// A page in a scene, and items made on it in the order every creator keeps: page as parent,
// zoom and resolution, geometry, the kind's own properties, then the update switch.

#include "document/dscontentcontrollerpointgraphicsitem.h"
#include "document/dscontentrectgraphicsitem.h"
#include "document/dspagegraphicsitem.h"
#include "tests/document/scenemouse.h"

#include <gtest/gtest.h>

#include <QGraphicsScene>
#include <QImage>
#include <QPainter>
#include <QStyleOptionGraphicsItem>

namespace ShapesFixture {

inline double testScreenDpi()
{
    return 96;   // handle margin 2, handle size 27 scene pixels
}

} // namespace ShapesFixture

class ShapesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        DSContentRectGraphicsItem::setScreenDpiSource(&ShapesFixture::testScreenDpi);
        page = new DSPageGraphicsItem;
        page->widthMM = 200;
        page->heightMM = 200;
        page->setPageDPI(25.4, 25.4);   // one millimetre is one printer dot ...
        page->setPageScale(1.0);        // ... and one scene pixel
        scene.addItem(page);
    }

    void TearDown() override { DSContentRectGraphicsItem::setScreenDpiSource(nullptr); }

    // The item on the page with the page's zoom and resolution; the caller sets the geometry
    // and the kind's properties and then calls finish().
    template <class Item>
    Item *makeItem()
    {
        auto *item = new Item(page);
        item->setItemScale(page->pageScale, page->pageScale);
        item->setItemDPI(page->widthDPI, page->heightDPI);
        return item;
    }

    static void finish(DSContentBaseRectGraphicsItem *item)
    {
        item->itemUpdateEnabled = true;
        item->updateItem();
    }

    // The scene position of a handle's centre.
    static QPointF handleCentre(const DSContentRectGraphicsItem *item, int id);

    // Paints the item at zoom 1 into a transparent image of the given size, as the view would.
    static QImage paintedImage(DSContentRectGraphicsItem *item, const QSize &size);

    // Minimum sizes under a handle drag: the right-edge handle of a selected 100 x 60 mm item
    // dragged far past the left edge. One row per minimum switch; gives the resulting width in
    // mm (one mm is one scene pixel here).
    struct MinimumRow
    {
        bool mmEnabled;
        double mm;
        bool dotsEnabled;
        double dots;
        double width;
    };
    static const MinimumRow *minimumRows(int *count)
    {
        static const MinimumRow rows[] = {
            {false, 1, false, 1, 1},   // the one-pixel floor of every handle drag
            {true, 5, false, 1, 5},
            {false, 1, true, 8, 8},    // 8 dots at 25.4 dpi are 8 mm
            {true, 5, true, 8, 8},
        };
        *count = int(sizeof(rows) / sizeof(rows[0]));
        return rows;
    }
    double widthAfterDragPastLeftEdge(DSContentRectGraphicsItem *item, const MinimumRow &row)
    {
        item->setItemPosMM(QPointF(20, 20));
        item->setItemSizeMM(QSizeF(100, 60));
        item->itemMinimumSizeMMEnabled = row.mmEnabled;
        item->itemMinimumSizeMM = QSizeF(row.mm, row.mm);
        item->itemMinimumSizeDotsEnabled = row.dotsEnabled;
        item->itemMinimumSizeDots = QSizeF(row.dots, row.dots);
        finish(item);
        item->setSelected(true);
        SceneMouse mouse(&scene);
        const QPointF at = handleCentre(item, ControllerItemRight);
        mouse.drag(at, at - QPointF(300, 0));
        return item->itemSizeMM.width();
    }

    QGraphicsScene scene;
    DSPageGraphicsItem *page = nullptr;   // owned by the scene
};

inline QPointF ShapesTest::handleCentre(const DSContentRectGraphicsItem *item, int id)
{
    const DSContentControllerPointGraphicsItem *point = item->controllerPoints[id];
    return point->mapToScene(QPointF(point->width / 2, point->height / 2));
}

inline QImage ShapesTest::paintedImage(DSContentRectGraphicsItem *item, const QSize &size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    QStyleOptionGraphicsItem option;
    item->paint(&painter, &option, nullptr);
    painter.end();
    return image;
}

#endif
