/*
 * Keeps an item's rectangle and its content's rectangle in millimetres and in scene pixels, and
 * places them by alignment and layout flags. A setter stores a changed value and calls a pure
 * virtual hook, or for the pixel position lets Qt's change notification do so. The two units are
 * not linked here: the UseMM and UsePixel methods copy one side to the other when they are called.
 * Changes of the millimetre values also reapply the flags, which may call a setter again until the
 * position no longer changes. Moves made by the scene come in through itemChange().
 */
#include "document/dscontentbaserectgraphicsitem.h"

#include "document/dscaps.h"
#include "document/dsgeometryutils.h"

#include <QCursor>
#include <QPainter>

#include <cmath>

namespace {

constexpr double kPi = 3.141592653589793;

bool isFinitePair(double x, double y)
{
    return std::isfinite(x) && std::isfinite(y);
}

} // namespace

DSContentBaseRectGraphicsItem::DSContentBaseRectGraphicsItem()
{
    // ItemSendsGeometryChanges makes Qt report position and rotation changes to itemChange().
    // Without it a drag would never reach itemPosPixel, and a rotation would not realign the item.
    setFlags(QGraphicsItem::ItemIsMovable | QGraphicsItem::ItemIsSelectable | QGraphicsItem::ItemSendsGeometryChanges);
    setAcceptHoverEvents(true);
    setCursor(Qt::SizeAllCursor);
}

DSContentBaseRectGraphicsItem::~DSContentBaseRectGraphicsItem() = default;

// The base has no content of its own; a null image makes itemToImage() leave its canvas
// transparent.
QImage DSContentBaseRectGraphicsItem::contentToImage()
{
    return QImage();
}

// Renders the item at its resolution, one pixel per dot; zoom and rotation play no part. A zero
// size or resolution gives a null image.
QImage DSContentBaseRectGraphicsItem::itemToImage()
{
    // mmToDots works in 64 bits and caps each side, so a size read from a file cannot ask for
    // an image beyond the agreed limit.
    const int w = DSCaps::mmToDots(itemSizeMM.width(), itemDPI.x);
    const int h = DSCaps::mmToDots(itemSizeMM.height(), itemDPI.y);
    if (w <= 0 || h <= 0)
        return QImage();
    QImage image(w, h, QImage::Format_RGBA8888_Premultiplied);
    // The allocation can fail for a large size; the caller then gets the null image.
    if (image.isNull())
        return image;
    // A new QImage holds uninitialised memory, so it has to be cleared before anything is drawn
    // over it.
    image.fill(Qt::transparent);
    const QImage content = contentToImage();
    if (!content.isNull()) {
        QPainter painter(&image);
        // The content is placed by its offset in dots and is not scaled to the item: at 200 dpi an
        // offset of 2.54 mm becomes 20 dots. Whatever reaches past the item is cut off.
        painter.drawImage(QPointF(contentPosMM.x() / 25.4 * itemDPI.x, contentPosMM.y() / 25.4 * itemDPI.y), content);
    }
    return image;
}

void DSContentBaseRectGraphicsItem::updateItem()
{
    // A null rectangle asks Qt to repaint the whole item.
    update(QRectF());
}

void DSContentBaseRectGraphicsItem::setItemSizeMMSameAsContentSizeMM()
{
    setItemSizeMM(contentSizeMM);
}

void DSContentBaseRectGraphicsItem::setContentSizeMMSameAsItemSizeMM()
{
    setContentSizeMM(itemSizeMM);
}

QPointF DSContentBaseRectGraphicsItem::alignedItemPosMM(const QPointF &pos) const
{
    QPointF q = pos;
    const AlignToParentFlag flag = AlignToParentFlag(itemAlignToParentFlag);
    // The low bits choose an anchor, the bits in 0xff00 a range. The range is applied to the
    // result of the anchor, so it wins when the two disagree.
    if (itemAlignToParentFlag & 0x77)
        q = getItemFinalPosMMAlignedToParentPos(q, itemSizeMM, rotation(), itemAlignToParentPosMM, flag);
    if (itemAlignToParentFlag & 0xff00)
        q = getItemFinalPosMMAlignedToParentRange(q, itemSizeMM, rotation(), itemAlignToParentRangeMM, flag);
    return q;
}

QPointF DSContentBaseRectGraphicsItem::laidOutContentPosMM(const QPointF &pos) const
{
    QPointF q = pos;
    // Without layout flags the content stays where it was put.
    if (!(contentLayoutToItemFlag & 0x77))
        return q;
    // Each axis expects exactly one of its bits. A combination such as 3 matches no case and
    // leaves that coordinate unchanged.
    switch (contentLayoutToItemFlag & 0x07) {
    case 1:
        q.setX(0);
        break;
    case 2:
        q.setX(itemSizeMM.width() - contentSizeMM.width());
        break;
    case 4:
        // An item 50 mm wide with content 30 mm wide gives x = 10. Content larger than the item
        // gets a negative offset and sticks out equally on both sides.
        q.setX((itemSizeMM.width() - contentSizeMM.width()) * 0.5);
        break;
    default:
        break;
    }
    switch (contentLayoutToItemFlag & 0x70) {
    case 0x10:
        q.setY(0);
        break;
    case 0x20:
        q.setY(itemSizeMM.height() - contentSizeMM.height());
        break;
    case 0x40:
        q.setY((itemSizeMM.height() - contentSizeMM.height()) * 0.5);
        break;
    default:
        break;
    }
    return q;
}

void DSContentBaseRectGraphicsItem::setItemPosMM(const QPointF &pos)
{
    if (!DSGeometryUtils_IsFinite(pos) || DSGeometryUtils_IsPosEqual(pos, itemPosMM))
        return;
    // Stored before the hook runs, so that a hook which leads back here with the same position
    // stops at the equality check.
    itemPosMM = pos;
    prepareGeometryChange();
    onItemPosMMChanged();
    // Starts from the member and not from the argument, because the hook may have moved the item.
    // Aligning an aligned position gives the same position again, so the nested call below
    // settles.
    const QPointF q = alignedItemPosMM(itemPosMM);
    if (!DSGeometryUtils_IsPosEqual(q, itemPosMM))
        setItemPosMM(q);
}

void DSContentBaseRectGraphicsItem::setItemSizeMM(const QSizeF &size)
{
    if (!DSGeometryUtils_IsFinite(size))
        return;
    double w = size.width();
    double h = size.height();
    // The conversion back to millimetres divides by the resolution, so the minimum in dots is
    // skipped until both values are set.
    if (itemMinimumSizeDotsEnabled && itemDPI.x != 0 && itemDPI.y != 0) {
        double wd = w / 25.4 * itemDPI.x;
        double hd = h / 25.4 * itemDPI.y;
        // Rounded dots are compared, so a size that already prints as the minimum is left alone.
        // With a minimum of 8 dots, 7.6 stays 7.6 while 7.4 becomes 8.
        if (std::round(wd) < std::round(itemMinimumSizeDots.width()))
            wd = itemMinimumSizeDots.width();
        if (std::round(hd) < std::round(itemMinimumSizeDots.height()))
            hd = itemMinimumSizeDots.height();
        w = wd / itemDPI.x * 25.4;
        h = hd / itemDPI.y * 25.4;
    }
    // Applied after the minimum in dots, so with both enabled the larger one decides.
    if (itemMinimumSizeMMEnabled) {
        w = std::max(w, itemMinimumSizeMM.width());
        h = std::max(h, itemMinimumSizeMM.height());
    }
    const QSizeF s(w, h);
    // Checked again because the minimum sizes and the conversions above can bring in non-finite
    // values of their own.
    if (!DSGeometryUtils_IsFinite(s) || DSGeometryUtils_IsSizeEqual(s, itemSizeMM))
        return;
    itemSizeMM = s;
    prepareGeometryChange();
    onItemSizeMMChanged();
    // An aligned position depends on the size: an item anchored at its right edge has to move left
    // as it grows.
    const QPointF q = alignedItemPosMM(itemPosMM);
    if (!DSGeometryUtils_IsPosEqual(q, itemPosMM))
        setItemPosMM(q);
    // The content's right, bottom and centre layouts are measured from the item size that has just
    // changed.
    checkContentLayoutToItem();
}

void DSContentBaseRectGraphicsItem::setContentPosMM(const QPointF &pos)
{
    if (!DSGeometryUtils_IsFinite(pos) || DSGeometryUtils_IsPosEqual(pos, contentPosMM))
        return;
    contentPosMM = pos;
    onContentPosMMChanged();
    // Layout flags override the caller: with the left flag set, an x of 5 is put back to 0 by a
    // nested call.
    checkContentLayoutToItem();
}

void DSContentBaseRectGraphicsItem::setContentSizeMM(const QSizeF &size)
{
    if (!DSGeometryUtils_IsFinite(size) || DSGeometryUtils_IsSizeEqual(size, contentSizeMM))
        return;
    contentSizeMM = size;
    onContentSizeMMChanged();
    // A new content size moves the content within the item but does not resize the item;
    // setItemSizeMMSameAsContentSizeMM() does that on request.
    checkContentLayoutToItem();
}

void DSContentBaseRectGraphicsItem::setItemPosPixel(const QPointF &pos)
{
    if (!DSGeometryUtils_IsFinite(pos) || DSGeometryUtils_IsPosEqual(pos, itemPosPixel))
        return;
    // Stored before setPos(), which leads through itemChange() to onItemPosPixelChanged(). That is
    // why this setter does not call the hook itself, and a hook that sets the same position again
    // ends at the check above.
    itemPosPixel = pos;
    prepareGeometryChange();
    setPos(pos);
}

void DSContentBaseRectGraphicsItem::setItemSizePixel(const QSizeF &size)
{
    if (!DSGeometryUtils_IsFinite(size) || DSGeometryUtils_IsSizeEqual(size, itemSizePixel))
        return;
    prepareGeometryChange();
    itemSizePixel = size;
    onItemSizePixelChanged();
}

void DSContentBaseRectGraphicsItem::setContentPosPixel(const QPointF &pos)
{
    if (!DSGeometryUtils_IsFinite(pos) || DSGeometryUtils_IsPosEqual(pos, contentPosPixel))
        return;
    contentPosPixel = pos;
    onContentPosPixelChanged();
}

void DSContentBaseRectGraphicsItem::setContentSizePixel(const QSizeF &size)
{
    if (!DSGeometryUtils_IsFinite(size) || DSGeometryUtils_IsSizeEqual(size, contentSizePixel))
        return;
    contentSizePixel = size;
    onContentSizePixelChanged();
}

// The four UseMM methods take the millimetres as the source and go through the pixel setters, so
// an unchanged result triggers no hook.
void DSContentBaseRectGraphicsItem::setItemPosPixelUseMM()
{
    setItemPosPixel(QPointF(DSGeometryUtils_MMToPixel(itemPosMM.x(), itemDPI.x, itemScale.x),
                            DSGeometryUtils_MMToPixel(itemPosMM.y(), itemDPI.y, itemScale.y)));
}

void DSContentBaseRectGraphicsItem::setItemSizePixelUseMM()
{
    setItemSizePixel(QSizeF(DSGeometryUtils_MMToPixel(itemSizeMM.width(), itemDPI.x, itemScale.x),
                            DSGeometryUtils_MMToPixel(itemSizeMM.height(), itemDPI.y, itemScale.y)));
}

void DSContentBaseRectGraphicsItem::setContentPosPixelUseMM()
{
    setContentPosPixel(QPointF(DSGeometryUtils_MMToPixel(contentPosMM.x(), itemDPI.x, itemScale.x),
                               DSGeometryUtils_MMToPixel(contentPosMM.y(), itemDPI.y, itemScale.y)));
}

void DSContentBaseRectGraphicsItem::setContentSizePixelUseMM()
{
    setContentSizePixel(QSizeF(DSGeometryUtils_MMToPixel(contentSizeMM.width(), itemDPI.x, itemScale.x),
                               DSGeometryUtils_MMToPixel(contentSizeMM.height(), itemDPI.y, itemScale.y)));
}

// Pixels cannot be turned back into millimetres while one of these factors is zero. The resolution
// starts at 0, so until it is set the UsePixel methods leave the millimetre values as they are.
bool DSContentBaseRectGraphicsItem::hasZeroResolutionOrZoom() const
{
    return itemDPI.x == 0 || itemScale.x == 0 || itemDPI.y == 0 || itemScale.y == 0;
}

void DSContentBaseRectGraphicsItem::setItemPosMMUsePixel()
{
    if (hasZeroResolutionOrZoom())
        return;
    // Goes through the millimetre setter, so alignment applies and the stored position can differ
    // from the one the pixels gave.
    setItemPosMM(QPointF(DSGeometryUtils_PixelToMM(itemPosPixel.x(), itemDPI.x, itemScale.x),
                         DSGeometryUtils_PixelToMM(itemPosPixel.y(), itemDPI.y, itemScale.y)));
}

void DSContentBaseRectGraphicsItem::setItemSizeMMUsePixel()
{
    if (hasZeroResolutionOrZoom())
        return;
    // The minimum sizes apply on this path as well, so a size dragged too small is raised in
    // millimetres.
    setItemSizeMM(QSizeF(DSGeometryUtils_PixelToMM(itemSizePixel.width(), itemDPI.x, itemScale.x),
                         DSGeometryUtils_PixelToMM(itemSizePixel.height(), itemDPI.y, itemScale.y)));
}

void DSContentBaseRectGraphicsItem::setContentPosMMUsePixel()
{
    if (hasZeroResolutionOrZoom())
        return;
    setContentPosMM(QPointF(DSGeometryUtils_PixelToMM(contentPosPixel.x(), itemDPI.x, itemScale.x),
                            DSGeometryUtils_PixelToMM(contentPosPixel.y(), itemDPI.y, itemScale.y)));
}

void DSContentBaseRectGraphicsItem::setContentSizeMMUsePixel()
{
    if (hasZeroResolutionOrZoom())
        return;
    setContentSizeMM(QSizeF(DSGeometryUtils_PixelToMM(contentSizePixel.width(), itemDPI.x, itemScale.x),
                            DSGeometryUtils_PixelToMM(contentSizePixel.height(), itemDPI.y, itemScale.y)));
}

// Stores the resolution and tells the subclass. Neither the millimetre nor the pixel values are
// recomputed here; that is left to the hook, as it is for the zoom.
void DSContentBaseRectGraphicsItem::setItemDPI(const double &x, const double &y)
{
    if (!isFinitePair(x, y) || (x == itemDPI.x && y == itemDPI.y))
        return;
    itemDPI = {x, y};
    prepareGeometryChange();
    onItemDPIChanged();
}

void DSContentBaseRectGraphicsItem::setItemScale(const double &x, const double &y)
{
    if (!isFinitePair(x, y) || (x == itemScale.x && y == itemScale.y))
        return;
    itemScale = {x, y};
    prepareGeometryChange();
    onItemScaleChanged();
}

// Finds the item position that puts a chosen point of the rotated rectangle on the anchor. The
// flags pick that point as (u, v), measured from the item's origin before rotation; an axis with
// no valid code keeps its coordinate.
QPointF DSContentBaseRectGraphicsItem::getItemFinalPosMMAlignedToParentPos(const QPointF &pos, const QSizeF &size,
                                                                           const double &rotation,
                                                                           const QPointF &anchor,
                                                                           const AlignToParentFlag &flag)
{
    const double w = size.width();
    const double h = size.height();
    bool hasH = true;
    double u = 0;
    switch (flag & 0x07) {
    case 1:
        u = 0;
        break;
    case 2:
        u = w;
        break;
    case 4:
        u = w / 2;
        break;
    default:
        hasH = false;
        break;
    }
    bool hasV = true;
    double v = 0;
    switch (flag & 0x70) {
    case 0x10:
        v = 0;
        break;
    case 0x20:
        v = h;
        break;
    case 0x40:
        v = h / 2;
        break;
    default:
        hasV = false;
        break;
    }
    const double theta = rotation * kPi / 180;
    const double c = std::cos(theta);
    const double s = std::sin(theta);
    QPointF result = pos;
    if (hasH && hasV) {
        // Rotates (u, v) and subtracts it from the anchor. A 20 x 10 item turned by 90 degrees,
        // with its bottom right corner anchored at (100, 50), has the rotated offset (-10, 20) and
        // so lands at (110, 30).
        result = anchor - QPointF(u * c - v * s, u * s + v * c);
    } else if (hasH) {
        // With a single axis flagged, only the cosine part of the offset counts and the other
        // coordinate is kept. A right-anchored width of 20 at 60 degrees puts x at 10 below the
        // anchor.
        result.setX(anchor.x() - u * c);
    } else if (hasV) {
        result.setY(anchor.y() - v * c);
    }
    return result;
}

// Limits the position to a range of the parent. The first step bounds one reference edge or the
// centre on each axis, and the width and height codes then fit the whole extent.
QPointF DSContentBaseRectGraphicsItem::getItemFinalPosMMAlignedToParentRange(const QPointF &pos, const QSizeF &size,
                                                                             const double &rotation,
                                                                             const QRectF &range,
                                                                             const AlignToParentFlag &flag)
{
    const double c = std::cos(rotation * kPi / 180);
    const double w = size.width();
    const double h = size.height();
    const double rx = range.x();
    const double ry = range.y();
    const double rw = range.width();
    const double rh = range.height();
    double x = pos.x();
    double y = pos.y();

    const int hCode = flag & 0x0f00;
    const int vCode = flag & 0xf000;
    // Shifts the allowed interval so that the right edge or the centre is what stays in range. For
    // a range of 0 to 100 and an unrotated width of 20, x may run from -20 to 80 for the right
    // edge and from -10 to 90 for the centre. Other codes, and none at all, use no shift.
    const double gx = hCode == 0x200 ? -c * w : (hCode == 0x400 ? -c * w / 2 : 0.0);
    if (rx + gx > x)
        x = rx + gx;
    if (x > rx + rw + gx)
        x = rx + rw + gx;
    const double gy = vCode == 0x2000 ? -c * h : (vCode == 0x4000 ? -c * h / 2 : 0.0);
    if (ry + gy > y)
        y = ry + gy;
    if (y > ry + rh + gy)
        y = ry + rh + gy;

    // Keeps the full unrotated width inside the range. The right side is checked last and wins
    // when the item is too wide: a width of 120 in a range of 0 to 100 gives x = -20.
    if (hCode == 0x800) {
        if (x < rx)
            x = rx;
        if (x + w > rx + rw)
            x = rx + rw - w;
    }
    // The same for the height, where an item that is too tall ends up flush with the bottom of the
    // range.
    if (vCode == 0x8000) {
        if (y < ry)
            y = ry;
        if (y + h > ry + rh)
            y = ry + rh - h;
    }
    return QPointF(x, y);
}

// The alignment flag, anchor and range are plain fields without setters, so a change to them takes
// effect when this is called or at the next change of position, size or rotation.
void DSContentBaseRectGraphicsItem::checkItemAlignToParent()
{
    const QPointF q = alignedItemPosMM(itemPosMM);
    if (!DSGeometryUtils_IsPosEqual(q, itemPosMM))
        setItemPosMM(q);
}

// Likewise for contentLayoutToItemFlag, which is a plain field too.
void DSContentBaseRectGraphicsItem::checkContentLayoutToItem()
{
    const QPointF q = laidOutContentPosMM(contentPosMM);
    if (!DSGeometryUtils_IsPosEqual(q, contentPosMM))
        setContentPosMM(q);
}

QVariant DSContentBaseRectGraphicsItem::itemChange(GraphicsItemChange change, const QVariant &value)
{
    switch (change) {
    case ItemPositionHasChanged:
        // Qt has already moved the item, by a drag or by setPos(), so the position is copied
        // straight into the field; going through setItemPosPixel() would only call setPos() again.
        itemPosPixel = pos();
        prepareGeometryChange();
        onItemPosPixelChanged();
        break;
    // Sent while scene() still returns the old scene; ItemSceneHasChanged follows once the new one
    // is in place.
    case ItemSceneChange:
        onItemSceneChange();
        break;
    case ItemSelectedHasChanged:
        onItemSelectChanged();
        break;
    case ItemSceneHasChanged:
        onItemSceneChanged();
        break;
    case ItemRotationHasChanged:
        // The anchor and range offsets depend on the angle, so a rotated item has to be aligned
        // anew.
        checkItemAlignToParent();
        break;
    default:
        break;
    }
    // The value is handed on unchanged, so none of these cases alters what Qt is about to apply.
    return DSContentBaseGraphicsItem::itemChange(change, value);
}
