/*
 * Fills its rectangle with solid green. The bounds come from the same width and height, so a
 * resize has to go through setSize.
 */
#include "document/dscontentcontrollerlinegraphicsitem.h"

#include "document/dsgeometryutils.h"

#include <QPainter>

DSContentControllerLineGraphicsItem::DSContentControllerLineGraphicsItem(QGraphicsItem *parent) : QGraphicsItem(parent)
{
}

void DSContentControllerLineGraphicsItem::setSize(double w, double h)
{
    if (w == width && h == height)
        return;
    // The scene must be told while boundingRect still gives the old area, or stale pixels could
    // remain.
    prepareGeometryChange();
    width = w;
    height = h;
}

QRectF DSContentControllerLineGraphicsItem::boundingRect() const
{
    return QRectF(0, 0, width, height);
}

void DSContentControllerLineGraphicsItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    painter->setPen(Qt::NoPen);
    painter->setBrush(QBrush(Qt::green, Qt::SolidPattern));
    painter->drawRect(QRect(0, 0, DSGeometryUtils_TruncToInt(width), DSGeometryUtils_TruncToInt(height)));
}
