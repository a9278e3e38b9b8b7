#ifndef PAGESCENETEST_H
#define PAGESCENETEST_H

// Base of the item test fixtures: a label page in a scene on a 96 dpi screen (handle margin 2,
// handle size 27 scene pixels), items made on the page with its zoom and resolution, and the
// readers of handles and painting the item tests share. A fixture sets the page up in setUpPage(),
// before the page goes into the scene.

#include "document/dscontentcontrollerpointgraphicsitem.h"
#include "document/dscontentrectgraphicsitem.h"
#include "document/dspagegraphicsitem.h"

#include <gtest/gtest.h>

#include <QGraphicsScene>
#include <QImage>
#include <QPainter>
#include <QStyleOptionGraphicsItem>

class PageSceneTest : public ::testing::Test
{
protected:
    static double screenDpi() { return 96; }

    void SetUp() override
    {
        DSContentRectGraphicsItem::setScreenDpiSource(&PageSceneTest::screenDpi);
        page = new DSPageGraphicsItem;
        setUpPage();
        scene.addItem(page);
    }

    void TearDown() override { DSContentRectGraphicsItem::setScreenDpiSource(nullptr); }

    // Size, resolution and zoom of `page`, which is not in the scene yet.
    virtual void setUpPage() = 0;

    // The item on the page with the page's zoom and resolution; the caller sets the geometry
    // and the kind's own fields and then calls finish().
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

    // The scene position of a handle's centre; builds the item's handles if need be.
    static QPointF handleCentre(DSContentRectGraphicsItem *item, int id)
    {
        item->ensureControl();
        const DSContentControllerPointGraphicsItem *point = item->controllerPoints[id];
        return point->mapToScene(QPointF(point->width / 2, point->height / 2));
    }

    // Paints the item at zoom 1 into a transparent image of the given size, as the view would.
    static QImage paintedImage(DSContentRectGraphicsItem *item, const QSize &size)
    {
        QImage image(size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        QStyleOptionGraphicsItem option;
        item->paint(&painter, &option, nullptr);
        painter.end();
        return image;
    }

    QGraphicsScene scene;
    DSPageGraphicsItem *page = nullptr; // owned by the scene
};

#endif
