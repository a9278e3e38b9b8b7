/*
 * Puts eleven items on a page, from a plain rectangle to a table with its own cells, and gives
 * them values that a lossy save or copy would change. Items run through the same stages: placed
 * sets geometry, name and properties, then the options of the kind follow, then the text where
 * there is one, and finish switches updating on and brings the item up to date. Items with text
 * point at the page's variable manager, so they depend on that page. The returned list has the
 * order of creation, which callers can compare against the page.
 */
#include "everykind.h"

#include "labelfiletestutil.h"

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

namespace {

// Scale and DPI are set before the millimetre position and size, the order that addRect uses too.
// The concrete type is returned so that the caller can go on with the options of that kind.
template <typename T>
T *placed(T *item, DSPageGraphicsItem *page, double x, double y, double w, double h, double rotation)
{
    item->setItemScale(page->pageScale, page->pageScale);
    item->setItemDPI(page->widthDPI, page->heightDPI);
    item->setItemPosMM(QPointF(x, y));
    item->setItemSizeMM(QSizeF(w, h));
    item->setRotation(rotation);
    // Skips the nine letters of "DSContent" and keeps the next six: DSContentBoxGraphicsItem gives
    // "BoxGra 1". Class names that share those six letters get the same item name, so do not look
    // items up by it.
    item->itemName = QString::fromLatin1(item->metaObject()->className()).mid(9, 6) + QStringLiteral(" 1");
    item->itemVersion = QStringLiteral("v");
    // The value is a single blank, which a reader that trims its values would lose.
    item->itemProperties.insert(QStringLiteral("owner"), QStringLiteral(" "));
    return item;
}

// The creator's order for an item with a text part: options, the page's variables, the text.
void setText(DSContentTextInterface *text, DSPageGraphicsItem *page, const QString &value)
{
    // Points at a member of the page, so the page must outlive the text part.
    text->pVariableInterfaceManager = &page->variableInterfaceManager;
    text->onTranslatedTextChanged();
    text->onTextImageChanged();
    text->setText(value);
}

// Comes last, so that one update works on the complete set of options instead of a half-filled
// item.
void finish(DSContentBaseRectGraphicsItem *item)
{
    item->itemUpdateEnabled = true;
    item->updateItem();
}

} // namespace

QList<QGraphicsItem *> EveryKind_AddItems(DSPageGraphicsItem *page)
{
    QList<QGraphicsItem *> items;

    auto *rect = placed(new DSContentRectGraphicsItem(page), page, 1, 1, 5, 3, 0);
    rect->setRectColor(QColor(0x11, 0x22, 0x33));
    finish(rect);
    items.append(rect);

    auto *line = placed(new DSContentLineGraphicsItem(page), page, 2, 20, 30, 0.5, 45);
    line->setRectColor(QColor(Qt::red));
    finish(line);
    items.append(line);

    auto *box = placed(new DSContentBoxGraphicsItem(page), page, 10, 2, 20, 10, 0);
    box->setRectColor(QColor(Qt::black));
    box->borderThickness = 0.75;
    finish(box);
    items.append(box);

    auto *picture = placed(new DSContentImageGraphicsItem(page), page, 30, 5, 8, 6, 90);
    // The 12 x 9 pixels have the same 4:3 shape as the 8 x 6 mm item. One opaque black and one
    // fully transparent pixel, both off centre, reveal a mirrored picture or a lost alpha channel.
    QImage image(12, 9, QImage::Format_ARGB32_Premultiplied);
    image.fill(QColor(0, 128, 255));
    image.setPixel(3, 4, qRgba(0, 0, 0, 255));
    image.setPixel(5, 5, qRgba(0, 0, 0, 0));
    picture->setImage(image);
    picture->setRectColor(QColor(Qt::black)); // a new item's transparent colour reloads opaque
    finish(picture);
    items.append(picture);

    // The four text kinds, each with options away from the defaults.
    DSContentTextGraphicsItem *texts[] = {
        new DSContentSingleLineBitmapTextGraphicsItem(page), new DSContentMultiLineTrueTypeTextGraphicsItem(page),
        new DSContentMultiLineQPainterTextGraphicsItem(page), new DSContentMultiLineBitmapTextGraphicsItem(page)};
    for (int i = 0; i < 4; ++i) {
        // The items step down the page with y at 12, 16, 20 and 24 mm. Just the second is turned,
        // and further down just the third is bold, so both values of these options occur among the
        // four.
        auto *text = placed(texts[i], page, 3 + i, 12 + i * 4, 4, 2, i == 1 ? 90 : 0);
        text->setRectColor(QColor(Qt::black));
        text->fontOptions.fontSize = 20;
        text->drawOptions.paddingLeft = 1;
        text->drawOptions.charSpacing = 2;
        text->drawOptions.scaleHeight = 2;
        text->drawOptions.textAlignment = 0x44;
        text->drawOptions.bold = i == 2;
        text->drawOptions.underline = 1;
        // The options above are plain fields without a setter, so the item has to be told that
        // they changed.
        text->onTextImageChanged();
        // The last kind gets a constant, the variable V00 and a quoted blank. The others, the
        // single-line kind included, get two lines of which the second is a quoted blank, so line
        // breaks and trailing blanks both have to survive.
        setText(text, page, i == 3 ? QStringLiteral("\"A \"V00\" \"") : QStringLiteral("\"Ab 1\"\n\" \""));
        finish(text);
        items.append(text);
    }

    auto *barcode = placed(new DSContentBarcodeGraphicsItem(page), page, 5, 22, 10, 5, 0);
    barcode->setRectColor(QColor(Qt::black));
    barcode->setBarcodeType(4);
    // Differs from the item height of 5 mm given above, so the two heights cannot be mixed up
    // unnoticed.
    barcode->setBarcodeHeightMM(6.5);
    barcode->setBarcodeNarrowBarDots(3);
    barcode->setBarcodeWideBarDots(5);
    barcode->setBarcodeBottomHRTextPrintable(1);
    setText(barcode, page, QStringLiteral("\"ABC-123\""));
    finish(barcode);
    items.append(barcode);

    auto *qrcode = placed(new DSContentQRCodeGraphicsItem(page), page, 36, 15, 5, 5, 0);
    qrcode->setRectColor(QColor(Qt::black));
    qrcode->setUnitWidth(4);
    qrcode->setErrorCorrectionLevel(2);
    qrcode->setQRCodeVersion(3);
    // A constant followed by a variable, with a blank between them that lies outside the quotes.
    setText(qrcode, page, QStringLiteral("\"https://example.org/\" V00"));
    finish(qrcode);
    items.append(qrcode);

    // A 3 x 2 table: its own text part stays at its defaults (the file reads it back as such,
    // since every cell repeats its keys); one cell keeps the table's default cell part.
    auto *table = placed(new DSContentSheetGraphicsItem(page), page, 20, 40, 24, 15, 0);
    table->setRectColor(QColor(Qt::black));
    table->borderThickness = 0.25;
    // Lines at 5 and 10 mm cut the height of 15 into three rows, and the one at 12 mm cuts the
    // width of 24 into two columns.
    table->setHorizontalLines({5.0, 10.0});
    table->setVerticalLines({12.0});
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 2; ++column) {
            // Six cells but five entries: cell (2, 1) has no key in the map.
            if (row == 2 && column == 1)
                continue;
            DSContentTextInterface part = DSContentSheetGraphicsItem::defaultCellTextInterface();
            // Row 1 holds a lone quoted blank. Elsewhere the text names its cell, as "01" followed
            // by V00 for row 0, column 1. Size varies by column and spacing by row, so swapped
            // cells are noticed.
            part.text = row == 1 ? QStringLiteral("\" \"") : QString::asprintf("\"%d%d\" V00", row, column);
            part.fontOptions.fontSize = 16 + 4 * column;
            part.drawOptions.textAlignment = row == 0 ? 0x11 : 0x44;
            part.drawOptions.charSpacing = row;
            table->cells.insert(DSContentSheetGraphicsItem::cellKey(row, column), part);
        }
    }
    // Set directly and not through setText, which would also change the table's own text part.
    table->pVariableInterfaceManager = &page->variableInterfaceManager;
    finish(table);
    items.append(table);

    return items;
}
