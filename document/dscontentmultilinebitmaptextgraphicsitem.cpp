#include "document/dscontentmultilinebitmaptextgraphicsitem.h"

DSContentMultiLineBitmapTextGraphicsItem::DSContentMultiLineBitmapTextGraphicsItem(QGraphicsItem *parent)
    : DSContentTextGraphicsItem(nullptr)
{
    itemType = ItemTypeMultiLineBitmapText;
    fontKind = FontKindBitmap;
    fontSizeList = {16, 20, 24, 28, 32};
    // Attached last, so that the page never sees the item half made.
    setParentItem(parent);
}

DSContentMultiLineBitmapTextGraphicsItem::~DSContentMultiLineBitmapTextGraphicsItem() = default;
