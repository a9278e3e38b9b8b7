/*
 * Draws a page as label commands into a memory port and hands back the collected bytes. One job
 * object carries the port, the ok flag and the first error through the drawers; once the flag
 * drops, the page stops and the caller gets an empty array. The page loop finds a drawer for each
 * item through a table keyed by type code, and the drawers convert millimetres to dots. Turns are
 * either passed to the library as quarter turns or worked out here by moving coordinates about the
 * item's corner. Text settings and the page begin must precede the items, and the print command
 * must follow the page end.
 */
#include "eplcmd/dspagegraphicsitemlabelcmdutils.h"
#include "eplcmd/dspagegraphicsitemeplcmdutils_p.h"

#include "document/dscontentbarcodegraphicsitem.h"
#include "document/dscontentboxgraphicsitem.h"
#include "document/dscontentimagegraphicsitem.h"
#include "document/dscontentlinegraphicsitem.h"
#include "document/dscontentqrcodegraphicsitem.h"
#include "document/dscontentsheetgraphicsitem.h"
#include "document/dscontenttextgraphicsitem.h"
#include "document/dspagegraphicsitem.h"
#include "document/dspagegraphicsitemutils.h"
#include "document/dsitemkindtable.h"
#include "printerlibs/printerlibs.h"

#include <QColor>

#include <algorithm>

namespace {

constexpr unsigned kMemoryPortBytes = 0x100000;
constexpr int kWriteTimeoutMs = 10000;
// Cells of a table are sent at this height whatever their font size: the printer's table text.
constexpr int kSheetTextHeight = 24;

// One page drawn into one memory port. The first command that does not go in whole stops the
// page: the port refuses a write that does not fit, so anything after it would leave a hole.
struct LabelJob {
    // Opened and closed by the entry point; the drawers only borrow it.
    void *port = nullptr;
    bool ok = true;
    QString errorMessage;

    // Takes the result of a library call, where 1 means success. Later failures are ignored, so
    // the message names the command that broke the stream first. The call is an argument and has
    // already run by the time ok is tested here, so a caller that wants to stop must look at ok
    // itself.
    void check(int result, const QString &what)
    {
        if (ok && result != 1) {
            ok = false;
            errorMessage =
                QStringLiteral("The label-mode stream has no room for %1, or the printer library refused it.")
                    .arg(what);
        }
    }
    // Reports a failure that has no library result. The message is stored before ok is cleared,
    // because ok still being true is what marks this failure as the first.
    void fail(const QString &message)
    {
        if (ok)
            errorMessage = message;
        ok = false;
    }
};

QString ItemWhat(const char *kind, const DSContentBaseRectGraphicsItem *item)
{
    // One decimal is enough to find the item on the label: a picture at x 12.34 and y 5 reads "the
    // picture at 12.3 mm, 5.0 mm".
    return QStringLiteral("the %1 at %2 mm, %3 mm")
        .arg(QLatin1String(kind))
        .arg(item->itemPosMM.x(), 0, 'f', 1)
        .arg(item->itemPosMM.y(), 0, 'f', 1);
}

int ColourByte(const QColor &colour)
{
    // Only opaque white gives 0. Light gray gives 1, and so does a partly transparent white,
    // because QColor compares alpha too.
    return colour == QColor(Qt::white) ? 0 : 1;
}

// Nearest whole degree brought into 0..359.
int Degrees0To359(double degrees)
{
    // -90 becomes 270. A single addition is enough only while the helper returns no less than
    // -360.
    const int whole = EPLLabel_RoundedSignedDegrees(degrees);
    return whole < 0 ? whole + 360 : whole;
}

QByteArray Utf8(const QString &text)
{
    // Callers pass constData() of the returned temporary straight to the library; it stays valid
    // until that whole call expression has ended.
    return DSPageGraphicsItemUtils_StringToPrinterBytes(text, QStringLiteral("UTF-8"));
}

// Style word of a text command: bit 0 bold, bit 1 underline, bit 2 white on black, bits 4 and 5
// the quarter turns, bits 8 to 11 and 12 to 15 the width and height magnification.
int StyleWord(bool bold, bool inverse, bool underline, int quarterTurns, int scaleWidth, int scaleHeight)
{
    // Bold, one quarter turn and double size both ways give 1 + 0x10 + 0x200 + 0x2000 = 0x2211.
    // The masks keep a value from spilling into its neighbours, so a magnification of 16 would be
    // sent as 0.
    return (bold ? 1 : 0) | (underline ? 2 : 0) | (inverse ? 4 : 0) | ((quarterTurns & 3) << 4)
           | ((scaleWidth & 0xF) << 8) | ((scaleHeight & 0xF) << 12);
}

// A run at (px, py) of a text turned about (ox, oy) by a quarter turn, or unturned.
int Label_DrawSheetTextWithOptions(void *port, int px, int py, int height, const QByteArray &text, bool bold,
                                   bool inverse, bool underline, int scaleWidth, int scaleHeight, int ox, int oy,
                                   int degrees)
{
    int x = ox + px, y = oy + py;
    // Only the starting point is moved here; the style word turns the letters. With the origin at
    // (100, 100), a run at (10, 20) turned by 90 starts at (80, 110).
    switch (degrees) {
    case 90:
        x = ox - py;
        y = oy + px;
        break;
    case 180:
        x = ox - px;
        y = oy - py;
        break;
    case 270:
        x = ox + py;
        y = oy - px;
        break;
    default:
        break;
    }
    // The operators run left to right: 270 gives 270 / 90 = 3, -90 is first lifted to 270, and 360
    // folds back to 0.
    const int quarterTurns = (degrees < 0 ? degrees + 360 : degrees) % 360 / 90;
    return Label_DrawTextA(port, x, y, height,
                           StyleWord(bold, inverse, underline, quarterTurns, scaleWidth, scaleHeight),
                           text.constData());
}

// The rectangle (x, y, w, h) relative to (ox, oy), turned about it by a quarter turn.
int Label_DrawRectWithRotation(void *port, int x, int y, int w, int h, int colour, int ox, int oy, int degrees)
{
    // The library wants the top left corner, and after a turn that is a different corner of the
    // rectangle, hence the extra w or h. About (500, 100), a rule at (0, 30) of 200 by 2 turned by
    // 90 is drawn at (468, 100) as 2 by 200.
    switch (degrees) {
    case 90:
        return Label_DrawRect(port, ox - y - h, oy + x, h, w, colour);
    case 180:
        return Label_DrawRect(port, ox - x - w, oy - y - h, w, h, colour);
    case 270:
        return Label_DrawRect(port, ox + y, oy - x - w, h, w, colour);
    default:
        return Label_DrawRect(port, ox + x, oy + y, w, h, colour);
    }
}

// Pictures and graphic texts: the item's print image, turned, as 8-bit gray thresholded at its
// mean by the library.
void DrawImage(DSContentBaseRectGraphicsItem *item, LabelJob *job)
{
    // A picture without content is left out and the job stays ok, unlike an image that fails to
    // render further down.
    if (auto *picture = dynamic_cast<DSContentImageGraphicsItem *>(item)) {
        if (EPLLabel_PictureIsEmpty(picture))
            return;
    }
    const QString what =
        ItemWhat(item->itemType == DSContentBaseGraphicsItem::ItemTypeImage ? "picture" : "text", item);
    int x = 0, y = 0;
    // The helper also sets x and y, the position in dots of the image after its turn.
    const QImage image = EPLLabel_TurnedPrintImage(item, &x, &y);
    // The gray image has the turned image's size, so the moved position holds for it.
    const QImage gray =
        image.isNull() ? QImage() : DSPageGraphicsItemUtils_ConvertToGrayImage(image, image.width(), image.height());
    // Covers both a failed rendering and a failed conversion. The whole job fails, so the label is
    // not returned with this item absent.
    if (gray.isNull()) {
        job->fail(QStringLiteral("The image of %1 could not be drawn at printer resolution.").arg(what));
        return;
    }
    // The row stride is passed apart from the width because QImage usually pads rows to four
    // bytes: a row of 10 gray pixels can take 12. The pixels are read from gray directly, so it
    // has to live through the call.
    job->check(Label_DrawImageFromPixels(job->port, x, y, gray.constBits(), unsigned(gray.sizeInBytes()), gray.width(),
                                         gray.height(), gray.bytesPerLine(), 3, 1),
               what);
}

void DrawBarcode(DSContentBarcodeGraphicsItem *item, LabelJob *job)
{
    const double h = item->itemDPI.x, v = item->itemDPI.y;
    // Sent before each barcode, with 0 as well as 2, so that a barcode does not take over the
    // setting of the one before it.
    job->check(Pos_SetBarcodeReadableTextPosition(job->port, item->barcodeBottomHRTextPrintable ? 2 : 0),
               ItemWhat("barcode", item));
    // The height follows the vertical resolution like y does. The narrow bar is passed on
    // unconverted, as a number of dots.
    job->check(
        Label_DrawBarcodeA(job->port, EPLLabel_Dots(item->itemPosMM.x(), h), EPLLabel_Dots(item->itemPosMM.y(), v),
                           item->barcodeType, EPLLabel_Dots(item->barcodeHeightMM, v), item->barcodeNarrowBarDots,
                           EPLLabel_PictureQuarterTurns(item->rotation()), Utf8(item->translatedText()).constData()),
        ItemWhat("barcode", item));
}

void DrawQRCode(DSContentQRCodeGraphicsItem *item, LabelJob *job)
{
    // The command counts correction levels from one higher than the item does: level 0 is sent as
    // 1.
    job->check(Label_DrawQRCodeA(job->port, EPLLabel_Dots(item->itemPosMM.x(), item->itemDPI.x),
                                 EPLLabel_Dots(item->itemPosMM.y(), item->itemDPI.y), item->qrcodeVersion,
                                 item->errorCorrectionLevel + 1, item->unitWidth,
                                 EPLLabel_PictureQuarterTurns(item->rotation()),
                                 Utf8(item->translatedText()).constData()),
               ItemWhat("QR code", item));
}

void DrawLine(DSContentLineGraphicsItem *item, LabelJob *job)
{
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0, thickness = 0;
    QColor colour;
    item->getLineProperties(&x1, &y1, &x2, &y2, &thickness, &colour);
    const double h = item->itemDPI.x;
    // No angle is passed, since the two end points already give the direction of the line.
    job->check(Label_DrawLine(job->port, EPLLabel_Dots(x1, h), EPLLabel_Dots(y1, h), EPLLabel_Dots(x2, h),
                              EPLLabel_Dots(y2, h), EPLLabel_Dots(thickness, h), ColourByte(colour)),
               ItemWhat("line", item));
}

void DrawRect(DSContentRectGraphicsItem *item, LabelJob *job)
{
    const double h = item->itemDPI.x;
    // Position and size are converted separately, so the right edge is the sum of two dot counts
    // and not a conversion of the edge itself.
    job->check(Label_DrawRect(job->port, EPLLabel_Dots(item->itemPosMM.x(), h), EPLLabel_Dots(item->itemPosMM.y(), h),
                              EPLLabel_Dots(item->itemSizeMM.width(), h), EPLLabel_Dots(item->itemSizeMM.height(), h),
                              ColourByte(item->rectColor)),
               ItemWhat("rectangle", item));
}

void DrawBox(DSContentBoxGraphicsItem *item, LabelJob *job)
{
    const double h = item->itemDPI.x;
    job->check(Label_DrawBox(job->port, EPLLabel_Dots(item->itemPosMM.x(), h), EPLLabel_Dots(item->itemPosMM.y(), h),
                             EPLLabel_Dots(item->itemSizeMM.width(), h), EPLLabel_Dots(item->itemSizeMM.height(), h),
                             EPLLabel_Dots(item->borderThicknessMM(), h), ColourByte(item->rectColor)),
               ItemWhat("box", item));
}

void DrawSingleLineText(DSContentTextGraphicsItem *item, LabelJob *job)
{
    const DSContentTextDrawOptions &draw = item->drawOptions;
    // The text goes out as one command and the library does the turning through the style word.
    // That word has one underline bit, so any nonzero underline setting counts as on.
    job->check(
        Label_DrawTextA(job->port, EPLLabel_Dots(item->itemPosMM.x(), item->itemDPI.x),
                        EPLLabel_Dots(item->itemPosMM.y(), item->itemDPI.y), item->fontOptions.fontSize,
                        StyleWord(draw.bold, draw.inverse, draw.underline != 0,
                                  EPLLabel_PictureQuarterTurns(item->rotation()), draw.scaleWidth, draw.scaleHeight),
                        Utf8(item->translatedText()).constData()),
        ItemWhat("text", item));
}

// Multi-line texts: one text command per rendered run, turned about the item's corner.
void DrawMultiLineText(DSContentTextGraphicsItem *item, LabelJob *job)
{
    const double h = item->itemDPI.x;
    // Runs are placed relative to this corner, in dots, so it is converted once and stays the
    // centre of the turn for all of them.
    const int ox = EPLLabel_Dots(item->itemPosMM.x(), h), oy = EPLLabel_Dots(item->itemPosMM.y(), h);
    const int degrees = Degrees0To359(item->rotation());
    const DSContentTextDrawOptions &draw = item->drawOptions;
    for (const DSContentPosTextPair &run : item->getContentPosTextPairs()) {
        job->check(Label_DrawSheetTextWithOptions(job->port, run.x, run.y, item->fontOptions.fontSize, Utf8(run.text),
                                                  draw.bold, draw.inverse, draw.underline != 0, draw.scaleWidth,
                                                  draw.scaleHeight, ox, oy, degrees),
                   ItemWhat("text", item));
        // Stops within the item, since DrawPage looks at ok only between items.
        if (!job->ok)
            return;
    }
}

// The rendered runs of a cell's text, from the back end of its font kind; none for Qt fonts.
QList<DSContentPosTextPair> CellRuns(const DSContentTextInterface &cell)
{
    // Only the run list filled by getTextImage is used. The call is given the cell's drawOptions,
    // so the caller has to set their size first.
    QList<DSContentPosTextPair> runs;
    const QString text = cell.translatedText();
    if (cell.fontKind == DSContentTextInterface::FontKindBitmap)
        cell.bitmapFontInterface.getTextImage(text, cell.fontOptions, cell.drawOptions, runs);
    else if (cell.fontKind == DSContentTextInterface::FontKindTrueType)
        cell.trueTypeFontInterface.getTextImage(text, cell.fontOptions, cell.drawOptions, runs);
    return runs;
}

void DrawTable(DSContentSheetGraphicsItem *table, LabelJob *job)
{
    const QString what = ItemWhat("table", table);
    const double H = table->itemDPI.x, V = table->itemDPI.y;
    const int x0 = EPLLabel_Dots(table->itemPosMM.x(), H), y0 = EPLLabel_Dots(table->itemPosMM.y(), H);
    const int width = EPLLabel_Dots(table->itemSizeMM.width(), H);
    const int height = EPLLabel_Dots(table->itemSizeMM.height(), H);
    const double t = table->borderThicknessMM();
    const int T = EPLLabel_Dots(t, H);
    const int colour = ColourByte(table->rectColor);
    const int degrees = Degrees0To359(table->rotation());

    int result = 0;
    // The frame is placed by its top left corner after the turn. A table 300 wide and 200 high
    // with its corner at (400, 100), turned by 90, gives a box at (200, 100), 200 wide and 300
    // high.
    switch (degrees) {
    case 90:
        result = Label_DrawBox(job->port, x0 - height, y0, height, width, T, colour);
        break;
    case 180:
        result = Label_DrawBox(job->port, x0 - width, y0 - height, width, height, T, colour);
        break;
    case 270:
        result = Label_DrawBox(job->port, x0, y0 - width, height, width, T, colour);
        break;
    default:
        result = Label_DrawBox(job->port, x0, y0, width, height, T, colour);
        break;
    }
    job->check(result, what);

    // The first row starts just inside the top border, and each rule opens one more, so n rules
    // give n + 1 rows.
    QList<int> rowTops{T};
    for (double v : table->horizontalLines()) {
        // The position kept for a rule is its centre, so half the thickness is taken off to get
        // its top edge. At 8 dots per mm, a 0.5 mm rule at 10 mm starts at 9.75 mm, dot 78, and
        // with T = 4 the next row starts at dot 82.
        const int yr = EPLLabel_RoundDots(v - t / 2, V);
        job->check(Label_DrawRectWithRotation(job->port, 0, yr, width, T, colour, x0, y0, degrees), what);
        rowTops.append(yr + T);
    }
    QList<int> columnLefts{T};
    for (double u : table->verticalLines()) {
        // The same for columns, with the horizontal resolution. Rules are drawn as unturned
        // rectangles within the table and turned about its corner by the helper.
        const int xr = EPLLabel_RoundDots(u - t / 2, H);
        job->check(Label_DrawRectWithRotation(job->port, xr, 0, T, height, colour, x0, y0, degrees), what);
        columnLefts.append(xr + T);
    }
    // Cells are numbered top to bottom and left to right, whatever order the rules are kept in.
    std::sort(rowTops.begin(), rowTops.end());
    std::sort(columnLefts.begin(), columnLefts.end());

    // Both loops test ok, so a frame or rule that was refused above keeps the cells from being
    // drawn at all.
    for (int row = 0; row < rowTops.size() && job->ok; ++row) {
        for (int column = 0; column < columnLefts.size() && job->ok; ++column) {
            DSContentTextInterface cell = table->cellTextInterface(row, column);
            // The rendered cell serves only for its size, which the layout of the runs needs. It
            // is set on the local cell object, before CellRuns reads it.
            const QImage rendered = table->cellImage(row, column);
            cell.drawOptions.sizeWidth = rendered.width();
            cell.drawOptions.sizeHeight = rendered.height();
            for (const DSContentPosTextPair &run : CellRuns(cell)) {
                // Cell origin and run offset are added while still unturned, and the sum is turned
                // about the table's corner, not the cell's. This keeps the text in step with the
                // rules.
                job->check(Label_DrawSheetTextWithOptions(
                               job->port, columnLefts.at(column) + run.x, rowTops.at(row) + run.y, kSheetTextHeight,
                               Utf8(run.text), cell.drawOptions.bold, cell.drawOptions.inverse, false,
                               cell.drawOptions.scaleWidth, cell.drawOptions.scaleHeight, x0, y0, degrees),
                           what);
                if (!job->ok)
                    return;
            }
        }
    }
}

using LabelItemDrawer = void (*)(DSContentBaseGraphicsItem *item, LabelJob *job);
using B = DSContentBaseGraphicsItem;
using D = LabelItemDrawer;

// One drawer per item kind, by type code; codes without a row draw nothing.
const DSItemKindRow<LabelItemDrawer> kItemDrawers[] = {
    DSItemKind_Row<D, DrawImage>(B::ItemTypeImage),
    DSItemKind_Row<D, DrawBarcode>(B::ItemTypeBarcode),
    DSItemKind_Row<D, DrawLine>(B::ItemTypeLine),
    DSItemKind_Row<D, DrawRect>(B::ItemTypeRect),
    DSItemKind_Row<D, DrawBox>(B::ItemTypeBox),
    DSItemKind_Row<D, DrawSingleLineText>(B::ItemTypeSingleLineBitmapText),
    DSItemKind_Row<D, DrawQRCode>(B::ItemTypeQRCode),
    DSItemKind_Row<D, DrawTable>(B::ItemTypeSheet),
    DSItemKind_Row<D, DrawMultiLineText>(B::ItemTypeMultiLineTrueTypeText),
    DSItemKind_Row<D, DrawImage>(B::ItemTypeMultiLineQPainterText),
    DSItemKind_Row<D, DrawMultiLineText>(B::ItemTypeMultiLineBitmapText),
};

void DrawPage(DSPageGraphicsItem *page, quint32 printNumber, LabelJob *job)
{
    const QString frame = QStringLiteral("the page frame");
    // Both settings go in ahead of the first text command, because the drawers send their text as
    // UTF-8 bytes.
    job->check(Pos_SetMultiByteMode(job->port), frame);
    job->check(Pos_SetMultiByteEncoding(job->port, 1), frame);
    // The page size uses the page's own resolutions, whereas the drawers use those stored in each
    // item.
    job->check(Label_PageBegin(job->port, 0, 0, EPLLabel_Dots(page->widthMM, page->widthDPI),
                               EPLLabel_Dots(page->heightMM, page->heightDPI), 0),
               frame);
    for (DSContentBaseGraphicsItem *item : EPLLabel_ContentItems(page)) {
        // Returning here also skips the page end and the print command; the entry point throws
        // away what was written so far.
        if (!job->ok)
            return;
        // A type code without a row is passed over and is not an error.
        if (const auto *row = DSItemKind_Find(kItemDrawers, item->itemType))
            row->handlers[0](item, job);
    }
    job->check(Label_PageEnd(job->port), frame);
    // The last four bytes are the print number, low byte first: 300 is 0x12C and goes out as 2C 01
    // 00 00.
    const unsigned char print[8] = {0x1A,
                                    0x4F,
                                    0x05,
                                    0x01,
                                    (unsigned char)(printNumber & 0xFF),
                                    (unsigned char)((printNumber >> 8) & 0xFF),
                                    (unsigned char)((printNumber >> 16) & 0xFF),
                                    (unsigned char)((printNumber >> 24) & 0xFF)};
    // Pos_Write is compared with a byte count, not with 1 as the drawing calls are, so a short
    // write is turned into a 0 for check. Testing ok first keeps the print command off a broken
    // page.
    if (job->ok && Pos_Write(job->port, print, int(sizeof print), kWriteTimeoutMs) != int(sizeof print))
        job->check(0, QStringLiteral("the print command"));
}

} // namespace

bool DSPageGraphicsItemLabelCmdUtils_HasItemDrawer(int type)
{
    // Asks the same table that DrawPage uses, so the answer cannot drift from what is drawn.
    return DSItemKind_Find(kItemDrawers, type) != nullptr;
}

QByteArray DSPageGraphicsItemLabelCmdUtils_SavePageItemToLabelCmdData(DSPageGraphicsItem *page, quint32 printNumber,
                                                                      bool *ok, QString *errorMessage)
{
    LabelJob job;
    QByteArray data;
    if (!page) {
        job.fail(QStringLiteral("There is no label page."));
    } else if (!(job.port = Pos_OpenMemory(kMemoryPortBytes))) {
        job.fail(QStringLiteral("The memory port for the label-mode stream could not be opened."));
    } else {
        DrawPage(page, printNumber, &job);
        // This memory belongs to the port, so the bytes are copied into the array before the port
        // is closed.
        const void *bytes = Pos_MemoryData(job.port);
        const int length = Pos_MemoryDataLength(job.port);
        if (job.ok && bytes && length > 0)
            data = QByteArray(static_cast<const char *>(bytes), length);
        // Reached after a failed page as well, so an opened port is closed on either outcome.
        Pos_Close(job.port);
    }
    if (ok)
        *ok = job.ok;
    // Written on success too, which clears a message left over from an earlier call.
    if (errorMessage)
        *errorMessage = job.errorMessage;
    return job.ok ? data : QByteArray();
}
