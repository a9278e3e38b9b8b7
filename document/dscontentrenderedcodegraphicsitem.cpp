#include "document/dscontentrenderedcodegraphicsitem.h"

#include "document/dsrendereditemutils.h"

DSContentRenderedCodeGraphicsItem::DSContentRenderedCodeGraphicsItem()
{
    fontOptions.fontSize = 24;
    drawOptions.scaleWidth = 1;
    drawOptions.scaleHeight = 1;
}

DSContentRenderedCodeGraphicsItem::~DSContentRenderedCodeGraphicsItem() = default;

void DSContentRenderedCodeGraphicsItem::resizeMMByContent()
{
    DSRenderedItemUtils_FitContentToImage(this, renderedImage());
}

QImage DSContentRenderedCodeGraphicsItem::contentToImage()
{
    return renderedImage();
}

QImage DSContentRenderedCodeGraphicsItem::itemToImage()
{
    // The rectangle item would fill with its colour; a code prints on a transparent ground.
    return DSContentBaseRectGraphicsItem::itemToImage();
}

void DSContentRenderedCodeGraphicsItem::updateItem()
{
    updateImage();
}

void DSContentRenderedCodeGraphicsItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    DSRenderedItemUtils_PaintContentImage(painter, *this, contentToImage());
}

void DSContentRenderedCodeGraphicsItem::onTranslatedTextChanged()
{
    updateImage();
}

void DSContentRenderedCodeGraphicsItem::onItemDPIChanged()
{
    DSContentRectGraphicsItem::onItemDPIChanged();
    // The same dots at another resolution: a new size in mm, no new encoding.
    resizeMMByContent();
}

void DSContentRenderedCodeGraphicsItem::onItemControllerReleased(DSContentControllerPointID id)
{
    DSRenderedItemUtils_SnapToQuarterTurnOnRelease(this, id);
}
