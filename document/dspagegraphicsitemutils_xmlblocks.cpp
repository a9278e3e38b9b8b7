#include "document/dspagegraphicsitemutils_xmlblocks.h"

#include "document/dscaps.h"
#include "document/dscontentbarcodegraphicsitem.h"
#include "document/dscontentboxgraphicsitem.h"
#include "document/dscontentimagegraphicsitem.h"
#include "document/dscontentlinegraphicsitem.h"
#include "document/dscontentqrcodegraphicsitem.h"
#include "document/dscontentrectgraphicsitem.h"
#include "document/dscontentsheetgraphicsitem.h"
#include "document/dscontenttextgraphicsitem.h"
#include "document/dspagegraphicsitem.h"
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
        DSPageGraphicsItemUtils_AppendKeyValueElement(doc, e, QLatin1String(key), DSPageGraphicsItemUtils_RealToText(v));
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

void readGeometryBlock(const DSPageGraphicsItemUtils_ElementKeys &e, DSContentBaseRectGraphicsItem *item, const DSPageGraphicsItem *page)
{
    auto pos = [&](const char *key) {
        return DSPageGraphicsItemUtils_GetElementReal(e, QLatin1String(key), 0.0, kMinPosMM, kMaxPosMM);
    };
    auto size = [&](const char *key, double def) {
        return DSPageGraphicsItemUtils_GetElementReal(e, QLatin1String(key), def, 0.0, kMaxSizeMM);
    };
    auto integer = [&](const char *key) {
        return DSPageGraphicsItemUtils_GetElementInt(e, QLatin1String(key), 0);
    };
    const QPointF itemPos(pos("itemPosMMx"), pos("itemPosMMy"));
    const QSizeF itemSize(size("itemSizeMMwidth", 10.0), size("itemSizeMMheight", 5.0));
    const double rotation = DSPageGraphicsItemUtils_GetElementReal(e, QStringLiteral("itemRotation"), 0.0,
                                                                  -HUGE_VAL, HUGE_VAL);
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

// Reads one block of the item's class T, framed in the timing log, when the item is a T.
template <typename T, typename Read>
void readBlock(DSContentBaseGraphicsItem *item, const char *blockClass, NZLogTimeUtils &log, Read read)
{
    auto *typed = dynamic_cast<T *>(item);
    if (!typed)
        return;
    const QString label = blockLabel(item, blockClass);
    log.addBeginTime(label);
    read(typed);
    log.addEndTime(label);
}

} // namespace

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
    if (auto *barcode = dynamic_cast<DSContentBarcodeGraphicsItem *>(item))
        DSPageGraphicsItemUtils_WriteBarcodeBlock(doc, itemElement, barcode);
    if (auto *qrcode = dynamic_cast<DSContentQRCodeGraphicsItem *>(item))
        DSPageGraphicsItemUtils_WriteQRCodeBlock(doc, itemElement, qrcode);
    if (auto *box = dynamic_cast<DSContentBoxGraphicsItem *>(item))
        DSPageGraphicsItemUtils_WriteBoxBlock(doc, itemElement, box);
    if (auto *table = dynamic_cast<DSContentSheetGraphicsItem *>(item))
        DSPageGraphicsItemUtils_WriteTableBlock(doc, itemElement, table);
    if (auto *line = dynamic_cast<DSContentLineGraphicsItem *>(item))
        DSPageGraphicsItemUtils_WriteLineBlock(doc, itemElement, line);
    if (auto *picture = dynamic_cast<DSContentImageGraphicsItem *>(item))
        DSPageGraphicsItemUtils_WritePictureBlock(doc, itemElement, picture);
}

void DSPageGraphicsItemUtils_ReadItemBlocks(const DSPageGraphicsItemUtils_ElementKeys &itemElement, DSContentBaseGraphicsItem *item,
                                            DSPageGraphicsItem *page, NZLogTimeUtils &log)
{
    const DSPageGraphicsItemUtils_ElementKeys &e = itemElement;
    readBlock<DSContentBaseRectGraphicsItem>(item, "DSContentBaseRectGraphicsItem", log,
                                             [&](DSContentBaseRectGraphicsItem *i) { readGeometryBlock(e, i, page); });
    readBlock<DSContentRectGraphicsItem>(item, "DSContentRectGraphicsItem", log, [&](DSContentRectGraphicsItem *i) {
        i->setRectColor(DSPageGraphicsItemUtils_GetElementColor(e, QStringLiteral("rectColor"),
                                                                QStringLiteral("0xFF000000")));
    });
    readBlock<DSContentTextInterface>(item, "DSContentTextInterface", log, [&](DSContentTextInterface *i) {
        DSPageGraphicsItemUtils_ReadTextInterfaceBlock(e, i, page);
    });
    if (auto *text = dynamic_cast<DSContentTextGraphicsItem *>(item))
        DSPageGraphicsItemUtils_FinishTextItem(text);
    readBlock<DSContentBarcodeGraphicsItem>(item, "DSContentBarcodeGraphicsItem", log,
                                            [&](DSContentBarcodeGraphicsItem *i) {
                                                DSPageGraphicsItemUtils_ReadBarcodeBlock(e, i);
                                            });
    readBlock<DSContentQRCodeGraphicsItem>(item, "DSContentQRCodeGraphicsItem", log,
                                           [&](DSContentQRCodeGraphicsItem *i) {
                                               DSPageGraphicsItemUtils_ReadQRCodeBlock(e, i);
                                           });
    readBlock<DSContentBoxGraphicsItem>(item, "DSContentBoxGraphicsItem", log,
                                        [&](DSContentBoxGraphicsItem *i) { DSPageGraphicsItemUtils_ReadBoxBlock(e, i); });
    if (auto *table = dynamic_cast<DSContentSheetGraphicsItem *>(item))
        DSPageGraphicsItemUtils_ReadTableBlock(e, table, log);
    readBlock<DSContentLineGraphicsItem>(item, "DSContentLineGraphicsItem", log, [&](DSContentLineGraphicsItem *i) {
        DSPageGraphicsItemUtils_ReadLineBlock(e, i);
    });
    readBlock<DSContentImageGraphicsItem>(item, "DSContentImageGraphicsItem", log, [&](DSContentImageGraphicsItem *i) {
        DSPageGraphicsItemUtils_ReadPictureBlock(e, i);
    });
}
