/*
 * Keeps the pictures and sizes of table cells so that unchanged cells are not laid out or drawn
 * again. A request looks up its slot first and compares the stored inputs; on a miss, fit and
 * measure requests go on to a second table keyed by the inputs alone, so equal cells share one
 * rendering. Renderings made purely of black and clear dots are packed to one bit a dot, and can
 * be unpacked to an image or written straight onto a target. Both tables count against one byte
 * budget and are emptied together when it would be exceeded.
 */
#include "document/dscontentsheetcellrendercache.h"

#include "document/dscaps.h"

#include <QtAlgorithms>

#include <algorithm>

namespace {

constexpr quint32 kInk = 0xFF000000u; // opaque black, premultiplied

// An option that changes the drawing has to be compared here, or a cell would go on showing its
// old rendering after that option changes.
bool sameFontOptions(const DSContentTextFontOptions &a, const DSContentTextFontOptions &b)
{
    return a.fontSize == b.fontSize && a.fontName == b.fontName;
}

bool sameDrawOptions(const DSContentTextDrawOptions &a, const DSContentTextDrawOptions &b)
{
    return a.sizeWidth == b.sizeWidth && a.sizeHeight == b.sizeHeight && a.paddingLeft == b.paddingLeft
           && a.paddingTop == b.paddingTop && a.paddingRight == b.paddingRight && a.paddingBottom == b.paddingBottom
           && a.charSpacing == b.charSpacing && a.lineSpacing == b.lineSpacing && a.scaleWidth == b.scaleWidth
           && a.scaleHeight == b.scaleHeight && a.textAlignment == b.textAlignment && a.bold == b.bold
           && a.inverse == b.inverse && a.underline == b.underline && a.deleteline == b.deleteline
           && a.lineWrapMode == b.lineWrapMode && a.lineWrapWidth == b.lineWrapWidth;
}

// Rounds up to whole bytes: 8 dots take 1 byte, 9 dots take 2.
int inkStride(int width)
{
    return (width + 7) / 8;
}

// The image as one bit a dot when every dot is ink or transparent; false otherwise.
bool packInk(const QImage &image, QByteArray *ink, bool *anyInk)
{
    // A null image has an invalid format, so it ends here too. On false neither output has been
    // written, and the caller keeps the image itself.
    if (image.format() != QImage::Format_ARGB32_Premultiplied)
        return false;
    const int w = image.width();
    const int h = image.height();
    const int stride = inkStride(w);
    QByteArray bits(stride * h, Qt::Uninitialized); // every byte is written below
    bool any = false;
    for (int y = 0; y < h; ++y) {
        const auto *row = reinterpret_cast<const quint32 *>(image.constScanLine(y));
        auto *out = reinterpret_cast<uchar *>(bits.data()) + std::size_t(y) * std::size_t(stride);
        // Eight dots a byte; a cell's rendering is mostly transparent, so a group of eight clear
        // dots is settled by one test.
        for (int x0 = 0; x0 < w; x0 += 8) {
            const quint32 *dots = row + x0;
            const int n = std::min(8, w - x0);
            if (n == 8 && (dots[0] | dots[1] | dots[2] | dots[3] | dots[4] | dots[5] | dots[6] | dots[7]) == 0) {
                out[x0 >> 3] = 0;
                continue;
            }
            // The leftmost dot goes into the highest bit: ink at dots 0 and 2 gives 0x80 | 0x20 =
            // 0xA0. A single dot of another colour or partial opacity makes the whole image
            // unpackable.
            unsigned byte = 0;
            for (int k = 0; k < n; ++k) {
                if (dots[k] == kInk)
                    byte |= 0x80u >> k;
                else if (dots[k] != 0)
                    return false;
            }
            out[x0 >> 3] = uchar(byte);
            any = any || byte != 0;
        }
    }
    *ink = bits;
    *anyInk = any;
    return true;
}

} // namespace

// Unpacks ink into a new image on each call; a rendering kept as an image is handed back as it is.
QImage DSContentSheetCellRenderCache::Rendering::toImage() const
{
    if (!image.isNull() || isNull())
        return image;
    QImage out(size, QImage::Format_ARGB32_Premultiplied);
    // QImage is null when its memory could not be allocated, and there are then no scan lines to
    // write.
    if (out.isNull())
        return out;
    const int stride = inkStride(size.width());
    for (int y = 0; y < size.height(); ++y) {
        const auto *in = reinterpret_cast<const uchar *>(ink.constData()) + std::size_t(y) * std::size_t(stride);
        auto *row = reinterpret_cast<quint32 *>(out.scanLine(y));
        // Dot 10 is read from byte 1 with mask 0x80 >> 2 = 0x20, the same order packInk writes.
        for (int x = 0; x < size.width(); ++x)
            row[x] = (in[x >> 3] & (0x80u >> (x & 7))) ? kInk : 0u;
    }
    return out;
}

// Writes ink dots directly into the target's pixels and leaves its other dots alone. False means
// nothing was drawn and the caller has to draw the rendering another way; true includes the cases
// where there was nothing to draw. The position is in target pixels, and the visible size counts
// from the rendering's top left corner.
bool DSContentSheetCellRenderCache::Rendering::drawInk(QImage *target, const QPoint &pos, const QSize &visible) const
{
    if (!isInk() || target->format() != QImage::Format_ARGB32_Premultiplied)
        return false;
    if (!anyInk)
        return true;
    // The rows and bytes of the visible ink that fall on the target.
    const int stride = inkStride(size.width());
    // Limits are in the rendering's own rows and dots. With pos.y() = -3 drawing starts at row 3;
    // with pos.y() = 90 on a target 100 high it ends before row 10.
    const int firstRow = std::max(0, -pos.y());
    const int endRow = std::min({size.height(), visible.height(), target->height() - pos.y()});
    const int firstDot = std::max(0, -pos.x());
    const int endDot = std::min({size.width(), visible.width(), target->width() - pos.x()});
    if (firstRow >= endRow || firstDot >= endDot)
        return true;
    const int firstByte = firstDot >> 3;
    const int endByte = (endDot + 7) >> 3;
    // bits() of an image a painter draws on does not copy it: the painter holds no reference.
    uchar *dots = target->bits();
    const qsizetype bytesPerLine = target->bytesPerLine();
    for (int y = firstRow; y < endRow; ++y) {
        const auto *in = reinterpret_cast<const uchar *>(ink.constData()) + std::size_t(y) * std::size_t(stride);
        quint32 *row = nullptr; // found at the row's first ink, so rows without any are not touched
        for (int b = firstByte; b < endByte; ++b) {
            unsigned bits = in[b];
            if (!bits)
                continue;
            if (!row)
                row = reinterpret_cast<quint32 *>(dots + qsizetype(pos.y() + y) * bytesPerLine);
            // Clip the byte's dots at the ends of the visible span.
            const int base = b << 3;
            // With base 8 and firstDot 10 the mask is 0xFF >> 2 = 0x3F, which drops dots 8 and 9.
            // Without it a negative position would write before the start of the row.
            if (base < firstDot)
                bits &= 0xFFu >> (firstDot - base);
            // With base 8 and endDot 13 the shift is 3 and the mask 0xF8, which keeps dots 8 to
            // 12.
            if (base + 8 > endDot)
                bits &= (0xFFu << (base + 8 - endDot)) & 0xFFu;
            while (bits) {
                // Takes the highest set bit, so the loop runs once per ink dot, from left to
                // right. For bits 0x20 there are 26 leading zeros, bit is 5 and the dot is base +
                // 2.
                const int bit = 31 - int(qCountLeadingZeroBits(quint32(bits))); // 7: the byte's leftmost dot
                row[pos.x() + base + 7 - bit] = kInk;
                bits &= ~(1u << bit);
            }
        }
    }
    return true;
}

// Finds the slot's entry if it was made from these very inputs; an outdated one is removed and its
// bytes given back. The pointer holds only until entries changes. What the entry keeps is not
// checked, so callers that need pixels must rule out SizeOnly.
const DSContentSheetCellRenderCache::Entry *
DSContentSheetCellRenderCache::current(const Slot &key, const DSContentTextInterface &part,
                                       const QString &translatedText, const DSContentTextDrawOptions &drawOptions)
{
    const auto it = entries.find(key);
    if (it == entries.end())
        return nullptr;
    const Entry &entry = it.value();
    if (entry.fontKind == part.fontKind && entry.text == translatedText
        && sameFontOptions(entry.fontOptions, part.fontOptions) && sameDrawOptions(entry.drawOptions, drawOptions))
        return &entry;
    bytes -= entry.heldBytes();
    entries.erase(it);
    return nullptr;
}

bool DSContentSheetCellRenderCache::Input::operator==(const Input &other) const
{
    return fontKind == other.fontKind && kept == other.kept && text == other.text
           && sameFontOptions(fontOptions, other.fontOptions) && sameDrawOptions(drawOptions, other.drawOptions);
}

// Every value hashed here is also compared by operator==, so equal inputs hash alike. Inputs that
// differ only in the other options collide and are told apart by operator==.
uint DSContentSheetCellRenderCache::Input::hash(uint seed) const
{
    // The text and the box tell the inputs of one table apart; the other options rarely differ.
    const quint64 box = (quint64(quint32(drawOptions.sizeWidth)) << 32) | quint32(drawOptions.sizeHeight);
    return ::qHash(text, seed) ^ ::qHash(box ^ quint64(kept), seed);
}

DSContentSheetCellRenderCache::Rendering
DSContentSheetCellRenderCache::sharedRendering(const Input &input, const DSContentTextInterface &part, bool *held)
{
    // The kind kept is part of the input, so a size-only result is never returned to a caller that
    // wants pixels.
    const auto it = byInput.constFind(input);
    *held = it != byInput.constEnd();
    if (*held)
        return it.value();
    Rendering rendering;
    if (input.kept == SizeOnly) {
        // The back ends lay the text out without drawing it: sizing a large table would otherwise
        // draw every cell twice. Each gives a null image exactly where the area is past the cap.
        const QSize size = part.getTextSize(input.text, input.fontOptions, input.drawOptions);
        rendering.size = DSCaps::textImageAreaOk(size.width(), size.height()) ? size : QSize(0, 0);
    } else {
        const QImage image = part.getTextImage(input.text, input.fontOptions, input.drawOptions);
        rendering.size = image.size();
        // Each new image gets the next number, and cells sharing the rendering share it; 0 marks a
        // null image.
        rendering.id = image.isNull() ? 0 : ++lastId;
        if (!packInk(image, &rendering.ink, &rendering.anyInk))
            rendering.image = image;
    }
    ++renders;
    const qint64 size = rendering.image.sizeInBytes() + rendering.ink.size();
    // A rendering larger than the whole budget is returned with held still false, so renderAndKeep
    // does not store it under the slot either.
    if (size > kBudgetBytes)
        return rendering;
    // There is no eviction one by one: both tables are emptied. The new rendering is a local copy
    // and survives that.
    if (bytes + size > kBudgetBytes)
        clear();
    byInput.insert(input, rendering);
    bytes += size;
    *held = true;
    return rendering;
}

DSContentSheetCellRenderCache::Rendering
DSContentSheetCellRenderCache::renderAndKeep(const Slot &key, Kept kept, const DSContentTextInterface &part,
                                             const QString &translatedText, const DSContentTextDrawOptions &drawOptions)
{
    // Whole images bypass the shared table and belong to their slot alone.
    if (kept != WholeImage) {
        bool held = false;
        const Rendering rendering =
            sharedRendering({part.fontKind, translatedText, part.fontOptions, drawOptions, kept}, part, &held);
        if (held)
            keep(key, kept, part, translatedText, drawOptions, rendering, true);
        return rendering;
    }
    const QImage image = part.getTextImage(translatedText, part.fontOptions, drawOptions);
    ++renders;
    Rendering rendering;
    rendering.size = image.size();
    rendering.id = image.isNull() ? 0 : ++lastId;
    rendering.image = image;
    keep(key, kept, part, translatedText, drawOptions, rendering, false);
    return rendering;
}

void DSContentSheetCellRenderCache::keep(const Slot &key, Kept kept, const DSContentTextInterface &part,
                                         const QString &translatedText, const DSContentTextDrawOptions &drawOptions,
                                         const Rendering &rendering, bool shared)
{
    Entry entry;
    entry.kept = kept;
    entry.rendering = rendering;
    // A shared rendering's pixels were already added to bytes when sharedRendering put it into
    // byInput.
    entry.shared = shared;
    const qint64 size = entry.heldBytes();
    // Tested before the budget check below, so that an entry which can never fit does not empty
    // the cache for nothing.
    if (size > kBudgetBytes)
        return;
    if (bytes + size > kBudgetBytes)
        clear();
    entry.fontKind = part.fontKind;
    entry.text = translatedText;
    entry.fontOptions = part.fontOptions;
    entry.drawOptions = drawOptions;
    entries.insert(key, entry);
    bytes += size;
}

QImage DSContentSheetCellRenderCache::render(int row, int column, Purpose purpose, const DSContentTextInterface &part,
                                             const QString &translatedText, const DSContentTextDrawOptions &drawOptions)
{
    // The purpose is part of the key, so renderings of one cell for different purposes do not
    // replace each other.
    const Slot key{row, column, purpose};
    const Entry *entry = current(key, part, translatedText, drawOptions);
    // A size-only entry has no pixels, so it counts as a miss here.
    if (entry && entry->kept != SizeOnly)
        return entry->rendering.toImage();
    return renderAndKeep(key, WholeImage, part, translatedText, drawOptions).image;
}

DSContentSheetCellRenderCache::Rendering
DSContentSheetCellRenderCache::renderFit(int row, int column, const DSContentTextInterface &part,
                                         const QString &translatedText, const DSContentTextDrawOptions &drawOptions)
{
    const Slot key{row, column, Fit};
    const Entry *entry = current(key, part, translatedText, drawOptions);
    if (entry && entry->kept != SizeOnly)
        return entry->rendering;
    return renderAndKeep(key, InkOrImage, part, translatedText, drawOptions);
}

QSize DSContentSheetCellRenderCache::measure(int row, int column, const DSContentTextInterface &part,
                                             const QString &translatedText, const DSContentTextDrawOptions &drawOptions)
{
    const Slot key{row, column, Measure};
    // Whatever the entry keeps, it carries the size, so no check of its kind is needed.
    if (const Entry *entry = current(key, part, translatedText, drawOptions))
        return entry->rendering.size;
    return renderAndKeep(key, SizeOnly, part, translatedText, drawOptions).size;
}

// Drops the slots outside a table of this size: with rows = 3, rows 0 to 2 stay. Shared renderings
// remain in byInput, and in the byte count, until clear.
void DSContentSheetCellRenderCache::prune(int rows, int columns)
{
    for (auto it = entries.begin(); it != entries.end();) {
        if (it.key().row >= rows || it.key().column >= columns) {
            bytes -= it.value().heldBytes();
            // erase returns the next entry, so the iterator advances only in the other branch.
            it = entries.erase(it);
        } else
            ++it;
    }
}

void DSContentSheetCellRenderCache::clear()
{
    // The tables and the count go together, since bytes covers what both of them hold.
    entries.clear();
    byInput.clear();
    bytes = 0;
}
