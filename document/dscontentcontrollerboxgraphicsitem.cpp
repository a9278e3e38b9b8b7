/*
 * Paints a green frame within its own rectangle while the state is 1, 2 or 3, and calls back with
 * the parent item before it becomes visible. Writing state or margin directly schedules no repaint
 * here.
 */
#include "document/dscontentcontrollerboxgraphicsitem.h"

#include "document/dsgeometryutils.h"

#include <QPainter>
#include <QPen>

DSContentControllerBoxGraphicsItem::DSContentControllerBoxGraphicsItem(QGraphicsItem *parent) : QGraphicsItem(parent) {}

void DSContentControllerBoxGraphicsItem::setSize(double w, double h)
{
    if (w == width && h == height)
        return;
    prepareGeometryChange();
    width = w;
    height = h;
}

QRectF DSContentControllerBoxGraphicsItem::boundingRect() const
{
    return QRectF(0, 0, width, height);
}

void DSContentControllerBoxGraphicsItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    if (state != 1 && state != 2 && state != 3)
        return;
    painter->setRenderHint(QPainter::Antialiasing, true);
    // With margin 8 the pen is 4 wide and its centre line is inset by 4, so the stroke covers 2 to
    // 6 and stays inside boundingRect.
    painter->setPen(QPen(QBrush(QColor(0, 255, 0, 255)), margin / 2, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter->setBrush(Qt::NoBrush);
    const int half = DSGeometryUtils_TruncToInt(margin / 2);
    painter->drawRect(
        QRect(half, half, DSGeometryUtils_TruncToInt(width - margin), DSGeometryUtils_TruncToInt(height - margin)));
}

QVariant DSContentControllerBoxGraphicsItem::itemChange(GraphicsItemChange change, const QVariant &value)
{
    // Qt sends this change before visibility switches, so the callback can still place children
    // unseen.
    if (change == ItemVisibleChange && value.toBool() && aboutToShow && parentItem())
        aboutToShow(parentItem());
    return QGraphicsItem::itemChange(change, value);
}
