/*
 * Writes and reads what an item element of a label file holds after its identity values: the
 * shared geometry, colour and text blocks, then the blocks of the item's own kind. Saving and
 * loading walk the same table of shared blocks, so both take them in one order, and both find the
 * kind's row through the item's type code. The reader needs an item already created on its page,
 * looks its values up by key and changes the item as it goes. Each shared block is timed in the
 * log under a label made of two class names.
 */
#include "document/dspagegraphicsitemutils_xmlblocks.h"

#include "document/dscaps.h"
#include "document/dscontentrectgraphicsitem.h"
#include "document/dscontentsheetgraphicsitem.h"
#include "document/dscontenttextinterface.h"
#include "document/dspagegraphicsitem.h"
#include "document/dsitemkindtable.h"
#include "document/dspagegraphicsitemutils_items.h"
#include "document/dspagegraphicsitemutils_xmldom.h"
#include "document/nzlogtimeutils.h"

#include <cmath>

namespace {

using namespace DSCaps;

// The first half is the item's runtime class, the second the class whose values are read: the
// colour block of an item of class DSContentBoxGraphicsItem gives
// "DSContentBoxGraphicsItem.DSContentRectGraphicsItem".
QString blockLabel(const QObject *item, const char *blockClass)
{
    return QString::asprintf("%s.%s", item->metaObject()->className(), blockClass);
}

// The keys must stay the same as in readGeometryBlock(), which looks them up by name. Scale and
// DPI are not written, since the reader takes them from the page.
void writeGeometryBlock(DSPageGraphicsItemUtils_XmlWriter &out, const DSContentBaseRectGraphicsItem *item)
{
    auto real = [&](const char *key, double v) { out.realValue(QLatin1String(key), v); };
    auto integer = [&](const char *key, int v) { out.intValue(QLatin1String(key), v); };
    real("itemPosMMx", item->itemPosMM.x());
    real("itemPosMMy", item->itemPosMM.y());
    real("itemSizeMMwidth", item->itemSizeMM.width());
    real("itemSizeMMheight", item->itemSizeMM.height());
    real("itemRotation", item->rotation());
    real("itemAlignToParentPosMMx", item->itemAlignToParentPosMM.x());
    real("itemAlignToParentPosMMy", item->itemAlignToParentPosMM.y());
    integer("itemAlignToParentFlag", item->itemAlignToParentFlag);
    real("contentPosMMx", item->contentPosMM.x());
    real("contentPosMMy", item->contentPosMM.y());
    real("contentSizeMMwidth", item->contentSizeMM.width());
    real("contentSizeMMheight", item->contentSizeMM.height());
    integer("contentLayoutToItemFlag", item->contentLayoutToItemFlag);
}

// Every value is fetched into a local before the item is touched, so the order in which they are
// applied below does not depend on the order of the keys in the file. Without size keys the item
// gets 10 x 5 mm and its content 0 x 0 mm.
void readGeometryBlock(const DSPageGraphicsItemUtils_ElementKeys &e, DSContentBaseRectGraphicsItem *item,
                       const DSPageGraphicsItem *page)
{
    auto pos = [&](const char *key) {
        return DSPageGraphicsItemUtils_GetElementReal(e, QLatin1String(key), 0.0, kMinPosMM, kMaxPosMM);
    };
    auto size = [&](const char *key, double def) {
        return DSPageGraphicsItemUtils_GetElementReal(e, QLatin1String(key), def, 0.0, kMaxSizeMM);
    };
    auto integer = [&](const char *key) { return DSPageGraphicsItemUtils_GetElementInt(e, QLatin1String(key), 0); };
    const QPointF itemPos(pos("itemPosMMx"), pos("itemPosMMy"));
    const QSizeF itemSize(size("itemSizeMMwidth", 10.0), size("itemSizeMMheight", 5.0));
    // The infinite bounds leave the angle without a limit, unlike positions and sizes, which are
    // given the label's own ranges.
    const double rotation =
        DSPageGraphicsItemUtils_GetElementReal(e, QStringLiteral("itemRotation"), 0.0, -HUGE_VAL, HUGE_VAL);
    const QPointF alignPos(pos("itemAlignToParentPosMMx"), pos("itemAlignToParentPosMMy"));
    const int alignFlag = integer("itemAlignToParentFlag");
    const QPointF contentPos(pos("contentPosMMx"), pos("contentPosMMy"));
    const QSizeF contentSize(size("contentSizeMMwidth", 0.0), size("contentSizeMMheight", 0.0));
    const int layoutFlag = integer("contentLayoutToItemFlag");

    // The page's scale and DPI go in first, so that the millimetre setters below run with them in
    // place.
    item->setItemScale(page->pageScale, page->pageScale);
    item->setItemDPI(page->widthDPI, page->heightDPI);
    item->setItemPosMM(itemPos);
    item->setItemSizeMM(itemSize);
    item->setRotation(rotation);
    // This field has no setter here, so the alignment check is called by hand, and only when the
    // file's value differs from the one the item holds now. A difference on one axis is enough to
    // assign the whole point. The position comes before the flag, so the check for a changed flag
    // already sees the new position.
    if (std::fabs(alignPos.x() - item->itemAlignToParentPosMM.x()) > 1e-12
        || std::fabs(alignPos.y() - item->itemAlignToParentPosMM.y()) > 1e-12) {
        item->itemAlignToParentPosMM = alignPos;
        item->checkItemAlignToParent();
    }
    if (alignFlag != item->itemAlignToParentFlag) {
        item->itemAlignToParentFlag = alignFlag;
        item->checkItemAlignToParent();
    }
    // Content follows the item's own size and alignment, and the layout flag comes last, so that
    // its check finds both the item's and the content's geometry loaded.
    item->setContentPosMM(contentPos);
    item->setContentSizeMM(contentSize);
    if (layoutFlag != item->contentLayoutToItemFlag) {
        item->contentLayoutToItemFlag = layoutFlag;
        item->checkContentLayoutToItem();
    }
}

} // namespace

// The read step runs at once, between the two log entries, so callers may pass a lambda that
// captures their locals by reference. Both entries must carry the same label.
void DSPageGraphicsItemUtils_ReadFramedBlock(DSContentBaseGraphicsItem *item, const char *blockClass,
                                             NZLogTimeUtils &log, const std::function<void()> &read)
{
    const QString label = blockLabel(item, blockClass);
    log.addBeginTime(label);
    read();
    log.addEndTime(label);
}

namespace {

using Keys = DSPageGraphicsItemUtils_ElementKeys;

void writeColour(DSPageGraphicsItemUtils_XmlWriter &out, const DSContentRectGraphicsItem *rect)
{
    out.colorValue(QLatin1String("rectColor"), rect->rectColor);
}

void readGeometry(const Keys &e, DSContentBaseGraphicsItem *item, DSContentBaseRectGraphicsItem *rect,
                  DSPageGraphicsItem *page, NZLogTimeUtils &log)
{
    DSPageGraphicsItemUtils_ReadFramedBlock(item, "DSContentBaseRectGraphicsItem", log,
                                            [&] { readGeometryBlock(e, rect, page); });
}

// The page parameter has no name because a colour needs nothing from it; it stays so that the
// function has the parameters of a shared block reader.
void readColour(const Keys &e, DSContentBaseGraphicsItem *item, DSContentRectGraphicsItem *rect, DSPageGraphicsItem *,
                NZLogTimeUtils &log)
{
    DSPageGraphicsItemUtils_ReadFramedBlock(item, "DSContentRectGraphicsItem", log, [&] {
        rect->setRectColor(
            DSPageGraphicsItemUtils_GetElementColor(e, QStringLiteral("rectColor"), QStringLiteral("0xFF000000")));
    });
}

// For a table the keys inside its "cells" element are left out of the lookup. With 2 x 3 cells, a
// text key could otherwise turn up seven times: once for the table and once for each of six cells.
void readText(const Keys &e, DSContentBaseGraphicsItem *item, DSContentTextInterface *text, DSPageGraphicsItem *page,
              NZLogTimeUtils &log)
{
    // Every cell of a table holds a text block with the same key names as the table's own,
    // which would make each of the table's own keys look repeated.
    const Keys own = dynamic_cast<DSContentSheetGraphicsItem *>(item) ? e.outside(QStringLiteral("cells")) : e;
    DSPageGraphicsItemUtils_ReadFramedBlock(item, "DSContentTextInterface", log,
                                            [&] { DSPageGraphicsItemUtils_ReadTextInterfaceBlock(own, text, page); });
}

// A shared block: its writer, and its reader, which is given the item twice (as itself, for the
// timing log, and as the block's class).
using SharedBlockWriter = void (*)(DSPageGraphicsItemUtils_XmlWriter &out, DSContentBaseGraphicsItem *item);
using SharedBlockReader = void (*)(const Keys &e, DSContentBaseGraphicsItem *item, DSContentBaseGraphicsItem *part,
                                   DSPageGraphicsItem *page, NZLogTimeUtils &log);

// Keeping the two directions in one row means a block cannot be added to the table for saving
// without naming its reader.
struct SharedBlock {
    SharedBlockWriter write;
    SharedBlockReader read;
};

// The functions named here take the block's own class, while the table's slots pass a base item;
// the handler bridges the two. writeColour, for one, takes a DSContentRectGraphicsItem.
template <auto Write, auto Read>
constexpr SharedBlock sharedBlock()
{
    return {DSItemKind_Handler<SharedBlockWriter, Write>(), DSItemKind_Handler<SharedBlockReader, Read>()};
}

// Geometry for every rectangle item, the colour of a DSContentRectGraphicsItem, the text block of
// a DSContentTextInterface.
const SharedBlock kSharedBlocks[] = {
    sharedBlock<writeGeometryBlock, readGeometry>(),
    sharedBlock<writeColour, readColour>(),
    sharedBlock<DSPageGraphicsItemUtils_WriteTextInterfaceBlock, readText>(),
};

} // namespace

// The shared blocks go by what the item is: each applies to an item of its class, in file order.
// What the item's kind carries beyond them comes from its row.
void DSPageGraphicsItemUtils_WriteItemBlocks(DSPageGraphicsItemUtils_XmlWriter &out, DSContentBaseGraphicsItem *item)
{
    // Every row is called for every item with no test here; picking out the items of a block's
    // class is left to the handlers in the table.
    for (const SharedBlock &block : kSharedBlocks)
        block.write(out, item);
    // A type code without a row, or a row without a writer, leaves the item with its shared blocks
    // only.
    const DSPageGraphicsItemUtils_ItemKind *kind = DSPageGraphicsItemUtils_FindItemKind(item->itemType);
    if (kind && kind->writeBlocks)
        kind->writeBlocks(out, item);
}

void DSPageGraphicsItemUtils_ReadItemBlocks(const DSPageGraphicsItemUtils_ElementKeys &itemElement,
                                            DSContentBaseGraphicsItem *item, DSPageGraphicsItem *page,
                                            NZLogTimeUtils &log)
{
    for (const SharedBlock &block : kSharedBlocks)
        block.read(itemElement, item, item, page, log);
    // The code comes from the item itself, not from the file's element. The kind's reader runs
    // last, so it finds the shared values already applied.
    const DSPageGraphicsItemUtils_ItemKind *kind = DSPageGraphicsItemUtils_FindItemKind(item->itemType);
    if (kind && kind->readBlocks)
        kind->readBlocks(itemElement, item, page, log);
}
