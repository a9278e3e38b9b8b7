/*
 * Draws a label page and its items into one image, joins text images into a strip, reduces
 * pictures to 8-bit gray and converts text to and from bytes. The three page-drawing functions
 * form a chain: one takes the background from the page, the next collects the page's children, and
 * the last paints whatever list it is given. Positions and sizes are held in millimetres and
 * become dots by way of a DPI. The functions keep no state between calls, and those that make an
 * image return a null QImage on failure, so callers have to test for it.
 */
#include "document/dspagegraphicsitemutils.h"

#include "document/dscaps.h"
#include "document/dscontentbaserectgraphicsitem.h"
#include "document/dscontenttextinterface.h"
#include "document/dspagegraphicsitem.h"
#include "document/dspagegraphicsitemutils_items.h"

#include <QCoreApplication>
#include <QPainter>
#include <QTransform>
#include <QTextCodec>

#include <climits>
#include <cstring>

namespace {

// codecForName gives null for a name it does not know, which both converters below take as the
// sign to use the local 8-bit encoding instead.
QTextCodec *codecNamed(const QString &name)
{
    return QTextCodec::codecForName(name.toLatin1());
}

// Flattens transparency onto white, writing each pixel back opaque. The image is
// QImage::Format_ARGB32 (not premultiplied); rows are walked directly, since a whole label at
// 300 dpi has millions of pixels and opaque ones (most of a picture) stay as they are.
void flattenOntoWhite(QImage &image)
{
    for (int y = 0; y < image.height(); ++y) {
        // scanLine detaches shared pixel data, so another QImage that shares it with this one
        // stays unchanged.
        auto *row = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = row[x];
            if (qAlpha(p) == 255)
                continue;
            // Each channel is mixed with white by the pixel's alpha, then truncated: at alpha 128
            // a channel of 100 gives 50.2 + 127, stored as 177. At alpha 0 the stored colour drops
            // out and the pixel turns white.
            const double a = qAlpha(p) / 255.0;
            auto channel = [a](int c) { return int(c * a + 255.0 * (1.0 - a)); };
            row[x] = qRgba(channel(qRed(p)), channel(qGreen(p)), channel(qBlue(p)), 255);
        }
    }
}

} // namespace

// Transparency is settled before the last conversion because Grayscale8 can hold no alpha. The
// picture is stretched to width by height without keeping its proportions.
QImage DSPageGraphicsItemUtils_ConvertToGrayImage(const QImage &source, int width, int height)
{
    if (width <= 0 || height <= 0 || source.width() <= 0 || source.height() <= 0)
        return QImage();
    if (!DSCaps::imageSizeOk(width, height))
        return QImage();
    QImage image = source;
    // FastTransformation picks existing pixels instead of blending them, so scaling brings in no
    // colours the picture did not have.
    if (image.size() != QSize(width, height))
        image = image.scaled(width, height, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    if (image.hasAlphaChannel()) {
        const bool twoColour = image.format() == QImage::Format_Mono || image.format() == QImage::Format_MonoLSB;
        // Rewriting the two table entries recolours the whole picture without touching a pixel.
        // Entry 0 alone decides: if it is opaque it becomes ink and entry 1 paper, and with any
        // lower alpha the roles are swapped.
        if (twoColour && image.colorCount() == 2) {
            // The transparent colour of a two-colour picture prints as paper, the other as ink.
            if (qAlpha(image.color(0)) == 255) {
                image.setColor(1, 0xFFFFFFFFu);
                image.setColor(0, 0xFF000000u);
            } else {
                image.setColor(0, 0xFFFFFFFFu);
                image.setColor(1, 0xFF000000u);
            }
        } else {
            // setPixel on an indexed image takes a colour index, not a colour: flatten in a
            // direct-colour format so that every picture gets the same treatment.
            if (image.format() != QImage::Format_ARGB32)
                image = image.convertToFormat(QImage::Format_ARGB32);
            flattenOntoWhite(image);
        }
    }
    return image.convertToFormat(QImage::Format_Grayscale8);
}

QByteArray DSPageGraphicsItemUtils_StringToPrinterBytes(const QString &text, QString codecName)
{
    if (QTextCodec *codec = codecNamed(codecName))
        return codec->fromUnicode(text);
    return text.toLocal8Bit();
}

QString DSPageGraphicsItemUtils_PrinterBytesToString(const QByteArray &bytes, QString codecName)
{
    if (QTextCodec *codec = codecNamed(codecName))
        return codec->toUnicode(bytes);
    if (bytes.isNull())
        return QString();
    // This path stops at the first zero byte or at the end of the array, whichever comes first, so
    // a zero-padded buffer yields just its text: the bytes A, B, 0, C give "AB". The codec path
    // above converts the full array.
    return QString::fromLocal8Bit(bytes.constData(), int(qstrnlen(bytes.constData(), uint(bytes.size()))));
}

// Gives the text as four-byte units in the machine's byte order, closed by a zero unit: "AB"
// becomes 12 bytes. A character stored as a surrogate pair counts as two in size() but fills one
// unit, so the copy always fits and the rest stays zero. An empty text still gives four zero
// bytes; an empty array means the size would not fit an int.
QByteArray DSPageGraphicsItemUtils_QStringToWCharArray(QString text)
{
    const qint64 bytes = (qint64(text.size()) + 1) * 4;
    if (bytes > INT_MAX)
        return QByteArray();
    QByteArray out(int(bytes), '\0');
    const QVector<uint> ucs4 = text.toUcs4();
    std::memcpy(out.data(), ucs4.constData(), size_t(ucs4.size()) * sizeof(uint));
    return out;
}

// Paints in list order, so later items cover earlier ones; the colour goes down first, then the
// background image stretched over the page. Entries that are not DSContentBaseRectGraphicsItem are
// skipped.
QImage DSPageGraphicsItemUtils_SavePageItemChildsToImageSpecifyBackground(DSPageGraphicsItem *page,
                                                                          QList<QGraphicsItem *> items,
                                                                          QColor background, QImage backgroundImage)
{
    if (!page)
        return QImage();
    const int w = DSCaps::mmToDots(page->widthMM, page->widthDPI);
    const int h = DSCaps::mmToDots(page->heightMM, page->heightDPI);
    QImage image(w, h, QImage::Format_RGBA8888_Premultiplied);
    if (image.isNull())
        return image;
    image.fill(background);
    QPainter painter(&image);
    if (!backgroundImage.isNull())
        painter.drawImage(QRectF(0, 0, w, h), backgroundImage, QRectF(backgroundImage.rect()));
    // Every item's image is as large as the item in dots; one whose place lies wholly off the page
    // would draw nothing, and is not made: an item within the caps can be a gigabyte to draw.
    const QRectF pageArea = QRectF(0, 0, w, h).adjusted(-2, -2, 2, 2);
    for (QGraphicsItem *entry : items) {
        auto *item = dynamic_cast<DSContentBaseRectGraphicsItem *>(entry);
        if (!item)
            continue;
        QTransform place;
        // A position of 25.4 mm at 300 DPI lands 300 dots in. Because translate is called before
        // rotate, a point of the item is first turned about the item's top left corner and then
        // moved into place.
        place.translate(item->itemPosMM.x() / 25.4 * item->itemDPI.x, item->itemPosMM.y() / 25.4 * item->itemDPI.y);
        place.rotate(item->rotation());
        const QRectF footprint = place.mapRect(QRectF(0, 0, DSCaps::mmToDots(item->itemSizeMM.width(), item->itemDPI.x),
                                                      DSCaps::mmToDots(item->itemSizeMM.height(), item->itemDPI.y)));
        // With the two-dot margin, an item whose footprint ends at x = -1 is still drawn, and one
        // that ends at -3 is skipped. An empty footprint never intersects anything, so it says
        // nothing about the place, and such an item is asked for its image anyway.
        if (!footprint.isEmpty() && !footprint.intersects(pageArea))
            continue;
        const QImage itemImage = item->itemToImage();
        if (itemImage.isNull())
            continue;
        // setTransform with true multiplies into the current transform; without save and restore
        // each item would be placed relative to the one before.
        painter.save();
        painter.setTransform(place, true);
        painter.drawImage(QPointF(0, 0), itemImage);
        painter.restore();
    }
    painter.end();
    return image;
}

// childItems comes sorted by stacking order, so the items are painted from the bottom up.
QImage DSPageGraphicsItemUtils_SavePageItemToImageSpecifyBackground(DSPageGraphicsItem *page, QColor background,
                                                                    QImage backgroundImage)
{
    if (!page)
        return QImage();
    return DSPageGraphicsItemUtils_SavePageItemChildsToImageSpecifyBackground(page, page->childItems(), background,
                                                                              backgroundImage);
}

QImage DSPageGraphicsItemUtils_SavePageItemToImage(DSPageGraphicsItem *page)
{
    if (!page)
        return QImage();
    return DSPageGraphicsItemUtils_SavePageItemToImageSpecifyBackground(page, QColor(Qt::white), page->backgroundImage);
}

// Looks at direct children only and compares names exactly, case included. A null page contains no
// name, so default naming below also works without a page.
bool DSPageGraphicsItemUtils_PageContainsItemName(DSPageGraphicsItem *page, QString name)
{
    if (!page)
        return false;
    const QList<QGraphicsItem *> children = page->childItems();
    for (QGraphicsItem *child : children) {
        auto *item = dynamic_cast<DSContentBaseGraphicsItem *>(child);
        if (item && item->itemName == name)
            return true;
    }
    return false;
}

// Takes the first free number: with Text01 and Text03 on the page, the next is Text02. Names are
// compared across the whole page, so kinds that share a word share one numbering. Once 01 to 99
// are all in use, the name ending in 99 is returned although it is taken.
QString DSPageGraphicsItemUtils_GetDefaultItemName(DSPageGraphicsItem *page, DSContentBaseGraphicsItem::ItemType type)
{
    const DSPageGraphicsItemUtils_ItemKind *kind = DSPageGraphicsItemUtils_FindItemKind(int(type));
    const QString prefix = kind ? QCoreApplication::translate("QObject", kind->defaultNameWord)
                                : QCoreApplication::translate("QObject", "Object");
    for (int n = 1; n <= 99; ++n) {
        const QString candidate = prefix + QString::asprintf("%02d", n);
        if (!DSPageGraphicsItemUtils_PageContainsItemName(page, candidate))
            return candidate;
    }
    return prefix + QStringLiteral("99");
}

// Sets the images side by side, each centred in the height of the tallest: beside one of 40 rows,
// an image of 20 starts at row 10. A null image has no size and takes no room, and an empty list
// gives a null result.
QImage DSPageGraphicsItemUtils_CombinTextImageListToSingleTextImage(const QList<QImage> &images)
{
    qint64 width = 0;
    int height = 0;
    for (const QImage &image : images) {
        width += image.width();
        height = std::max(height, image.height());
    }
    if (width > INT_MAX)
        return QImage();
    QImage out(int(width), height, QImage::Format_RGBA8888_Premultiplied);
    if (out.isNull())
        return out;
    out.fill(Qt::transparent);
    QPainter painter(&out);
    int x = 0;
    for (const QImage &image : images) {
        if (!image.isNull())
            painter.drawImage(x, (height - image.height()) / 2, image);
        x += image.width();
    }
    return out;
}

// Only the widths and vertical places of the rectangles count: images follow each other from the
// left whatever the rectangles' x, and are drawn unscaled.
QImage DSPageGraphicsItemUtils_CombinTextImageListToSingleTextImageWithRects(const QColor &background,
                                                                             const QList<QImage> &images,
                                                                             const QList<QRect> &rects)
{
    // Image i belongs to rectangle i; a list longer than the other has no partner to pair with.
    const int n = std::min(images.size(), rects.size());
    if (n == 0)
        return QImage();
    qint64 width = 0;
    int top = rects.at(0).top();
    int bottom = rects.at(0).bottom();
    for (int i = 0; i < n; ++i) {
        width += rects.at(i).width();
        top = std::min(top, rects.at(i).top());
        bottom = std::max(bottom, rects.at(i).bottom());
    }
    // QRect::bottom() is the last row inside, hence the + 1. Rectangles with tops -20 and -12 and
    // bottoms -1 and 2 give 23 rows, and the second image starts at row 8. The sum is done in 64
    // bits so that far-apart rectangles cannot overflow it.
    const qint64 height = qint64(bottom) - top + 1;
    if (width <= 0 || height <= 0 || width > INT_MAX || height > INT_MAX)
        return QImage();
    QImage out(int(width), int(height), QImage::Format_RGBA8888_Premultiplied);
    if (out.isNull())
        return out;
    out.fill(background);
    QPainter painter(&out);
    int x = 0;
    for (int i = 0; i < n; ++i) {
        if (!images.at(i).isNull())
            painter.drawImage(x, rects.at(i).top() - top, images.at(i));
        x += rects.at(i).width();
    }
    return out;
}

// Keyed by itemUUID, so if two text items carry the same one, the later child's name replaces the
// earlier.
QMap<QString, QString> DSPageGraphicsItemUtils_GetPageTextItemUUIDNameMap(DSPageGraphicsItem *page)
{
    QMap<QString, QString> map;
    if (!page)
        return map;
    const QList<QGraphicsItem *> children = page->childItems();
    for (QGraphicsItem *child : children) {
        auto *item = dynamic_cast<DSContentBaseGraphicsItem *>(child);
        if (item && dynamic_cast<DSContentTextInterface *>(item))
            map.insert(item->itemUUID, item->itemName);
    }
    return map;
}
