#include "document/dscontentbarcodegraphicsitem.h"

#include "document/dscaps.h"
#include "document/dserrorimageutils.h"
#include "document/dsgeometryutils.h"
#include "document/dsrendereditemutils.h"
#include "document/raster/nzbarcode.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QVector>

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

// The colours of a barcode image: spaces are white, not see-through, so that the bars read on any
// ground; around the glyphs of the line and the strokes of the error cross the ground shows.
const QRgb kSpace = qRgb(255, 255, 255);
const QRgb kBar = qRgb(0, 0, 0);
const QRgb kClear = qRgba(0, 0, 0, 0);

// The index of a colour in an image's table, added when it is not there yet.
int colourIndex(QVector<QRgb> *colours, QRgb colour)
{
    int index = colours->indexOf(colour);
    if (index < 0) {
        colours->append(colour);
        index = colours->size() - 1;
    }
    return index;
}

// The line of glyphs (opaque ink on a clear ground) put into an image of one byte a dot at
// (x, y), clipped, as a painter would draw it there: its clear dots leave the ground as it is.
void putGlyphLine(QImage *image, QVector<QRgb> *colours, int x, int y, const QImage &line)
{
    const QImage argb = line.convertToFormat(QImage::Format_ARGB32);
    const uchar ink = uchar(colourIndex(colours, kBar));
    const uchar paper = uchar(colourIndex(colours, kSpace));
    image->setColorTable(*colours);
    const int left = std::max(0, -x);
    const int right = std::min(argb.width(), image->width() - x);
    const int top = std::max(0, -y);
    const int bottom = std::min(argb.height(), image->height() - y);
    for (int r = top; r < bottom; ++r) {
        const auto *from = reinterpret_cast<const QRgb *>(argb.constScanLine(r));
        uchar *to = image->scanLine(y + r) + x;
        for (int c = left; c < right; ++c) {
            if (qAlpha(from[c]) != 0)
                to[c] = qGray(from[c]) < 128 ? ink : paper;
        }
    }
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

    // The encoder's bit row is already a line of a one-bit image (the first dot in the high bit,
    // a set bit a bar): copied down, it is the bars.
    const QByteArray data = translated.size() > NZBARCODE_MAX_TEXT ? QByteArray() : translated.toLocal8Bit();
    unsigned char row[NZBARCODE_ROW_BYTES] = {};
    const int dots = NZBarcodeUtils_GetBarcodeRow(barcodeType, barcodeNarrowBarDots, data.constData(), row);
    const int rows = std::min(H, DSCaps::kMaxImageSide);
    if (dots > 0 && rows > 0) {
        QImage bars(dots, rows, QImage::Format_Mono);
        if (!bars.isNull()) {
            bars.setColorTable({kSpace, kBar});
            uchar *first = bars.scanLine(0);
            const size_t lineBytes = size_t(bars.bytesPerLine());
            std::memset(first, 0, lineBytes);
            std::memcpy(first, row, size_t(dots + 7) / 8);
            for (int y = 1; y < rows; ++y)
                std::memcpy(bars.scanLine(y), first, lineBytes);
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
    // Bars or cross alone are two colours, one bit a dot, as they come.
    if (barcodeBottomHRTextPrintable == 0)
        return bars;
    // The human-readable line, spread across the bars and at the top of its own box.
    const QImage text = getAlignedTextImage(shownText(translatedText()), bars.width(), 0,
                                            DSContentTextAlignment::Justify | DSContentTextAlignment::Top);
    // Bars of the capped height plus one text line can pass the cap: the line is cut instead.
    const qint64 height = qint64(bars.height()) + qint64(text.height());
    QImage image;
    if (DSCaps::imageSizeOk(bars.width(), height)) {
        image = QImage(bars.width(), int(height), QImage::Format_Indexed8);
    } else if (bars.width() > 0 && height > 0) {
        image = QImage(std::min(bars.width(), DSCaps::kMaxImageSide), DSCaps::kMaxImageSide, QImage::Format_Indexed8);
    }
    if (image.isNull())
        return image;
    // One byte a dot: the bars' two colours and the clear ground of the line.
    QVector<QRgb> colours = bars.colorTable();
    const int clear = colourIndex(&colours, kClear);
    image.setColorTable(colours);
    image.fill(uint(clear));
    const QImage barBytes = bars.convertToFormat(QImage::Format_Indexed8);
    const int barRows = std::min(barBytes.height(), image.height());
    const size_t barLine = size_t(std::min(barBytes.width(), image.width()));
    for (int y = 0; y < barRows; ++y)
        std::memcpy(image.scanLine(y), barBytes.constScanLine(y), barLine);
    const int x = text.width() < bars.width() ? (bars.width() - text.width()) / 2 : 0;
    putGlyphLine(&image, &colours, x, bars.height(), text);
    return image;
}

QImage DSContentBarcodeGraphicsItem::contentToImage()
{
    return barcodeImage.convertToFormat(QImage::Format_ARGB32_Premultiplied);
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
