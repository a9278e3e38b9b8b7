#include "document/dspagegraphicsitemutils_items.h"

#include "document/dscontentrectgraphicsitem.h"
#include "document/dspagegraphicsitem.h"

DSContentBaseGraphicsItem *DSPageGraphicsItemUtils_CreateItemOfType(int type, DSPageGraphicsItem *page)
{
    switch (type) {
    case DSContentBaseGraphicsItem::ItemTypeRect:
        return new DSContentRectGraphicsItem(page);
    default:
        return nullptr;
    }
}
