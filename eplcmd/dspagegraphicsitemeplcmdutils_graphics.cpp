/*
 * Writes the items that travel as images: pictures and graphic texts. Both are drawn to a QImage,
 * and EPLLabel_EncodePicture turns that into gray, then into one bit per pixel, then into a JBIG
 * stream. The stream goes out as Base64 on a line of its own, after a line with its size and byte
 * count. Failures are recorded in the write context and end the form, while an item with nothing
 * to show returns an empty string and leaves the context alone.
 */
#include "eplcmd/dspagegraphicsitemeplcmdutils.h"
#include "eplcmd/dspagegraphicsitemeplcmdutils_p.h"

#include "document/dscaps.h"
#include "document/dscontentimagegraphicsitem.h"
#include "document/dscontentmultilineqpaintertextgraphicsitem.h"
#include "document/dscontentvariableinterfacemanager.h"
#include "document/dspagegraphicsitemutils.h"
#include "printerlibs/imgutils.h"

#include <QFont>
#include <QFontMetrics>
#include <QTransform>

#include <climits>
#include <cstdlib>
#include <memory>

namespace {

// The mono buffer is released with free(), so a plain unique_ptr, which uses delete, would not
// match it.
struct FreeDeleter {
    void operator()(unsigned char *p) const { std::free(p); }
};
using MallocBuffer = std::unique_ptr<unsigned char, FreeDeleter>;

// Room for the coded stream on the first try: JBIG codes a printable picture far below its raw
// size, so one pass almost always fits; a stream that does not is coded once more at its size.
std::int64_t FirstCodingCapacity(std::int64_t rawBytes)
{
    // An image of 600 rows at 100 bytes each has 60000 raw bytes and gets 60000 + 7500 + 1024 =
    // 68524. The fixed 1024 gives tiny images room for the stream's own overhead.
    return rawBytes + rawBytes / 8 + 1024;
}

// For error messages only: 12.34 and 5 become "12.3 mm, 5.0 mm", enough to find the item on the
// page.
QString PositionText(const DSContentBaseRectGraphicsItem *item)
{
    return QStringLiteral("%1 mm, %2 mm").arg(item->itemPosMM.x(), 0, 'f', 1).arg(item->itemPosMM.y(), 0, 'f', 1);
}

} // namespace

// Expects one gray byte per pixel, with rows bytesPerLine apart. Any failure gives an empty array,
// which is the only error sign the caller gets.
QByteArray EPLLabel_CompressImageToJBIG5BytesFromPixels(const unsigned char *gray, int width, int height,
                                                        int bytesPerLine)
{
    int monoSize = 0, monoStride = 0;
    MallocBuffer mono(ImgUtils_ConvertImagePixelsToMonoFormat(gray, width, height, bytesPerLine,
                                                              ImgUtilsPixelFormat_Gray8,
                                                              ImgUtilsMonoMethod_Thresholding, &monoSize, &monoStride));
    if (!mono || monoSize <= 0)
        return QByteArray();
    // The product is formed in 64 bits so that it cannot overflow before the check below; the cast
    // to int relies on that check.
    const std::int64_t capacity = FirstCodingCapacity(std::int64_t(monoStride) * height);
    if (capacity > INT_MAX)
        return QByteArray();
    // The buffer starts with undefined bytes, so it must be cut to the coded length before it is
    // returned.
    QByteArray stream(int(capacity), Qt::Uninitialized);
    int coded = 0;
    if (ImgUtils_RasterDataCompressToJBIG85Data(monoStride, width, height, mono.get(),
                                                reinterpret_cast<unsigned char *>(stream.data()), stream.size(),
                                                &coded)) {
        stream.resize(coded);
        return stream;
    }
    // After a failed call, coded above the buffer size means the stream needs that much room:
    // 70000 against 68524 leads to a second pass. Any other value, including the initial 0, is a
    // real failure.
    if (coded <= stream.size())
        return QByteArray(); // failed for another reason than room
    // The second pass starts afresh in a buffer of exactly the reported size. A different length
    // this time would leave undefined bytes in the stream, so it counts as a failure.
    stream.resize(coded);
    if (!ImgUtils_RasterDataCompressToJBIG85Data(monoStride, width, height, mono.get(),
                                                 reinterpret_cast<unsigned char *>(stream.data()), stream.size(),
                                                 &coded)
        || coded != stream.size())
        return QByteArray();
    return stream;
}

// All pointers are required, errorMessage too. The message is only the end of a sentence, such as
// "could not be compressed", and callers put the item's description in front. Width and height are
// set only on success.
bool EPLLabel_EncodePicture(const QImage &picture, int *width, int *height, QByteArray *jbig, QString *errorMessage)
{
    const QImage gray = DSPageGraphicsItemUtils_ConvertToGrayImage(picture, picture.width(), picture.height());
    if (gray.isNull()) {
        *errorMessage = QStringLiteral("could not be converted to gray");
        return false;
    }
    *jbig = EPLLabel_CompressImageToJBIG5BytesFromPixels(gray.constBits(), gray.width(), gray.height(),
                                                         gray.bytesPerLine());
    if (jbig->isEmpty()) {
        *errorMessage = QStringLiteral("could not be compressed");
        return false;
    }
    *width = gray.width();
    *height = gray.height();
    return true;
}

namespace {

// The picture item's size in printer dots.
QSize PictureDots(const DSContentImageGraphicsItem *item)
{
    // Each side uses the resolution of its own axis.
    return QSize(DSCaps::mmToDots(item->itemSizeMM.width(), item->itemDPI.x),
                 DSCaps::mmToDots(item->itemSizeMM.height(), item->itemDPI.y));
}

// Takes the dots ready-made so that EPLLabel_WritePicture converts the size once. An item that
// rounds to less than one dot on either side counts as empty.
bool PictureIsEmptyAt(const DSContentImageGraphicsItem *item, const QSize &dots)
{
    return item->image.isNull() || dots.width() < 1 || dots.height() < 1;
}

} // namespace

// Shares its test with EPLLabel_WritePicture, so an item called empty here is one that adds no
// lines to the form.
bool EPLLabel_PictureIsEmpty(const DSContentImageGraphicsItem *item)
{
    return PictureIsEmptyAt(item, PictureDots(item));
}

// Draws the item unturned, turns the pixels and moves the corner to match. For a 200 x 100 image
// at 300,400, one quarter turn gives 100 x 200 at 200,400, two give 200 x 100 at 100,300, and
// three give 100 x 200 at 300,200.
QImage EPLLabel_TurnedPrintImage(DSContentBaseRectGraphicsItem *item, int *x, int *y)
{
    *x = EPLLabel_Dots(item->itemPosMM.x(), item->itemDPI.x);
    *y = EPLLabel_Dots(item->itemPosMM.y(), item->itemDPI.y);
    const int quarterTurns = EPLLabel_PictureQuarterTurns(item->rotation());
    QImage image = item->itemToImage();
    // Fast transformation keeps the pixels as they are; right angles need no smoothing, which
    // would only blur edges before the black and white step.
    if (quarterTurns != 0 && !image.isNull())
        image = image.transformed(QTransform().rotate(90.0 * quarterTurns), Qt::FastTransformation);
    // From here on width and height are those of the turned image, which the corrections below
    // depend on.
    if (image.isNull())
        return image;
    // The turned image must cover the turned item, whose corner stays at the item position.
    if (quarterTurns == 1 || quarterTurns == 2)
        *x -= image.width();
    if (quarterTurns == 2 || quarterTurns == 3)
        *y -= image.height();
    return image;
}

// The checks run from cheap to costly: emptiness, area, drawing, coding. Only the first returns
// without telling the context.
QString EPLLabel_WritePicture(DSContentImageGraphicsItem *item, EPLLabel_WriteContext *context)
{
    const QSize dots = PictureDots(item);
    if (PictureIsEmptyAt(item, dots))
        return QString();
    // A few pixels stretched over a huge item would be drawn, turned to gray and coded at full
    // size: gigabytes for a label file of a few hundred bytes. One item is bounded like one text.
    const int width = dots.width();
    const int height = dots.height();
    if (!DSCaps::textImageAreaOk(width, height)) {
        // leaveOut decides by the caller's list whether this ends the form or only drops the
        // picture; either way no lines are written.
        context->leaveOut(QStringLiteral("The picture at %1 is %2 x %3 dots, more than the %4 dots one item may have.")
                              .arg(PositionText(item))
                              .arg(width)
                              .arg(height)
                              .arg(DSCaps::kMaxTextImagePixels));
        return QString();
    }
    int x = 0, y = 0;
    const QImage image = EPLLabel_TurnedPrintImage(item, &x, &y);
    if (image.isNull()) {
        context->fail(
            QStringLiteral("The picture at %1 could not be drawn at printer resolution.").arg(PositionText(item)));
        return QString();
    }
    int codedWidth = 0, codedHeight = 0;
    QByteArray jbig;
    QString why;
    if (!EPLLabel_EncodePicture(image, &codedWidth, &codedHeight, &jbig, &why)) {
        context->fail(QStringLiteral("The picture at %1 %2.").arg(PositionText(item), why));
        return QString();
    }
    // The last number counts the binary JBIG bytes, not the Base64 characters after it: a stream
    // of 300 bytes is announced as 300 and written as 400 characters.
    return QStringLiteral("GRAPH%1,%2,%3,%4,%5\r\n").arg(x).arg(y).arg(codedWidth).arg(codedHeight).arg(jbig.size())
           + QString::fromLatin1(jbig.toBase64()) + QLatin1String("\r\n");
}

// ---- Graphic text ----------------------------------------------------------------------------------

namespace {

// Serves only to measure pieces, so its settings have to follow the item's own options or the
// offsets would not fit the drawn images. Without a font name the default family stays.
QFont PieceFont(const DSContentTextInterface &text)
{
    QFont font;
    if (!text.fontOptions.fontName.isEmpty())
        font.setFamily(text.fontOptions.fontName);
    font.setPixelSize(DSCaps::clamp(text.fontOptions.fontSize, DSCaps::kMinFontSize, DSCaps::kMaxFontSize));
    font.setLetterSpacing(QFont::AbsoluteSpacing, text.drawOptions.charSpacing);
    if (text.drawOptions.bold)
        font.setWeight(75);
    font.setUnderline(text.drawOptions.underline != 0);
    font.setStrikeOut(text.drawOptions.deleteline != 0);
    return font;
}

// Base64 keeps commas, quotes and line breaks of the text from splitting the GV line, whose fields
// are separated by commas.
QString Base64OfUtf8(const QString &text)
{
    return QString::fromLatin1(text.toUtf8().toBase64());
}

} // namespace

// Runs the graphic text writer outside a form, with a context of its own. A null item gives an
// empty result and is not reported as an error.
QString
DSPageGraphicsItemEPLCmdUtils_SavePageItemQPainterTextChildToEPLCmd2(DSContentMultiLineQPainterTextGraphicsItem *item,
                                                                     bool *ok, QString *errorMessage)
{
    EPLLabel_WriteContext result;
    const QString lines = item ? EPLLabel_WriteGraphicText(item, &result) : QString();
    if (ok)
        *ok = result.ok;
    if (errorMessage)
        *errorMessage = result.errorMessage;
    return result.ok ? lines : QString();
}

// Replaces each quoted literal by a reference to its image and keeps the other parts. If the text
// splits into "Lot ", V00 and "x", two GV lines are written and the A line gets G00V00G01.
QString EPLLabel_WriteGraphicText(DSContentMultiLineQPainterTextGraphicsItem *item, EPLLabel_WriteContext *context)
{
    const QString text = item->text.trimmed();
    if (text.isEmpty() || !item->pVariableInterfaceManager)
        return QString();
    // The cast fails for another dialect and for a null interface alike; both give no lines and no
    // error.
    if (!dynamic_cast<const DSContentVariableInterfaceEPL *>(
            item->pVariableInterfaceManager->currentVariableInterface()))
        return QString();

    const int scaleHeight = item->drawOptions.scaleHeight;
    // Measured once from a fixed sample text, so all pieces of the item share one vertical
    // reference whatever characters they hold.
    const int referenceTop = item->trueTypeFontInterface
                                 .getTextRect(QString::fromUtf8("\xE4\xB8\xAD\xE5\x9B\xBD"), item->fontOptions.fontName,
                                              item->fontOptions.fontSize)
                                 .top();
    const QFontMetrics metrics(PieceFont(*item));

    // The literals are numbered in the order the dialect's own split gives them, and the same
    // number goes into the G reference and the GV line, so the two always agree.
    QStringList parts = DSContentVariableInterfaceEPL::split(text);
    QString pieces;
    int n = 0;
    // The loop needs references, because each literal is overwritten in the list that is joined
    // for the A line at the end.
    for (QString &part : parts) {
        if (!part.startsWith(QLatin1Char('"')))
            continue;
        QString piece = part;
        piece.remove(QLatin1Char('"'));
        const QImage image = item->getTextImage(piece, item->fontOptions, item->drawOptions);
        if (!piece.isEmpty() && !image.isNull()) {
            int width = 0, height = 0;
            QByteArray jbig;
            QString why;
            if (!EPLLabel_EncodePicture(image, &width, &height, &jbig, &why)) {
                // The three texts go into one arg() call so that a "%2" inside the user's own
                // piece is not replaced by the position.
                context->fail(QStringLiteral("The text \"%1\" at %2 %3.").arg(piece, PositionText(item), why));
                return QString();
            }
            // boundingRect measures from the baseline, so top is negative for ink above it. With
            // top -20, reference 4 and height scale 2 the offset is -40 + 8 = -32.
            const int offset = metrics.boundingRect(piece).top() * scaleHeight + referenceTop * scaleHeight;
            pieces += QStringLiteral("GV%1,%2,%3,%4,%5,").arg(n).arg(offset).arg(width).arg(height).arg(jbig.size())
                      + Base64OfUtf8(item->fontOptions.fontName) + QLatin1Char(',') + Base64OfUtf8(piece)
                      + QLatin1String("\r\n") + QString::fromLatin1(jbig.toBase64()) + QLatin1String("\r\n");
        }
        // The number is padded to two digits here but not in the GV line: literal 3 is GV3 there
        // and G03 in the reference.
        part = QString::asprintf("G%02d", n);
        ++n;
    }
    if (parts.isEmpty())
        return QString();
    const double h = item->itemDPI.x;
    // The image lines come first, so the pieces are defined before the A line refers to them.
    return pieces
           + EPLLabel_DrawTextUseCmdA(EPLLabel_Dots(item->itemPosMM.x(), h), EPLLabel_Dots(item->itemPosMM.y(), h),
                                      EPLLabel_RoundedSignedDegrees(item->rotation()), item->fontOptions,
                                      item->drawOptions, parts.join(QString()));
}
