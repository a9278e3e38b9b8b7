/*
 * Builds the form text of a page for both label dialects. EPLLabel_WriteForm writes the header,
 * walks the page's content items from lowest to highest and appends what the writer chosen from
 * kItemWriters returns for each. Writers share one EPLLabel_WriteContext: an empty string alone
 * means the item adds nothing, while a cleared ok flag makes the loop throw away the whole text.
 * The public functions read the settings from the page properties and, for a test print, put the
 * variable commands and the print command around the form.
 */
#include "eplcmd/dspagegraphicsitemeplcmdutils.h"
#include "eplcmd/dspagegraphicsitemeplcmdutils_p.h"

#include "document/dscontentbarcodegraphicsitem.h"
#include "document/dscontentboxgraphicsitem.h"
#include "document/dscontentimagegraphicsitem.h"
#include "document/dscontentlinegraphicsitem.h"
#include "document/dscontentmultilineqpaintertextgraphicsitem.h"
#include "document/dscontentqrcodegraphicsitem.h"
#include "document/dscontentsheetgraphicsitem.h"
#include "document/dscontenttextgraphicsitem.h"
#include "document/dspagegraphicsitem.h"

#include <QColor>

// Indexed by barcodeType, so type 2 is sent as E30. Changing the order changes the code that
// existing items print with.
const char *const EPLLabel_BarcodeCodes[EPLLabel_BarcodeCodeCount] = {"UA0", "UE0", "E30", "E80", "3",
                                                                      "2",   "K",   "9",   "1"};
// Indexed by errorCorrectionLevel, weakest first: level 0 is L and level 2 is Q.
const char EPLLabel_QRLevelLetters[EPLLabel_QRLevelCount] = {'L', 'M', 'Q', 'H'};

namespace {

// QColor compares alpha too, so a half-transparent white does not match and gets the ordinary,
// non-white command.
const QColor kOpaqueWhite(Qt::white);

// Values out of range write no line at all: density -1 and speed 0, the defaults for a page
// without these properties, leave out D and S.
QString Header(DSPageGraphicsItem *page, const EPLLabel_Header &header)
{
    QString text;
    if (header.density >= 0 && header.density <= 15)
        text += QStringLiteral("D%1\r\n").arg(header.density);
    if (header.speed >= 1)
        text += QStringLiteral("S%1\r\n").arg(header.speed);
    text += QLatin1String("I0\r\n");
    text += header.upsideDown != 0 ? QLatin1String("ZB\r\n") : QLatin1String("ZT\r\n");
    // The sibling library prints its dates and times in these fixed forms.
    if (header.dateTimeLines)
        text += QLatin1String("TDY4-MN-DD\r\nTTH:M:S\r\n");
    // Q takes the height in vertical dots and q the width in horizontal dots; the two resolutions
    // may differ, so they must not be swapped.
    text += QStringLiteral("Q%1,50\r\n").arg(EPLLabel_Dots(page->heightMM, page->heightDPI));
    text += QStringLiteral("q%1\r\n").arg(EPLLabel_Dots(page->widthMM, page->widthDPI));
    text += QLatin1String("j0\r\nR0,0\r\n");
    return text;
}

// Symbol frame of a barcode or QR code: the item's box, all in horizontal dots.
QString BarcodeFrame(DSContentBaseRectGraphicsItem *item)
{
    // Only the low three bits of the flag hold the horizontal placement. A flag of 0x21 masks to 1
    // and gives L; 0x13 masks to 3, which has no case, and keeps C.
    const double h = item->itemDPI.x;
    QChar placement = QLatin1Char('C');
    switch (item->contentLayoutToItemFlag & 0x07) {
    case 1:
        placement = QLatin1Char('L');
        break;
    case 2:
        placement = QLatin1Char('R');
        break;
    default:
        break;
    }
    return QStringLiteral("BARCENTER%1,%2,%3,%4,%5\r\n")
        .arg(EPLLabel_Dots(item->itemPosMM.x(), h))
        .arg(EPLLabel_Dots(item->itemPosMM.y(), h))
        .arg(EPLLabel_Dots(item->itemSizeMM.width(), h))
        .arg(EPLLabel_Dots(item->itemSizeMM.height(), h))
        .arg(placement);
}

// Returns two lines, the frame first and then the B command. Unlike the frame, the B command
// converts y and the bar height with the vertical resolution.
QString WriteBarcode(DSContentBarcodeGraphicsItem *item, EPLLabel_WriteContext *context)
{
    // The type indexes EPLLabel_BarcodeCodes, so it has to be checked first. An unknown type
    // leaves context->ok alone, and the form goes on without this item.
    if (item->barcodeType < 0 || item->barcodeType >= EPLLabel_BarcodeCodeCount)
        return QString();
    const double h = item->itemDPI.x, v = item->itemDPI.y;
    // Barcode data goes out unescaped, so a line break from a label file would start a command.
    return BarcodeFrame(item)
           + QStringLiteral("B%1,%2,%3,%4,%5,%6,%7,%8,")
                 .arg(EPLLabel_Dots(item->itemPosMM.x(), h))
                 .arg(EPLLabel_Dots(item->itemPosMM.y(), v))
                 .arg(EPLLabel_BarcodeQuarterTurns(item->rotation()))
                 .arg(QLatin1String(EPLLabel_BarcodeCodes[item->barcodeType]))
                 .arg(item->barcodeNarrowBarDots)
                 .arg(item->barcodeWideBarDots)
                 .arg(EPLLabel_Dots(item->barcodeHeightMM, v))
                 .arg(item->barcodeBottomHRTextPrintable ? QLatin1Char('B') : QLatin1Char('N'))
           + DSPageGraphicsItemEPLCmdUtils_MakeDownloadValueSafe(EPLLabel_DataExpression(*context, item->text))
           + QLatin1String("\r\n");
}

QString WriteQRCode(DSContentQRCodeGraphicsItem *item, EPLLabel_WriteContext *context)
{
    // Guards the index into EPLLabel_QRLevelLetters; as with barcodes, a bad level drops the item
    // and not the form.
    if (item->errorCorrectionLevel < 0 || item->errorCorrectionLevel > 3)
        return QString();
    const double h = item->itemDPI.x, v = item->itemDPI.y;
    // The data is joined on after the arg() calls and not passed through them, since a "%1" typed
    // by the user would otherwise be taken for a place marker.
    return BarcodeFrame(item)
           + QStringLiteral("b%1,%2,Q,s%3,e%4,")
                 .arg(EPLLabel_Dots(item->itemPosMM.x(), h))
                 .arg(EPLLabel_Dots(item->itemPosMM.y(), v))
                 .arg(item->unitWidth)
                 .arg(QLatin1Char(EPLLabel_QRLevelLetters[item->errorCorrectionLevel]))
           + DSPageGraphicsItemEPLCmdUtils_MakeDownloadValueSafe(EPLLabel_DataExpression(*context, item->text))
           + QLatin1String("\r\n");
}

QString WriteLine(DSContentLineGraphicsItem *item, EPLLabel_WriteContext *)
{
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0, thickness = 0;
    QColor color;
    item->getLineProperties(&x1, &y1, &x2, &y2, &thickness, &color);
    const double h = item->itemDPI.x;
    return QStringLiteral("LS%1,%2,%3%4,%5,%6\r\n")
        .arg(EPLLabel_Dots(x1, h))
        .arg(EPLLabel_Dots(y1, h))
        .arg(EPLLabel_Dots(thickness, h))
        .arg(color == kOpaqueWhite ? QLatin1String("W") : QLatin1String(""))
        .arg(EPLLabel_Dots(x2, h))
        .arg(EPLLabel_Dots(y2, h));
}

// The color picks the command itself, LW for opaque white and LO for the rest. The last two
// numbers are width and height, not a second corner as in WriteBox.
QString WriteRect(DSContentRectGraphicsItem *item, EPLLabel_WriteContext *)
{
    const double h = item->itemDPI.x;
    return QStringLiteral("%1%2,%3,%4,%5\r\n")
        .arg(item->rectColor == kOpaqueWhite ? QLatin1String("LW") : QLatin1String("LO"))
        .arg(EPLLabel_Dots(item->itemPosMM.x(), h))
        .arg(EPLLabel_Dots(item->itemPosMM.y(), h))
        .arg(EPLLabel_Dots(item->itemSizeMM.width(), h))
        .arg(EPLLabel_Dots(item->itemSizeMM.height(), h));
}

// X wants the opposite corner. The sum is made in millimetres and converted once: a box at 10,5
// that is 20 wide and 10 high ends at 30,15 mm, and no second rounding creeps in.
QString WriteBox(DSContentBoxGraphicsItem *item, EPLLabel_WriteContext *)
{
    double x = 0, y = 0, w = 0, hmm = 0;
    QColor color;
    item->getRectProperties(&x, &y, &w, &hmm, &color);
    const double h = item->itemDPI.x;
    return QStringLiteral("X%1,%2,%3,%4,%5\r\n")
        .arg(EPLLabel_Dots(x, h))
        .arg(EPLLabel_Dots(y, h))
        .arg(EPLLabel_Dots(item->borderThicknessMM(), h))
        .arg(EPLLabel_Dots(x + w, h))
        .arg(EPLLabel_Dots(y + hmm, h));
}

// Serves three text kinds of the EPL dialect. The text goes on as it is, with the angle in signed
// degrees instead of the quarter turns used for barcodes.
QString WriteText(DSContentTextGraphicsItem *item, EPLLabel_WriteContext *)
{
    const double h = item->itemDPI.x;
    return EPLLabel_DrawTextUseCmdA(EPLLabel_Dots(item->itemPosMM.x(), h), EPLLabel_Dots(item->itemPosMM.y(), h),
                                    EPLLabel_RoundedSignedDegrees(item->rotation()), item->fontOptions,
                                    item->drawOptions, item->text);
}

// One writer per item kind and dialect, by type code; kinds without a row, codes that name no
// kind on a page and a null writer write nothing. The sibling dialect writes its texts as boxed
// "AT" lines and has no graphic texts.
using B = DSContentBaseGraphicsItem;
using W = EPLLabel_ItemWriter;

// The two writers of a row stand in the order of the dialect values, because WriterOf uses the
// dialect as index into handlers.
const EPLLabel_ItemWriterRow kItemWriters[] = {
    DSItemKind_Row<W, EPLLabel_WritePicture, EPLLabel_WritePicture>(B::ItemTypeImage),
    DSItemKind_Row<W, WriteBarcode, WriteBarcode>(B::ItemTypeBarcode),
    DSItemKind_Row<W, WriteLine, WriteLine>(B::ItemTypeLine),
    DSItemKind_Row<W, WriteRect, WriteRect>(B::ItemTypeRect),
    DSItemKind_Row<W, WriteBox, WriteBox>(B::ItemTypeBox),
    DSItemKind_Row<W, WriteText, EPLLabel_WriteTamselLibText>(B::ItemTypeSingleLineBitmapText),
    DSItemKind_Row<W, WriteQRCode, WriteQRCode>(B::ItemTypeQRCode),
    DSItemKind_Row<W, EPLLabel_WriteTable, EPLLabel_WriteTable>(B::ItemTypeSheet),
    DSItemKind_Row<W, WriteText, EPLLabel_WriteTamselLibText>(B::ItemTypeMultiLineTrueTypeText),
    DSItemKind_Row<W, EPLLabel_WriteGraphicText, nullptr>(B::ItemTypeMultiLineQPainterText),
    DSItemKind_Row<W, WriteText, EPLLabel_WriteTamselLibText>(B::ItemTypeMultiLineBitmapText),
};

// A type without a row and a row with a null writer both come back as null, so the caller needs a
// single test to skip the item.
EPLLabel_ItemWriter WriterOf(int type, EPLLabel_Dialect dialect)
{
    const EPLLabel_ItemWriterRow *row = EPLLabel_FindItemWriterRow(type);
    return row ? row->handlers[dialect] : nullptr;
}

// Both targets may be null. It runs on success as well, so an old message in the caller's string
// is overwritten.
void Report(bool *ok, QString *errorMessage, const EPLLabel_WriteContext &context)
{
    if (ok)
        *ok = context.ok;
    if (errorMessage)
        *errorMessage = context.errorMessage;
}

} // namespace

// Gives code outside this file access to the table; the result is null for a type that has no row.
const EPLLabel_ItemWriterRow *EPLLabel_FindItemWriterRow(int type)
{
    return DSItemKind_Find(kItemWriters, type);
}

QList<DSContentBaseGraphicsItem *> EPLLabel_ContentItems(DSPageGraphicsItem *page)
{
    QList<DSContentBaseGraphicsItem *> items;
    if (!page)
        return items;
    // childItems() is in stacking order: lowest first, equal values in the order of insertion.
    for (QGraphicsItem *child : page->childItems()) {
        // The cast passes over children that are not content items. The list only borrows the
        // pointers; the page keeps its items.
        if (auto *item = dynamic_cast<DSContentBaseGraphicsItem *>(child))
            items.append(item);
    }
    return items;
}

// Only the sibling dialect needs its "&" notation converted; EPL items already store their data as
// an expression.
QString EPLLabel_DataExpression(const EPLLabel_WriteContext &context, const QString &text)
{
    if (context.dialect == EPLLabel_DialectTamselLib)
        return DSPageGraphicsItemEPLCmdUtils_TamselLibTextToEPLCmdText(text);
    return text;
}

// All or nothing: the caller gets either the complete form or an empty string with the reason, and
// ok and errorMessage are set on each way out.
QString EPLLabel_WriteForm(DSPageGraphicsItem *page, const EPLLabel_Header &header, EPLLabel_Dialect dialect, bool *ok,
                           QString *errorMessage, QStringList *leftOut)
{
    EPLLabel_WriteContext context;
    context.dialect = dialect;
    context.leftOut = leftOut;
    // Must come before Header, which reads the page without a check of its own.
    if (!page) {
        context.fail(QStringLiteral("There is no label page."));
        Report(ok, errorMessage, context);
        return QString();
    }
    QString text = Header(page, header);
    for (DSContentBaseGraphicsItem *item : EPLLabel_ContentItems(page)) {
        const EPLLabel_ItemWriter write = WriterOf(item->itemType, dialect);
        if (!write)
            continue;
        text += write(item, &context);
        // The flag has to be looked at after each item, since an empty string is also the normal
        // answer of a writer with nothing to print. Stopping here keeps the message of the item
        // that failed.
        if (!context.ok) {
            Report(ok, errorMessage, context);
            return QString();
        }
    }
    Report(ok, errorMessage, context);
    return text;
}

// Settings are stored as text. Text that is no number reads as 0, which gives D0 for the density
// but no S line for the speed.
QString DSPageGraphicsItemEPLCmdUtils_SavePageItemToEPLPrinterForm(DSPageGraphicsItem *page, bool *ok,
                                                                   QString *errorMessage, QStringList *leftOut)
{
    EPLLabel_Header header;
    // A null page is let through on purpose, as EPLLabel_WriteForm turns it into an error message.
    if (page) {
        header.density = page->pageProperties.value(QStringLiteral("PrintDensity"), QStringLiteral("-1")).toInt();
        header.speed = page->pageProperties.value(QStringLiteral("PrintSpeed"), QStringLiteral("0")).toInt();
        header.upsideDown = page->pageProperties.value(QStringLiteral("upsideDown"), QStringLiteral("0")).toInt();
    }
    return EPLLabel_WriteForm(page, header, EPLLabel_DialectEPL, ok, errorMessage, leftOut);
}
// No leftOut list is passed, so an oversized picture makes the test print fail instead of being
// dropped. The local formOk keeps the result known when the caller passes no ok.
QString DSPageGraphicsItemEPLCmdUtils_SavePageItemToEPLTestPrintText(DSPageGraphicsItem *page, bool *ok,
                                                                     QString *errorMessage)
{
    bool formOk = false;
    const QString form = DSPageGraphicsItemEPLCmdUtils_SavePageItemToEPLPrinterForm(page, &formOk, errorMessage);
    if (ok)
        *ok = formOk;
    if (!formOk)
        return QString();
    // The order matters: variables are declared before their values are sent, and both come before
    // the form lines that refer to them. P1 stands last because it prints what was built up before
    // it.
    return QLatin1String("\r\nUN\r\nN\r\n")
           + DSPageGraphicsItemEPLCmdUtils_SavePageItemEPLVariableToEPLDefineVariableCmd(page)
           + DSPageGraphicsItemEPLCmdUtils_SavePageItemEPLVariableToEPLDownloadVariableCmd(page) + form
           + QLatin1String("\r\nP1\r\n");
}
