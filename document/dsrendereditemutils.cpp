/*
 * Converts between rendered dots and item geometry, and adjusts an item during and after handle
 * drags. The functions keep no state of their own: what they change is written to the item through
 * its setters, and the caller picks the moment, such as after a new image, a resize or a handle's
 * release.
 */
#include "document/dsrendereditemutils.h"

#include "document/dscaps.h"
#include "document/dsgeometryutils.h"
#include "document/dsrotationsnaputils.h"

#include <QGraphicsItem>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

// The top-left corner counts here and in movesTopEdge, so dragging it shifts the item along both
// axes.
bool movesLeftEdge(DSContentControllerPointID id)
{
    return id == ControllerItemTopLeft || id == ControllerItemLeft || id == ControllerItemBottomLeft;
}

bool movesTopEdge(DSContentControllerPointID id)
{
    return id == ControllerItemTopLeft || id == ControllerItemTop || id == ControllerItemTopRight;
}

} // namespace

int DSRenderedItemUtils_CappedDots(double v)
{
    // Ruled out before the conversion, as NaN or infinity has no integer value.
    if (!std::isfinite(v) || v <= 0)
        return 0;
    return std::min(DSGeometryUtils_TruncToInt(v), DSCaps::kMaxImageSide);
}

void DSRenderedItemUtils_FitContentToImage(DSContentBaseRectGraphicsItem *item, const QImage &image)
{
    const DSContentXYPair dpi = item->itemDPI;
    if (dpi.x == 0 || dpi.y == 0 || !item->itemUpdateEnabled)
        return;
    // Dots over dots per inch gives inches: 600 dots at 300 make 50.8 mm. The growth below reads
    // contentSizeMM, so this has to come first.
    item->setContentSizeMM(QSizeF(image.width() / dpi.x * 25.4, image.height() / dpi.y * 25.4));
    const QSizeF grown(std::max(item->itemSizeMM.width(), item->contentSizeMM.width()),
                       std::max(item->itemSizeMM.height(), item->contentSizeMM.height()));
    if (grown != item->itemSizeMM)
        item->setItemSizeMM(grown);
    item->update(QRectF());
}

void DSRenderedItemUtils_PaintContentImage(QPainter *painter, const DSContentBaseRectGraphicsItem &item,
                                           const QImage &image)
{
    if (image.isNull())
        return;
    painter->drawImage(QRectF(item.contentPosPixel, item.contentSizePixel), image,
                       QRectF(0, 0, image.width(), image.height()));
}

void DSRenderedItemUtils_KeepOppositeEdges(DSContentBaseRectGraphicsItem *item, double dx, double dy,
                                           DSContentControllerPointID id)
{
    if (!movesLeftEdge(id) && !movesTopEdge(id))
        return;
    // Shifting in the item's own frame makes the move follow its rotation: for a left handle with
    // dx = 10, an item turned by 90 degrees moves 10 up in its parent, not 10 left.
    QPointF p = item->mapFromParent(item->itemPosPixel);
    if (movesLeftEdge(id))
        p.rx() -= dx;
    if (movesTopEdge(id))
        p.ry() -= dy;
    item->setItemPosPixel(item->mapToParent(p));
}

int DSRenderedItemUtils_LimitedModuleDots(double wanted, int minimum, int maximum)
{
    const double lo = minimum;
    const double hi = maximum;
    double limited = wanted < lo ? lo : (wanted > hi ? hi : wanted);
    limited = DSCaps::clamp(limited, double(DSCaps::kMinBarWidth), double(DSCaps::kMaxBarWidth));
    // The fraction is cut off only after both limits: 5.9 within limits of 2 to 8 becomes 5 if the
    // encoders' range leaves it alone.
    return int(limited);
}

void DSRenderedItemUtils_SnapToQuarterTurnOnRelease(QGraphicsItem *item, DSContentControllerPointID id)
{
    if (id != ControllerRotate)
        return;
    int snapped = 0;
    // The rotation stays as it was when the snap reports false.
    if (DSRotationSnapUtils_SnapToQuarterTurn(item->rotation(), &snapped))
        item->setRotation(snapped);
}
