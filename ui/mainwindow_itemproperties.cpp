// The "Properties" action: edits the selected item in the dialog of its kind and writes the
// values back.

#include "ui/mainwindow.h"

#include "ui/canvasitemsetup.h"
#include "ui/editbarcodedialog.h"
#include "ui/editboxdialog.h"
#include "ui/editimagedialog.h"
#include "ui/editlinedialog.h"
#include "ui/editqrcodedialog.h"
#include "ui/editrectdialog.h"
#include "ui/edittextdialog.h"
#include "ui/mainwindow_canvas.h"

#include "document/dscontentbarcodegraphicsitem.h"
#include "document/dscontentboxgraphicsitem.h"
#include "document/dscontentimagegraphicsitem.h"
#include "document/dscontentlinegraphicsitem.h"
#include "document/dscontentmultilineqpaintertextgraphicsitem.h"
#include "document/dscontentmultilinetruetypetextgraphicsitem.h"
#include "document/dscontentqrcodegraphicsitem.h"
#include "document/dspagegraphicsitem.h"
#include "document/dspagegraphicsscene.h"
#include "document/dspagewidget.h"
#include "document/dsitemkindtable.h"

#include <QAction>
#include <QPainter>

namespace {

// True when the dialog was accepted and the item took its values.
using EditItemFn = bool (*)(MainWindow *window, DSContentBaseGraphicsItem *item, DSPageGraphicsItem *page);

// Font kind the text dialog speaks of: 1 for system (Qt) fonts, 0 for the printer font.
int dialogFontKind(const DSContentBaseGraphicsItem *item)
{
    // Every kind other than the QPainter one counts as 0, so a bitmap text item also opens in the
    // dialog as printer font.
    return item->itemType == DSContentBaseGraphicsItem::ItemTypeMultiLineQPainterText ? 1 : 0;
}

// Reads contentSizeMM as it stands at the call, so it has to come after the setters that change
// the content. Called earlier, it would give the item the size of its old content.
void fitItemToContent(DSContentBaseRectGraphicsItem *item)
{
    item->setItemSizeMM(item->contentSizeMM);
}

// A text item whose font kind changed is replaced by one of the other kind, in the same place
// of the stacking order, so that it stays above and below the same items.
DSContentTextGraphicsItem *replaceTextItem(MainWindow *window, DSContentTextGraphicsItem *old,
                                           const TextDialogValues &v, DSPageGraphicsItem *page)
{
    DSContentTextGraphicsItem *item = nullptr;
    // 0 gives the TrueType item, and any other value gives the QPainter item. Bitmap kinds are not
    // created here.
    if (v.fontKind == 0)
        item = new DSContentMultiLineTrueTypeTextGraphicsItem(page);
    else
        item = new DSContentMultiLineQPainterTextGraphicsItem(page);
    // stackBefore only has an effect between siblings of equal Z value, so the Z value is copied
    // first. Both steps need the old item still alive and in its place.
    item->setZValue(old->zValue());
    item->stackBefore(old);
    // Taken as a copy, because the old item is deleted before these options serve as the base for
    // the new one.
    const DSContentTextDrawOptions drawBase = old->drawOptions;
    // removeItem hands ownership to the caller, which makes the delete below the one that ends the
    // item. An item without a scene skips this step and is simply deleted.
    if (QGraphicsScene *scene = old->scene())
        scene->removeItem(old);
    delete old;

    CanvasItemSetup_TakePageScaleAndDPI(item, page);
    CanvasItemSetup_ApplyTextValues(item, v, drawBase, page);
    CanvasItemSetup_EnableUpdates(item);
    // The selection went away with the old item. Selecting the new one lets the next "Properties"
    // action find it again.
    item->setSelected(true);
    SetPageChildItemVariousDefault(item, window);
    return item;
}

// One set of values, v, makes the round trip: filled from the item, shown in the dialog,
// overwritten by the accepted input, then applied. A cancelled dialog returns before anything on
// the item is touched.
bool editText(MainWindow *window, DSContentTextGraphicsItem *item, DSPageGraphicsItem *page)
{
    TextDialogValues v;
    v.x = item->itemPosMM.x();
    v.y = item->itemPosMM.y();
    v.scaleWidth = item->drawOptions.scaleWidth;
    v.scaleHeight = item->drawOptions.scaleHeight;
    v.fontKind = dialogFontKind(item);
    v.fontName = item->fontOptions.fontName;
    v.fontSize = item->fontOptions.fontSize;
    v.textAlignment = item->drawOptions.textAlignment;
    v.contentLayout = item->contentLayoutToItemFlag;
    v.bold = item->drawOptions.bold;
    v.inverse = item->drawOptions.inverse;
    v.underline = item->drawOptions.underline;
    v.rotation = CanvasItemSetup_WholeDegrees(item->rotation());
    v.text = item->text;

    EditTextDialog dialog(window);
    dialog.setSupportFontSizeList(item->fontSizeList);
    dialog.setTextProperties(v.x, v.y, v.scaleWidth, v.scaleHeight, v.fontKind, v.fontName, v.fontSize, v.textAlignment,
                             v.contentLayout, v.bold, v.inverse, v.underline, v.rotation, v.text);
    // Kept apart because getTextProperties overwrites v.fontKind. For a TrueType item this is 0;
    // if the user picks a system font, v.fontKind comes back as 1 and the item is replaced. A
    // bitmap item left at 0 keeps its own class.
    const int kindBefore = v.fontKind;
    dialog.exec();
    if (!dialog.accepted)
        return false;
    dialog.getTextProperties(&v.x, &v.y, &v.scaleWidth, &v.scaleHeight, &v.fontKind, &v.fontName, &v.fontSize,
                             &v.textAlignment, &v.contentLayout, &v.bold, &v.inverse, &v.underline, &v.rotation,
                             &v.text);
    if (v.fontKind != kindBefore) {
        // This call deletes item, so nothing may use the pointer afterwards. The function returns
        // at once, without the fitting step below.
        replaceTextItem(window, item, v, page);
        return true;
    }
    CanvasItemSetup_ApplyTextValues(item, v, item->drawOptions, page);
    fitItemToContent(item);
    return true;
}

bool editBarcode(MainWindow *window, DSContentBarcodeGraphicsItem *item, DSPageGraphicsItem *page)
{
    Q_UNUSED(page)
    double x = item->itemPosMM.x(), y = item->itemPosMM.y(), height = item->barcodeHeightMM;
    int layout = item->contentLayoutToItemFlag, narrow = item->barcodeNarrowBarDots, wide = item->barcodeWideBarDots;
    int type = item->barcodeType, hr = item->barcodeBottomHRTextPrintable;
    // The dialog works with whole degrees, and an accepted edit writes this int back, so the item
    // ends with a whole-number rotation.
    int rotation = CanvasItemSetup_WholeDegrees(item->rotation());
    QString data = item->text;
    EditBarcodeDialog dialog(window);
    dialog.setBarcodeProperties(x, y, height, layout, narrow, wide, type, hr, rotation, data);
    dialog.exec();
    if (!dialog.accepted)
        return false;
    dialog.getBarcodeProperties(&x, &y, &height, &layout, &narrow, &wide, &type, &hr, &rotation, &data);

    item->setItemPosMM(QPointF(x, y));
    // Each setter renders again only for a value that changed.
    item->setBarcodeHeightMM(height);
    item->setBarcodeType(type);
    item->setText(data);
    item->setBarcodeNarrowBarDots(narrow);
    item->setBarcodeWideBarDots(wide);
    item->setBarcodeBottomHRTextPrintable(hr);
    item->setRotation(rotation);
    CanvasItemSetup_SetContentLayout(item, layout);
    // Comes last, since type, data, bar widths and height can all alter the size of the rendered
    // barcode.
    fitItemToContent(item);
    return true;
}

bool editQRCode(MainWindow *window, DSContentQRCodeGraphicsItem *item, DSPageGraphicsItem *page)
{
    // The page is not needed here, but all the handlers share one signature so that they fit in
    // kEditRows.
    Q_UNUSED(page)
    double x = item->itemPosMM.x(), y = item->itemPosMM.y();
    int layout = item->contentLayoutToItemFlag, unit = item->unitWidth, level = item->errorCorrectionLevel;
    QString data = item->text;
    EditQRCodeDialog dialog(window);
    dialog.setQRCodeProperties(x, y, layout, unit, level, data);
    dialog.exec();
    if (!dialog.accepted)
        return false;
    // Rotation is not among the values exchanged, so unlike a barcode, a QR code keeps the
    // rotation it had.
    dialog.getQRCodeProperties(&x, &y, &layout, &unit, &level, &data);

    item->setItemPosMM(QPointF(x, y));
    item->setUnitWidth(unit);
    item->setErrorCorrectionLevel(level);
    item->setText(data);
    CanvasItemSetup_SetContentLayout(item, layout);
    fitItemToContent(item);
    return true;
}

bool editRectangle(MainWindow *window, DSContentRectGraphicsItem *item, DSPageGraphicsItem *page)
{
    Q_UNUSED(page)
    double x, y, w, h;
    QColor color;
    // Fills the locals, which have no values before this call. Width and height are edited
    // directly, so no fitting to content follows.
    item->getRectProperties(&x, &y, &w, &h, &color);
    EditRectDialog dialog(window);
    dialog.setRectProperties(x, y, w, h, color);
    dialog.exec();
    if (!dialog.accepted)
        return false;
    dialog.getRectProperties(&x, &y, &w, &h, &color);
    item->setRectProperties(x, y, w, h, color);
    return true;
}

bool editLine(MainWindow *window, DSContentLineGraphicsItem *item, DSPageGraphicsItem *page)
{
    Q_UNUSED(page)
    double x1, y1, x2, y2, thickness;
    QColor color;
    item->getLineProperties(&x1, &y1, &x2, &y2, &thickness, &color);
    EditLineDialog dialog(window);
    dialog.setLineProperties(x1, y1, x2, y2, thickness, color);
    dialog.exec();
    if (!dialog.accepted)
        return false;
    dialog.getLineProperties(&x1, &y1, &x2, &y2, &thickness, &color);
    item->setLineProperties(x1, y1, x2, y2, thickness, color);
    return true;
}

bool editBox(MainWindow *window, DSContentBoxGraphicsItem *item, DSPageGraphicsItem *page)
{
    Q_UNUSED(page)
    double x, y, w, h, thickness = item->borderThickness;
    QColor color;
    item->getRectProperties(&x, &y, &w, &h, &color);
    EditBoxDialog dialog(window);
    dialog.setBoxProperties(x, y, w, h, thickness, color);
    dialog.exec();
    if (!dialog.accepted)
        return false;
    dialog.getBoxProperties(&x, &y, &w, &h, &thickness, &color);
    item->setRectProperties(x, y, w, h, color);
    // The border thickness is not part of setRectProperties. It is written straight to the field,
    // so the repaint has to be requested here, and only when the value differs.
    if (thickness != item->borderThickness) {
        item->borderThickness = thickness;
        item->update();
    }
    return true;
}

// Only the picture is edited: the position is read at the start and written back unchanged, while
// the size follows from the new picture. Every early return leaves the item as it was.
bool editPicture(MainWindow *window, DSContentImageGraphicsItem *item, DSPageGraphicsItem *page)
{
    if (item->image.isNull())
        return false;
    const QPointF pos = item->itemPosMM;
    QImage picture = item->image;
    // Flattened onto white-as-colour-1 first, so that transparent parts of the stored picture
    // come to the dialog as background and not as black.
    QImage mono(picture.size(), QImage::Format_Mono);
    // A newly made QImage has undefined pixels, so the fill must come before the drawing.
    mono.fill(Qt::color1);
    QPainter painter;
    // If painting cannot start, the dialog gets the stored picture as it is.
    if (painter.begin(&mono)) {
        painter.drawImage(0, 0, picture);
        painter.end();
        picture = mono;
    }

    {
        EditImageDialog dialog(window);
        dialog.setOriginalImage(picture);
        dialog.exec();
        // An accepted dialog without a converted picture is treated like a cancelled one.
        if (!dialog.accepted || dialog.convertedImage.isNull())
            return false;
        picture = dialog.convertedImage;
    }
    picture = CanvasItemSetup_PictureForPage(picture, page);
    // The current pixel count is passed along for the check. The cast makes the multiplication
    // 64-bit: 50000 x 50000 is 2500000000, more than a 32-bit int can hold.
    if (!CanvasItemSetup_PictureFitsPage(window, picture, page, qint64(item->image.width()) * item->image.height()))
        return false;
    // Width is converted with the horizontal resolution and height with the vertical one, as the
    // two may differ.
    item->setRectProperties(pos.x(), pos.y(), CanvasItemSetup_DotsToMM(picture.width(), page->widthDPI),
                            CanvasItemSetup_DotsToMM(picture.height(), page->heightDPI), QColor(Qt::white));
    item->setImage(picture);
    return true;
}

using B = DSContentBaseGraphicsItem;

// The dialog of each kind, by type code. A table is edited on the canvas, by its grid lines and
// its cells: its row opens no dialog.
const DSItemKindRow<EditItemFn> kEditRows[] = {
    DSItemKind_Row<EditItemFn, editPicture>(B::ItemTypeImage),
    DSItemKind_Row<EditItemFn, editBarcode>(B::ItemTypeBarcode),
    DSItemKind_Row<EditItemFn, editLine>(B::ItemTypeLine),
    DSItemKind_Row<EditItemFn, editRectangle>(B::ItemTypeRect),
    DSItemKind_Row<EditItemFn, editBox>(B::ItemTypeBox),
    DSItemKind_Row<EditItemFn, editText>(B::ItemTypeSingleLineBitmapText),
    DSItemKind_Row<EditItemFn, editQRCode>(B::ItemTypeQRCode),
    DSItemKind_Row<EditItemFn, nullptr>(B::ItemTypeSheet),
    DSItemKind_Row<EditItemFn, editText>(B::ItemTypeMultiLineTrueTypeText),
    DSItemKind_Row<EditItemFn, editText>(B::ItemTypeMultiLineQPainterText),
    DSItemKind_Row<EditItemFn, editText>(B::ItemTypeMultiLineBitmapText),
};

} // namespace

bool MainWindow_HasItemEditRow(int type)
{
    // Looks only for the row, not its handler, so ItemTypeSheet gives true although its handler is
    // null. A type code without a row gives false.
    return DSItemKind_Find(kEditRows, type) != nullptr;
}

void MainWindow::registerItemPropertiesActions()
{
    setActionHandler(actionProperties, [this](bool) {
        DSPageWidget *widget = pageWidget();
        if (!widget)
            return;
        // With several items selected, only the first in child order is edited.
        const QList<QGraphicsItem *> selected = GetSelectedPageChildItems(widget->pageItem);
        if (selected.isEmpty())
            return;
        auto *item = dynamic_cast<DSContentBaseGraphicsItem *>(selected.first());
        if (!item)
            return;
        const auto *row = DSItemKind_Find(kEditRows, item->itemType);
        // The order of the tests matters: row is null for an unlisted kind, and handlers[0] is
        // null for a table. The label counts as changed only when the handler returns true. After
        // the call item may be gone, because editText can replace it.
        if (row && row->handlers[0] && row->handlers[0](this, item, widget->pageItem))
            markLabelModified();
    });
}
