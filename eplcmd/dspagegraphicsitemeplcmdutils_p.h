#ifndef DSPAGEGRAPHICSITEMEPLCMDUTILS_P_H
#define DSPAGEGRAPHICSITEMEPLCMDUTILS_P_H

// Line builders and number rules shared by the writers of the form text. Not for callers
// outside eplcmd/.

#include "document/dscontenttextoptions.h"
#include "document/dsitemkindtable.h"

#include <QByteArray>
#include <QString>
#include <QList>
#include <QStringList>

class DSContentBaseGraphicsItem;
class DSContentBaseRectGraphicsItem;
class DSContentImageGraphicsItem;
class DSContentMultiLineQPainterTextGraphicsItem;
class DSContentSheetGraphicsItem;
class DSContentTextGraphicsItem;
class DSPageGraphicsItem;
class QImage;

// Millimetres to printer dots: trunc(mm / 25.4 * dpi + 0.5), toward zero, so that positions
// left of or above the label stay negative. Non-finite input gives 0; the result is held far
// inside int so that sums of a few of them cannot overflow.
int EPLLabel_Dots(double mm, double dpi);
// The same distance rounded to the nearest dot, halves away from zero (table rules).
int EPLLabel_RoundDots(double mm, double dpi);

// The rotation reductions of the different line kinds; a non-finite angle counts as 0.
// Nearest whole degree, remainder by 360 keeping the sign (texts, tables).
int EPLLabel_RoundedSignedDegrees(double degrees);
// Nearest whole degree brought into 0..359, then quarter turns 0..3 (pictures).
int EPLLabel_PictureQuarterTurns(double degrees);
// Fraction dropped, remainder by 360 keeping the sign, quarter turns -3..3 (barcodes).
int EPLLabel_BarcodeQuarterTurns(double degrees);

// Barcode codes by barcodeType (types past the table, Code 11 and MSI, have none) and the QR
// error-correction letters by level; the writer and the reader share them.
constexpr int EPLLabel_BarcodeCodeCount = 9;
extern const char *const EPLLabel_BarcodeCodes[EPLLabel_BarcodeCodeCount];
constexpr int EPLLabel_QRLevelCount = 4;
extern const char EPLLabel_QRLevelLetters[EPLLabel_QRLevelCount];

// "N" plain, "B" bold, "R" inverse, "W" both.
QChar EPLLabel_StyleLetter(bool bold, bool inverse);

// One "A" line; the rotation field is degrees / 90 with the fraction dropped.
QString EPLLabel_DrawTextUseCmdA(int x, int y, int degrees, const DSContentTextFontOptions &fontOptions,
                                 const DSContentTextDrawOptions &drawOptions, const QString &text);
// One "AT" line with the angle as given.
QString EPLLabel_DrawTextUseCmdAT(int x, int y, int width, int height, int degrees,
                                  const DSContentTextFontOptions &fontOptions,
                                  const DSContentTextDrawOptions &drawOptions, const QString &text);
// One "LO" (black) or "LW" line for the rectangle (x, y, width, height) relative to the origin,
// turned about the origin by 90, 180 or 270 degrees (any other angle: unturned).
QString EPLLabel_DrawRectWithRotation(int x, int y, int width, int height, bool black, int originX, int originY,
                                      int degrees);

// The 8-bit gray rows thresholded at their mean and coded as one JBIG T.85 stream, coded once.
// Empty on any failure.
QByteArray EPLLabel_CompressImageToJBIG5BytesFromPixels(const unsigned char *gray, int width, int height,
                                                        int bytesPerLine);

// A decimal field as the readers take it: surrounding blanks and a sign allowed, anything else
// (also a number beyond int) reads as 0.
int EPLLabel_ReadNumber(const QString &field);
// The lines of a form text: cut at every CR LF only (a lone CR or LF stays inside its line),
// empty pieces dropped.
QStringList EPLLabel_SplitFormLines(const QString &form);

// The variable dialect the item texts of a page are written in. EPL pages store their texts as
// EPL data expressions; pages of the sibling label library store plain text with "&" and two
// digits for a variable, which is converted on the way out.
enum EPLLabel_Dialect { EPLLabel_DialectEPL = 0, EPLLabel_DialectTamselLib = 1, EPLLabel_DialectCount };

// What the writers of one form share: the dialect they write, and a failure that must stop the
// whole form.
struct EPLLabel_WriteContext {
    EPLLabel_Dialect dialect = EPLLabel_DialectEPL;
    bool ok = true;
    QString errorMessage;
    // Where the caller takes a form without an item that cannot be written (the form text saved
    // beside a label file); without it such an item makes the whole form fail, so that nothing is
    // printed or stored without it unnoticed.
    QStringList *leftOut = nullptr;
    void fail(const QString &message)
    {
        if (ok)
            errorMessage = message;
        ok = false;
    }
    void leaveOut(const QString &message)
    {
        if (leftOut)
            leftOut->append(message);
        else
            fail(message);
    }
};

// An item's stored text as the EPL data expression that goes into its line.
QString EPLLabel_DataExpression(const EPLLabel_WriteContext &context, const QString &text);

// The lines of one content item; nothing for an item that the form text cannot express.
using EPLLabel_ItemWriter = QString (*)(DSContentBaseGraphicsItem *item, EPLLabel_WriteContext *context);
// The writers of one item kind, one for each dialect (a null writer writes nothing).
using EPLLabel_ItemWriterRow = DSItemKindRow<EPLLabel_ItemWriter, EPLLabel_DialectCount>;
// The writers of the type code; null for a code without any.
const EPLLabel_ItemWriterRow *EPLLabel_FindItemWriterRow(int type);

// Header values of a form body.
struct EPLLabel_Header {
    int density = -1;           // "D" line for 0 to 15
    int speed = 0;              // "S" line for 1 or more
    int upsideDown = 0;         // "ZB" when not 0, else "ZT"
    bool dateTimeLines = false; // the fixed "TD" and "TT" lines of the sibling dialect
};

// The form body of a page: header, then the lines of every content item in stacking order,
// dispatched by item kind for the context's dialect. Empty with *ok false (and the reason) when
// an item failed in a way that must stop the form. With leftOut, an item that is only too large
// for the form text is left out and named there instead.
QString EPLLabel_WriteForm(DSPageGraphicsItem *page, const EPLLabel_Header &header, EPLLabel_Dialect dialect, bool *ok,
                           QString *errorMessage, QStringList *leftOut = nullptr);

// The page's content items in stacking order (lowest first; equal values in the order they were
// added). Children that are no content item are left out.
QList<DSContentBaseGraphicsItem *> EPLLabel_ContentItems(DSPageGraphicsItem *page);

// Writers of the kinds that need more than a line or two.
QString EPLLabel_WritePicture(DSContentImageGraphicsItem *item, EPLLabel_WriteContext *context);
QString EPLLabel_WriteTable(DSContentSheetGraphicsItem *table, EPLLabel_WriteContext *context);
QString EPLLabel_WriteGraphicText(DSContentMultiLineQPainterTextGraphicsItem *item, EPLLabel_WriteContext *context);
// A text item of a sibling-dialect page: one "AT" line over the item's box.
QString EPLLabel_WriteTamselLibText(DSContentTextGraphicsItem *item, EPLLabel_WriteContext *context);

// Sibling-library text ("&nn" a variable, "&&" one ampersand) as an EPL data expression.
QString DSPageGraphicsItemEPLCmdUtils_TamselLibTextToEPLCmdText(const QString &text);

// A picture item without a picture, or smaller than a dot: it prints nothing.
bool EPLLabel_PictureIsEmpty(const DSContentImageGraphicsItem *item);
// The item's print image turned by its quarter turns (pictures' rule), and in *x, *y (horizontal
// and vertical dots) where its upper left corner goes so that it covers the turned item. Null
// when the item cannot be drawn at printer resolution.
QImage EPLLabel_TurnedPrintImage(DSContentBaseRectGraphicsItem *item, int *x, int *y);

// The GRAPH or GV data of a picture as printed: gray at its own size, thresholded and coded.
// False (with a message for the user) when any step fails.
bool EPLLabel_EncodePicture(const QImage &picture, int *width, int *height, QByteArray *jbig, QString *errorMessage);

#endif
