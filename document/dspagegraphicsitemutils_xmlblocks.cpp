#include "document/dspagegraphicsitemutils_xmlblocks.h"

#include "document/dscaps.h"
#include "document/dscontentrectgraphicsitem.h"
#include "document/dscontentsheetgraphicsitem.h"
#include "document/dscontenttextinterface.h"
#include "document/dspagegraphicsitem.h"
#include "document/dspagegraphicsitemutils_items.h"
#include "document/dspagegraphicsitemutils_xmldom.h"
#include "document/nzlogtimeutils.h"

#include <cmath>

namespace {

using namespace DSCaps;

QString blockLabel(const QObject *item, const char *blockClass)
{
    return QString::asprintf("%s.%s", item->metaObject()->className(), blockClass);
}

void writeGeometryBlock(QDomDocument &doc, QDomElement &e, const DSContentBaseRectGraphicsItem *item)
{
    auto real = [&](const char *key, double v) {
        DSPageGraphicsItemUtils_AppendKeyValueElement(doc, e, QLatin1String(key),
                                                      DSPageGraphicsItemUtils_RealToText(v));
    };
    auto integer = [&](const char *key, int v) {
        DSPageGraphicsItemUtils_AppendKeyValueElement(doc, e, QLatin1String(key), DSPageGraphicsItemUtils_IntToText(v));
    };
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
    const double rotation =
        DSPageGraphicsItemUtils_GetElementReal(e, QStringLiteral("itemRotation"), 0.0, -HUGE_VAL, HUGE_VAL);
    const QPointF alignPos(pos("itemAlignToParentPosMMx"), pos("itemAlignToParentPosMMy"));
    const int alignFlag = integer("itemAlignToParentFlag");
    const QPointF contentPos(pos("contentPosMMx"), pos("contentPosMMy"));
    const QSizeF contentSize(size("contentSizeMMwidth", 0.0), size("contentSizeMMheight", 0.0));
    const int layoutFlag = integer("contentLayoutToItemFlag");

    item->setItemScale(page->pageScale, page->pageScale);
    item->setItemDPI(page->widthDPI, page->heightDPI);
    item->setItemPosMM(itemPos);
    item->setItemSizeMM(itemSize);
    item->setRotation(rotation);
    if (std::fabs(alignPos.x() - item->itemAlignToParentPosMM.x()) > 1e-12
        || std::fabs(alignPos.y() - item->itemAlignToParentPosMM.y()) > 1e-12) {
        item->itemAlignToParentPosMM = alignPos;
        item->checkItemAlignToParent();
    }
    if (alignFlag != item->itemAlignToParentFlag) {
        item->itemAlignToParentFlag = alignFlag;
        item->checkItemAlignToParent();
    }
    item->setContentPosMM(contentPos);
    item->setContentSizeMM(contentSize);
    if (layoutFlag != item->contentLayoutToItemFlag) {
        item->contentLayoutToItemFlag = layoutFlag;
        item->checkContentLayoutToItem();
    }
}

} // namespace

void DSPageGraphicsItemUtils_ReadFramedBlock(DSContentBaseGraphicsItem *item, const char *blockClass,
                                             NZLogTimeUtils &log, const std::function<void()> &read)
{
    const QString label = blockLabel(item, blockClass);
    log.addBeginTime(label);
    read();
    log.addEndTime(label);
}

// The shared blocks go by what the item is; what its kind carries beyond them, by its row.
void DSPageGraphicsItemUtils_WriteItemBlocks(QDomDocument &doc, QDomElement &itemElement,
                                             DSContentBaseGraphicsItem *item)
{
    if (auto *rect = dynamic_cast<DSContentBaseRectGraphicsItem *>(item))
        writeGeometryBlock(doc, itemElement, rect);
    if (auto *rect = dynamic_cast<DSContentRectGraphicsItem *>(item))
        DSPageGraphicsItemUtils_AppendKeyValueElement(doc, itemElement, QStringLiteral("rectColor"),
                                                      DSPageGraphicsItemUtils_ColorToText(rect->rectColor));
    if (auto *text = dynamic_cast<DSContentTextInterface *>(item))
        DSPageGraphicsItemUtils_WriteTextInterfaceBlock(doc, itemElement, text);
    const DSPageGraphicsItemUtils_ItemKind *kind = DSPageGraphicsItemUtils_FindItemKind(item->itemType);
    if (kind && kind->writeBlocks)
        kind->writeBlocks(doc, itemElement, item);
}

void DSPageGraphicsItemUtils_ReadItemBlocks(const DSPageGraphicsItemUtils_ElementKeys &itemElement,
                                            DSContentBaseGraphicsItem *item, DSPageGraphicsItem *page,
                                            NZLogTimeUtils &log)
{
    const DSPageGraphicsItemUtils_ElementKeys &e = itemElement;
    if (auto *rect = dynamic_cast<DSContentBaseRectGraphicsItem *>(item))
        DSPageGraphicsItemUtils_ReadFramedBlock(item, "DSContentBaseRectGraphicsItem", log,
                                                [&] { readGeometryBlock(e, rect, page); });
    if (auto *rect = dynamic_cast<DSContentRectGraphicsItem *>(item))
        DSPageGraphicsItemUtils_ReadFramedBlock(item, "DSContentRectGraphicsItem", log, [&] {
            rect->setRectColor(
                DSPageGraphicsItemUtils_GetElementColor(e, QStringLiteral("rectColor"), QStringLiteral("0xFF000000")));
        });
    if (auto *text = dynamic_cast<DSContentTextInterface *>(item)) {
        // Every cell of a table holds a text block with the same key names as the table's own,
        // which would make each of the table's own keys look repeated.
        const DSPageGraphicsItemUtils_ElementKeys own =
            dynamic_cast<DSContentSheetGraphicsItem *>(item) ? e.outside(QStringLiteral("cells")) : e;
        DSPageGraphicsItemUtils_ReadFramedBlock(item, "DSContentTextInterface", log, [&] {
            DSPageGraphicsItemUtils_ReadTextInterfaceBlock(own, text, page);
        });
    }
    const DSPageGraphicsItemUtils_ItemKind *kind = DSPageGraphicsItemUtils_FindItemKind(item->itemType);
    if (kind && kind->readBlocks)
        kind->readBlocks(e, item, page, log);
}
