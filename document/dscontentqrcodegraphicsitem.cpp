#include "document/dscontentqrcodegraphicsitem.h"

#include "document/dscaps.h"
#include "document/dserrorimageutils.h"
#include "document/dsgeometryutils.h"
#include "document/dsrendereditemutils.h"
#include "document/raster/qrhelper.h"

#include <QByteArray>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

// The encoder's block (0x00 dark, 0xFF light) as a one-bit image: entry 0 light and transparent,
// entry 1 dark, as a threshold conversion numbers them; null when the image can't be made.
QImage symbolImage(const unsigned char *block, int side)
{
    QImage mono(side, side, QImage::Format_Mono);
    if (mono.isNull())
        return QImage();
    mono.setColorCount(2);
    mono.setColor(0, qRgba(0, 0, 0, 0));
    mono.setColor(1, qRgb(0, 0, 0));
    for (int y = 0; y < side; ++y) {
        const unsigned char *dots = block + size_t(y) * size_t(side);
        uchar *bits = mono.scanLine(y);
        std::memset(bits, 0, size_t(mono.bytesPerLine()));
        for (int x = 0; x < side; ++x) {
            if (dots[x] < 128)
                bits[x >> 3] |= uchar(0x80 >> (x & 7));
        }
    }
    return mono;
}

} // namespace

DSContentQRCodeGraphicsItem::DSContentQRCodeGraphicsItem(QGraphicsItem *parent)
{
    itemType = ItemTypeQRCode;
    // Attached last, so that the page never sees the item half made.
    setParentItem(parent);
}

DSContentQRCodeGraphicsItem::~DSContentQRCodeGraphicsItem() = default;

void DSContentQRCodeGraphicsItem::setUnitWidth(int dots)
{
    dots = DSCaps::clamp(dots, DSCaps::kMinBarWidth, DSCaps::kMaxBarWidth);
    if (dots == unitWidth)
        return;
    unitWidth = dots;
    updateImage();
}

void DSContentQRCodeGraphicsItem::setErrorCorrectionLevel(int level)
{
    if (level == errorCorrectionLevel)
        return;
    errorCorrectionLevel = level;
    updateImage();
}

void DSContentQRCodeGraphicsItem::setQRCodeVersion(int version)
{
    if (version == qrcodeVersion)
        return;
    qrcodeVersion = version;
    updateImage();
}

void DSContentQRCodeGraphicsItem::updateImage()
{
    if (!itemUpdateEnabled)
        return;
    const QByteArray data = translatedText().toUtf8();
    int side = 0;
    // qrhelper checks the level (0..3) and version (0..40), clamps the unit width to 1..64 and
    // keeps the side within the image cap.
    unsigned char *block = qrhelper_encode(data.constData(), qrcodeVersion, errorCorrectionLevel, unitWidth, &side);
    QImage image;
    if (block) {
        image = symbolImage(block, side);
        qrhelper_free(block);
    }
    if (image.isNull()) {
        image = DSErrorImageUtils::DSErrorImageUtils_GetErrorImage(DSRenderedItemUtils_CappedDots(itemDPI.x / 2.54),
                                                                   DSRenderedItemUtils_CappedDots(itemDPI.y / 2.54));
    }
    qrcodeImage = image;
    resizeMMByContent();
}

bool DSContentQRCodeGraphicsItem::draggedUnitWidth(QSizeF size, QSizeF current, DSContentControllerPointID id,
                                                   int *unit) const
{
    if (!DSGeometryUtils_IsFinite(size) || !DSGeometryUtils_IsFinite(current))
        return false;
    const QByteArray data = translatedText().toUtf8();
    const int n = qrhelper_getqrcodewidth(data.constData(), qrcodeVersion, errorCorrectionLevel);
    if (n < 1)
        return false;

    double s = 0;
    switch (id) {
    case ControllerItemTopLeft:
    case ControllerItemTopRight:
    case ControllerItemBottomLeft:
    case ControllerItemBottomRight: {
        // A corner takes the side only when it is dragged clearly inward or outward; a drag
        // along one axis and against the other leaves the square as it is.
        const long long w = std::llround(size.width());
        const long long h = std::llround(size.height());
        const long long cw = std::llround(current.width());
        const long long ch = std::llround(current.height());
        if (w < cw && h < ch)
            s = std::min(size.width(), size.height());
        else if (w > cw && h > ch)
            s = std::max(size.width(), size.height());
        else
            return false;
        break;
    }
    case ControllerItemTop:
    case ControllerItemBottom:
        s = size.height();
        break;
    case ControllerItemLeft:
    case ControllerItemRight:
        s = size.width();
        break;
    default:
        return false;
    }
    const double sx = itemScale.x;
    if (s == 0 || !(sx > 0))
        return false;

    *unit = DSRenderedItemUtils_LimitedModuleDots(std::round(s / sx / n), unitWidthMinimum, unitWidthMaximum);
    return *unit != unitWidth;
}

void DSContentQRCodeGraphicsItem::onNewContentGeometryByContentController(QPointF, QSizeF size,
                                                                          DSContentControllerPointID id)
{
    int unit = 0;
    if (!draggedUnitWidth(size, contentSizePixel, id, &unit))
        return;
    unitWidth = unit;
    updateImage();
}

void DSContentQRCodeGraphicsItem::onNewItemGeometryByItemController(QPointF pos, QSizeF size,
                                                                    DSContentControllerPointID id)
{
    switch (itemControllerMode) {
    case ControllerModeResize:
        DSContentRectGraphicsItem::onNewItemGeometryByItemController(pos, size, id);
        return;
    case ControllerModeUnitWidth:
        break;
    default:
        return;
    }

    int unit = 0;
    if (!draggedUnitWidth(size, itemSizePixel, id, &unit))
        return;
    const QSizeF before = itemSizePixel;
    unitWidth = unit;
    updateImage();
    setItemSizeMM(contentSizeMM);

    // The edges opposite the dragged handle stay where they were. The move is the item's actual
    // change of size on each axis, which also holds when the item was not square before.
    DSRenderedItemUtils_KeepOppositeEdges(this, itemSizePixel.width() - before.width(),
                                          itemSizePixel.height() - before.height(), id);
}
