#include "document/dscontentsinglelinebitmaptextgraphicsitem.h"

DSContentSingleLineBitmapTextGraphicsItem::DSContentSingleLineBitmapTextGraphicsItem(QGraphicsItem *parent)
    : DSContentTextGraphicsItem(nullptr)
{
    itemType = ItemTypeSingleLineBitmapText;
    fontKind = FontKindBitmap;
    fontSizeList = {16, 20, 24, 28, 32};
    // Attached last, so that the page never sees the item half made.
    setParentItem(parent);
}

DSContentSingleLineBitmapTextGraphicsItem::~DSContentSingleLineBitmapTextGraphicsItem() = default;
