/*
 * Draws a hollow rectangle as four filled bands, in item pixels on screen and in printer dots for
 * print, through one shared helper. Painting, printing and hit testing take the border from
 * borderThicknessMM, so they work from the same clamped value. The mouse outline is a single
 * polygon that runs round the outer edge and back round the hole, widened to take in the selection
 * frame and the rotation stalk while those are shown.
 */
#include "document/dscontentboxgraphicsitem.h"

#include "document/dscaps.h"
#include "document/dscontentcontrollerboxgraphicsitem.h"
#include "document/dsgeometryutils.h"

#include <QPainter>
#include <QPolygonF>

#include <algorithm>

namespace {

constexpr double kDefaultBorderThicknessMM = 1.0;

// The four bands of a frame W x H with border T: top, bottom, left, right. The side bands are
// never of negative height: with a border of half the height or more the top and bottom bands
// already cover everything.
void fillFrameBands(QPainter *painter, double W, double H, double T, const QColor &color)
{
    // The side bands fill only what the top and bottom bands leave: H = 10 and T = 3 give a height
    // of 4, from 3 to 7. T = 6 would give -2, which becomes 0, and the side bands are skipped.
    const double side = std::max(0.0, H - 2 * T);
    painter->setPen(Qt::NoPen);
    painter->setBrush(QBrush(color, Qt::SolidPattern));
    if (T <= 0)
        return;
    painter->drawRect(QRectF(0, 0, W, T));
    painter->drawRect(QRectF(0, H - T, W, T));
    if (side > 0) {
        painter->drawRect(QRectF(0, T, T, side));
        painter->drawRect(QRectF(W - T, T, T, side));
    }
}

} // namespace

DSContentBoxGraphicsItem::DSContentBoxGraphicsItem(QGraphicsItem *parent) : DSContentRectGraphicsItem(nullptr)
{
    itemType = ItemTypeBox;
    // The base class gets a null parent and the real one is attached here, after itemType is set,
    // so that anything reacting to the new child reads the right type.
    setParentItem(parent);
}

DSContentBoxGraphicsItem::~DSContentBoxGraphicsItem() = default;

// The public field can be written with any value, so it is clamped at each read instead of once
// when set.
double DSContentBoxGraphicsItem::borderThicknessMM() const
{
    return DSCaps::clampFinite(borderThickness, 0.0, DSCaps::kMaxSizeMM, kDefaultBorderThicknessMM);
}

QPainterPath DSContentBoxGraphicsItem::shape() const
{
    if (interiorSelectable)
        return DSContentRectGraphicsItem::shape();

    const int w = DSGeometryUtils_TruncToInt(itemSizePixel.width());
    const int h = DSGeometryUtils_TruncToInt(itemSizePixel.height());
    const int t = DSGeometryUtils_TruncToInt(borderThicknessMM() / 25.4 * itemDPI.x * itemScale.x);
    int e = 0;
    int top = 0;
    const int state = controllerBoxState();
    if (state >= 1 && state <= 3) {
        e = controllerBoxMargin;
        // The stalk adds height only while the rotation handle is visible. Otherwise top equals -e
        // and the stalk part of the polygon collapses onto the frame's upper edge.
        top = controllerVisible[ControllerRotate] ? -e - controllerLineLength : -e;
    }
    const int s = controllerLineWidth;
    // The stalk's edges lie round the middle of the width: w = 100 and s = 4 give 52 and 48.
    const int c1 = w / 2 + s / 2;
    const int c2 = w / 2 - s / 2;

    // Doubles from here on: w + e must not overflow for a huge item.
    const double W = w;
    const double H = h;
    const double T = t;
    const double E = e;
    QPolygonF polygon;
    // The points go down the left side, along the bottom, up the right side, round the stalk and
    // then inwards round the hole. The one-pixel slit between x = T and x = T + 1 joins the hole
    // to the outside, which lets one closed polygon describe a ring.
    polygon << QPointF(-E, -E) << QPointF(-E, H + E) << QPointF(W + E, H + E) << QPointF(W + E, -E) << QPointF(c1, -E)
            << QPointF(c1, top) << QPointF(c2, top) << QPointF(c2, -E) << QPointF(T + 1, -E) << QPointF(T + 1, T)
            << QPointF(W - T, T) << QPointF(W - T, H - T) << QPointF(T, H - T) << QPointF(T, -E);
    QPainterPath path;
    path.addPolygon(polygon);
    path.closeSubpath();
    return path;
}

void DSContentBoxGraphicsItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    const double W = DSGeometryUtils_TruncToInt(itemSizePixel.width() + 0.5);
    const double H = DSGeometryUtils_TruncToInt(itemSizePixel.height() + 0.5);
    // Adding 0.5 before truncating rounds to the nearest pixel: 1 mm at 203 dpi and scale 1 is
    // 7.99, which becomes 8. The horizontal resolution sets the thickness of all four bands.
    const double T = DSGeometryUtils_TruncToInt(borderThicknessMM() / 25.4 * itemDPI.x * itemScale.x + 0.5);
    fillFrameBands(painter, W, H, T, rectColor);
}

QImage DSContentBoxGraphicsItem::itemToImage()
{
    // mmToDots works in 64 bits and caps each side.
    const int W = DSCaps::mmToDots(itemSizeMM.width(), itemDPI.x);
    const int H = DSCaps::mmToDots(itemSizeMM.height(), itemDPI.y);
    if (!DSCaps::imageSizeOk(W, H))
        return QImage();
    QImage image(W, H, QImage::Format_RGBA8888_Premultiplied);
    if (image.isNull())
        return image;
    // A new QImage has undefined pixels; zero makes them fully transparent, which the inside of
    // the frame relies on.
    image.fill(0);
    const int T = DSCaps::mmToDots(borderThicknessMM(), itemDPI.x);
    QPainter painter(&image);
    fillFrameBands(&painter, W, H, T, rectColor);
    // The painter would outlive the return statement, so it is ended first to finish drawing
    // before the image is handed out.
    painter.end();
    return image;
}
