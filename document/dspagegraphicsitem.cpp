/*
 * Keeps a page's pixel size in step with its millimetres, resolution and zoom, and paints its
 * background. The setters store a value, call resize() and then hand the value to the direct
 * children that are rectangular content items. Scene and child events feed changeCount, while
 * mouse events are passed to the base class and then reported as signals.
 */
#include "document/dspagegraphicsitem.h"

#include "document/dscontentbaserectgraphicsitem.h"
#include "document/dsgeometryutils.h"

#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QPainter>
#include <QUuid>

#include <cmath>

DSPageGraphicsItem::DSPageGraphicsItem() : QGraphicsObject(nullptr), pageUUID(QUuid::createUuid().toString()) {}

DSPageGraphicsItem::~DSPageGraphicsItem() = default;

void DSPageGraphicsItem::resize()
{
    // For example, 48 mm at 203 dpi and zoom 1 give 48 / 25.4 * 203, about 383.6 pixels; the
    // fraction is kept.
    const double w = pageScale * (widthMM / 25.4 * widthDPI);
    const double h = pageScale * (heightMM / 25.4 * heightDPI);
    // The scene must hear of the change while boundingRect() still returns the old size, or its
    // index and repaint area go stale.
    prepareGeometryChange();
    widthPixel = w;
    heightPixel = h;
    emit onResized(widthPixel, heightPixel);
}

void DSPageGraphicsItem::setPageDPI(double x, double y)
{
    // A non-finite resolution would reach every item and start their millimetre/pixel mirrors
    // on values that never compare equal.
    if (!std::isfinite(x) || !std::isfinite(y))
        return;
    // Each axis is followed by its own resize(), so onResized fires twice, first with the new
    // width and the old height.
    widthDPI = x;
    resize();
    heightDPI = y;
    resize();
    const QList<QGraphicsItem *> children = childItems();
    for (QGraphicsItem *child : children) {
        if (auto *item = dynamic_cast<DSContentBaseRectGraphicsItem *>(child)) {
            item->setItemDPI(x, y);
            item->setItemPosPixelUseMM();
        }
    }
}

void DSPageGraphicsItem::setPageScale(double s)
{
    if (!std::isfinite(s))
        return;
    pageScale = s;
    resize();
    const QList<QGraphicsItem *> children = childItems();
    for (QGraphicsItem *child : children) {
        if (auto *item = dynamic_cast<DSContentBaseRectGraphicsItem *>(child)) {
            item->setItemScale(s, s);
            item->setItemPosPixelUseMM();
        }
    }
}

QRectF DSPageGraphicsItem::boundingRect() const
{
    return QRectF(0, 0, widthPixel, heightPixel);
}

void DSPageGraphicsItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    const QRect area(0, 0, DSGeometryUtils_TruncToInt(widthPixel), DSGeometryUtils_TruncToInt(heightPixel));
    painter->setPen(Qt::NoPen);
    painter->setBrush(QBrush(backgroundColor, Qt::SolidPattern));
    painter->drawRect(area);
    // Drawn over the colour, which shows through transparent parts; the picture is stretched to
    // the whole page.
    if (!backgroundImage.isNull())
        painter->drawImage(area, backgroundImage, QRect(0, 0, backgroundImage.width(), backgroundImage.height()));
}

QVariant DSPageGraphicsItem::itemChange(GraphicsItemChange change, const QVariant &value)
{
    switch (change) {
    case ItemSceneChange:
        // At this point scene() is still the scene being left; without the disconnect its repaints
        // would go on counting as changes of this page.
        if (QGraphicsScene *old = scene())
            disconnect(old, &QGraphicsScene::changed, this, &DSPageGraphicsItem::noteChanged);
        break;
    case ItemSceneHasChanged:
        if (QGraphicsScene *now = scene())
            connect(now, &QGraphicsScene::changed, this, &DSPageGraphicsItem::noteChanged);
        noteChanged();
        break;
    case ItemChildAddedChange:
    case ItemChildRemovedChange:
        noteChanged();
        break;
    default:
        break;
    }
    return QGraphicsObject::itemChange(change, value);
}

bool DSPageGraphicsItem::sceneEvent(QEvent *event)
{
    return QGraphicsObject::sceneEvent(event);
}

void DSPageGraphicsItem::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    QGraphicsObject::mousePressEvent(event);
    emit onMousePressed(event->pos());
}

void DSPageGraphicsItem::mouseReleaseEvent(QGraphicsSceneMouseEvent *event)
{
    QGraphicsObject::mouseReleaseEvent(event);
    emit onMouseReleased(event->pos());
}
