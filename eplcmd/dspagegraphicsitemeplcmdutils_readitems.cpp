/*
 * Builds page items from the item lines of an EPL form. Each reader creates its item through
 * NewItem, converts the dots of the line to millimetres, holds numbers to the caps and sets the
 * properties; barcodes, QR codes and texts then get one refresh at the end. Some lines create
 * nothing themselves: a "BARCENTER" line leaves a frame in the state for later codes, and "GV"
 * lines collect pieces for the next "A" line. The field numbers used here rely on the minimum
 * counts in the reader table, and on field 0 holding the first number directly behind the command
 * letters.
 */
#include "eplcmd/dspagegraphicsitemeplcmdutils.h"
#include "eplcmd/dspagegraphicsitemeplcmdutils_p.h"
#include "eplcmd/dspagegraphicsitemeplcmdutils_reader_p.h"

#include "document/dscaps.h"
#include "document/dscontentbarcodegraphicsitem.h"
#include "document/dscontentboxgraphicsitem.h"
#include "document/dscontentimagegraphicsitem.h"
#include "document/dscontentlinegraphicsitem.h"
#include "document/dscontentmultilineqpaintertextgraphicsitem.h"
#include "document/dscontentmultilinetruetypetextgraphicsitem.h"
#include "document/dscontentqrcodegraphicsitem.h"
#include "document/dspagegraphicsitem.h"
#include "document/dspagegraphicsitemutils_items.h"
#include "printerlibs/imgutils.h"

#include <QImage>

#include <cstring>

namespace {

int Number(const QString &field)
{
    return EPLLabel_ReadNumber(field);
}

// f0 without the command letters, as a number.
int FirstNumber(const QStringList &f, int letters)
{
    return Number(f.at(0).mid(letters));
}

// Dots to millimetres on the page, held to the caps of outside input.
double PosMM(int dots, double dpi)
{
    return dpi == 0 ? 0.0 : DSCaps::clampFinite(dots / dpi * 25.4, DSCaps::kMinPosMM, DSCaps::kMaxPosMM, 0.0);
}

// Differs from PosMM in its limits: the lower one is 0, so a negative extent from the form becomes
// an empty size.
double SizeMM(int dots, double dpi)
{
    return dpi == 0 ? 0.0 : DSCaps::clampFinite(dots / dpi * 25.4, 0.0, DSCaps::kMaxSizeMM, 0.0);
}

int FontSize(int size)
{
    return DSCaps::clamp(size, DSCaps::kMinFontSize, DSCaps::kMaxFontSize);
}

int Scale(int scale)
{
    return DSCaps::clamp(scale, DSCaps::kMinScale, DSCaps::kMaxScale);
}

int Spacing(int spacing)
{
    return DSCaps::clamp(spacing, DSCaps::kMinSpacing, DSCaps::kMaxSpacing);
}

int BarWidth(int dots)
{
    return DSCaps::clamp(dots, DSCaps::kMinBarWidth, DSCaps::kMaxBarWidth);
}

// In double: a quarter-turn count from outside may be any int.
double QuarterTurnsToDegrees(int turns)
{
    return turns * 90.0;
}

// A new item of the kind the type code names, on the page, at the page's zoom and resolutions.
template <typename T>
T *NewItem(EPLReadState &state, int type)
{
    // The cast is unchecked: T has to be the class that belongs to the type code, or every later
    // call on the item is undefined.
    auto *item = static_cast<T *>(DSPageGraphicsItemUtils_CreateItemOfType(type, state.page));
    item->setItemScale(state.page->pageScale, state.page->pageScale);
    item->setItemDPI(state.page->widthDPI, state.page->heightDPI);
    return item;
}

QPointF ItemPos(EPLReadState &state, int x, int y)
{
    return QPointF(PosMM(x, state.page->widthDPI), PosMM(y, state.page->heightDPI));
}

// The one refresh a new item gets: a text fits itself to its rendering, a code renders its symbol.
void FirstRefresh(DSContentBaseRectGraphicsItem *item)
{
    if (!item->itemUpdateEnabled) {
        item->itemUpdateEnabled = true;
        item->updateItem();
    }
}

// The low digit places the content across (1 left, 2 right, 4 centre), the high digit down, where
// 4 is centre; EPLRead_BoxedText builds its alignment in the same way. A letter other than C or R,
// also the 0 left by an unusable one, counts as left.
int FrameLayoutFlag(const EPLReadState &state)
{
    if (state.frameAlignment == QLatin1Char('C'))
        return 0x44;
    if (state.frameAlignment == QLatin1Char('R'))
        return 0x42;
    return 0x41;
}

// A code before any "BARCENTER" line keeps its own size and is centred, as the state starts with
// 'C'. After one, each later code gets the frame's size, not just the next.
void ApplyFrame(EPLReadState &state, DSContentBaseRectGraphicsItem *item)
{
    item->contentLayoutToItemFlag = FrameLayoutFlag(state);
    item->checkContentLayoutToItem();
    if (state.frameSeen)
        item->setItemSizeMM(
            QSizeF(SizeMM(state.frameWidth, state.page->widthDPI), SizeMM(state.frameHeight, state.page->heightDPI)));
}

// The "B" line holds the bar height rounded to the nearest dot, while the item draws its bars
// truncated; a writer's frame around bars of x.5 to x.99 dots is therefore one dot shorter than
// the bars the line gives back. Left alone the frame would grow by that dot on every read. When
// the symbol overshoots the frame by exactly that dot, the height is read a quarter dot lower:
// it still writes the same rounded height and draws the bars the frame was made for.
void FitBarsToFrame(EPLReadState &state, DSContentBarcodeGraphicsItem *item, int barDots)
{
    // Must run after FirstRefresh, since it measures the rendered symbol. Example: bars of 80.7
    // dots are written as 81 but drawn as 80, and the frame is made for 80. Read back, 81
    // overshoots by one; the height becomes 80.75, which still rounds to 81 and is cut to 80.
    const double dpi = state.page->heightDPI;
    if (!state.frameSeen || barDots < 1 || dpi == 0 || item->barcodeImage.height() != state.frameHeight + 1)
        return;
    item->setBarcodeHeightMM(SizeMM(barDots, dpi) - SizeMM(1, dpi) / 4);
    // Sets the height back to the frame's and leaves the width as it is.
    item->setItemSizeMM(QSizeF(item->itemSizeMM.width(), SizeMM(state.frameHeight, dpi)));
}

void Skip(EPLReadState &state, int index, const QString &line, const QString &why)
{
    // The three texts go into one arg call, which fills all places in a single pass, so a "%3" in
    // the quoted form line stays as it is. The number counts from 1 over the non-empty lines of
    // the form, and 40 characters of the line are enough to find it.
    state.skipped.append(QStringLiteral("line %1 (%2): %3").arg(QString::number(index + 1), line.left(40), why));
}

} // namespace

void EPLRead_Rectangle(EPLReadState &state, const QStringList &f, const QString &)
{
    auto *item = NewItem<DSContentRectGraphicsItem>(state, DSContentBaseGraphicsItem::ItemTypeRect);
    const double dpi = state.page->widthDPI;
    item->setItemPosMM(ItemPos(state, FirstNumber(f, 2), Number(f.at(1))));
    item->setItemSizeMM(QSizeF(SizeMM(Number(f.at(2)), dpi), SizeMM(Number(f.at(3)), state.page->heightDPI)));
    // The second letter alone tells the two commands apart: "LO" is black, "LW" white.
    item->setRectColor(f.at(0).at(1) == QLatin1Char('O') ? QColor(Qt::black) : QColor(Qt::white));
}

void EPLRead_Line(EPLReadState &state, const QStringList &f, const QString &)
{
    auto *item = NewItem<DSContentLineGraphicsItem>(state, DSContentBaseGraphicsItem::ItemTypeLine);
    const bool white = f.at(2).contains(QLatin1Char('W'));
    QString thickness = f.at(2);
    thickness.remove(QLatin1Char('W'));
    const double h = state.page->widthDPI, v = state.page->heightDPI;
    item->setLineProperties(PosMM(FirstNumber(f, 2), h), PosMM(Number(f.at(1)), v), PosMM(Number(f.at(3)), h),
                            PosMM(Number(f.at(4)), v), SizeMM(Number(thickness), h),
                            white ? QColor(Qt::white) : QColor(Qt::black));
}

void EPLRead_Box(EPLReadState &state, const QStringList &f, const QString &)
{
    auto *item = NewItem<DSContentBoxGraphicsItem>(state, DSContentBaseGraphicsItem::ItemTypeBox);
    // The line gives two corners with the thickness between them: "X10,20,3,110,70" is a box at
    // (10, 20), 100 dots wide and 50 high, with a border of 3. If the second corner lies left of
    // or above the first, that extent becomes 0.
    const int x1 = FirstNumber(f, 1), y1 = Number(f.at(1)), x2 = Number(f.at(3)), y2 = Number(f.at(4));
    const double h = state.page->widthDPI, v = state.page->heightDPI;
    item->setRectProperties(PosMM(x1, h), PosMM(y1, v), SizeMM(x2 - x1, h), SizeMM(y2 - y1, v), QColor(Qt::black));
    const double thickness = SizeMM(Number(f.at(2)), h);
    // The thickness is a plain field without a setter call, so the repaint has to be asked for
    // here; an unchanged value needs none.
    if (thickness != item->borderThickness) {
        item->borderThickness = thickness;
        item->update();
    }
}

void EPLRead_Picture(EPLReadState &state, const QStringList &f, const QString &line)
{
    // A picture line at the very end of the form has no data line. It gives no item and no entry
    // in skipped.
    if (state.index + 1 >= state.lines.size())
        return;
    // Kept because the index moves on in the next step, while the decoded pictures and the message
    // both go by the picture line's own index.
    const int pictureLine = state.index;
    ++state.index; // the data line is the picture's, whatever it holds
    // take removes the entry, so the state does not hold on to the decoded picture for the rest of
    // the form.
    const EPLReadPicture picture = state.decodedPictures.take(pictureLine);
    if (!picture.refusal.isEmpty()) {
        Skip(state, pictureLine, line, picture.refusal);
        return;
    }
    const QImage image = EPLRead_PictureImage(picture.bits);
    auto *item = NewItem<DSContentImageGraphicsItem>(state, DSContentBaseGraphicsItem::ItemTypeImage);
    const double dpi = state.page->widthDPI;
    item->setItemPosMM(QPointF(PosMM(FirstNumber(f, 5), dpi), PosMM(Number(f.at(1)), dpi)));
    // The line's own size fields are not used: the item is as large as the decoded image, one dot
    // for each pixel. A null image gives a size of 0.
    item->setItemSizeMM(QSizeF(SizeMM(image.width(), dpi), SizeMM(image.height(), dpi)));
    item->setImage(image);
}

// Creates no item. The pieces wait in the state until the next "A" line uses and clears them. Font
// name and piece are Base64 of UTF-8, which holds no comma, so the split leaves them whole. A
// repeated number replaces the earlier piece, and the font of the last "GV" line counts for the
// whole text.
void EPLRead_GraphicTextPiece(EPLReadState &state, const QStringList &f, const QString &)
{
    state.pendingFont = QString::fromUtf8(QByteArray::fromBase64(f.at(5).toLatin1()));
    state.pendingPieces.insert(FirstNumber(f, 2), QString::fromUtf8(QByteArray::fromBase64(f.at(6).toLatin1())));
    if (state.index + 1 < state.lines.size())
        ++state.index; // the piece's image: the text is rendered again from the piece
}

void EPLRead_BarcodeFrame(EPLReadState &state, const QStringList &f, const QString &)
{
    state.frameWidth = Number(f.at(2));
    state.frameHeight = Number(f.at(3));
    // An empty alignment field keeps the alignment of the frame before it, or the initial 'C'.
    if (!f.at(4).isEmpty()) {
        const QChar c = f.at(4).at(0);
        // A character beyond Latin-1 is stored as 0, which FrameLayoutFlag takes as left.
        state.frameAlignment = c.unicode() <= 0xFF ? c : QChar(0);
    }
    state.frameSeen = true;
}

void EPLRead_Barcode(EPLReadState &state, const QStringList &f, const QString &line)
{
    // A code that is not in the table reads as type 8, the last index of the table.
    int type = 8;
    for (int i = 0; i < EPLLabel_BarcodeCodeCount; ++i) {
        if (f.at(3) == QLatin1String(EPLLabel_BarcodeCodes[i]))
            type = i;
    }
    auto *item = NewItem<DSContentBarcodeGraphicsItem>(state, DSContentBaseGraphicsItem::ItemTypeBarcode);
    item->setItemPosMM(ItemPos(state, FirstNumber(f, 1), Number(f.at(1))));
    item->setRotation(QuarterTurnsToDegrees(Number(f.at(2))));
    item->setBarcodeType(type);
    item->pVariableInterfaceManager = &state.page->variableInterfaceManager;
    item->setBarcodeHeightMM(SizeMM(Number(f.at(6)), state.page->heightDPI));
    item->setBarcodeNarrowBarDots(BarWidth(Number(f.at(4))));
    item->setBarcodeWideBarDots(BarWidth(Number(f.at(5))));
    // Just "N" turns the readable text off; an empty field or any other value turns it on.
    item->setBarcodeBottomHRTextPrintable(f.at(7).trimmed() != QLatin1String("N") ? 1 : 0);
    item->setText(DSPageGraphicsItemEPLCmdUtils_GetCmdTextParam(line, 8));
    // The order of these three is fixed: the frame size has to be set before the symbol is
    // rendered, and FitBarsToFrame compares the rendered symbol with the frame.
    ApplyFrame(state, item);
    FirstRefresh(item);
    FitBarsToFrame(state, item, Number(f.at(6)));
}

void EPLRead_QRCode(EPLReadState &state, const QStringList &f, const QString &line)
{
    auto *item = NewItem<DSContentQRCodeGraphicsItem>(state, DSContentBaseGraphicsItem::ItemTypeQRCode);
    item->setItemPosMM(ItemPos(state, FirstNumber(f, 1), Number(f.at(1))));
    item->pVariableInterfaceManager = &state.page->variableInterfaceManager;
    const int module = Number(f.at(3).mid(1));
    // A negative module width is replaced by 3. A field without a number reads as 0 and goes
    // through BarWidth, which lifts it to the smallest width allowed.
    item->setUnitWidth(module < 0 ? 3 : BarWidth(module));
    const QString level = f.at(4).mid(1).trimmed();
    // Level 0 stays when the letter matches none in the table.
    int levelCode = 0;
    for (int i = 0; i < EPLLabel_QRLevelCount; ++i) {
        if (level == QLatin1Char(EPLLabel_QRLevelLetters[i]))
            levelCode = i;
    }
    item->setErrorCorrectionLevel(levelCode);
    item->setText(DSPageGraphicsItemEPLCmdUtils_GetCmdTextParam(line, 5));
    ApplyFrame(state, item);
    FirstRefresh(item);
}

void EPLRead_Text(EPLReadState &state, const QStringList &f, const QString &line)
{
    // Waiting "GV" pieces decide the kind of item: with them the line is a graphic text that
    // refers to the pieces, without them a TrueType text.
    const bool graphic = !state.pendingPieces.isEmpty();
    DSContentTextGraphicsItem *item = nullptr;
    DSContentTextFontOptions font;
    // Unescaped before the pieces go in, because they arrive unescaped from their Base64 fields,
    // and a doubled backslash in one would lose its partner.
    QString text = EPLRead_UnescapeText(DSPageGraphicsItemEPLCmdUtils_GetCmdTextParam(line, 7));
    if (graphic) {
        item = NewItem<DSContentMultiLineQPainterTextGraphicsItem>(
            state, DSContentBaseGraphicsItem::ItemTypeMultiLineQPainterText);
        font.fontName = state.pendingFont;
        text = EPLRead_RebuildGraphicText(text, state.pendingPieces);
        // Cleared so that the next "A" line is not taken for a graphic text with the same pieces.
        state.pendingFont.clear();
        state.pendingPieces.clear();
    } else {
        item = NewItem<DSContentMultiLineTrueTypeTextGraphicsItem>(
            state, DSContentBaseGraphicsItem::ItemTypeMultiLineTrueTypeText);
    }
    const int size = Number(f.at(3));
    // Sizes up to 15, which include 0 for an unreadable field and negative numbers, are replaced
    // by 24; from 16 on the size is kept within the caps.
    font.fontSize = FontSize(size <= 15 ? 24 : size);
    DSContentTextDrawOptions draw;
    draw.scaleWidth = Scale(Number(f.at(4)));
    draw.scaleHeight = Scale(Number(f.at(5)));
    const QString style = f.at(6).trimmed();
    draw.bold = style == QLatin1String("W") || style == QLatin1String("B");
    draw.inverse = style == QLatin1String("W") || style == QLatin1String("R");

    item->setItemPosMM(ItemPos(state, FirstNumber(f, 1), Number(f.at(1))));
    item->fontOptions = font;
    item->drawOptions = draw;
    item->setRotation(QuarterTurnsToDegrees(Number(f.at(2))));
    item->setText(text);
    item->pVariableInterfaceManager = &state.page->variableInterfaceManager;
    // 0x11 is left and top. The line has no box, so no size is set here and the refresh fits the
    // item to its text.
    item->contentLayoutToItemFlag = 0x11;
    FirstRefresh(item);
}

void EPLRead_BoxedText(EPLReadState &state, const QStringList &f, const QString &line)
{
    // An empty field counts as 'L', which for the vertical letter is neither C nor D and so means
    // top.
    auto letterOf = [](const QString &field) { return field.isEmpty() ? QLatin1Char('L') : field.at(0); };
    const QChar horizontal = letterOf(f.at(11)), vertical = letterOf(f.at(12));
    // One horizontal bit joined with one vertical bit: the letters C and D give 4 | 0x20 = 0x24.
    // The value serves both the lines within the text and the placing of the text in its box.
    const int alignment = (horizontal == QLatin1Char('C')   ? 4
                           : horizontal == QLatin1Char('R') ? 2
                                                            : 1)
                          | (vertical == QLatin1Char('C')   ? 0x40
                             : vertical == QLatin1Char('D') ? 0x20
                                                            : 0x10);
    const int style = Number(f.at(7));
    DSContentTextFontOptions font;
    font.fontSize = FontSize(Number(f.at(6)));
    DSContentTextDrawOptions draw;
    draw.charSpacing = Spacing(Number(f.at(4)));
    draw.lineSpacing = Spacing(Number(f.at(5)));
    draw.scaleWidth = Scale(Number(f.at(8)));
    draw.scaleHeight = Scale(Number(f.at(9)));
    draw.textAlignment = alignment;
    // Each style has its own bit, so 5 is bold and underlined. Underline and deleteline are no
    // flags in the options: a set bit is stored as 2.
    draw.bold = style & 1;
    draw.inverse = style & 2;
    draw.underline = style & 4 ? 2 : 0;
    draw.deleteline = style & 8 ? 2 : 0;

    auto *item = NewItem<DSContentMultiLineTrueTypeTextGraphicsItem>(
        state, DSContentBaseGraphicsItem::ItemTypeMultiLineTrueTypeText);
    item->setItemPosMM(ItemPos(state, FirstNumber(f, 2), Number(f.at(1))));
    item->setItemSizeMM(
        QSizeF(SizeMM(Number(f.at(2)), state.page->widthDPI), SizeMM(Number(f.at(3)), state.page->heightDPI)));
    item->fontOptions = font;
    item->drawOptions = draw;
    // Whole degrees, unlike the quarter turns of an "A" line, so 45 stays 45.
    item->setRotation(Number(f.at(10)));
    item->setText(EPLRead_UnescapeText(DSPageGraphicsItemEPLCmdUtils_GetCmdTextParam(line, 13)));
    item->pVariableInterfaceManager = &state.page->variableInterfaceManager;
    item->contentLayoutToItemFlag = alignment;
    FirstRefresh(item);
}

QString EPLRead_UnescapeText(const QString &text)
{
    static const QString lineBreak = QStringLiteral("\\r\\n");
    QString plain;
    plain.reserve(text.size());
    // One pass is needed because the two escapes overlap. A typed \r\n of four characters is
    // written as \\r\\n; taking the doubled backslashes pair by pair gives the four characters
    // back, while separate replacements could find a line break across a pair.
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('\\') && i + 1 < text.size() && text.at(i + 1) == QLatin1Char('\\')) {
            plain += c;
            ++i;
        } else if (c == QLatin1Char('\\') && text.midRef(i, 4) == lineBreak) {
            plain += QLatin1Char('\n');
            // Three here and one from the loop step over the four characters. A backslash that
            // starts neither form is copied as it stands.
            i += 3;
        } else {
            plain += c;
        }
    }
    return plain;
}

// With the pieces 0 = Hello and 1 = !, the text G00V01G01 becomes "Hello"V01"!". Everything
// outside the references is copied unchanged. G1 and G01 name the same piece, as the number is
// compared and not its spelling.
QString EPLRead_RebuildGraphicText(const QString &text, const QMap<int, QString> &pieces)
{
    QString rebuilt;
    int i = 0;
    while (i < text.size()) {
        if (text.at(i) != QLatin1Char('G')) {
            // Copies the whole stretch up to the next G at once. It is at least one character
            // long, so the loop moves on.
            const int next = text.indexOf(QLatin1Char('G'), i);
            const int end = next < 0 ? text.size() : next;
            rebuilt += text.midRef(i, end - i);
            i = end;
            continue;
        }
        int j = i + 1;
        qint64 number = 0;
        bool fits = true;
        while (j < text.size() && text.at(j).isDigit() && text.at(j).digitValue() >= 0) {
            number = number * 10 + text.at(j).digitValue();
            // Tested after every digit, so neither the qint64 nor the later cast to int can
            // overflow, however many digits follow. The flag stays false, which keeps the reset 0
            // from being taken for piece 0.
            if (number > 0x7FFFFFFF) {
                fits = false; // no piece has such a number; keep reading its digits
                number = 0;
            }
            ++j;
        }
        if (j == i + 1)
            break; // a G without a number ends the text
        const auto piece = pieces.constFind(int(number));
        // A reference to a piece that was not read leaves nothing in the text; its digits are
        // skipped all the same.
        if (fits && piece != pieces.constEnd())
            rebuilt += QLatin1Char('"') + piece.value() + QLatin1Char('"');
        i = j;
    }
    return rebuilt;
}
