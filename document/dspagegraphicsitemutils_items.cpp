/*
 * Holds the table that ties an item's type code to what differs between kinds: the word for
 * default names, the way to construct it, the steps that write, read and copy its own values, and
 * its trait bits. The templates and small functions ahead of the table bring steps of differing
 * shape into the one form a row stores. The functions after it look rows up, so a caller can
 * handle an item by its code without a switch of its own. The table is constant, and lookups can
 * be made in any order.
 */
#include "document/dspagegraphicsitemutils_items.h"

#include "document/dscontentbarcodegraphicsitem.h"
#include "document/dscontentboxgraphicsitem.h"
#include "document/dscontentimagegraphicsitem.h"
#include "document/dscontentlinegraphicsitem.h"
#include "document/dscontentmultilinebitmaptextgraphicsitem.h"
#include "document/dscontentmultilineqpaintertextgraphicsitem.h"
#include "document/dscontentmultilinetruetypetextgraphicsitem.h"
#include "document/dscontentqrcodegraphicsitem.h"
#include "document/dscontentrectgraphicsitem.h"
#include "document/dscontentsheetgraphicsitem.h"
#include "document/dscontentsinglelinebitmaptextgraphicsitem.h"
#include "document/dspagegraphicsitem.h"
#include "document/dspagegraphicsitemutils_xmlblocks.h"
#include "document/dsitemkindtable.h"

namespace {

using Item = DSContentBaseGraphicsItem;
using Keys = DSPageGraphicsItemUtils_ElementKeys;

// A constructor has no address that a table could store, so each class gets this function in its
// place. T has to derive from DSContentBaseGraphicsItem and be constructible from a page.
template <typename T>
Item *create(DSPageGraphicsItem *page)
{
    return new T(page);
}

// A block of the class Block, read by Read and framed in the timing log under that class.
template <typename Block, void (*Read)(const Keys &, Block *)>
void framed(const Keys &e, Block *item, DSPageGraphicsItem *, NZLogTimeUtils &log)
{
    // The logged name comes from the template argument, not from the object, so a table item read
    // through the box step is framed as DSContentBoxGraphicsItem. Read is a template argument too,
    // which makes each pairing a plain function whose address fits in a row.
    DSPageGraphicsItemUtils_ReadFramedBlock(item, Block::staticMetaObject.className(), log, [&] { Read(e, item); });
}

// A text item renders and fits once its text block is in.
void finishText(const Keys &, DSContentTextGraphicsItem *item, DSPageGraphicsItem *, NZLogTimeUtils &)
{
    // Fills the read slot of the text kinds but takes nothing from the element keys, so their rows
    // have a read step without a write or copy step beside it.
    DSPageGraphicsItemUtils_FinishTextItem(item);
}

// A table is a box with a grid: the box's block, then the table's, which marks its parts itself.
void writeTable(DSPageGraphicsItemUtils_XmlWriter &out, const DSContentSheetGraphicsItem *table)
{
    DSPageGraphicsItemUtils_WriteBoxBlock(out, table);
    DSPageGraphicsItemUtils_WriteTableBlock(out, table);
}

// Reads the blocks in the order writeTable puts them out. Only the box part goes through framed;
// the table part is handed the log directly.
void readTable(const Keys &e, DSContentSheetGraphicsItem *table, DSPageGraphicsItem *page, NZLogTimeUtils &log)
{
    framed<DSContentBoxGraphicsItem, DSPageGraphicsItemUtils_ReadBoxBlock>(e, table, page, log);
    DSPageGraphicsItemUtils_ReadTableBlock(e, table, log);
}

// Both halves are needed: the box step alone would leave the grid's values uncopied.
void copyTable(const DSContentSheetGraphicsItem *from, DSContentSheetGraphicsItem *to, DSPageGraphicsItem *target)
{
    DSPageGraphicsItemUtils_CopyBoxValues(from, to, target);
    DSPageGraphicsItemUtils_CopyTableValues(from, to, target);
}

// The row's own steps take the class they work on, which each call checks: an item may claim
// another kind's type code, and then it keeps just the shared parts. Write, Read and Copy are
// nullptr for a kind that carries nothing of its own.
template <typename T, auto Write, auto Read, auto Copy>
constexpr DSPageGraphicsItemUtils_ItemKind kind(int type, const char *word, unsigned traits)
{
    using Row = DSPageGraphicsItemUtils_ItemKind;
    // The values are set by position, so their order has to follow the fields of
    // DSPageGraphicsItemUtils_ItemKind. The decltype of a field tells the handler which signature
    // to produce, which lets steps written for different classes share one row type.
    return {type,
            word,
            &create<T>,
            DSItemKind_Handler<decltype(Row::writeBlocks), Write>(),
            DSItemKind_Handler<decltype(Row::readBlocks), Read>(),
            DSItemKind_Handler<decltype(Row::copy), Copy>(),
            traits};
}

// A code with a default name but no item of its own.
constexpr DSPageGraphicsItemUtils_ItemKind baseKind(int type, const char *word)
{
    // Such a code can be found and named, but creating an item from it yields nullptr, and with no
    // trait bits set every trait query answers false.
    return {type, word, nullptr, nullptr, nullptr, nullptr, 0};
}

using B = DSContentBaseGraphicsItem;

// The traits of the kinds drawn in a turnable frame, and of the text kinds.
constexpr unsigned kFramed = DSPageGraphicsItemUtils_TurnsWithLabel | DSPageGraphicsItemUtils_FrameHandles;
// Barcodes and QR codes are sized by their text as well, but add that bit to kFramed in their own
// rows, as they have no font size handles. A bit added here reaches the four text kinds that have
// a class, not the plain ItemTypeText row.
constexpr unsigned kText = kFramed | DSPageGraphicsItemUtils_FontSizeHandles | DSPageGraphicsItemUtils_SizedByText;

// Type codes have to be unique: the search stops at the first match, so a second row with the same
// code would never be found. The words are only marked for translation here;
// DSPageGraphicsItemUtils_GetDefaultItemName translates them when it makes a name, so the
// "QObject" context must be the same in both places.
const DSPageGraphicsItemUtils_ItemKind kItemKinds[] = {
    kind<DSContentImageGraphicsItem, DSPageGraphicsItemUtils_WritePictureBlock,
         framed<DSContentImageGraphicsItem, DSPageGraphicsItemUtils_ReadPictureBlock>,
         DSPageGraphicsItemUtils_CopyPictureValues>(B::ItemTypeImage, QT_TRANSLATE_NOOP("QObject", "Image"), kFramed),
    baseKind(B::ItemTypeText, QT_TRANSLATE_NOOP("QObject", "Text")),
    kind<DSContentBarcodeGraphicsItem, DSPageGraphicsItemUtils_WriteBarcodeBlock,
         framed<DSContentBarcodeGraphicsItem, DSPageGraphicsItemUtils_ReadBarcodeBlock>,
         DSPageGraphicsItemUtils_CopyBarcodeValues>(B::ItemTypeBarcode, QT_TRANSLATE_NOOP("QObject", "Barcode"),
                                                    kFramed | DSPageGraphicsItemUtils_SizedByText),
    baseKind(B::ItemTypeShape, QT_TRANSLATE_NOOP("QObject", "Shape")),
    // A line's colour is its rectangle colour: nothing of its own to copy.
    kind<DSContentLineGraphicsItem, DSPageGraphicsItemUtils_WriteLineBlock,
         framed<DSContentLineGraphicsItem, DSPageGraphicsItemUtils_ReadLineBlock>, nullptr>(
        B::ItemTypeLine, QT_TRANSLATE_NOOP("QObject", "Line"),
        DSPageGraphicsItemUtils_TurnsWithLabel | DSPageGraphicsItemUtils_EndHandles),
    kind<DSContentRectGraphicsItem, nullptr, nullptr, nullptr>(B::ItemTypeRect, QT_TRANSLATE_NOOP("QObject", "Rect"),
                                                               DSPageGraphicsItemUtils_ReshapesWithLabel
                                                                   | DSPageGraphicsItemUtils_FrameHandles),
    kind<DSContentBoxGraphicsItem, DSPageGraphicsItemUtils_WriteBoxBlock,
         framed<DSContentBoxGraphicsItem, DSPageGraphicsItemUtils_ReadBoxBlock>, DSPageGraphicsItemUtils_CopyBoxValues>(
        B::ItemTypeBox, QT_TRANSLATE_NOOP("QObject", "Box"),
        DSPageGraphicsItemUtils_ReshapesWithLabel | DSPageGraphicsItemUtils_FrameHandles),
    kind<DSContentSingleLineBitmapTextGraphicsItem, nullptr, finishText, nullptr>(
        B::ItemTypeSingleLineBitmapText, QT_TRANSLATE_NOOP("QObject", "Text"), kText),
    kind<DSContentQRCodeGraphicsItem, DSPageGraphicsItemUtils_WriteQRCodeBlock,
         framed<DSContentQRCodeGraphicsItem, DSPageGraphicsItemUtils_ReadQRCodeBlock>,
         DSPageGraphicsItemUtils_CopyQRCodeValues>(B::ItemTypeQRCode, QT_TRANSLATE_NOOP("QObject", "QRCode"),
                                                   kFramed | DSPageGraphicsItemUtils_SizedByText),
    kind<DSContentSheetGraphicsItem, writeTable, readTable, copyTable>(B::ItemTypeSheet,
                                                                       QT_TRANSLATE_NOOP("QObject", "Sheet"), kFramed),
    kind<DSContentMultiLineTrueTypeTextGraphicsItem, nullptr, finishText, nullptr>(
        B::ItemTypeMultiLineTrueTypeText, QT_TRANSLATE_NOOP("QObject", "Text"), kText),
    kind<DSContentMultiLineQPainterTextGraphicsItem, nullptr, finishText, nullptr>(
        B::ItemTypeMultiLineQPainterText, QT_TRANSLATE_NOOP("QObject", "Text"), kText),
    kind<DSContentMultiLineBitmapTextGraphicsItem, nullptr, finishText, nullptr>(
        B::ItemTypeMultiLineBitmapText, QT_TRANSLATE_NOOP("QObject", "Text"), kText),
};

} // namespace

// The pointer leads into the constant table, so it stays valid while the program runs and must not
// be deleted. An unknown code gives nullptr, which callers have to test; default naming, for one,
// then falls back to "Object".
const DSPageGraphicsItemUtils_ItemKind *DSPageGraphicsItemUtils_FindItemKind(int type)
{
    for (const DSPageGraphicsItemUtils_ItemKind &row : kItemKinds) {
        if (row.type == type)
            return &row;
    }
    return nullptr;
}

// Codes come in table order and include the rows without a class, so a caller that creates an item
// for each must expect nullptr for some.
QList<int> DSPageGraphicsItemUtils_ItemKindTypes()
{
    QList<int> types;
    for (const DSPageGraphicsItemUtils_ItemKind &row : kItemKinds)
        types.append(row.type);
    return types;
}

// True as soon as one bit overlaps, so pass a single trait: a combined value would match on just a
// part of it. An unknown code has no traits.
bool DSPageGraphicsItemUtils_KindHasTrait(int type, DSPageGraphicsItemUtils_KindTrait trait)
{
    const DSPageGraphicsItemUtils_ItemKind *row = DSPageGraphicsItemUtils_FindItemKind(type);
    return row && (row->traits & trait) != 0;
}

DSContentBaseGraphicsItem *DSPageGraphicsItemUtils_CreateItemOfType(int type, DSPageGraphicsItem *page)
{
    const DSPageGraphicsItemUtils_ItemKind *row = DSPageGraphicsItemUtils_FindItemKind(type);
    // Two cases end in nullptr: a code without a row, and one such as ItemTypeShape, whose row has
    // a name but no create function. The test on row has to come first, since the second reads
    // through it.
    return row && row->create ? row->create(page) : nullptr;
}
