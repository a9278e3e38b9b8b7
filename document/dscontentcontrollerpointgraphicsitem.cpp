/*
 * Paints a round handle: a disc shaded from green to white, then a black glyph chosen by kind.
 * Glyph points are fractions of the current width and height, so they scale with setSize. Writing
 * kind alone schedules no repaint; the writer calls update() itself.
 */
#include "document/dscontentcontrollerpointgraphicsitem.h"

#include "document/dsgeometryutils.h"

#include <QPainter>
#include <QRadialGradient>

namespace {

int t(double v)
{
    return DSGeometryUtils_TruncToInt(v);
}

// Ends are cut to whole pixels: for a width of 20, w / 3 = 6.67 becomes 6.
void drawLine(QPainter *p, double x1, double y1, double x2, double y2)
{
    p->drawLine(QLine(t(x1), t(y1), t(x2), t(y2)));
}

// Two open arrowheads without a shaft, tips at the middle of the left and right edges. At 24 x 24
// the left one runs from (0, 12) to (8, 8) and (8, 16).
void drawHorizontalHeads(QPainter *p, double w, double h)
{
    drawLine(p, 0, h / 2, w / 3, h / 3);
    drawLine(p, 0, h / 2, w / 3, h - h / 3);
    drawLine(p, w, h / 2, w - w / 3, h / 3);
    drawLine(p, w, h / 2, w - w / 3, h - h / 3);
}

void drawVerticalHeads(QPainter *p, double w, double h)
{
    drawLine(p, w / 2, 0, w / 3, h / 3);
    drawLine(p, w / 2, 0, w - w / 3, h / 3);
    drawLine(p, w / 2, h, w / 3, h - h / 3);
    drawLine(p, w / 2, h, w - w / 3, h - h / 3);
}

} // namespace

DSContentControllerPointGraphicsItem::DSContentControllerPointGraphicsItem(QGraphicsItem *parent)
    : QGraphicsItem(parent)
{
}

void DSContentControllerPointGraphicsItem::setSize(double w, double h)
{
    if (w == width && h == height)
        return;
    // Has to precede the new values, because the scene still files the item under its old bounds.
    prepareGeometryChange();
    width = w;
    height = h;
}

QRectF DSContentControllerPointGraphicsItem::boundingRect() const
{
    return QRectF(0, 0, width, height);
}

void DSContentControllerPointGraphicsItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    const double w = width;
    const double h = height;
    QRadialGradient gradient(QPointF(w / 2, h / 2), w / 2, QPointF(w / 2, h / 2));
    gradient.setColorAt(0, QColor(68, 226, 68, 255));
    gradient.setColorAt(1, Qt::white);
    painter->setPen(Qt::NoPen);
    painter->setBrush(QBrush(gradient));
    painter->drawEllipse(QRectF(1, 1, w - 2, h - 2));

    // Switched on after the disc, so this call smooths only the glyph.
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->setPen(QPen(QBrush(Qt::black), 2.0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter->setBrush(Qt::NoBrush);
    switch (kind) {
    case 1:
    case 6:
        drawHorizontalHeads(painter, w, h);
        break;
    case 2:
    case 7:
        drawVerticalHeads(painter, w, h);
        break;
    // Two right-angled corners, top left and bottom right. At 20 x 20 the first has its corner at
    // (4, 4) and arms to (10, 4) and (4, 10).
    case 3:
        drawLine(painter, w / 5, h / 5, w / 2, h / 5);
        drawLine(painter, w / 5, h / 5, w / 5, h / 2);
        drawLine(painter, w - w / 5, h - h / 5, w - w / 5, h / 2);
        drawLine(painter, w - w / 5, h - h / 5, w / 2, h - h / 5);
        break;
    case 4:
        drawLine(painter, w / 5, h - h / 5, w / 5, h / 2);
        drawLine(painter, w / 5, h - h / 5, w / 2, h - h / 5);
        drawLine(painter, w - w / 5, h / 5, w / 2, h / 5);
        drawLine(painter, w - w / 5, h / 5, w - w / 5, h / 2);
        break;
    case 5: {
        const QRect arcRect(t(w / 5), t(h / 5), t(3 * w / 5), t(3 * h / 5));
        // Qt counts arc angles in sixteenths of a degree, anticlockwise from three o'clock. The
        // arcs cover 0 to 120 and 180 to 300 degrees, leaving two gaps of 60.
        painter->drawArc(arcRect, 0, 120 * 16);
        painter->drawArc(arcRect, 180 * 16, 120 * 16);
        break;
    }
    case 8:
        drawHorizontalHeads(painter, w, h);
        drawVerticalHeads(painter, w, h);
        break;
    default:
        break;
    }
}
