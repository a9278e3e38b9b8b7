/*
 * Builds the label pages and label file texts that the benchmarks save and open. A page is filled
 * with real items through makeItem and place, or with a table of text cells, and is either
 * returned or saved to XML text. Big files come from that text rather than from big pages:
 * repeatedItems copies the item elements, and other builders splice handwritten elements into the
 * saved text. The splicing relies on the exact tags the writer produces, so a change of the file
 * format must be followed here.
 */
#include "benchpages.h"

#include "bench/support/benchpage.h"

#include "document/dscaps.h"
#include "document/dscontentbarcodegraphicsitem.h"
#include "document/dscontentboxgraphicsitem.h"
#include "document/dscontentimagegraphicsitem.h"
#include "document/dscontentlinegraphicsitem.h"
#include "document/dscontentmultilinebitmaptextgraphicsitem.h"
#include "document/dscontentmultilineqpaintertextgraphicsitem.h"
#include "document/dscontentmultilinetruetypetextgraphicsitem.h"
#include "document/dscontentqrcodegraphicsitem.h"
#include "document/dscontentsheetgraphicsitem.h"
#include "document/dscontentsinglelinebitmaptextgraphicsitem.h"
#include "document/dscontentrectgraphicsitem.h"
#include "document/dspagegraphicsitemutils.h"

#include <QPainter>

namespace {

std::unique_ptr<DSPageGraphicsItem> makePage()
{
    // The item grid in place() and the 30 by 10 table are laid out for this page size.
    return BenchPage_MakeDefaultPage(100.0, 150.0);
}

// Returns the item with its own type, so that a caller can go on with calls the base class may
// lack, as the picture page does with setImage.
template <typename T>
T *place(T *item, DSPageGraphicsItem *page, int i)
{
    item->setItemScale(page->pageScale, page->pageScale);
    item->setItemDPI(page->widthDPI, page->heightDPI);
    // Ten items a row, 9.5 mm apart, with rows 7 mm apart: item 23 lands in column 3 of row 2, at
    // 28.5, 14.0 mm. At 8 by 5 mm the items do not overlap, and 200 of them end at 138 mm.
    item->setItemPosMM(QPointF((i % 10) * 9.5, (i / 10) * 7.0));
    item->setItemSizeMM(QSizeF(8.0, 5.0));
    item->setRectColor(QColor(Qt::black));
    return item;
}

} // namespace

QImage smallPicture()
{
    QImage picture(64, 48, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined pixels, so the background must be filled before the black block
    // is drawn.
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.fillRect(8, 8, 30, 20, Qt::black);
    return picture;
}

void setText(DSContentTextInterface *text, DSPageGraphicsItem *page, const QString &value)
{
    // The text refers to the page's own variable manager without owning it, so the page must
    // outlive the text. It is set before the value, which may name a variable such as V00.
    text->pVariableInterfaceManager = &page->variableInterfaceManager;
    text->onTranslatedTextChanged();
    text->onTextImageChanged();
    text->setText(value);
}

// The kinds in turn: rectangle, line, box, picture, four texts, barcode, QR code.
DSContentRectGraphicsItem *makeItem(DSPageGraphicsItem *page, int i)
{
    // The index wraps, so a running number gives an even mix: item 23 is a picture, like item 3.
    // Each item is created as a child of the page, which owns it from then on. The order must
    // match BenchPages_KindName.
    switch (i % 10) {
    case 0:
        return new DSContentRectGraphicsItem(page);
    case 1:
        return new DSContentLineGraphicsItem(page);
    case 2: {
        auto *box = new DSContentBoxGraphicsItem(page);
        box->borderThickness = 0.5;
        return box;
    }
    case 3: {
        auto *picture = new DSContentImageGraphicsItem(page);
        picture->setImage(smallPicture());
        return picture;
    }
    case 4: {
        auto *text = new DSContentSingleLineBitmapTextGraphicsItem(page);
        // The quotes are part of the value: literal text stands inside them, while fields such as
        // TD and V00 in the cases below stand outside.
        setText(text, page, QStringLiteral("\"Net 1.25 kg\""));
        return text;
    }
    case 5: {
        auto *text = new DSContentMultiLineTrueTypeTextGraphicsItem(page);
        setText(text, page, QStringLiteral("\"Best before\" TD"));
        return text;
    }
    case 6: {
        auto *text = new DSContentMultiLineQPainterTextGraphicsItem(page);
        setText(text, page, QStringLiteral("\"Price\" V00"));
        return text;
    }
    case 7: {
        auto *text = new DSContentMultiLineBitmapTextGraphicsItem(page);
        setText(text, page, QStringLiteral("\"Lot 4711\""));
        return text;
    }
    case 8: {
        auto *barcode = new DSContentBarcodeGraphicsItem(page);
        barcode->setBarcodeType(8);
        setText(barcode, page, QStringLiteral("\"2012345678901\""));
        return barcode;
    }
    default: {
        auto *qrcode = new DSContentQRCodeGraphicsItem(page);
        setText(qrcode, page, QStringLiteral("\"https://example.org/item/\" V00"));
        return qrcode;
    }
    }
}

std::unique_ptr<DSPageGraphicsItem> BenchPages_Make200ItemPage()
{
    auto page = makePage();
    for (int i = 0; i < 200; ++i) {
        auto *item = place(makeItem(page.get(), i), page.get(), i);
        // Two digits are kept, so names repeat after 100 items: 5 and 105 are both Item05.
        item->itemName = QString::asprintf("Item%02d", i % 100);
        item->itemUpdateEnabled = true;
        item->updateItem();
    }

    // 30 rows by 10 columns, a short text in every cell.
    auto *table = new DSContentSheetGraphicsItem(page.get());
    table->setItemScale(page->pageScale, page->pageScale);
    table->setItemDPI(page->widthDPI, page->heightDPI);
    table->setRectProperties(0.0, 0.0, 100.0, 150.0, QColor(Qt::black));
    QList<double> rows;
    // Only inner lines are listed, the outer edges coming from the rectangle: 30 rows need 29
    // lines, at 5 to 145 mm, and 10 columns need 9, at 10 to 90 mm.
    for (int r = 1; r < 30; ++r)
        rows.append(r * 5.0);
    QList<double> columns;
    for (int c = 1; c < 10; ++c)
        columns.append(c * 10.0);
    table->setHorizontalLines(rows);
    table->setVerticalLines(columns);
    for (int r = 0; r < 30; ++r) {
        for (int c = 0; c < 10; ++c) {
            DSContentTextInterface part = DSContentSheetGraphicsItem::defaultCellTextInterface();
            part.text = QString::asprintf("\"R%dC%d\"", r, c);
            table->cells.insert(DSContentSheetGraphicsItem::cellKey(r, c), part);
        }
    }
    table->pVariableInterfaceManager = &page->variableInterfaceManager;
    table->itemUpdateEnabled = true;
    table->updateItem();
    return page;
}

namespace {

// The page's file text with its item elements repeated until `count` items. A `mark` in them is
// replaced in each copy by the copy's number in ten digits, so that no two copies are alike.
QString repeatedItems(DSPageGraphicsItem *page, int count, const QString &mark = QString())
{
    const QString text = DSPageGraphicsItemUtils_SavePageItemToXmlString(page);
    const QString open = QStringLiteral("<childItems>");
    const QString close = QStringLiteral("</childItems>");
    // The block runs from the first opening tag to the last closing tag, so that any nested list
    // of the same name stays inside it. The page must hold at least one item: an empty list is
    // written as a single closed tag, and the number of children is a divisor below.
    const int begin = text.indexOf(open) + open.size();
    const int end = text.lastIndexOf(close);
    // A view into the text, not a copy; the text must stay alive and unchanged while the copies
    // are made.
    const QStringRef items = text.midRef(begin, end - begin);
    // Only the first occurrence of the mark is replaced in a copy.
    const int at = mark.isEmpty() ? -1 : items.indexOf(mark);
    const int perCopy = page->childItems().size();
    QString out = text.left(begin);
    out.reserve(text.size() + items.size() * (count / perCopy + 1));
    // Whole copies only, so the count is rounded down: 2,005 items from a page of 10 give 200
    // copies, or 2,000 items, and a count below 10 gives none. Copies keep their names and
    // positions and so lie on top of each other.
    for (int i = 0; i < count / perCopy; ++i) {
        if (at < 0)
            out += items;
        else
            out += items.left(at) + QString::asprintf("%010d", i) + items.mid(at + mark.size());
    }
    out += text.midRef(end);
    return out;
}

} // namespace

QString BenchPages_MixedLabelFileText(int count)
{
    auto page = makePage();
    // One item of each kind, so that every copy of the block adds the full mix.
    for (int i = 0; i < 10; ++i) {
        auto *item = place(makeItem(page.get(), i), page.get(), i);
        item->itemName = QString::asprintf("Item%02d", i);
        item->itemUpdateEnabled = true;
        item->updateItem();
    }
    return repeatedItems(page.get(), count);
}

QString BenchPages_RectangleLabelFileText(int count)
{
    auto page = makePage();
    auto *item = place(new DSContentRectGraphicsItem(page.get()), page.get(), 0);
    item->itemName = QStringLiteral("Rectangle01");
    item->itemUpdateEnabled = true;
    return repeatedItems(page.get(), count);
}

QString BenchPages_KindLabelFileText(int kind, int count)
{
    auto page = makePage();
    auto *item = place(makeItem(page.get(), kind), page.get(), 0);
    item->itemName = QStringLiteral("Item01");
    item->itemUpdateEnabled = true;
    item->updateItem();
    return repeatedItems(page.get(), count);
}

QString BenchPages_DifferentBarcodesLabelFileText(int count)
{
    auto page = BenchPage_MakeDefaultPage(48.0, 30.0);
    auto *item = new DSContentBarcodeGraphicsItem(page.get());
    item->setItemScale(page->pageScale, page->pageScale);
    item->setItemDPI(page->widthDPI, page->heightDPI);
    item->setItemPosMM(QPointF(2.0, 2.0));
    item->setItemSizeMM(QSizeF(5.0, 3.0));
    item->itemName = QStringLiteral("Item01");
    item->setBarcodeType(8);
    // A number no other field of the item holds, replaced by each item's own.
    const QString mark = QStringLiteral("9081726354");
    // The quotes lie outside the mark and survive the replacement: copy 42 reads "0000000042".
    setText(item, page.get(), QLatin1Char('"') + mark + QLatin1Char('"'));
    item->itemUpdateEnabled = true;
    item->updateItem();
    return repeatedItems(page.get(), count, mark);
}

const char *BenchPages_KindName(int kind)
{
    static const char *const names[] = {
        "rectangle",         "line",    "box",    "picture", "single-line bitmap", "TrueType", "QPainter",
        "multi-line bitmap", "barcode", "QR code"};
    // A kind outside 0 to 9 gives an empty name, whereas makeItem would wrap it.
    return kind >= 0 && kind < 10 ? names[kind] : "";
}

QString BenchPages_TableLabelFileText(int rows)
{
    auto page = makePage();
    auto *table = new DSContentSheetGraphicsItem(page.get());
    table->setItemScale(page->pageScale, page->pageScale);
    table->setItemDPI(page->widthDPI, page->heightDPI);
    // The height follows the rows at 5 mm each: 30 rows fill the page, and 300 rows reach 1,500
    // mm, far below its lower edge.
    table->setRectProperties(0.0, 0.0, 100.0, rows * 5.0, QColor(Qt::black));
    QList<double> horizontal;
    for (int r = 1; r < rows; ++r)
        horizontal.append(r * 5.0);
    QList<double> vertical;
    for (int c = 1; c < 10; ++c)
        vertical.append(c * 10.0);
    table->setHorizontalLines(horizontal);
    table->setVerticalLines(vertical);
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < 10; ++c) {
            DSContentTextInterface part = DSContentSheetGraphicsItem::defaultCellTextInterface();
            part.text = QString::asprintf("\"R%dC%d\"", r, c);
            table->cells.insert(DSContentSheetGraphicsItem::cellKey(r, c), part);
        }
    }
    table->pVariableInterfaceManager = &page->variableInterfaceManager;
    table->itemUpdateEnabled = true;
    table->updateItem();
    return DSPageGraphicsItemUtils_SavePageItemToXmlString(page.get());
}

QString BenchPages_GridLimitTableLabelFileText(bool textInEveryCell)
{
    QString text = BenchPages_GridLimitTableCellsLabelFileText(QStringLiteral("\"%1\""), 24);
    // The writer lists every cell; a file with the grid lines alone (a few dozen KB) is legal too.
    if (!textInEveryCell) {
        const int begin = text.indexOf(QStringLiteral("<cells>"));
        const int end = text.indexOf(QStringLiteral("</cells>"));
        // Cuts from the opening tag through the closing one, whose 8 characters are added to the
        // length: tags at 100 and 500 remove 408 characters. If either tag is missing, the text
        // stays whole.
        if (begin >= 0 && end > begin)
            text.replace(begin, end + 8 - begin, QStringLiteral("<cells/>"));
    }
    return text;
}

QString BenchPages_GridLimitTableCellsLabelFileText(const QString &cellText, int fontSize)
{
    const int lines = DSCaps::kMaxGridLines;
    auto page = makePage();
    auto *table = new DSContentSheetGraphicsItem(page.get());
    table->setItemScale(page->pageScale, page->pageScale);
    table->setItemDPI(page->widthDPI, page->heightDPI);
    // One line per millimetre in a table one millimetre larger makes every cell 1 mm square. With
    // a limit of 3, the lines would be at 1, 2 and 3 in a 4 mm table, giving 16 cells; hence both
    // loops below include the limit itself.
    table->setRectProperties(0.0, 0.0, lines + 1.0, lines + 1.0, QColor(Qt::black));
    QList<double> at;
    for (int i = 1; i <= lines; ++i)
        at.append(double(i));
    table->setHorizontalLines(at);
    table->setVerticalLines(at);
    for (int r = 0; r <= lines; ++r) {
        for (int c = 0; c <= lines; ++c) {
            DSContentTextInterface part = DSContentSheetGraphicsItem::defaultCellTextInterface();
            // With a placeholder, the cell gets a digit that differs from its neighbours': row 2,
            // column 5 gives 19 % 10 = 9. Other texts go in unchanged, since arg() expects a
            // placeholder to fill.
            part.text = cellText.contains(QLatin1String("%1")) ? cellText.arg((r * 7 + c) % 10) : cellText;
            part.fontOptions.fontSize = fontSize;
            table->cells.insert(DSContentSheetGraphicsItem::cellKey(r, c), part);
        }
    }
    table->pVariableInterfaceManager = &page->variableInterfaceManager;
    // Not drawn here: the file is what is measured.
    return DSPageGraphicsItemUtils_SavePageItemToXmlString(page.get());
}

QString BenchPages_CellsOutsideGridLabelFileText(int count)
{
    QString text = BenchPages_TableLabelFileText(2);
    const int end = text.indexOf(QStringLiteral("</cells>"));
    QString cells;
    // One cell takes 56 characters plus its row number, so 64 are enough for numbers of up to 8
    // digits.
    cells.reserve(count * 64);
    // Rows start at 1000 while the table has only rows 0 and 1, so every added cell falls outside
    // the grid. They go in behind the table's own 20 cells.
    for (int i = 0; i < count; ++i)
        cells += QString::asprintf("<cell><row>%d</row><column>0</column><text>x</text></cell>", 1000 + i);
    text.insert(end, cells);
    return text;
}

QString BenchPages_VariablesLabelFileText(int count)
{
    // The temporary page lives until the end of this statement, long enough to be saved.
    QString text = DSPageGraphicsItemUtils_SavePageItemToXmlString(makePage().get());
    const QString empty = QStringLiteral("<variables/>");
    const int at = text.indexOf(empty);
    // Without the empty element there is no place to splice at, and the caller gets an empty text.
    if (at < 0)
        return QString();
    text.replace(at, empty.size(), QStringLiteral("<variables></variables>"));
    QString variables;
    variables.reserve(count * 200);
    for (int i = 0; i < count; ++i)
        variables += QString::asprintf(
            "<DSContentEPLVariable><variableNumber>%d</variableNumber><fieldMaximumLength>8</fieldMaximumLength>"
            "<fieldJustification>N</fieldJustification><fieldFillChar> </fieldFillChar>"
            "<variablePrompt>Prompt</variablePrompt><variableValue>Value</variableValue></DSContentEPLVariable>",
            i);
    // The opening tag is 11 characters long, so this lands between the two tags: found at 200, the
    // variables go in at 211.
    text.insert(at + 11, variables);
    return text;
}

QString BenchPages_MinimalRectanglesLabelFileText(int count)
{
    QString text = DSPageGraphicsItemUtils_SavePageItemToXmlString(makePage().get());
    const QString empty = QStringLiteral("<childItems/>");
    const int at = text.indexOf(empty);
    if (at < 0)
        return QString();
    QString items;
    // Each element is 77 characters and the two list tags together 25, so the text never has to
    // grow.
    items.reserve(count * 80 + 32);
    items += QStringLiteral("<childItems>");
    // The elements carry a type and nothing else, no position, size or name, which keeps the text
    // per item small.
    for (int i = 0; i < count; ++i)
        items += QStringLiteral("<DSContentRectGraphicsItem><itemType>6</itemType></DSContentRectGraphicsItem>");
    items += QStringLiteral("</childItems>");
    text.replace(at, empty.size(), items);
    return text;
}

std::unique_ptr<DSPageGraphicsItem> BenchPages_MakePicturePage()
{
    auto page = makePage();
    // A gradient with detail, so that the PNG coder has real work to do.
    QImage picture(2000, 1500, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < picture.height(); ++y) {
        // The format has 32 bits a pixel, so a row can be written as QRgb values. qRgb gives full
        // opacity, for which premultiplied and plain colours are equal.
        QRgb *line = reinterpret_cast<QRgb *>(picture.scanLine(y));
        // Red grows to the right and green downwards, while blue jumps from pixel to pixel: at x
        // 1000, y 750 the result is 127, 127 and (262 * 7) & 255 = 42.
        for (int x = 0; x < picture.width(); ++x)
            line[x] = qRgb((x * 255) / 2000, (y * 255) / 1500, ((x ^ y) * 7) & 0xFF);
    }
    auto *item = place(new DSContentImageGraphicsItem(page.get()), page.get(), 0);
    // Replaces the small size set by place() with one that keeps the picture's 4:3 shape.
    item->setItemSizeMM(QSizeF(100.0, 75.0));
    item->setImage(picture);
    item->itemUpdateEnabled = true;
    item->updateItem();
    return page;
}
