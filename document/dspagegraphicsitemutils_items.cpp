#include "document/dspagegraphicsitemutils_items.h"

#include "document/dscontentboxgraphicsitem.h"
#include "document/dscontentimagegraphicsitem.h"
#include "document/dscontentlinegraphicsitem.h"
#include "document/dscontentrectgraphicsitem.h"
#include "document/dspagegraphicsitem.h"

DSContentBaseGraphicsItem *DSPageGraphicsItemUtils_CreateItemOfType(int type, DSPageGraphicsItem *page)
{
    switch (type) {
    case DSContentBaseGraphicsItem::ItemTypeImage:
        return new DSContentImageGraphicsItem(page);
    case DSContentBaseGraphicsItem::ItemTypeLine:
        return new DSContentLineGraphicsItem(page);
    case DSContentBaseGraphicsItem::ItemTypeRect:
        return new DSContentRectGraphicsItem(page);
    case DSContentBaseGraphicsItem::ItemTypeBox:
        return new DSContentBoxGraphicsItem(page);
    default:
        return nullptr;
    }
}
