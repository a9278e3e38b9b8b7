#include "document/dscontentbarcodegraphicsitem.h"

#include "document/dscaps.h"
#include "document/dserrorimageutils.h"
#include "document/dsgeometryutils.h"
#include "document/dsrendereditemutils.h"
#include "document/raster/nzbarcode.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <mutex>

namespace {

int clampedBarWidth(int dots)
{
    return DSCaps::clamp(dots, DSCaps::kMinBarWidth, DSCaps::kMaxBarWidth);
}

// No symbology holds more than NZBARCODE_MAX_TEXT bytes, so a longer text is never encoded, and
// the error cross and the human-readable line show at most its first 64 characters: a text of
// megabytes is not laid out for an image that could not show it.
constexpr int kMaxShownCharacters = 64;

QString shownText(const QString &text)
{
    return text.size() > kMaxShownCharacters ? text.left(kMaxShownCharacters) : text;
}

} // namespace

uint qHash(const DSContentBarcodeGraphicsItem::Look &look, uint seed)
{
    return qHash(look.text, seed) ^ qHash(look.type, seed) ^ qHash(look.narrowDots << 16 ^ look.rows, seed)
           ^ qHash(look.dpiX, seed) ^ uint(look.withText);
}

namespace {

// Barcodes of the same look are the same dot for dot, so they share one image: a label of many
// copies of one code (or of one variable's sample value) holds a single rendering. An image is
// kept while some item shows it and let go with the last one, so a closed label leaves nothing.
template <typename Key>
class SharedImages
{
public:
    // The image of that look when some item already shows it (counted as one more user), or a
    // null image.
    QImage take(const Key &look)
    {
        std::lock_guard<std::mutex> lock(mutex);
        auto it = entries.find(look);
        if (it == entries.end())
            return QImage();
        ++it->users;
        return it->image;
    }
    // Keeps a newly made image for its look, or hands back the one another item kept meanwhile.
    QImage keep(const Key &look, const QImage &image)
    {
        std::lock_guard<std::mutex> lock(mutex);
        Entry &entry = entries[look];
        if (entry.users++ == 0)
            entry.image = image;
        return entry.image;
    }
    void release(const Key &look)
    {
        std::lock_guard<std::mutex> lock(mutex);
        auto it = entries.find(look);
        if (it != entries.end() && --it->users <= 0)
            entries.erase(it);
    }

private:
    struct Entry {
        QImage image;
        int users = 0;
    };
    std::mutex mutex;
    QHash<Key, Entry> entries;
};

} // namespace

DSContentBarcodeGraphicsItem::DSContentBarcodeGraphicsItem(QGraphicsItem *parent)
{
    itemType = ItemTypeBarcode;
    // Attached last, so that the page never sees the item half made.
    setParentItem(parent);
}

namespace {

// Never destroyed, so an item that outlives the program's static objects can still let go.
SharedImages<DSContentBarcodeGraphicsItem::Look> &sharedBarcodeImages()
{
    static auto *images = new SharedImages<DSContentBarcodeGraphicsItem::Look>;
    return *images;
}

} // namespace

DSContentBarcodeGraphicsItem::~DSContentBarcodeGraphicsItem()
{
    if (holdsSharedImage)
        sharedBarcodeImages().release(shownLook);
}

void DSContentBarcodeGraphicsItem::setBarcodeType(int type)
{
    if (type == barcodeType)
        return;
    barcodeType = type;
    updateImage();
}

void DSContentBarcodeGraphicsItem::setBarcodeHeightMM(double mm)
{
    if (!std::isfinite(mm))
        return;
    mm = DSCaps::clamp(mm, 0.0, DSCaps::kMaxSizeMM);
    if (mm == barcodeHeightMM)
        return;
    barcodeHeightMM = mm;
    updateImage();
}

void DSContentBarcodeGraphicsItem::setBarcodeNarrowBarDots(int dots)
{
    dots = clampedBarWidth(dots);
    if (dots == barcodeNarrowBarDots)
        return;
    barcodeNarrowBarDots = dots;
    updateImage();
}

void DSContentBarcodeGraphicsItem::setBarcodeWideBarDots(int dots)
{
    dots = clampedBarWidth(dots);
    if (dots == barcodeWideBarDots)
        return;
    barcodeWideBarDots = dots;
    updateImage();
}

void DSContentBarcodeGraphicsItem::setBarcodeBottomHRTextPrintable(int printable)
{
    if (printable == barcodeBottomHRTextPrintable)
        return;
    barcodeBottomHRTextPrintable = printable;
    updateImage();
}

int DSContentBarcodeGraphicsItem::barHeightDots() const
{
    return DSRenderedItemUtils_CappedDots(barcodeHeightMM / 25.4 * itemDPI.y);
}

QImage DSContentBarcodeGraphicsItem::getAlignedTextImage(QString text, int width, int height, int alignment)
{
    DSContentTextFontOptions font;
    font.fontName.clear();
    font.fontSize = 24;
    DSContentTextDrawOptions draw;
    draw.sizeWidth = width;
    draw.sizeHeight = height;
    draw.scaleWidth = 1;
    draw.scaleHeight = 1;
    draw.textAlignment = alignment;
    return bitmapFontInterface.getTextImage(text, font, draw);
}

QImage DSContentBarcodeGraphicsItem::getBarcodeImage()
{
    const int H = barHeightDots();
    const QString translated = translatedText();
    if (translated.isEmpty())
        return DSErrorImageUtils::DSErrorImageUtils_GetErrorImage(DSRenderedItemUtils_CappedDots(itemDPI.x / 2.54), H);

    // The bars straight into the item's own pixel format: one row drawn, then copied down.
    const QByteArray data = translated.size() > NZBARCODE_MAX_TEXT ? QByteArray() : translated.toLocal8Bit();
    unsigned char row[NZBARCODE_ROW_BYTES] = {};
    const int dots = NZBarcodeUtils_GetBarcodeRow(barcodeType, barcodeNarrowBarDots, data.constData(), row);
    const int rows = std::min(H, DSCaps::kMaxImageSide);
    if (dots > 0 && rows > 0) {
        QImage bars(dots, rows, QImage::Format_ARGB32_Premultiplied);
        if (!bars.isNull()) {
            auto *first = reinterpret_cast<QRgb *>(bars.scanLine(0));
            for (int x = 0; x < dots; ++x)
                first[x] = (row[x >> 3] & (0x80 >> (x & 7))) ? 0xFF000000u : 0xFFFFFFFFu;
            const size_t rowBytes = size_t(dots) * sizeof(QRgb);
            for (int y = 1; y < rows; ++y)
                std::memcpy(bars.scanLine(y), first, rowBytes);
            return bars;
        }
    }

    // As wide as the text it could not encode, so the operator sees what is wrong. A text that
    // renders to nothing (only line breaks) still gets a cross one centimetre wide rather than an
    // item nobody can see or grab.
    int width = getAlignedTextImage(shownText(translated), 0, 0, 0).width();
    if (width < 1)
        width = DSRenderedItemUtils_CappedDots(itemDPI.x / 2.54);
    return DSErrorImageUtils::DSErrorImageUtils_GetErrorImage(width, H);
}

void DSContentBarcodeGraphicsItem::updateImage()
{
    if (!itemUpdateEnabled)
        return;
    Look look;
    look.type = barcodeType;
    look.narrowDots = barcodeNarrowBarDots;
    look.rows = barHeightDots();
    look.withText = barcodeBottomHRTextPrintable != 0;
    look.dpiX = itemDPI.x;
    look.text = translatedText();
    // Taken before the old look is let go, so an unchanged look never drops its image between.
    QImage image = sharedBarcodeImages().take(look);
    if (image.isNull())
        image = sharedBarcodeImages().keep(look, composeImage());
    if (holdsSharedImage)
        sharedBarcodeImages().release(shownLook);
    shownLook = look;
    holdsSharedImage = true;
    barcodeImage = image;
    resizeMMByContent();
}

QImage DSContentBarcodeGraphicsItem::composeImage()
{
    const QImage bars = getBarcodeImage();
    const bool withText = barcodeBottomHRTextPrintable != 0;
    // The human-readable line, spread across the bars and at the top of its own box.
    QImage text;
    if (withText)
        text = getAlignedTextImage(shownText(translatedText()), bars.width(), 0,
                                   DSContentTextAlignment::Justify | DSContentTextAlignment::Top);
    if (!withText && bars.format() == QImage::Format_ARGB32_Premultiplied) {
        // The encoded bars are opaque and already in the image's format: they are the image.
        return bars;
    }
    // Bars of the capped height plus one text line can pass the cap: the line is cut instead.
    const qint64 height = qint64(bars.height()) + qint64(text.height());
    QImage image;
    if (DSCaps::imageSizeOk(bars.width(), height)) {
        image = QImage(bars.width(), int(height), QImage::Format_ARGB32_Premultiplied);
    } else if (bars.width() > 0 && height > 0) {
        image = QImage(std::min(bars.width(), DSCaps::kMaxImageSide), DSCaps::kMaxImageSide,
                       QImage::Format_ARGB32_Premultiplied);
    }
    if (!image.isNull()) {
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.drawImage(0, 0, bars);
        if (withText) {
            const int x = text.width() < bars.width() ? (bars.width() - text.width()) / 2 : 0;
            painter.drawImage(x, bars.height(), text);
        }
    }
    return image;
}

void DSContentBarcodeGraphicsItem::onTextImageChanged()
{
    updateImage();
}

double DSContentBarcodeGraphicsItem::draggedBarHeightMM(double dPixels) const
{
    const double sy = itemScale.y;
    const double dpi = itemDPI.y;
    const double change = (sy == 0 || dpi == 0) ? 0.0 : dPixels / sy / dpi * 25.4;
    const double mm = std::max(barcodeHeightMM + change, barcodeHeightMMMinimum);
    if (!std::isfinite(mm))
        return barcodeHeightMM;
    return DSCaps::clamp(mm, 0.0, DSCaps::kMaxSizeMM);
}

void DSContentBarcodeGraphicsItem::onNewContentGeometryByContentController(QPointF, QSizeF size,
                                                                           DSContentControllerPointID)
{
    // Only the height counts: the width of a barcode is its data's.
    if (!std::isfinite(size.height()) || !std::isfinite(contentSizePixel.height()))
        return;
    if (std::llround(size.height()) == std::llround(contentSizePixel.height()))
        return;
    const double mm = draggedBarHeightMM(size.height() - contentSizePixel.height());
    if (mm == barcodeHeightMM)
        return;
    barcodeHeightMM = mm;
    updateImage();
}

void DSContentBarcodeGraphicsItem::onNewItemGeometryByItemController(QPointF pos, QSizeF size,
                                                                     DSContentControllerPointID id)
{
    switch (itemControllerMode) {
    case ControllerModeResize:
        DSContentRectGraphicsItem::onNewItemGeometryByItemController(pos, size, id);
        break;
    case ControllerModeBarSize:
        changeBarsOnNewItemGeometryByItemController(size, id);
        break;
    default:
        break;
    }
}

void DSContentBarcodeGraphicsItem::changeBarsOnNewItemGeometryByItemController(QSizeF size,
                                                                               DSContentControllerPointID id)
{
    if (!DSGeometryUtils_IsFinite(size) || !DSGeometryUtils_IsFinite(itemSizePixel))
        return;

    int narrow = barcodeNarrowBarDots;
    // The symbol width with one-dot modules: every symbology here grows linearly with the module.
    const QByteArray data = translatedText().toLocal8Bit();
    const int W1 = NZBarcodeUtils_GetBarcodeWidthDots(barcodeType, 1, 1, data.constData());
    const double sx = itemScale.x;
    if (W1 >= 1 && sx > 0) {
        narrow = DSRenderedItemUtils_LimitedModuleDots(std::round(size.width() / sx / W1), barcodeNarrowBarDotsMinimum,
                                                       barcodeNarrowBarDotsMaximum);
    }

    double barMM = barcodeHeightMM;
    if (std::llround(size.height()) != std::llround(itemSizePixel.height()) && itemScale.y != 0 && itemDPI.y != 0)
        barMM = draggedBarHeightMM(size.height() - itemSizePixel.height());

    if (narrow == barcodeNarrowBarDots && barMM == barcodeHeightMM)
        return;

    const QSizeF before = itemSizePixel;
    if (barMM != barcodeHeightMM) {
        barcodeHeightMM = barMM;
        updateImage();
    }
    if (narrow != barcodeNarrowBarDots) {
        barcodeNarrowBarDots = narrow;
        updateImage();
    }
    setItemSizeMM(contentSizeMM);

    // The edges opposite the dragged handle stay where they were. The move is the item's actual
    // change of size, which also holds when the symbol fell back to the error cross or the item
    // was larger than its content before the drag.
    DSRenderedItemUtils_KeepOppositeEdges(this, itemSizePixel.width() - before.width(),
                                          itemSizePixel.height() - before.height(), id);
}
