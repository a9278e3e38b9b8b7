// "Properties": the selected item goes through the dialog of its kind and takes the values back;
// a text whose font kind changes is replaced in place.

#include "canvaswindowtest.h"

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
#include "document/dscontentmultilinebitmaptextgraphicsitem.h"
#include "document/dscontentmultilineqpaintertextgraphicsitem.h"
#include "document/dscontentmultilinetruetypetextgraphicsitem.h"
#include "document/dscontentqrcodegraphicsitem.h"
#include "document/dscontentsheetgraphicsitem.h"

#include <QComboBox>
#include <QLineEdit>

namespace {

// Puts items on the page without any dialog, then edits them through the Properties action and
// checks what they took over. add() and addText() build the items; editWith() queues a change
// followed by OK and then calls properties(), which selects the item and triggers the action. The
// trigger returns only after the modal dialog has closed, so the answer must be queued first and
// results can be read right after. The items are children of the page, which owns them.
class ItemPropertiesTest : public CanvasWindowTest
{
protected:
    // Copies the page's zoom and resolution so that the item converts millimetres and pixels as
    // the page does. The Item type must be constructible from its parent page.
    template <class Item>
    Item *add()
    {
        auto *item = new Item(page);
        item->setItemScale(page->pageScale, page->pageScale);
        item->setItemDPI(page->widthDPI, page->heightDPI);
        return item;
    }

    // The variable manager, position and text are set before updates are switched on, so
    // updateItem() works on complete input. The window's defaults come last, as in addRect().
    template <class Item>
    Item *addText(const QString &text, QPointF pos)
    {
        Item *item = add<Item>();
        item->pVariableInterfaceManager = &page->variableInterfaceManager;
        item->setItemPosMM(pos);
        item->setText(text);
        item->itemUpdateEnabled = true;
        item->updateItem();
        SetPageChildItemVariousDefault(item, window.get());
        return item;
    }

    // Clears the selection first, because the action edits only one item even when several are
    // selected. Returns after the dialog, if one opens, has been closed.
    void properties(QGraphicsItem *selected)
    {
        widget->pageScene->clearSelection();
        selected->setSelected(true);
        window->actionProperties->trigger();
    }

    // The change runs while the dialog is open, just before OK is clicked. An empty change
    // therefore means accepting the dialog exactly as it was filled in.
    template <class Dialog>
    void editWith(QGraphicsItem *selected, std::function<void(Dialog *)> change)
    {
        answerNextDialog<Dialog>([change](Dialog *dialog) {
            change(dialog);
            dialog->template findChild<QPushButton *>("btnOK")->click();
        });
        properties(selected);
    }

    // The name must be the field's object name in the dialog, since findChild returns null for one
    // it does not find.
    static void setEdit(QWidget *dialog, const char *name, const QString &text)
    {
        dialog->findChild<QLineEdit *>(name)->setText(text);
    }
    // Rows are chosen by position, so the tests depend on the order of the entries in each
    // dialog's lists.
    static void setRow(QWidget *dialog, const char *name, int row)
    {
        dialog->findChild<QComboBox *>(name)->setCurrentIndex(row);
    }
};

TEST_F(ItemPropertiesTest, ChangingTheFontKindReplacesTheTextInItsPlace)
{
    // Creation order sets the stacking order, so the text to be replaced is made between two
    // neighbours.
    auto *below = addText<DSContentMultiLineTrueTypeTextGraphicsItem>("\"below\"", {1, 1});
    auto *bitmap = addText<DSContentMultiLineBitmapTextGraphicsItem>("\"abc\"", {5, 6});
    // A rotation other than zero, so that losing it in the replacement would be noticed.
    bitmap->setRotation(90);
    auto *above = addText<DSContentMultiLineTrueTypeTextGraphicsItem>("\"above\"", {2, 2});

    // Bitmap font (type 13) to the system default font: a Qt-font text (type 12).
    editWith<EditTextDialog>(bitmap, [](EditTextDialog *d) { setRow(d, "comboBoxFontName", 1); });
    // The list is read again because the edit put a new object in the middle; the old bitmap
    // pointer is not used from here on.
    QList<DSContentBaseGraphicsItem *> items = contentItems();
    ASSERT_EQ(items.size(), 3);
    // Pointer comparison shows that the neighbours are the same objects in the same places, and
    // that only the middle one was exchanged.
    EXPECT_EQ(items[0], below);
    EXPECT_EQ(items[2], above);
    auto *qt = dynamic_cast<DSContentTextGraphicsItem *>(items[1]);
    ASSERT_NE(qt, nullptr);
    EXPECT_EQ(qt->itemType, 12);
    EXPECT_EQ(qt->text, "\"abc\"");
    EXPECT_NEAR(qt->itemPosMM.x(), 5.0, 1e-9);
    EXPECT_NEAR(qt->itemPosMM.y(), 6.0, 1e-9);
    EXPECT_EQ(qt->rotation(), 90.0);
    EXPECT_TRUE(qt->isSelected());
    // The replacement is a new object, so update flag, controller mode and variable manager have
    // to be set up on it again and do not come with the text.
    EXPECT_TRUE(qt->itemUpdateEnabled);
    EXPECT_EQ(qt->itemControllerMode, 3);
    EXPECT_EQ(qt->pVariableInterfaceManager, &page->variableInterfaceManager);
    // Stacking: drawn above `below` and under `above`.
    EXPECT_LT(page->childItems().indexOf(below), page->childItems().indexOf(qt));
    EXPECT_LT(page->childItems().indexOf(qt), page->childItems().indexOf(above));

    // Back to the printer font: the TrueType kind (11), never a bitmap one.
    editWith<EditTextDialog>(qt, [](EditTextDialog *d) { setRow(d, "comboBoxFontName", 0); });
    items = contentItems();
    ASSERT_EQ(items.size(), 3);
    EXPECT_EQ(items[1]->itemType, 11);
    EXPECT_EQ(items[2], above);

    // Same kind: the same item, edited in place.
    DSContentBaseGraphicsItem *same = items[1];
    editWith<EditTextDialog>(same, [](EditTextDialog *d) { setEdit(d, "lineEditTextData", "\"new\"V1"); });
    // The same pointer as before the edit proves that the item was changed and not replaced.
    EXPECT_EQ(contentItems()[1], same);
    EXPECT_EQ(dynamic_cast<DSContentTextGraphicsItem *>(same)->text, "\"new\"V1");
}

// Accepting the dialog without a change must still bring an item that was stretched by hand back
// to the size of its contents.
TEST_F(ItemPropertiesTest, EditedCodesAndTextsTakeTheirContentsSize)
{
    auto *text = addText<DSContentMultiLineTrueTypeTextGraphicsItem>("\"abc\"", {1, 1});
    auto *barcode = add<DSContentBarcodeGraphicsItem>();
    barcode->pVariableInterfaceManager = &page->variableInterfaceManager;
    barcode->setText("\"123\"");
    barcode->itemUpdateEnabled = true;
    barcode->updateItem();
    auto *qrcode = add<DSContentQRCodeGraphicsItem>();
    qrcode->pVariableInterfaceManager = &page->variableInterfaceManager;
    qrcode->setText("\"q\"");
    qrcode->itemUpdateEnabled = true;
    qrcode->updateItem();
    // The casts give the three pointers one common type, which a braced list in a range-for needs.
    for (DSContentBaseRectGraphicsItem *item :
         {static_cast<DSContentBaseRectGraphicsItem *>(text), static_cast<DSContentBaseRectGraphicsItem *>(barcode),
          static_cast<DSContentBaseRectGraphicsItem *>(qrcode)}) {
        // Stretches each item by 10 mm both ways. The assertion below makes sure that the sizes
        // really differ, or the final comparisons would prove nothing.
        item->setItemSizeMM(item->itemSizeMM + QSizeF(10, 10));
        ASSERT_NE(item->itemSizeMM, item->contentSizeMM);
    }
    editWith<EditTextDialog>(text, [](EditTextDialog *) {});
    editWith<EditBarcodeDialog>(barcode, [](EditBarcodeDialog *) {});
    editWith<EditQRCodeDialog>(qrcode, [](EditQRCodeDialog *) {});
    EXPECT_EQ(text->itemSizeMM, text->contentSizeMM);
    EXPECT_EQ(barcode->itemSizeMM, barcode->contentSizeMM);
    EXPECT_EQ(qrcode->itemSizeMM, qrcode->contentSizeMM);
}

TEST_F(ItemPropertiesTest, ABarcodeRendersAgainOnlyWhenAValueChanged)
{
    auto *barcode = add<DSContentBarcodeGraphicsItem>();
    barcode->pVariableInterfaceManager = &page->variableInterfaceManager;
    barcode->barcodeType = 8;
    barcode->setText("\"123\"");
    barcode->itemUpdateEnabled = true;
    barcode->updateItem();
    // A QImage gets a new cache key when its pixels change or another image is assigned, so an
    // equal key means that the barcode was not rendered again.
    const qint64 before = barcode->barcodeImage.cacheKey();
    editWith<EditBarcodeDialog>(barcode, [](EditBarcodeDialog *) {});
    EXPECT_EQ(barcode->barcodeImage.cacheKey(), before);

    // Two values change at once: the height goes into the barcode's own field, while row 2 of the
    // rotation list turns the item by 180 degrees.
    editWith<EditBarcodeDialog>(barcode, [](EditBarcodeDialog *d) {
        setEdit(d, "lineEditHeight", "12");
        setRow(d, "comboBoxRotation", 2);
    });
    EXPECT_NE(barcode->barcodeImage.cacheKey(), before);
    EXPECT_NEAR(barcode->barcodeHeightMM, 12.0, 1e-9);
    EXPECT_EQ(barcode->rotation(), 180.0);
    EXPECT_EQ(barcode->text, "\"123\"");
}

TEST_F(ItemPropertiesTest, QRCodeLineRectangleAndBoxTakeTheDialogsValues)
{
    auto *qrcode = add<DSContentQRCodeGraphicsItem>();
    qrcode->pVariableInterfaceManager = &page->variableInterfaceManager;
    qrcode->setText("\"q\"");
    qrcode->itemUpdateEnabled = true;
    qrcode->updateItem();
    // The two lists count differently: row 4 gives a unit width of 5, but row 3 gives error
    // correction level 3.
    editWith<EditQRCodeDialog>(qrcode, [](EditQRCodeDialog *d) {
        setRow(d, "comboBoxUnitWidth", 4);
        setRow(d, "comboBoxErrorCorrectionLevel", 3);
        setEdit(d, "lineEditStartX", "7");
    });
    EXPECT_EQ(qrcode->unitWidth, 5);
    EXPECT_EQ(qrcode->errorCorrectionLevel, 3);
    EXPECT_NEAR(qrcode->itemPosMM.x(), 7.0, 1e-9);

    auto *line = add<DSContentLineGraphicsItem>();
    line->setLineProperties(1, 2, 11, 2, 0.5, Qt::black);
    // Moving only the end point's y from 2 to 12 turns the horizontal line into a slanted one, 10
    // mm across and 10 mm down. Its end points are compared within 1e-6 and not 1e-9.
    editWith<EditLineDialog>(line, [](EditLineDialog *d) {
        setEdit(d, "lineEditEndY", "12");
        setRow(d, "comboBoxColor", 1);
    });
    double x1, y1, x2, y2, t;
    QColor color;
    line->getLineProperties(&x1, &y1, &x2, &y2, &t, &color);
    EXPECT_NEAR(x2, 11.0, 1e-6);
    EXPECT_NEAR(y2, 12.0, 1e-6);
    EXPECT_EQ(color, QColor(Qt::white));

    auto *rect = add<DSContentRectGraphicsItem>();
    rect->setRectProperties(3, 4, 10, 5, Qt::black);
    editWith<EditRectDialog>(rect, [](EditRectDialog *d) { setEdit(d, "lineEditWidth", "20"); });
    EXPECT_NEAR(rect->itemSizeMM.width(), 20.0, 1e-9);

    auto *box = add<DSContentBoxGraphicsItem>();
    // The box starts white and only its thickness is edited, yet black is expected below:
    // accepting the box dialog also sets the colour.
    box->setRectProperties(3, 4, 10, 5, Qt::white);
    editWith<EditBoxDialog>(box, [](EditBoxDialog *d) { setEdit(d, "lineEditThickness", "0.25"); });
    double x, y, w, h;
    box->getRectProperties(&x, &y, &w, &h, &color);
    EXPECT_EQ(color, QColor(Qt::black));
    EXPECT_NEAR(box->borderThickness, 0.25, 1e-9);
}

TEST_F(ItemPropertiesTest, OnlyTheFirstSelectedItemIsEditedAndCancelChangesNothing)
{
    auto *first = add<DSContentRectGraphicsItem>();
    first->setRectProperties(1, 1, 5, 5, Qt::black);
    auto *second = add<DSContentRectGraphicsItem>();
    second->setRectProperties(20, 1, 5, 5, Qt::black);
    // Selected in reverse order of creation. The item created first is still the one edited, so
    // the order of selecting does not decide.
    second->setSelected(true);
    first->setSelected(true);
    answerNextDialog<EditRectDialog>([](EditRectDialog *d) {
        setEdit(d, "lineEditLeft", "9");
        d->findChild<QPushButton *>("btnOK")->click();
    });
    // Triggered directly, because properties() would clear the double selection this test needs.
    window->actionProperties->trigger();
    EXPECT_NEAR(first->itemPosMM.x(), 9.0, 1e-9);
    EXPECT_NEAR(second->itemPosMM.x(), 20.0, 1e-9);

    answerNextDialog<EditRectDialog>([](EditRectDialog *d) {
        setEdit(d, "lineEditLeft", "30");
        d->findChild<QPushButton *>("btnCancel")->click();
    });
    properties(first);
    // Still the 9 from the accepted edit; the 30 typed before Cancel is dropped.
    EXPECT_NEAR(first->itemPosMM.x(), 9.0, 1e-9);
}

TEST_F(ItemPropertiesTest, TablesAndAnEmptySelectionOpenNothing)
{
    auto *table = add<DSContentSheetGraphicsItem>();
    dialogsSeen = 0;
    // One check guards both triggers. A dialog would run it from its own event loop and be closed
    // with a failure, so the test cannot hang; if none opens, it stays queued until
    // processEvents() below.
    QTimer::singleShot(0, window.get(), [this]() {
        if (QWidget *modal = QApplication::activeModalWidget()) {
            ADD_FAILURE() << "a dialog opened";
            modal->close();
        }
    });
    properties(table);
    widget->pageScene->clearSelection();
    window->actionProperties->trigger();
    QApplication::processEvents();
}

// Adds a picture with a known place and size, so that the tests can tell a converted picture from
// one left alone.
class PicturePropertiesTest : public ItemPropertiesTest
{
protected:
    // The rectangle gives a position of (2, 3) and a size of 10 x 10 mm, which the tests later
    // expect to find kept or replaced.
    DSContentImageGraphicsItem *addPicture(const QImage &picture)
    {
        auto *item = add<DSContentImageGraphicsItem>();
        item->setRectProperties(2, 3, 10, 10, Qt::white);
        item->setImage(picture);
        return item;
    }
};

TEST_F(PicturePropertiesTest, AWidePictureIsFittedToThePageAndKeptOneBitDeep)
{
    // Transparent on the right and opaque black on the left half, so the result must keep both
    // kinds of pixel.
    QImage picture(900, 100, QImage::Format_ARGB32);
    picture.fill(qRgba(0, 0, 0, 0));
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 450; ++x)
            picture.setPixel(x, y, qRgb(0, 0, 0));
    auto *item = addPicture(picture);
    editWith<EditImageDialog>(item, [](EditImageDialog *) {});
    ASSERT_EQ(item->image.width(), 383);
    // 100 * 383 / 900 = 42.6, rounded to 43; the width limit of 383 dots is the same as for a
    // newly placed picture.
    EXPECT_EQ(item->image.height(), 43);
    EXPECT_NEAR(item->itemPosMM.x(), 2.0, 1e-9);
    EXPECT_NEAR(item->itemPosMM.y(), 3.0, 1e-9);
    EXPECT_NEAR(item->itemSizeMM.width(), 383 / 203.0 * 25.4, 1e-9);
    // Only opaque black and fully transparent pixels are left.
    for (int y = 0; y < item->image.height(); y += 7) {
        // Every seventh pixel in both directions is enough to catch grey or half-transparent
        // pixels left by the scaling.
        for (int x = 0; x < item->image.width(); x += 7) {
            const QRgb p = item->image.pixel(x, y);
            EXPECT_TRUE(p == 0xFF000000u || qAlpha(p) == 0) << x << "," << y;
        }
    }
    EXPECT_EQ(item->image.pixel(5, 5), 0xFF000000u);
    EXPECT_EQ(qAlpha(item->image.pixel(370, 5)), 0);
}

// On a page without width there is no printer width to fit to: the picture is kept as it is.
TEST_F(PicturePropertiesTest, APageWithoutWidthKeepsThePicture)
{
    page->widthMM = 0;
    QImage picture(50, 20, QImage::Format_RGB32);
    picture.fill(Qt::black);
    auto *item = addPicture(picture);
    editWith<EditImageDialog>(item, [](EditImageDialog *) {});
    // Checked first, because scaling to a width of zero would give a null image.
    ASSERT_FALSE(item->image.isNull());
    EXPECT_EQ(item->image.size(), QSize(50, 20));
}

TEST_F(PicturePropertiesTest, CancelOrANullPictureChangeNothing)
{
    QImage picture(50, 20, QImage::Format_RGB32);
    picture.fill(Qt::black);
    auto *item = addPicture(picture);
    // The key identifies the image the item holds now; finding it again later shows that the
    // picture was not exchanged.
    const qint64 before = item->image.cacheKey();
    cancelNextDialog<EditImageDialog>();
    properties(item);
    EXPECT_EQ(item->image.cacheKey(), before);
    // An empty size field: no conversion, so OK brings back nothing to place.
    editWith<EditImageDialog>(item, [](EditImageDialog *d) {
        d->convertedImage = QImage();
        d->findChild<QLineEdit *>("lineEditWidth")->setText("");
    });
    EXPECT_EQ(item->image.cacheKey(), before);
    // The width from addPicture(), so the item's size was left alone together with its image.
    EXPECT_NEAR(item->itemSizeMM.width(), 10.0, 1e-9);
}

} // namespace
