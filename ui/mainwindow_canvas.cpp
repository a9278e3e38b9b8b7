// Canvas interaction of the main window: clicks on the page, key moves, item defaults.

#include "ui/mainwindow_canvas.h"

#include "ui/mainwindow.h"

#include "app/selectimageutils.h"
#include "app/settingsutils.h"
#include "ui/appglobals.h"
#include "ui/canvasitemsetup.h"
#include "ui/editbarcodedialog.h"
#include "ui/editboxdialog.h"
#include "ui/editimagedialog.h"
#include "ui/editlinedialog.h"
#include "ui/editqrcodedialog.h"
#include "ui/editrectdialog.h"
#include "ui/edittextdialog.h"

#include "document/dscontentbarcodegraphicsitem.h"
#include "document/dscontentboxgraphicsitem.h"
#include "document/dscontentimagegraphicsitem.h"
#include "document/dscontentlinegraphicsitem.h"
#include "document/dscontentmultilineqpaintertextgraphicsitem.h"
#include "document/dscontentmultilinetruetypetextgraphicsitem.h"
#include "document/dscontentqrcodegraphicsitem.h"
#include "document/dscontentsheetgraphicsitem.h"
#include "document/dspagegraphicsitem.h"
#include "document/dspagegraphicsitemutils.h"
#include "document/dspagegraphicsitemutils_items.h"
#include "document/dspagegraphicsscene.h"
#include "document/dspagegraphicsview.h"
#include "document/dspagewidget.h"
#include "document/dsitemkindtable.h"

#include <QAction>
#include <QKeyEvent>

#include <cmath>
#include <memory>

#include <malloc.h>

namespace {

// A click-to-create branch: opens its dialog with defaults at the clicked position (mm) and,
// when accepted, returns the new item as a child of the page; null when nothing was created.
using CreateItemFn = DSContentRectGraphicsItem *(*)(MainWindow *window, DSPageGraphicsItem *page, QPointF mm);

// Like the other dialog-based creators, this allocates the item only after the dialog was
// accepted, so a cancel leaves the page untouched. The new item gets the page as its parent, which
// then owns it; the caller uses the returned pointer but must not delete it.
DSContentRectGraphicsItem *createText(MainWindow *window, DSPageGraphicsItem *page, QPointF mm)
{
    TextDialogValues v;
    v.x = mm.x();
    v.y = mm.y();
    // Without settings the font kind and name keep the defaults of TextDialogValues.
    if (pAppSettings)
        SettingsUtils::Utils_LoadEditTextFontFromSettings(pAppSettings, &v.fontKind, &v.fontName);
    // The inner quotes are part of the value: the item's text starts as "Text" with its quotation
    // marks, as the barcode and QR code defaults do with theirs.
    v.text = QStringLiteral("\"Text\"");

    EditTextDialog dialog(window);
    // The printer font's sizes, whatever font kind is preselected.
    dialog.setSupportFontSizeList(DSContentMultiLineTrueTypeTextGraphicsItem().fontSizeList);
    dialog.setTextProperties(v.x, v.y, v.scaleWidth, v.scaleHeight, v.fontKind, v.fontName, v.fontSize, v.textAlignment,
                             v.contentLayout, v.bold, v.inverse, v.underline, v.rotation, v.text);
    dialog.exec();
    if (!dialog.accepted)
        return nullptr;
    // Reads back every value, position included, so the clicked point is only a proposal that the
    // user can change in the dialog.
    dialog.getTextProperties(&v.x, &v.y, &v.scaleWidth, &v.scaleHeight, &v.fontKind, &v.fontName, &v.fontSize,
                             &v.textAlignment, &v.contentLayout, &v.bold, &v.inverse, &v.underline, &v.rotation,
                             &v.text);

    DSContentTextGraphicsItem *item = nullptr;
    // Font kind 0 is the printer's TrueType text; any other value makes an item drawn by QPainter.
    // The kind decides the class, so it must be known before the item is constructed.
    if (v.fontKind == 0)
        item = new DSContentMultiLineTrueTypeTextGraphicsItem(page);
    else
        item = new DSContentMultiLineQPainterTextGraphicsItem(page);
    // Each creator takes the page's scale and DPI before it sets a position or size in
    // millimetres. Keep that order when adding a kind.
    CanvasItemSetup_TakePageScaleAndDPI(item, page);
    CanvasItemSetup_ApplyTextValues(item, v, DSContentTextDrawOptions(), page);
    // Comes last, after all values are in place, so that the item does not have to follow each
    // setter on its own.
    CanvasItemSetup_EnableUpdates(item);
    return item;
}

DSContentRectGraphicsItem *createBarcode(MainWindow *window, DSPageGraphicsItem *page, QPointF mm)
{
    double x = mm.x(), y = mm.y(), height = 6.0;
    int layout = 0x44, narrow = 2, wide = 3, type = 8, hr = 2, rotation = 0;
    QString data = QStringLiteral("\"No.123456\"");
    EditBarcodeDialog dialog(window);
    dialog.setBarcodeProperties(x, y, height, layout, narrow, wide, type, hr, rotation, data);
    dialog.exec();
    if (!dialog.accepted)
        return nullptr;
    dialog.getBarcodeProperties(&x, &y, &height, &layout, &narrow, &wide, &type, &hr, &rotation, &data);

    auto *item = new DSContentBarcodeGraphicsItem(page);
    // Same order as in createText(): scale and DPI first, then the values from the dialog, and
    // updates enabled at the end.
    CanvasItemSetup_TakePageScaleAndDPI(item, page);
    item->setItemPosMM(QPointF(x, y));
    item->setRotation(rotation);
    item->setBarcodeHeightMM(height);
    item->setBarcodeType(type);
    CanvasItemSetup_LinkToPageVariables(item, page);
    item->setBarcodeBottomHRTextPrintable(hr);
    item->setBarcodeNarrowBarDots(narrow);
    item->setBarcodeWideBarDots(wide);
    item->setText(data);
    CanvasItemSetup_SetContentLayout(item, layout);
    CanvasItemSetup_EnableUpdates(item);
    return item;
}

DSContentRectGraphicsItem *createQRCode(MainWindow *window, DSPageGraphicsItem *page, QPointF mm)
{
    double x = mm.x(), y = mm.y();
    int layout = 0x44, unit = 3, level = 0;
    QString data = QStringLiteral("\"Hello\"");
    EditQRCodeDialog dialog(window);
    dialog.setQRCodeProperties(x, y, layout, unit, level, data);
    dialog.exec();
    if (!dialog.accepted)
        return nullptr;
    dialog.getQRCodeProperties(&x, &y, &layout, &unit, &level, &data);

    auto *item = new DSContentQRCodeGraphicsItem(page);
    CanvasItemSetup_TakePageScaleAndDPI(item, page);
    item->setItemPosMM(QPointF(x, y));
    item->setUnitWidth(unit);
    item->setErrorCorrectionLevel(level);
    item->setText(data);
    CanvasItemSetup_LinkToPageVariables(item, page);
    CanvasItemSetup_SetContentLayout(item, layout);
    CanvasItemSetup_EnableUpdates(item);
    return item;
}

DSContentRectGraphicsItem *createRectangle(MainWindow *window, DSPageGraphicsItem *page, QPointF mm)
{
    double x = mm.x(), y = mm.y(), w = 10.0, h = 5.0;
    QColor color(Qt::black);
    EditRectDialog dialog(window);
    dialog.setRectProperties(x, y, w, h, color);
    dialog.exec();
    if (!dialog.accepted)
        return nullptr;
    dialog.getRectProperties(&x, &y, &w, &h, &color);

    auto *item = new DSContentRectGraphicsItem(page);
    CanvasItemSetup_TakePageScaleAndDPI(item, page);
    item->setRectProperties(x, y, w, h, color);
    return item;
}

DSContentRectGraphicsItem *createLine(MainWindow *window, DSPageGraphicsItem *page, QPointF mm)
{
    // The proposed line is horizontal and 10 mm long: a click at (20, 15) offers (20, 15) to (30,
    // 15) with a thickness of 0.5 mm.
    double x1 = mm.x(), y1 = mm.y(), x2 = mm.x() + 10.0, y2 = mm.y(), thickness = 0.5;
    QColor color(Qt::black);
    EditLineDialog dialog(window);
    dialog.setLineProperties(x1, y1, x2, y2, thickness, color);
    dialog.exec();
    if (!dialog.accepted)
        return nullptr;
    dialog.getLineProperties(&x1, &y1, &x2, &y2, &thickness, &color);

    auto *item = new DSContentLineGraphicsItem(page);
    // Snapping is off while the end points from the dialog are applied.
    // SetPageChildItemVariousDefault() later reaches setUpLine(), which turns it on and widens the
    // tolerance from 5 to 15; the angle list set here stays in use.
    item->rotationSnapEnabled = false;
    item->rotationSnapTolerance = 5;
    item->rotationSnapAngles = {0, 45, 90, 135, 180, 225, 270, 315, 360};
    CanvasItemSetup_TakePageScaleAndDPI(item, page);
    item->setLineProperties(x1, y1, x2, y2, thickness, color);
    return item;
}

DSContentRectGraphicsItem *createBox(MainWindow *window, DSPageGraphicsItem *page, QPointF mm)
{
    double x = mm.x(), y = mm.y(), w = 10.0, h = 5.0, thickness = 0.5;
    QColor color(Qt::black);
    EditBoxDialog dialog(window);
    dialog.setBoxProperties(x, y, w, h, thickness, color);
    dialog.exec();
    if (!dialog.accepted)
        return nullptr;
    dialog.getBoxProperties(&x, &y, &w, &h, &thickness, &color);

    auto *item = new DSContentBoxGraphicsItem(page);
    CanvasItemSetup_TakePageScaleAndDPI(item, page);
    item->setRectProperties(x, y, w, h, color);
    // The border thickness is not among the rectangle properties and is written straight to the
    // member, so a repaint has to be requested by hand.
    if (item->borderThickness != thickness) {
        item->borderThickness = thickness;
        item->update();
    }
    return item;
}

DSContentRectGraphicsItem *createPicture(MainWindow *window, DSPageGraphicsItem *page, QPointF mm)
{
    // A picture has no position dialog: it goes exactly where the page was clicked. A null image
    // stands for "nothing chosen" here and after the conversion dialog.
    QImage picture = Utils_SelectImage(window);
    if (picture.isNull())
        return nullptr;
    {
        // The inner block ends the dialog before the picture is adapted to the page and checked;
        // the converted image is copied out first.
        EditImageDialog dialog(window);
        dialog.setOriginalImage(picture);
        dialog.exec();
        // A rejected dialog yields a null image, so the one test below covers both a cancel and an
        // accepted dialog without a result.
        picture = dialog.accepted ? dialog.convertedImage : QImage();
    }
    if (picture.isNull())
        return nullptr;
    // Adapted before the fit check, so that the size being checked is the size that the item will
    // get.
    picture = CanvasItemSetup_PictureForPage(picture, page);
    if (!CanvasItemSetup_PictureFitsPage(window, picture, page, 0))
        return nullptr;

    auto *item = new DSContentImageGraphicsItem(page);
    CanvasItemSetup_TakePageScaleAndDPI(item, page);
    // Each picture pixel takes one printer dot, so the size in millimetres follows from the page's
    // DPI on each axis: 203 pixels at 203 DPI are 25.4 mm.
    item->setRectProperties(mm.x(), mm.y(), CanvasItemSetup_DotsToMM(picture.width(), page->widthDPI),
                            CanvasItemSetup_DotsToMM(picture.height(), page->heightDPI), QColor(Qt::white));
    item->setImage(picture);
    return item;
}

// The action is a pointer to a MainWindow member, not a QAction pointer, because the table is
// constant while the actions exist only once a window has created them.
struct CreateRow {
    QAction *MainWindow::*action;
    CreateItemFn create;
};

// A new drawing tool needs a row here. An action without one can still be active, but a click then
// only switches it off and creates nothing.
const CreateRow kCreateRows[] = {
    {&MainWindow::actionText, createText},       {&MainWindow::actionBarcode, createBarcode},
    {&MainWindow::actionQRCode, createQRCode},   {&MainWindow::actionRectangle, createRectangle},
    {&MainWindow::actionLine, createLine},       {&MainWindow::actionBox, createBox},
    {&MainWindow::actionPicture, createPicture},
};

// Rectangles of every kind are resized from the bottom-right corner only; a line from its two
// ends and its thickness handle.
void setHandles(DSContentRectGraphicsItem *item, bool line)
{
    // All other handles are switched off explicitly, so the result does not depend on what the
    // item showed before and the function can be repeated on the same item.
    item->setContentMoveControllerVisible(false);
    item->setContentResizeControllerVisible(false, false, false, false, false, false, false, false);
    item->setItemRotateControllerVisible(false);
    item->setItemMoveControllerVisible(false);
    if (line)
        item->setItemResizeControllerVisible(false, false, false, true, true, false, true, false);
    else
        item->setItemResizeControllerVisible(false, false, false, false, false, false, false, true);
}

// Screen pixels in 5 mm, plus one: a line is thin, so its handles stand well clear of it.
int lineControllerMargin()
{
    // At 96 DPI this is 96 / 25.4 * 5 = 18.9, cut to 18, plus one: 19 pixels.
    return int(std::trunc(DSContentRectGraphicsItem::screenPhysicalDpi() / 25.4 * 5.0)) + 1;
}

// An arrow key or its number-pad digit, and the move it makes.
struct KeyMove {
    int key;
    int digit;
    double dotsX, dotsY; // without Ctrl
    double stepX, stepY; // with Ctrl: whole millimetres
};

// Y grows downwards, so Down is positive. Each row moves along one axis only, and eventFilter()
// relies on that to pick the axis. Qt reports the same key code for a digit on the number pad and
// in the top row, so both match.
const KeyMove kKeyMoves[] = {
    {Qt::Key_Down, Qt::Key_2, 0, 1, 0, 1.0},
    {Qt::Key_Up, Qt::Key_8, 0, -1, 0, -1.0},
    {Qt::Key_Right, Qt::Key_6, 1, 0, 1.0, 0},
    {Qt::Key_Left, Qt::Key_4, -1, 0, -1.0, 0},
};

} // namespace

// Nothing to register: the functions in this file are driven by canvas signals and key events, not
// by the action table.
void MainWindow::registerCanvasActions() {}

// Creates one item with the active drawing tool. The tool is good for a single click: it is
// switched off whether the click misses the page, the dialog is cancelled or an item is created.
void MainWindow::onPageViewMouseClicked(const QPoint &clickedPosOnPageView)
{
    DSPageWidget *widget = pageWidget();
    // Accepts only the signal of the current page view. Called outside a signal, sender() is null
    // and the click is ignored.
    if (!widget || sender() != widget->pageView)
        return;
    DSPageGraphicsItem *page = widget->pageItem;
    // From view to scene to page coordinates, which takes scrolling, view zoom and the page's
    // place in the scene out of the point.
    const QPointF p = page->mapFromScene(widget->pageView->mapToScene(clickedPosOnPageView));

    if (!activeDrawAction)
        return;
    QAction *action = activeDrawAction;
    page->unsetCursor();
    // setChecked() emits toggled() but not triggered(), so the action dispatcher does not run
    // again.
    action->setChecked(false);
    if (!page->contains(p)) {
        activeDrawAction = nullptr;
        return;
    }

    // Page units become millimetres by dividing by scale and DPI: x = 406 at scale 2 and 203 DPI
    // is 406 / 2 / 203 * 25.4 = 25.4 mm. A zero scale or DPI gives 0 instead of a division by
    // zero.
    QPointF mm(0, 0);
    if (page->pageScale != 0) {
        mm.setX(page->widthDPI == 0 ? 0.0 : p.x() / page->pageScale / page->widthDPI * 25.4);
        mm.setY(page->heightDPI == 0 ? 0.0 : p.y() / page->pageScale / page->heightDPI * 25.4);
    }

    for (const CreateRow &row : kCreateRows) {
        if (this->*row.action != action)
            continue;
        // Runs the modal dialog, so the call returns only when the user has finished. Null means
        // no item, and then the label is not marked modified.
        DSContentRectGraphicsItem *item = row.create(this, page, mm);
        if (item) {
            item->setSelected(true);
            // The creators set only the content; handles, minimum size and mouse connections come
            // from here, and without this call the item could not open its properties by mouse.
            SetPageChildItemVariousDefault(item, this);
            markLabelModified();
        }
        break;
    }
    activeDrawAction = nullptr;
}

// Also serves the left double click, see SetPageChildItemVariousDefault(). The selection is
// reduced to the item that sent the signal, so "Properties" does not pick up items selected
// earlier.
void MainWindow::onMouseRightButtonPressedOnItem()
{
    DSPageWidget *widget = pageWidget();
    if (!widget)
        return;
    // selectedItems() returns a list of its own, so deselecting inside the loop does not disturb
    // the iteration.
    for (QGraphicsItem *selected : widget->pageScene->selectedItems())
        selected->setSelected(false);
    if (auto *item = qobject_cast<DSContentBaseGraphicsItem *>(sender()))
        item->setSelected(true);
    // Goes through the action's triggered() signal and so through the dispatcher, as if chosen
    // from the menu; a disabled action does nothing.
    actionProperties->activate(QAction::Trigger);
}

// Moves the selected items by keyboard. A handled key returns true and ends there, so the watched
// object does not also act on it, for instance by scrolling.
bool MainWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (!watched || event->type() != QEvent::KeyPress)
        return QMainWindow::eventFilter(watched, event);
    DSPageWidget *widget = pageWidget();
    const QList<QGraphicsItem *> items =
        widget ? GetSelectedPageChildItems(widget->pageItem) : QList<QGraphicsItem *>();
    // With nothing selected the arrow keys keep their normal meaning for the watched object.
    if (items.isEmpty())
        return QMainWindow::eventFilter(watched, event);

    const auto *keyEvent = static_cast<QKeyEvent *>(event);
    const bool ctrl = keyEvent->modifiers() & Qt::ControlModifier;
    for (const KeyMove &move : kKeyMoves) {
        if (keyEvent->key() != move.key && keyEvent->key() != move.digit)
            continue;
        // Left alone moves by -1 printer dot, Ctrl+Left by -1.0 mm. With Ctrl, a zero stepX means
        // that the row is a vertical move.
        if (!ctrl)
            DSPageGraphicsItemUtils_MoveItemsInPrintDot(items, move.dotsX, move.dotsY);
        else if (move.stepX != 0)
            DSPageGraphicsItemUtils_MoveItemsXInMMUnit(items, move.stepX);
        else
            DSPageGraphicsItemUtils_MoveItemsYInMMUnit(items, move.stepY);
        markLabelModified();
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

namespace {

// What the canvas sets on an item of each kind beyond its handles and minimum size.
void setUpBox(DSContentBoxGraphicsItem *box)
{
    box->interiorSelectable = true;
}

// A table is a box whose grid lines are dragged on the canvas.
void setUpTable(DSContentSheetGraphicsItem *table)
{
    setUpBox(table);
    table->lineControllerEnabled = true;
    // The flag is a plain member, so the line handles follow it only after this call.
    table->updateLineControllerVisibility();
}

void setUpBarcode(DSContentBarcodeGraphicsItem *barcode)
{
    barcode->itemControllerMode = DSContentBarcodeGraphicsItem::ControllerModeBarSize;
}

void setUpQRCode(DSContentQRCodeGraphicsItem *qrcode)
{
    qrcode->itemControllerMode = DSContentQRCodeGraphicsItem::ControllerModeUnitWidth;
}

void setUpText(DSContentTextGraphicsItem *text)
{
    text->itemControllerMode = DSContentTextGraphicsItem::ControllerModeFontSize;
}

void setUpLine(DSContentLineGraphicsItem *line)
{
    // Replaces the values that createLine() set while building the item, and gives lines from
    // other sources the same snapping.
    line->rotationSnapEnabled = true;
    line->rotationSnapTolerance = 15;
}

using CanvasSetup = void (*)(DSContentRectGraphicsItem *item);
using B = DSContentBaseGraphicsItem;

// Each handler takes its concrete class, so the kind in a row must belong to that class. Kinds
// without a row get only the shared setup in SetPageChildItemVariousDefault().
const DSItemKindRow<CanvasSetup> kCanvasSetups[] = {
    DSItemKind_Row<CanvasSetup, setUpBarcode>(B::ItemTypeBarcode),
    DSItemKind_Row<CanvasSetup, setUpLine>(B::ItemTypeLine),
    DSItemKind_Row<CanvasSetup, setUpBox>(B::ItemTypeBox),
    DSItemKind_Row<CanvasSetup, setUpText>(B::ItemTypeSingleLineBitmapText),
    DSItemKind_Row<CanvasSetup, setUpQRCode>(B::ItemTypeQRCode),
    DSItemKind_Row<CanvasSetup, setUpTable>(B::ItemTypeSheet),
    DSItemKind_Row<CanvasSetup, setUpText>(B::ItemTypeMultiLineTrueTypeText),
    DSItemKind_Row<CanvasSetup, setUpText>(B::ItemTypeMultiLineQPainterText),
    DSItemKind_Row<CanvasSetup, setUpText>(B::ItemTypeMultiLineBitmapText),
};

} // namespace

// Makes an item editable on the canvas. It may run repeatedly on the same item; items not derived
// from DSContentRectGraphicsItem are left alone.
void SetPageChildItemVariousDefault(QGraphicsItem *graphicsItem, MainWindow *window)
{
    auto *item = dynamic_cast<DSContentRectGraphicsItem *>(graphicsItem);
    if (!item)
        return;
    item->setFlag(QGraphicsItem::ItemIsMovable, true);

    const int type = item->itemType;
    // The traits decide handles and minimum size. A kind with neither trait keeps the handles and
    // limits it has; if a kind had both, its handles would be those of a line but its minimum size
    // that of a frame.
    const bool line = DSPageGraphicsItemUtils_KindHasTrait(type, DSPageGraphicsItemUtils_EndHandles);
    const bool framed = DSPageGraphicsItemUtils_KindHasTrait(type, DSPageGraphicsItemUtils_FrameHandles);
    if (line || framed)
        setHandles(item, line);
    if (line)
        item->setControllerBoxMargin(lineControllerMargin());
    // Runs after the shared handles are set, so a kind can add its own, as a table does with its
    // grid lines.
    if (const auto *row = DSItemKind_Find(kCanvasSetups, type))
        row->handlers[0](item);

    if (framed) {
        item->itemMinimumSizeMMEnabled = true;
        item->itemMinimumSizeMM = QSizeF(1.0, 1.0);
    } else if (line) {
        // At least 1 mm long and one printer dot thick.
        item->itemMinimumSizeMMEnabled = true;
        item->itemMinimumSizeMM = QSizeF(1.0, 0.0);
        item->itemMinimumSizeDotsEnabled = true;
        item->itemMinimumSizeDots = QSizeF(0.0, 1.0);
    }

    // Unique connections: an item that gets its defaults again (a loaded label, a copy) must
    // still open one dialog per click, not one per call.
    if (!window)
        return;
    QObject::connect(item, &DSContentBaseGraphicsItem::mouseRightButtonClicked, window,
                     &MainWindow::onMouseRightButtonPressedOnItem, Qt::UniqueConnection);
    QObject::connect(item, &DSContentBaseGraphicsItem::mouseLeftButtonDoubleClicked, window,
                     &MainWindow::onMouseRightButtonPressedOnItem, Qt::UniqueConnection);
    // Only items that carry text report a plain left press to the window.
    if (dynamic_cast<DSContentTextInterface *>(item))
        QObject::connect(item, &DSContentBaseGraphicsItem::mouseLeftButtonPressed, window,
                         &MainWindow::onMouseLeftButtonPressedOnItem, Qt::UniqueConnection);
}

// A null window is allowed: the items then get handles and limits but no mouse connections.
void SetPageChildItemsVariousDefault(const QList<QGraphicsItem *> &items, MainWindow *window)
{
    for (QGraphicsItem *item : items)
        SetPageChildItemVariousDefault(item, window);
}

// Looks at direct children only and skips those that are not content items. The page keeps
// ownership, and a null page gives an empty list.
QList<QGraphicsItem *> GetSelectedPageChildItems(DSPageGraphicsItem *page)
{
    QList<QGraphicsItem *> selected;
    if (!page)
        return selected;
    for (QGraphicsItem *child : page->childItems()) {
        if (child->isSelected() && dynamic_cast<DSContentBaseGraphicsItem *>(child))
            selected.append(child);
    }
    return selected;
}

// Empties the page but keeps the page item itself. Pointers to its former content items are
// invalid afterwards. A null scene is accepted, since deleting an item also detaches it from its
// scene.
void ClearPageItem(DSPageGraphicsItem *page, DSPageGraphicsScene *scene)
{
    if (!page)
        return;
    int deleted = 0;
    // childItems() returns a copy, so deleting children does not upset the loop.
    for (QGraphicsItem *child : page->childItems()) {
        if (!dynamic_cast<DSContentBaseGraphicsItem *>(child))
            continue;
        // removeItem() hands ownership back to the caller, which is why the delete below is
        // needed.
        if (scene)
            scene->removeItem(child);
        delete child;
        ++deleted;
    }
    // glibc keeps what a large label freed for later allocations, and the program may then run
    // for hours with small labels: the free heap is handed back to the system.
    if (deleted >= kClearPageItemTrimItems)
        malloc_trim(0);
    // Drops the print settings too; SetPagePropertiesVariousDefault() puts the three standard ones
    // back.
    page->pageProperties.clear();
    page->variableInterfaceManager.variableInterfaceType = 1;
    page->variableInterfaceManager.eplVariableInterface.variables.clear();
    page->variableInterfaceManager.eplVariableInterface.counters.clear();
    // The fields above were changed directly, so the page is told once, after the last of them.
    page->noteChanged();
}

// Overwrites these three entries and leaves other page properties as they are. The values are
// stored as strings.
void SetPagePropertiesVariousDefault(DSPageGraphicsItem *page)
{
    if (!page)
        return;
    page->pageProperties.insert(QStringLiteral("PrintSpeed"), QStringLiteral("4"));
    page->pageProperties.insert(QStringLiteral("PrintDensity"), QStringLiteral("6"));
    page->pageProperties.insert(QStringLiteral("upsideDown"), QStringLiteral("0"));
    page->noteChanged();
}

// Bytes to compare for equality, such as before and after a mouse drag. They cover page size, DPI,
// and the position, size and rotation of items, but not text or colour. Item addresses are
// included, so a result means nothing outside the running program. A null page gives an empty
// array.
QByteArray PageGeometryFingerprint(DSPageGraphicsItem *page)
{
    QByteArray bytes;
    if (!page)
        return bytes;
    // Appends the raw memory of a value, so even the smallest change of a double counts as a
    // difference.
    const auto add = [&bytes](const auto &value) {
        bytes.append(reinterpret_cast<const char *>(&value), int(sizeof(value)));
    };
    add(page->widthMM);
    add(page->heightMM);
    add(page->widthDPI);
    add(page->heightDPI);
    for (QGraphicsItem *child : page->childItems()) {
        auto *item = dynamic_cast<DSContentBaseRectGraphicsItem *>(child);
        if (!item)
            continue;
        // The address tells an item from another with the same geometry, and as children are
        // visited in order, a changed order changes the result too.
        add(reinterpret_cast<quintptr>(item));
        add(item->itemType);
        add(item->itemPosMM.x());
        add(item->itemPosMM.y());
        add(item->itemSizeMM.width());
        add(item->itemSizeMM.height());
        add(item->rotation());
        if (auto *table = qobject_cast<DSContentSheetGraphicsItem *>(item)) {
            for (const QList<double> &lines : {table->horizontalLines(), table->verticalLines()}) {
                // The count keeps the two lists apart: without it, horizontal {1, 2} with vertical
                // {3} would give the same bytes as {1} with {2, 3}.
                add(lines.size());
                for (double line : lines)
                    add(line);
            }
        }
    }
    return bytes;
}

// Makes an item take up its changed translated text. Items that are not both a rectangle item and
// a text carrier are skipped.
void UpdatePageChildItemTextInterface(QGraphicsItem *graphicsItem)
{
    auto *rect = dynamic_cast<DSContentBaseRectGraphicsItem *>(graphicsItem);
    auto *text = dynamic_cast<DSContentTextInterface *>(graphicsItem);
    if (!rect || !text)
        return;
    // Updates stay off while the text changes and are enabled again afterwards, before the size is
    // applied.
    rect->itemUpdateEnabled = false;
    text->onTranslatedTextChanged();
    CanvasItemSetup_EnableUpdates(rect);
    // Passes the size the item already has: the call is made for the setter's work on kinds sized
    // by their text, not for a new value.
    if (DSPageGraphicsItemUtils_KindHasTrait(rect->itemType, DSPageGraphicsItemUtils_SizedByText))
        rect->setItemSizeMM(rect->itemSizeMM);
}

void UpdatePageChildItemsTextInterface(const QList<QGraphicsItem *> &items)
{
    for (QGraphicsItem *item : items)
        UpdatePageChildItemTextInterface(item);
}
