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

DSContentBaseGraphicsItem *DSPageGraphicsItemUtils_CreateItemOfType(int type, DSPageGraphicsItem *page)
{
    switch (type) {
    case DSContentBaseGraphicsItem::ItemTypeImage:
        return new DSContentImageGraphicsItem(page);
    case DSContentBaseGraphicsItem::ItemTypeBarcode:
        return new DSContentBarcodeGraphicsItem(page);
    case DSContentBaseGraphicsItem::ItemTypeLine:
        return new DSContentLineGraphicsItem(page);
    case DSContentBaseGraphicsItem::ItemTypeRect:
        return new DSContentRectGraphicsItem(page);
    case DSContentBaseGraphicsItem::ItemTypeBox:
        return new DSContentBoxGraphicsItem(page);
    case DSContentBaseGraphicsItem::ItemTypeSingleLineBitmapText:
        return new DSContentSingleLineBitmapTextGraphicsItem(page);
    case DSContentBaseGraphicsItem::ItemTypeQRCode:
        return new DSContentQRCodeGraphicsItem(page);
    case DSContentBaseGraphicsItem::ItemTypeSheet:
        return new DSContentSheetGraphicsItem(page);
    case DSContentBaseGraphicsItem::ItemTypeMultiLineTrueTypeText:
        return new DSContentMultiLineTrueTypeTextGraphicsItem(page);
    case DSContentBaseGraphicsItem::ItemTypeMultiLineQPainterText:
        return new DSContentMultiLineQPainterTextGraphicsItem(page);
    case DSContentBaseGraphicsItem::ItemTypeMultiLineBitmapText:
        return new DSContentMultiLineBitmapTextGraphicsItem(page);
    default:
        return nullptr;
    }
}
