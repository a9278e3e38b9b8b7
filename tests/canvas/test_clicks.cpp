// Click-to-create: a click on the page with a drawing action opens the kind's dialog at the
// clicked millimetre position and places the accepted item with its defaults.

#include "canvaswindowtest.h"

#include "ui/editbarcodedialog.h"
#include "ui/editboxdialog.h"
#include "ui/editimagedialog.h"
#include "ui/editlinedialog.h"
#include "ui/editqrcodedialog.h"
#include "ui/editrectdialog.h"
#include "ui/edittextdialog.h"

#include "document/dscontentbarcodegraphicsitem.h"
#include "document/dscontentboxgraphicsitem.h"
#include "document/dscontentcontrollerpointgraphicsitem.h"
#include "document/dscontentimagegraphicsitem.h"
#include "document/dscontentlinegraphicsitem.h"
#include "document/dscontentqrcodegraphicsitem.h"
#include "document/dscontenttextgraphicsitem.h"

#include <QComboBox>
#include <QLineEdit>

namespace {

// Creates items the way a user does: drawing mode is armed with an action, an answer for the
// coming modal dialog is queued, and a synthetic click on the page opens that dialog. The click
// does not return until the dialog has closed, so the answer has to be queued before it and the
// checks can follow straight after. draw() wraps this sequence and hands back the new item, whose
// fields the tests then read. Files to open are queued in the scripted user beforehand, and its
// recorded messages and questions are checked afterwards.
class CanvasClicksTest : public CanvasWindowTest
{
protected:
    // Draws one item with the action at 406 page pixels right and 60 down (zoom 2, 203 dpi:
    // 25.4 mm and 3.754 mm), accepting its dialog unchanged; returns the item made.
    template <class Dialog>
    DSContentBaseGraphicsItem *draw(QAction *action)
    {
        // Taken before the click, so that a refused or cancelled creation shows up as an unchanged
        // count.
        const int before = contentItems().size();
        startDrawing(action);
        // The answer waits in a zero-delay timer that fires inside the dialog's own event loop.
        // Queued after clickPage it would come too late, since the click blocks while the dialog
        // is open.
        acceptNextDialog<Dialog>();
        clickPage(QPointF(406, 60));
        // Drawing mode lasts for one click. This is checked before the item count, so it also
        // covers draws where nothing was created.
        EXPECT_EQ(window->activeDrawAction, nullptr);
        EXPECT_FALSE(action->isChecked());
        const QList<DSContentBaseGraphicsItem *> items = contentItems();
        // Null means that the count did not grow by exactly one. Callers either assert against it
        // or, for a refused picture, expect it.
        if (items.size() != before + 1)
            return nullptr;
        // childItems() returns children in stacking order, so the item added last, on top of its
        // siblings, is at the end.
        return items.last();
    }

    // The id is used directly as an array index, so pass one of the Controller constants.
    static bool shown(const DSContentRectGraphicsItem *item, int id) { return item->controllerVisible[id]; }
};

// 406 page pixels at zoom 2 are 203 dots, exactly one inch at 203 dpi. The value has no more than
// two decimals, so it survives the dialogs unrounded and one constant fits each kind.
const double kClickXMM = 25.4;
// Left unrounded at about 3.7537 mm. Only the picture test compares with it; kinds whose dialog
// writes the position back are compared with 3.75.
const double kClickYMM = 60 / 2.0 / 203 * 25.4;

// Pictures are not in the table because they ask for a file first; they have tests of their own.
// The items made here pile up on the page from one round to the next, which draw() allows for by
// comparing counts.
TEST_F(CanvasClicksTest, EachDrawingActionCreatesItsKindAtTheClickedMillimetre)
{
    // Each row pairs a window action, named by a member pointer, with the itemType the new item
    // must report. The type also labels the failure messages.
    const struct {
        QAction *MainWindow::*action;
        int type;
    } cases[] = {
        {&MainWindow::actionRectangle, 6}, {&MainWindow::actionLine, 5},   {&MainWindow::actionBox, 7},
        {&MainWindow::actionBarcode, 3},   {&MainWindow::actionQRCode, 9}, {&MainWindow::actionText, 11},
    };
    for (const auto &c : cases) {
        QAction *action = window.get()->*c.action;
        DSContentBaseGraphicsItem *made = nullptr;
        // The dialog class is a template argument and must be known at compile time, so the table
        // cannot carry it. A new row needs its own case here, or it falls through to the text
        // dialog.
        switch (c.type) {
        case 6:
            made = draw<EditRectDialog>(action);
            break;
        case 5:
            made = draw<EditLineDialog>(action);
            break;
        case 7:
            made = draw<EditBoxDialog>(action);
            break;
        case 3:
            made = draw<EditBarcodeDialog>(action);
            break;
        case 9:
            made = draw<EditQRCodeDialog>(action);
            break;
        default:
            made = draw<EditTextDialog>(action);
            break;
        }
        // An assertion and not an expectation, because the lines below dereference the item.
        ASSERT_NE(made, nullptr) << c.type;
        auto *item = dynamic_cast<DSContentRectGraphicsItem *>(made);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->itemType, c.type);
        EXPECT_TRUE(item->isSelected());
        // The new item must carry the page's zoom and resolution, here the 2.0 set by the fixture
        // and 203 dpi, for its millimetres to match the page's pixels.
        EXPECT_EQ(item->itemScale.x, 2.0);
        EXPECT_EQ(item->itemDPI.x, 203.0);
        // The line's first end point is the middle of its left edge; everything else has its
        // top-left corner at the click (the dialog shows two decimals, so 3.754 comes back 3.75).
        EXPECT_NEAR(item->itemPosMM.x(), kClickXMM, 1e-9) << c.type;
        // A line is left out because its position is not the clicked end point.
        // KindsGetTheirOwnDefaults checks its y through the end points instead.
        if (c.type != 5) {
            EXPECT_NEAR(item->itemPosMM.y(), 3.75, 1e-9) << c.type;
        }
        EXPECT_TRUE(item->flags() & QGraphicsItem::ItemIsMovable);
        EXPECT_TRUE(item->itemMinimumSizeMMEnabled);
        EXPECT_FALSE(shown(item, ControllerRotate));
        EXPECT_FALSE(shown(item, ControllerItemMove));
        EXPECT_FALSE(shown(item, ControllerContentMove));
        EXPECT_FALSE(shown(item, ControllerContentBottomRight));
        EXPECT_FALSE(shown(item, ControllerItemTopLeft));
        // Comparing with the condition checks both directions: a line must show its left, right
        // and bottom handles and hide the bottom-right one, and the other kinds must do the
        // reverse.
        EXPECT_EQ(shown(item, ControllerItemBottomRight), c.type != 5) << c.type;
        EXPECT_EQ(shown(item, ControllerItemLeft), c.type == 5) << c.type;
        EXPECT_EQ(shown(item, ControllerItemRight), c.type == 5) << c.type;
        EXPECT_EQ(shown(item, ControllerItemBottom), c.type == 5) << c.type;
    }
}

// The five items are drawn at the same point, one after another, so this also relies on clicks
// creating items where earlier ones already lie.
TEST_F(CanvasClicksTest, KindsGetTheirOwnDefaults)
{
    auto *line = dynamic_cast<DSContentLineGraphicsItem *>(draw<EditLineDialog>(window->actionLine));
    ASSERT_NE(line, nullptr);
    double x1, y1, x2, y2, t;
    QColor color;
    // The end points are read back through the getter because the item stores a position and size.
    // The default line is horizontal and 10 mm long: 25.4 + 10 = 35.4.
    line->getLineProperties(&x1, &y1, &x2, &y2, &t, &color);
    EXPECT_NEAR(x1, 25.4, 1e-9);
    EXPECT_NEAR(x2, 35.4, 1e-9);
    EXPECT_NEAR(y1, 3.75, 1e-9);
    EXPECT_NEAR(y2, 3.75, 1e-9);
    EXPECT_NEAR(t, 0.5, 1e-9);
    EXPECT_EQ(color, QColor(Qt::black));
    EXPECT_TRUE(line->rotationSnapEnabled);
    EXPECT_EQ(line->rotationSnapTolerance, 15);
    // 5 mm on a 96 dpi screen: trunc(96 / 25.4 * 5) + 1 = 19 pixels.
    EXPECT_EQ(line->controllerBoxMargin, 19);
    // The two minimums complement each other: the length is bounded in millimetres, the thickness
    // in printer dots. One dot at 203 dpi is about 0.125 mm, so a line may be much thinner than 1
    // mm.
    EXPECT_EQ(line->itemMinimumSizeMM, QSizeF(1.0, 0.0));
    EXPECT_TRUE(line->itemMinimumSizeDotsEnabled);
    EXPECT_EQ(line->itemMinimumSizeDots, QSizeF(0.0, 1.0));

    auto *box = dynamic_cast<DSContentBoxGraphicsItem *>(draw<EditBoxDialog>(window->actionBox));
    ASSERT_NE(box, nullptr);
    EXPECT_NEAR(box->borderThickness, 0.5, 1e-9);
    EXPECT_TRUE(box->interiorSelectable);
    EXPECT_NEAR(box->itemSizeMM.width(), 10.0, 1e-9);
    EXPECT_NEAR(box->itemSizeMM.height(), 5.0, 1e-9);
    EXPECT_EQ(box->itemMinimumSizeMM, QSizeF(1.0, 1.0));

    auto *barcode = dynamic_cast<DSContentBarcodeGraphicsItem *>(draw<EditBarcodeDialog>(window->actionBarcode));
    ASSERT_NE(barcode, nullptr);
    EXPECT_EQ(barcode->barcodeType, 8);
    EXPECT_NEAR(barcode->barcodeHeightMM, 6.0, 1e-9);
    EXPECT_EQ(barcode->barcodeNarrowBarDots, 2);
    EXPECT_EQ(barcode->barcodeWideBarDots, 3);
    EXPECT_EQ(barcode->barcodeBottomHRTextPrintable, 2);
    // The quotes are part of the stored text, not added for display.
    EXPECT_EQ(barcode->text, "\"No.123456\"");
    EXPECT_EQ(barcode->contentLayoutToItemFlag, 0x11);
    // Comparing addresses shows that the item uses the page's own variable manager and not a
    // separate one.
    EXPECT_EQ(barcode->pVariableInterfaceManager, &page->variableInterfaceManager);
    EXPECT_EQ(barcode->itemControllerMode, 2);
    EXPECT_TRUE(barcode->itemUpdateEnabled);
    // An image must already exist when the click returns, without any further update call.
    EXPECT_FALSE(barcode->barcodeImage.isNull());

    auto *qrcode = dynamic_cast<DSContentQRCodeGraphicsItem *>(draw<EditQRCodeDialog>(window->actionQRCode));
    ASSERT_NE(qrcode, nullptr);
    EXPECT_EQ(qrcode->unitWidth, 3);
    EXPECT_EQ(qrcode->errorCorrectionLevel, 0);
    EXPECT_EQ(qrcode->text, "\"Hello\"");
    EXPECT_EQ(qrcode->itemControllerMode, 2);
    EXPECT_FALSE(qrcode->qrcodeImage.isNull());

    auto *text = dynamic_cast<DSContentTextGraphicsItem *>(draw<EditTextDialog>(window->actionText));
    ASSERT_NE(text, nullptr);
    // Type 11 follows from the font type "0" that the fixture writes into the settings; the next
    // test writes "1" and gets 12.
    EXPECT_EQ(text->itemType, 11);
    EXPECT_EQ(text->text, "\"Text\"");
    EXPECT_EQ(text->fontOptions.fontSize, 24);
    EXPECT_EQ(text->drawOptions.scaleWidth, 1);
    EXPECT_EQ(text->drawOptions.textAlignment, 0x11);
    EXPECT_EQ(text->itemControllerMode, 3);
    EXPECT_EQ(text->pVariableInterfaceManager, &page->variableInterfaceManager);
    EXPECT_FALSE(text->textImage.isNull());
}

// The settings change after SetUp has already built the window, so the test passes only if they
// are read when the text is created.
TEST_F(CanvasClicksTest, TheTextFontKindComesFromTheSettings)
{
    settings->setValue("/EditText/FontType", "1");
    settings->setValue("/EditText/FontName", "");
    // Captured by reference in the answer below, which runs inside clickPage while this variable
    // is still in scope.
    QString shownFont;
    startDrawing(window->actionText);
    // draw() is not used here, because the font name has to be read while the dialog is still
    // open.
    answerNextDialog<EditTextDialog>([&shownFont](EditTextDialog *dialog) {
        shownFont = dialog->findChild<QComboBox *>("comboBoxFontName")->currentText();
        dialog->findChild<QPushButton *>("btnOK")->click();
    });
    clickPage(QPointF(100, 20));
    EXPECT_EQ(shownFont, "System Default Font");
    ASSERT_EQ(contentItems().size(), 1);
    EXPECT_EQ(contentItems().first()->itemType, 12);
}

TEST_F(CanvasClicksTest, APictureIsChosenConvertedAndFittedToThePageWidth)
{
    QImage picture(1000, 200, QImage::Format_RGB32);
    picture.fill(Qt::white);
    // Only the left half is painted black. Scaled to 383 dots the border falls near column 191, so
    // the samples at 10 and 370 lie well inside the black and the white half.
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 500; ++x)
            picture.setPixel(x, y, qRgb(0, 0, 0));
    ASSERT_TRUE(picture.save(dir.filePath("wide.png")));
    // Queued before the draw, since the file is asked for during the click, ahead of the dialog.
    user.openPaths << dir.filePath("wide.png");

    auto *item = dynamic_cast<DSContentImageGraphicsItem *>(draw<EditImageDialog>(window->actionPicture));
    ASSERT_NE(item, nullptr);
    // trunc(48 / 25.4 * 203) = 383 dots wide; the height in proportion.
    ASSERT_EQ(item->image.width(), 383);
    // 200 * 383 / 1000 = 76.6, rounded to 77.
    EXPECT_EQ(item->image.height(), 77);
    // The size follows the whole number of dots, so it is about 47.92 mm and not the full 48.
    EXPECT_NEAR(item->itemSizeMM.width(), 383 / 203.0 * 25.4, 1e-9);
    EXPECT_NEAR(item->itemPosMM.x(), kClickXMM, 1e-9);
    EXPECT_NEAR(item->itemPosMM.y(), kClickYMM, 1e-9);
    // Black stays opaque black; the rest lets the page show through.
    EXPECT_EQ(item->image.pixel(10, 10), 0xFF000000u);
    EXPECT_EQ(qAlpha(item->image.pixel(370, 10)), 0);
    EXPECT_TRUE(item->isSelected());
}

// A picture that would give the label more pixels than a label may have is refused when it is
// chosen, so that the label can still be saved and opened again; the page stays as it was.
TEST_F(CanvasClicksTest, APictureThatWouldTakeTheLabelPastItsPixelsIsRefused)
{
    page->widthMM = 130; // 1039 dots: a picture of 1000 dots keeps its size
    page->resize();
    QImage blank(1000, 1000, QImage::Format_Mono);
    blank.fill(0);
    // These hold 33 * 1000 * 1000 = 33,000,000 pixels and leave 554,432 of the 33,554,432 allowed.
    // The square picture needs 1,000,000 and does not fit; the narrow one needs 554 * 1000 =
    // 554,000 and fits with 432 to spare.
    for (int i = 0; i < 33; ++i) {
        auto *item = new DSContentImageGraphicsItem(page);
        item->setImage(blank);
    }
    ASSERT_TRUE(blank.save(dir.filePath("square.png")));
    ASSERT_TRUE(blank.copy(0, 0, 554, 1000).save(dir.filePath("narrow.png")));

    user.openPaths << dir.filePath("square.png");
    EXPECT_EQ(draw<EditImageDialog>(window->actionPicture), nullptr);
    EXPECT_EQ(contentItems().size(), 33);
    ASSERT_EQ(user.messages.size(), 1);
    EXPECT_EQ(user.shownTexts()[0], "Select Image|A picture of 1000 x 1000 pixels would give this label more than "
                                    "the 33554432 pixels one label may have.");

    // Tried on the same page after the refusal, which shows that the pixel total decides and that
    // a refusal does not block later pictures.
    user.openPaths << dir.filePath("narrow.png");
    auto *item = dynamic_cast<DSContentImageGraphicsItem *>(draw<EditImageDialog>(window->actionPicture));
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->image.size(), QSize(554, 1000));
    // Still the one message from the refusal, so the accepted picture caused none.
    EXPECT_EQ(user.messages.size(), 1);
}

TEST_F(CanvasClicksTest, CancelOrAClickOffThePageCreatesNothingAndEndsDrawing)
{
    startDrawing(window->actionRectangle);
    cancelNextDialog<EditRectDialog>();
    clickPage(QPointF(100, 20));
    EXPECT_TRUE(contentItems().isEmpty());
    EXPECT_EQ(window->activeDrawAction, nullptr);
    EXPECT_FALSE(window->actionRectangle->isChecked());

    startDrawing(window->actionBox);
    dialogsSeen = 0;
    // Negative page pixels lie left of and above the page: 30 pixels at zoom 2 are 15 dots, or
    // about 1.9 mm outside.
    clickPage(QPointF(-30, -30));
    // Lets anything the click may have queued run before the page is checked.
    QApplication::processEvents();
    EXPECT_TRUE(contentItems().isEmpty());
    EXPECT_EQ(window->activeDrawAction, nullptr);
    EXPECT_FALSE(window->actionBox->isChecked());

    // A cancelled picture choice asks no further.
    startDrawing(window->actionPicture);
    // No path is queued, so the file choice counts as cancelled. No dialog answer is queued
    // either, because the picture dialog must not open.
    clickPage(QPointF(100, 20));
    EXPECT_TRUE(contentItems().isEmpty());
    EXPECT_EQ(user.fileAsks.size(), 1);

    // Without drawing mode a click makes nothing.
    clickPage(QPointF(100, 20));
    EXPECT_TRUE(contentItems().isEmpty());
}

TEST_F(CanvasClicksTest, RightClickAndDoubleClickOpenTheItemsProperties)
{
    auto *first = dynamic_cast<DSContentRectGraphicsItem *>(draw<EditRectDialog>(window->actionRectangle));
    ASSERT_NE(first, nullptr);
    startDrawing(window->actionRectangle);
    // The typed top of 15 mm replaces the clicked y of about 0.63 mm and keeps this rectangle well
    // below the first one.
    answerNextDialog<EditRectDialog>([](EditRectDialog *dialog) {
        dialog->findChild<QLineEdit *>("lineEditTop")->setText("15");
        dialog->findChild<QPushButton *>("btnOK")->click();
    });
    clickPage(QPointF(10, 10));
    ASSERT_EQ(contentItems().size(), 2);
    auto *second = dynamic_cast<DSContentRectGraphicsItem *>(contentItems().last());
    ASSERT_TRUE(second->isSelected());
    // Both items are now selected on purpose, so each signal has to narrow the selection to its
    // sender before the properties open.
    first->setSelected(true);

    // The signals the canvas wired: each opens "Properties" for its own item only.
    bool opened = false;
    answerNextDialog<EditRectDialog>([&opened](EditRectDialog *dialog) {
        opened = true;
        dialog->findChild<QPushButton *>("btnCancel")->click();
    });
    // The signal is emitted directly, without a mouse event. The dialog opens and closes during
    // the emit, so the flag can be checked on the next line.
    emit first->mouseRightButtonClicked();
    EXPECT_TRUE(opened);
    EXPECT_TRUE(first->isSelected());
    EXPECT_FALSE(second->isSelected());

    // Reset, or the second check would pass on the first dialog's result.
    opened = false;
    answerNextDialog<EditRectDialog>([&opened](EditRectDialog *dialog) {
        opened = true;
        dialog->findChild<QPushButton *>("btnCancel")->click();
    });
    emit second->mouseLeftButtonDoubleClicked();
    EXPECT_TRUE(opened);
    EXPECT_FALSE(first->isSelected());
    EXPECT_TRUE(second->isSelected());
}

} // namespace
