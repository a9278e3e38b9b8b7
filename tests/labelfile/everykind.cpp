#include "everykind.h"

#include "labelfiletestutil.h"

#include "document/dscontentboxgraphicsitem.h"
#include "document/dscontentimagegraphicsitem.h"
#include "document/dscontentlinegraphicsitem.h"

namespace {

template <typename T>
T *placed(T *item, DSPageGraphicsItem *page, double x, double y, double w, double h, double rotation)
{
    item->setItemScale(page->pageScale, page->pageScale);
    item->setItemDPI(page->widthDPI, page->heightDPI);
    item->setItemPosMM(QPointF(x, y));
    item->setItemSizeMM(QSizeF(w, h));
    item->setRotation(rotation);
    item->itemName = QString::fromLatin1(item->metaObject()->className()).mid(9, 6) + QStringLiteral(" 1");
    item->itemVersion = QStringLiteral("v");
    item->itemProperties.insert(QStringLiteral("owner"), QStringLiteral(" "));
    return item;
}

void finish(DSContentBaseRectGraphicsItem *item)
{
    item->itemUpdateEnabled = true;
    item->updateItem();
}

} // namespace

QList<QGraphicsItem *> EveryKind_AddItems(DSPageGraphicsItem *page)
{
    QList<QGraphicsItem *> items;

    auto *rect = placed(new DSContentRectGraphicsItem(page), page, 1, 1, 5, 3, 0);
    rect->setRectColor(QColor(0x11, 0x22, 0x33));
    finish(rect);
    items.append(rect);

    auto *line = placed(new DSContentLineGraphicsItem(page), page, 2, 20, 30, 0.5, 45);
    line->setRectColor(QColor(Qt::red));
    finish(line);
    items.append(line);

    auto *box = placed(new DSContentBoxGraphicsItem(page), page, 10, 2, 20, 10, 0);
    box->setRectColor(QColor(Qt::black));
    box->borderThickness = 0.75;
    finish(box);
    items.append(box);

    auto *picture = placed(new DSContentImageGraphicsItem(page), page, 30, 5, 8, 6, 90);
    QImage image(12, 9, QImage::Format_ARGB32_Premultiplied);
    image.fill(QColor(0, 128, 255));
    image.setPixel(3, 4, qRgba(0, 0, 0, 255));
    image.setPixel(5, 5, qRgba(0, 0, 0, 0));
    picture->setImage(image);
    picture->setRectColor(QColor(Qt::black));  // a new item's transparent colour reloads opaque
    finish(picture);
    items.append(picture);

    return items;
}
