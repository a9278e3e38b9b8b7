#include "document/dscontentmultilinetruetypetextgraphicsitem.h"

DSContentMultiLineTrueTypeTextGraphicsItem::DSContentMultiLineTrueTypeTextGraphicsItem(QGraphicsItem *parent)
    : DSContentTextGraphicsItem(nullptr)
{
    itemType = ItemTypeMultiLineTrueTypeText;
    fontKind = FontKindTrueType;
    fontSizeList = {16, 20, 22, 24, 26, 28, 30, 32, 36, 40, 48, 56, 64, 72, 80, 88, 96};
    // Attached last, so that the page never sees the item half made.
    setParentItem(parent);
}

DSContentMultiLineTrueTypeTextGraphicsItem::~DSContentMultiLineTrueTypeTextGraphicsItem() = default;
