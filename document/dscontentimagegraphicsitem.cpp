#include "document/dscontentimagegraphicsitem.h"

#include "document/dscaps.h"
#include "document/dsgeometryutils.h"
#include "document/dsrotationsnaputils.h"

#include <QPainter>

#include <algorithm>
#include <cstdint>

namespace {

// A picture within the agreed image cap, scaled down with its aspect ratio when it is larger.
QImage cappedPicture(const QImage &picture)
{
    const std::int64_t w = picture.width();
    const std::int64_t h = picture.height();
    const std::int64_t cap = DSCaps::kMaxImageSide;
    if (w <= cap && h <= cap)
        return picture;
    // The longer side becomes the cap; the shorter follows, at least one pixel.
    const std::int64_t longer = std::max(w, h);
    const int newW = int(std::max<std::int64_t>(1, (w * cap + longer / 2) / longer));
    const int newH = int(std::max<std::int64_t>(1, (h * cap + longer / 2) / longer));
    return picture.scaled(newW, newH, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

} // namespace

DSContentImageGraphicsItem::DSContentImageGraphicsItem(QGraphicsItem *parent) : DSContentRectGraphicsItem(nullptr)
{
    itemType = ItemTypeImage;
    setParentItem(parent);
}

DSContentImageGraphicsItem::~DSContentImageGraphicsItem() = default;

void DSContentImageGraphicsItem::setImage(const QImage &picture)
{
    // A failed conversion of a picture too large for memory gives a null image: nothing shows
    // and nothing prints.
    image = cappedPicture(picture).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    readPng_.clear();
    update();
}

void DSContentImageGraphicsItem::setImageFromPng(const QImage &picture, const QByteArray &png)
{
    setImage(picture);
    // A picture scaled down to the cap is no longer the one the PNG holds.
    if (image.size() == picture.size())
        readPng_.keep(image, png);
}

QByteArray DSContentImageGraphicsItem::readPng() const
{
    return readPng_.of(image);
}

void DSContentImageGraphicsItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    if (image.isNull())
        return;
    const QRect target(0, 0, DSGeometryUtils_TruncToInt(itemSizePixel.width()),
                       DSGeometryUtils_TruncToInt(itemSizePixel.height()));
    painter->drawImage(target, image, image.rect());
}

QImage DSContentImageGraphicsItem::itemToImage()
{
    if (image.isNull())
        return QImage();
    // mmToDots works in 64 bits and caps each side.
    const int W = DSCaps::mmToDots(itemSizeMM.width(), itemDPI.x);
    const int H = DSCaps::mmToDots(itemSizeMM.height(), itemDPI.y);
    if (!DSCaps::imageSizeOk(W, H))
        return QImage();
    // scaled() gives a null image when the target cannot be allocated.
    return image.scaled(W, H, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

void DSContentImageGraphicsItem::onItemControllerReleased(DSContentControllerPointID id)
{
    if (id != ControllerRotate)
        return;
    int snapped = 0;
    if (DSRotationSnapUtils_SnapToQuarterTurn(rotation(), &snapped))
        setRotation(snapped);
}
