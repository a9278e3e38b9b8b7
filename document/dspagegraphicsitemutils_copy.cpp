/*
 * Duplicates content items onto a page, which may be another page than the one they came from. For
 * each source item the kind table supplies a function that creates the new item on the target; the
 * fields shared by all kinds, the geometry, the colour and the text part follow, and the kind's
 * own copy function comes after them. Resolution, zoom and variable manager are taken from the
 * target page, everything else from the source item. Copying a page into a rectangle builds on the
 * same path and then shifts the copies as a group.
 */
#include "document/dspagegraphicsitemutils.h"

#include "document/dscontentbarcodegraphicsitem.h"
#include "document/dscontentboxgraphicsitem.h"
#include "document/dscontentimagegraphicsitem.h"
#include "document/dscontentqrcodegraphicsitem.h"
#include "document/dscontentrectgraphicsitem.h"
#include "document/dscontentsheetgraphicsitem.h"
#include "document/dscontenttextinterface.h"
#include "document/dspagegraphicsitem.h"
#include "document/dspagegraphicsitemutils_items.h"

namespace {

// Zoom and resolution of the target go in before any millimetre value, so that positions and sizes
// are set on an item that already has the numbers of its new page. The offset, in millimetres,
// applies to the item's position only; the content position is copied as it is.
void copyGeometry(const DSContentBaseRectGraphicsItem *from, DSContentBaseRectGraphicsItem *to,
                  const DSPageGraphicsItem *target, const QPointF &offset)
{
    to->setItemScale(target->pageScale, target->pageScale);
    to->setItemDPI(target->widthDPI, target->heightDPI);
    to->setItemPosMM(from->itemPosMM + offset);
    to->setItemSizeMM(from->itemSizeMM);
    to->setRotation(from->rotation());
    to->setContentPosMM(from->contentPosMM);
    to->setContentSizeMM(from->contentSizeMM);
    // The layout check runs only when the flag really changes, and after both sizes are in place.
    if (to->contentLayoutToItemFlag != from->contentLayoutToItemFlag) {
        to->contentLayoutToItemFlag = from->contentLayoutToItemFlag;
        to->checkContentLayoutToItem();
    }
}

// The copy follows the variables of the page it lands on: pointing it at the source page's
// manager would translate with the wrong variables and dangle once that page is gone.
void copyTextInterface(const DSContentTextInterface *from, DSContentTextInterface *to, DSPageGraphicsItem *target)
{
    to->fontOptions = from->fontOptions;
    to->onTextImageChanged();
    to->drawOptions = from->drawOptions;
    to->onTextImageChanged();
    // A copy that already points at the target's manager skips the retranslation.
    if (to->pVariableInterfaceManager != &target->variableInterfaceManager) {
        to->pVariableInterfaceManager = &target->variableInterfaceManager;
        to->onTranslatedTextChanged();
        to->onTextImageChanged();
    }
    // The text goes in last, when fonts, drawing options and variable manager are already those
    // the copy will keep.
    to->setText(from->text);
}

} // namespace

void DSPageGraphicsItemUtils_CopyBarcodeValues(const DSContentBarcodeGraphicsItem *from,
                                               DSContentBarcodeGraphicsItem *to, DSPageGraphicsItem *)
{
    to->setBarcodeHeightMM(from->barcodeHeightMM);
    to->setBarcodeType(from->barcodeType);
    to->setBarcodeNarrowBarDots(from->barcodeNarrowBarDots);
    to->setBarcodeWideBarDots(from->barcodeWideBarDots);
    to->setBarcodeBottomHRTextPrintable(from->barcodeBottomHRTextPrintable);
}

void DSPageGraphicsItemUtils_CopyQRCodeValues(const DSContentQRCodeGraphicsItem *from, DSContentQRCodeGraphicsItem *to,
                                              DSPageGraphicsItem *)
{
    to->setUnitWidth(from->unitWidth);
    to->setErrorCorrectionLevel(from->errorCorrectionLevel);
    to->setQRCodeVersion(from->qrcodeVersion);
}

void DSPageGraphicsItemUtils_CopyBoxValues(const DSContentBoxGraphicsItem *from, DSContentBoxGraphicsItem *to,
                                           DSPageGraphicsItem *)
{
    // An equal thickness causes no repaint.
    if (from->borderThickness != to->borderThickness) {
        to->borderThickness = from->borderThickness;
        to->update();
    }
}

void DSPageGraphicsItemUtils_CopyTableValues(const DSContentSheetGraphicsItem *from, DSContentSheetGraphicsItem *to,
                                             DSPageGraphicsItem *target)
{
    to->setHorizontalLines(from->horizontalLines());
    to->setVerticalLines(from->verticalLines());
    to->cells = from->cells;
    // Like the text part: the cells translate with the variables of the page they are on.
    for (auto it = to->cells.begin(); it != to->cells.end(); ++it)
        it.value().pVariableInterfaceManager = &target->variableInterfaceManager;
    // Runs once lines and cells are both complete, since either alone would describe a half-copied
    // table.
    to->checkMinimumSizeAndAutoResize();
}

void DSPageGraphicsItemUtils_CopyPictureValues(const DSContentImageGraphicsItem *from, DSContentImageGraphicsItem *to,
                                               DSPageGraphicsItem *)
{
    // The copy holds premultiplied ARGB whatever format the source had, so the two images can
    // differ in format; a null image stays null.
    to->image = from->image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    to->update();
}

// The result lists the copies in source order and belongs to the target page's items. Skipped
// entries leave no gap, so an index in the result need not match the same index in sources. A null
// target gives an empty list.
QList<QGraphicsItem *> DSPageGraphicsItemUtils_CopyPageChildItems(DSPageGraphicsItem *target,
                                                                  const QList<QGraphicsItem *> &sources,
                                                                  const QPointF &offset)
{
    QList<QGraphicsItem *> copies;
    if (!target)
        return copies;
    for (QGraphicsItem *entry : sources) {
        auto *source = dynamic_cast<DSContentBaseGraphicsItem *>(entry);
        const DSPageGraphicsItemUtils_ItemKind *kind =
            source ? DSPageGraphicsItemUtils_FindItemKind(source->itemType) : nullptr;
        // Covers a null entry, an item that is no content item, a type code without a row and a
        // kind that has no create function.
        if (!kind || !kind->create)
            continue;
        DSContentBaseGraphicsItem *copy = kind->create(target);
        copies.append(copy);
        // The name is taken over unchanged, so a copy on the same page shares it with its source
        // until a caller renames it.
        copy->itemName = source->itemName;
        copy->itemVersion = source->itemVersion;
        copy->itemProperties = source->itemProperties;

        auto *fromRect = dynamic_cast<DSContentBaseRectGraphicsItem *>(source);
        auto *toRect = dynamic_cast<DSContentBaseRectGraphicsItem *>(copy);
        if (fromRect && toRect)
            copyGeometry(fromRect, toRect, target, offset);
        auto *fromColour = dynamic_cast<DSContentRectGraphicsItem *>(source);
        auto *toColour = dynamic_cast<DSContentRectGraphicsItem *>(copy);
        if (fromColour && toColour)
            toColour->setRectColor(fromColour->rectColor);
        auto *fromText = dynamic_cast<DSContentTextInterface *>(source);
        auto *toText = dynamic_cast<DSContentTextInterface *>(copy);
        if (fromText && toText)
            copyTextInterface(fromText, toText, target);
        // Comes after the shared parts, so a kind's own values are set on an item that already has
        // its geometry and text; a kind without extra values has no function here.
        if (kind->copy)
            kind->copy(source, copy, target);
        // Left to the end so that the one update sees every copied value. A copy is only ever
        // switched on here, not off.
        if (fromRect && toRect && fromRect->itemUpdateEnabled && !toRect->itemUpdateEnabled) {
            toRect->itemUpdateEnabled = true;
            toRect->updateItem();
        }
    }
    return copies;
}

QList<QGraphicsItem *> DSPageGraphicsItemUtils_CopyPageChildItemsAndMove3MM(DSPageGraphicsItem *target,
                                                                            const QList<QGraphicsItem *> &sources)
{
    return DSPageGraphicsItemUtils_CopyPageChildItems(target, sources, QPointF(3.0, 3.0));
}

QList<QGraphicsItem *> DSPageGraphicsItemUtils_CopyPageToRect(DSPageGraphicsItem *source, DSPageGraphicsItem *target,
                                                              const QRectF &rect)
{
    if (!source || !target)
        return QList<QGraphicsItem *>();
    // The copies keep the source positions for now, so their bounds below can be measured as they
    // were on the source page.
    const QList<QGraphicsItem *> copies =
        DSPageGraphicsItemUtils_CopyPageChildItems(target, source->childItems(), QPointF(0.0, 0.0));
    // Starting case: the source page fits the rectangle on that axis, and its origin is laid on
    // the rectangle's corner, which keeps the margins of the label.
    double dx = rect.x();
    double dy = rect.y();
    if (source->widthMM > rect.width() || source->heightMM > rect.height()) {
        const QRectF b = DSPageGraphicsItemUtils_GetItemsBoundingRect(copies);
        // A page wider than the rectangle drops its margins and centres the items' bounds instead.
        // With a rectangle at 10, 60 wide, and bounds at 20, 40 wide, dx is 10 - 20 + 10 = 0.
        // Bounds 80 wide would give dx -10: flush left, overhanging on the right. The height is
        // decided separately in the same way.
        if (source->widthMM > rect.width())
            dx = rect.width() >= b.width() ? rect.x() - b.x() + (rect.width() - b.width()) / 2.0 : rect.x() - b.x();
        if (source->heightMM > rect.height())
            dy = rect.height() >= b.height() ? rect.y() - b.y() + (rect.height() - b.height()) / 2.0 : rect.y() - b.y();
    }
    DSPageGraphicsItemUtils_MoveItemsInMM(copies, dx, dy);
    return copies;
}
