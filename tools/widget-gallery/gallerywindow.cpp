/*
 * Builds one window that shows the widgets side by side in four columns, with sample text and
 * drawn icons. Each page method makes a parentless page with its own grid, fills it through
 * addCell and returns it, and the constructor hands it to the column layout, which takes
 * ownership. Configuration happens before a widget goes into its cell, except where a cell is
 * placed again to span two columns. The class keeps no pointers to what it builds and connects no
 * signals, so the widgets show the state they were given here until somebody operates them.
 */
#include "gallerywindow.h"

#include "widgets/nzarrowbutton.h"
#include "widgets/nzcombobox.h"
#include "widgets/nzinputwidget.h"
#include "widgets/nzlineedit.h"
#include "widgets/nzlineeditstyle.h"
#include "widgets/nzmessagebox.h"
#include "widgets/nzokcanceldialog.h"
#include "widgets/nzplaintextedit.h"
#include "widgets/nzrowgroups.h"
#include "widgets/nzscrollableokcanceldialog.h"
#include "widgets/nzsplitgroups.h"
#include "widgets/nzsyncdialog.h"
#include "widgets/nzbigimagetitlebutton.h"
#include "widgets/nzcheckbutton.h"
#include "widgets/nzfastlabel.h"
#include "widgets/nzhorizontallinewidget.h"
#include "widgets/nzimagebutton.h"
#include "widgets/nzimagetitlebutton.h"
#include "widgets/nzimagetitlehintbutton.h"
#include "widgets/nzlabel.h"
#include "widgets/nzmultilinelabel.h"
#include "widgets/nzradiobutton.h"
#include "widgets/nzsettingbutton.h"
#include "widgets/nzspacerwidget.h"
#include "widgets/nztitlebutton.h"
#include "widgets/nztitlehintbutton.h"
#include "widgets/nztitlelabel.h"
#include "widgets/nztoolbar.h"
#include "widgets/nztopspacerwidget.h"
#include "widgets/nztouchablebutton.h"
#include "widgets/nztouchablescrollarea.h"
#include "widgets/nztouchabletablewidget.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QStyleFactory>
#include <QVBoxLayout>

namespace {

// A small drawn icon, so that the gallery needs no image files.
QImage galleryIcon(const QColor &color)
{
    // The stroke of 4 reaches 2 pixels past the rectangle on each side, so the box covers 4 to 60
    // of the 64 pixels and its border is not clipped.
    QImage image(64, 64, QImage::Format_ARGB32_Premultiplied);
    // A QImage made from a size starts with undefined pixels, so without this fill the corners
    // around the rounded box would show garbage.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(color.darker(140), 4));
    painter.setBrush(color);
    painter.drawRoundedRect(QRectF(6, 6, 52, 52), 12, 12);
    painter.setPen(QPen(Qt::white, 6));
    // The two lines share the point (30, 44), which joins them into a tick.
    painter.drawLine(20, 34, 30, 44);
    painter.drawLine(30, 44, 46, 22);
    return image;
}

// Dialogs are shown inside the gallery, as plain child widgets.
template <class Dialog>
Dialog *embedded(Dialog *dialog)
{
    // Replaces the dialog's window flags, so that the layout in addCell can hold it like other
    // widgets. It is neither opened with exec() nor shown on its own: it appears with the gallery,
    // and building the page does not wait for an answer.
    dialog->setWindowFlags(Qt::Widget);
    return dialog;
}

} // namespace

// Builds all four pages at once, and the order of the calls is the order of the columns from left
// to right. The layout is installed on this window, so each page becomes its child when added and
// is deleted with it.
GalleryWindow::GalleryWindow(QWidget *parent) : QWidget(parent)
{
    setWindowTitle(QStringLiteral("Vornidex touch widget gallery"));
    auto *columns = new QHBoxLayout(this);
    columns->addWidget(buttonsPage());
    columns->addWidget(labelsAndBarsPage());
    columns->addWidget(editorsAndGroupsPage());
    columns->addWidget(formsAndDialogsPage());
}

// Wraps the widget and its caption in a new cell and puts that in the grid. The widget becomes a
// child of the cell and the cell a child of the grid's page, so callers pass a parentless widget
// and never delete it. The position must be free: a second cell at the same row and column would
// lie over the first.
void GalleryWindow::addCell(QGridLayout *grid, int row, int column, const QString &caption, QWidget *widget, QSize size)
{
    auto *cell = new QWidget;
    auto *layout = new QVBoxLayout(cell);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->setSpacing(2);
    auto *title = new QLabel(caption);
    // A copy of the label's font is changed and set back, so the family and weight stay as the
    // label had them.
    QFont font = title->font();
    font.setPointSize(8);
    title->setFont(font);
    layout->addWidget(title);
    // Fixes both minimum and maximum, so the layouts cannot stretch or squeeze the sample. The
    // caption is not fixed, so a long class name can still make its column wider than the widget.
    widget->setFixedSize(size);
    layout->addWidget(widget);
    // Takes up spare height below the widget. When the neighbour in the same row is taller,
    // caption and widget stay together at the top of the cell.
    layout->addStretch(1);
    grid->addWidget(cell, row, column);
}

// Fills rows 0 to 5 with the buttons. Those that need more than a constructor argument are set up
// in a local variable first, and the simple ones are created inside the addCell call.
QWidget *GalleryWindow::buttonsPage()
{
    auto *page = new QWidget;
    auto *grid = new QGridLayout(page);
    const QImage blue = galleryIcon(QColor(0x2f, 0x80, 0xed));
    const QImage green = galleryIcon(QColor(0x27, 0xae, 0x60));

    addCell(grid, 0, 0, QStringLiteral("NZTouchableButton"), new NZTouchableButton(QStringLiteral("Touch me")),
            QSize(180, 44));
    auto *check = new NZCheckButton(QStringLiteral("Cut after label"));
    // The text has 15 characters, one more than the 14 set here, so the sample lies just past the
    // limit.
    check->setCharsPerWidth(14);
    check->setChecked(true);
    addCell(grid, 0, 1, QStringLiteral("NZCheckButton"), check, QSize(200, 40));
    auto *radio = new NZRadioButton(QStringLiteral("203 dpi"));
    radio->setChecked(true);
    addCell(grid, 1, 0, QStringLiteral("NZRadioButton"), radio, QSize(180, 40));
    addCell(grid, 1, 1, QStringLiteral("NZRadioButton"), new NZRadioButton(QStringLiteral("300 dpi")), QSize(200, 40));

    addCell(grid, 2, 0, QStringLiteral("NZTitleButton"), new NZTitleButton(QStringLiteral("Print")), QSize(180, 50));
    auto *titleHint = new NZTitleHintButton;
    titleHint->setTitle(QStringLiteral("Label size"));
    titleHint->setHint(QStringLiteral("48.0 x 30.0 mm"));
    addCell(grid, 2, 1, QStringLiteral("NZTitleHintButton"), titleHint, QSize(200, 56));

    auto *image = new NZImageButton;
    image->setImage(blue);
    addCell(grid, 3, 0, QStringLiteral("NZImageButton"), image, QSize(64, 64));
    auto *imageTitle = new NZImageTitleButton(QStringLiteral("Barcode"));
    imageTitle->setImage(green);
    // Must come before setChecked: Qt's buttons ignore a checked state while they are not
    // checkable.
    imageTitle->setCheckable(true);
    imageTitle->setChecked(true);
    addCell(grid, 3, 1, QStringLiteral("NZImageTitleButton"), imageTitle, QSize(90, 90));

    auto *big = new NZBigImageTitleButton(QStringLiteral("Picture"));
    big->setImage(blue);
    addCell(grid, 4, 0, QStringLiteral("NZBigImageTitleButton"), big, QSize(110, 110));
    auto *imageHint = new NZImageTitleHintButton;
    imageHint->setImage(green);
    imageHint->setTitle(QStringLiteral("Printer"));
    imageHint->setHint(QStringLiteral("USB, ready"));
    addCell(grid, 4, 1, QStringLiteral("NZImageTitleHintButton"), imageHint, QSize(200, 60));

    auto *setting = new NZSettingButton;
    setting->setImage(blue);
    setting->setTitle(QStringLiteral("Speed"));
    setting->setValue(QStringLiteral("4"));
    addCell(grid, 5, 0, QStringLiteral("NZSettingButton"), setting, QSize(200, 44));
    // addCell takes a single widget, so the four arrows share a container. At 40 pixels each they
    // use 160 of its 180 pixels, which leaves 20 for the three gaps.
    auto *arrows = new QWidget;
    auto *arrowRow = new QHBoxLayout(arrows);
    arrowRow->setContentsMargins(0, 0, 0, 0);
    for (int direction : {NZArrowButton::Left, NZArrowButton::Right, NZArrowButton::Up, NZArrowButton::Down}) {
        auto *arrow = new NZArrowButton(direction);
        arrow->setFixedSize(40, 40);
        arrowRow->addWidget(arrow);
    }
    addCell(grid, 5, 1, QStringLiteral("NZArrowButton"), arrows, QSize(180, 40));
    // Row 6 is empty and the only one with a stretch factor, so it takes the spare height and the
    // rows above stay packed at the top. It has to remain one past the last used row, so move it
    // when adding a row.
    grid->setRowStretch(6, 1);
    return page;
}

// Fills rows 0 to 7 with labels, bars, lists, scrolling widgets and spacers. The icon is drawn
// once and passed to every button that needs an image.
QWidget *GalleryWindow::labelsAndBarsPage()
{
    auto *page = new QWidget;
    auto *grid = new QGridLayout(page);
    const QImage blue = galleryIcon(QColor(0x2f, 0x80, 0xed));

    auto *label = new NZLabel(QStringLiteral("Fitted text"));
    label->setAlignment(Qt::AlignCenter);
    addCell(grid, 0, 0, QStringLiteral("NZLabel"), label, QSize(180, 36));
    addCell(grid, 0, 1, QStringLiteral("NZTitleLabel"), new NZTitleLabel(QStringLiteral("Settings")), QSize(180, 36));
    // No line or character counts are set, unlike for the label in the scroll area below, so this
    // cell shows the defaults of the class. The 56 characters are more than the thirty that the
    // text speaks of.
    auto *multi = new NZMultiLineLabel(QStringLiteral("A label that keeps three lines of ten "
                                                      "characters in view"));
    addCell(grid, 1, 0, QStringLiteral("NZMultiLineLabel"), multi, QSize(180, 60));
    addCell(grid, 1, 1, QStringLiteral("NZFastLabel"), new NZFastLabel(QStringLiteral("Plain label")), QSize(180, 30));

    auto *menu = new NZMenuToolBar;
    // The returned button is kept because it is the key under which the submenu buttons are added
    // below.
    NZImageTitleButton *insert = menu->addMainButton(QStringLiteral("Insert"), blue);
    menu->addMainButton(QStringLiteral("Edit"), blue);
    menu->addMainButton(QStringLiteral("Print"), blue);
    for (const char *title : {"Text", "Code", "QR", "Line", "Box", "Image", "Table"})
        menu->addSubMenuButton(insert, QString::fromLatin1(title), blue);
    // click() runs the connected slots at once, so it comes after the loop, when all seven submenu
    // buttons exist.
    insert->click();
    addCell(grid, 2, 0, QStringLiteral("NZMenuToolBar"), menu, QSize(360, 110));
    // Adding a widget that is already in the layout moves it. The whole cell, caption included,
    // goes from one column to a span of two, so the 360 pixel bar spreads over both columns and
    // does not widen column 0 alone.
    grid->addWidget(grid->itemAtPosition(2, 0)->widget(), 2, 0, 1, 2);

    auto *edit = new NZEditToolBar;
    for (int i = 0; i < 2; ++i) {
        auto *button = new NZImageButton;
        button->setImage(blue);
        edit->addLeftWidget(button);
    }
    edit->addRightWidget(new NZLabel(QStringLiteral("Edit bar")));
    addCell(grid, 3, 0, QStringLiteral("NZEditToolBar"), edit, QSize(180, 40));

    auto *list = new NZHorizontalButtonList;
    // Eight buttons in 180 pixels would have 22.5 pixels each if they shared the width, so the
    // sample shows the list when it is crowded.
    for (int i = 0; i < 8; ++i)
        list->addButton(new NZTitleButton(QString::number(i + 1)));
    addCell(grid, 3, 1, QStringLiteral("NZHorizontalButtonList"), list, QSize(180, 40));

    auto *right = new NZHorizontalRightButtonList;
    for (const char *title : {"OK", "No"})
        right->addButton(new NZTitleButton(QString::fromLatin1(title)));
    addCell(grid, 4, 0, QStringLiteral("NZHorizontalRightButtonList"), right, QSize(180, 40));

    auto *area = new NZTouchableScrollArea;
    auto *content = new NZMultiLineLabel(QStringLiteral("Drag me: this text is larger than the "
                                                        "area around it."));
    // 24 characters on 4 lines give room for 96, enough for the 53 characters of the text.
    content->setCharsPerLine(24);
    content->setLineCount(4);
    // The size is set by hand to exceed the area of 180 by 70. At least 220 pixels across and 80
    // down lie out of view, which gives the drag something to move.
    content->resize(400, 150);
    area->setWidget(content);
    addCell(grid, 4, 1, QStringLiteral("NZTouchableScrollArea"), area, QSize(180, 70));

    auto *table = new NZTouchableSelectableTableWidget;
    // The counts must be set before the items, since a QTableWidget does not store an item outside
    // its rows and columns. The loop limits below have to match them.
    table->setRowCount(12);
    table->setColumnCount(3);
    for (int r = 0; r < 12; ++r)
        for (int c = 0; c < 3; ++c)
            table->setItem(r, c, new QTableWidgetItem(QStringLiteral("V%1").arg(r * 3 + c)));
    addCell(grid, 5, 0, QStringLiteral("NZTouchableSelectableTableWidget"), table, QSize(180, 100));
    auto *plainTable = new NZTouchableTableWidget;
    plainTable->setRowCount(3);
    plainTable->setColumnCount(2);
    addCell(grid, 5, 1, QStringLiteral("NZTouchableTableWidget"), plainTable, QSize(180, 100));

    auto *spacer = new NZSpacerWidget;
    // An explicit colour makes the extent of the spacer visible against the page.
    spacer->setFillColor(QColor(0xff, 0xe0, 0x80));
    addCell(grid, 6, 0, QStringLiteral("NZSpacerWidget"), spacer, QSize(180, 16));
    auto *top = new NZTopSpacerWidget;
    top->setFillColor(QColor(0x30, 0x30, 0x30));
    addCell(grid, 6, 1, QStringLiteral("NZTopSpacerWidget"), top, QSize(180, 16));
    auto *line = new NZHorizontalLineWidget;
    line->setLineWidth(2);
    addCell(grid, 7, 0, QStringLiteral("NZHorizontalLineWidget"), line, QSize(180, 12));
    grid->setRowStretch(8, 1);
    return page;
}

// Fills rows 0 to 8 with editors and the groups that combine them with labels and buttons. The
// parts of a group are reached through its accessors, which are used right after construction, so
// a group shown here must create its parts in its constructor.
QWidget *GalleryWindow::editorsAndGroupsPage()
{
    auto *page = new QWidget;
    auto *grid = new QGridLayout(page);
    const QImage blue = galleryIcon(QColor(0x2f, 0x80, 0xed));

    auto *combo = new NZComboBox;
    combo->addItems({QStringLiteral("203 dpi"), QStringLiteral("300 dpi")});
    addCell(grid, 0, 0, QStringLiteral("NZComboBox"), combo, QSize(180, 36));
    auto *line = new NZLineEdit;
    line->setText(QStringLiteral("Form1"));
    line->setStyle(new NZLineEditStyle(QStyleFactory::create(QStringLiteral("Fusion"))));
    // setStyle does not take ownership, so the style is made a child of the line edit and dies
    // with it. This must follow setStyle: before it, style() returns the style shared by the
    // application, which would then be deleted along with this widget.
    line->style()->setParent(line);
    addCell(grid, 0, 1, QStringLiteral("NZLineEdit, NZLineEditStyle"), line, QSize(180, 36));
    auto *plain = new NZPlainTextEdit;
    plain->setText(QStringLiteral("Two lines\nof text"));
    addCell(grid, 1, 0, QStringLiteral("NZPlainTextEdit"), plain, QSize(180, 60));
    auto *grows = new NZRecommendablePlainTextEdit;
    grows->setText(QStringLiteral("Grows with its text"));
    addCell(grid, 1, 1, QStringLiteral("NZRecommendablePlainTextEdit"), grows, QSize(180, 60));

    auto *labelEdit = new NZLabelEditGroup;
    labelEdit->label()->setText(QStringLiteral("Name"));
    addCell(grid, 2, 0, QStringLiteral("NZLabelEditGroup"), labelEdit, QSize(180, 34));
    auto *labelCombo = new NZLabelComboGroup;
    labelCombo->label()->setText(QStringLiteral("Speed"));
    labelCombo->comboBox()->addItem(QStringLiteral("4"));
    addCell(grid, 2, 1, QStringLiteral("NZLabelComboGroup"), labelCombo, QSize(180, 34));
    auto *editInput = new NZLabelEditInput;
    editInput->label()->setText(QStringLiteral("V00"));
    addCell(grid, 3, 0, QStringLiteral("NZLabelEditInput"), editInput, QSize(180, 34));
    auto *labelText = new NZLabelPlainTextEditGroup;
    labelText->label()->setText(QStringLiteral("Note"));
    addCell(grid, 3, 1, QStringLiteral("NZLabelPlainTextEditGroup"), labelText, QSize(180, 34));
    auto *buttonEdit = new NZButtonEditGroup;
    buttonEdit->button()->setText(QStringLiteral("Scan"));
    addCell(grid, 4, 0, QStringLiteral("NZButtonEditGroup"), buttonEdit, QSize(180, 34));
    auto *growingGroup = new NZFastLabelRecommendablePlainTextEditGroup;
    growingGroup->label()->setText(QStringLiteral("Text"));
    addCell(grid, 4, 1, QStringLiteral("NZFastLabelRecommendablePlainTextEditGroup"), growingGroup, QSize(180, 34));
    auto *pair = new NZButtonButtonGroup;
    pair->button1()->setText(QStringLiteral("Back"));
    pair->button2()->setText(QStringLiteral("Next"));
    addCell(grid, 5, 0, QStringLiteral("NZButtonButtonGroup"), pair, QSize(180, 34));
    auto *labelImage = new NZLabelImageButtonButtonGroup;
    labelImage->label()->setText(QStringLiteral("Logo"));
    labelImage->imageWidget()->setImage(blue);
    labelImage->button1()->setText(QStringLiteral("Open"));
    labelImage->button2()->setText(QStringLiteral("Clear"));
    addCell(grid, 5, 1, QStringLiteral("NZLabelImageButtonButtonGroup"), labelImage, QSize(180, 34));
    auto *three = new NZLabel3Button2Group;
    three->label1()->setText(QStringLiteral("Form1"));
    three->label2()->setText(QStringLiteral("48 x 30 mm"));
    three->label3()->setText(QStringLiteral("3 variables"));
    three->squareWidget()->setImage(blue);
    three->button1()->setText(QStringLiteral("Del"));
    three->button2()->setText(QStringLiteral("Edit"));
    addCell(grid, 6, 0, QStringLiteral("NZLabel3Button2Group"), three, QSize(240, 45));
    // The group is 240 pixels wide while the others in column 0 have 180, so its cell is moved to
    // span both columns.
    grid->addWidget(grid->itemAtPosition(6, 0)->widget(), 6, 0, 1, 2);
    auto *lineButton = new NZLineEditImageTitleButtonGroup;
    lineButton->button()->setImage(blue);
    addCell(grid, 7, 0, QStringLiteral("NZLineEditImageTitleButtonGroup"), lineButton, QSize(180, 36));
    auto *textButton = new NZPlainTextEditImageTitleButtonGroup;
    textButton->button()->setImage(blue);
    addCell(grid, 7, 1, QStringLiteral("NZPlainTextEditImageTitleButtonGroup"), textButton, QSize(180, 36));
    auto *stretch = new NZHorizontalStretchWidgetGroup;
    for (const char *title : {"1", "2", "3"})
        stretch->addWidget(new NZTitleButton(QString::fromLatin1(title)));
    addCell(grid, 8, 0, QStringLiteral("NZHorizontalStretchWidgetGroup"), stretch, QSize(180, 34));
    grid->setRowStretch(9, 1);
    return page;
}

// Fills rows 0 to 3 with input forms and embedded dialogs. Form rows are added by passing the form
// as their parent, with no separate call, so the order of creation is all that tells the form how
// to arrange them.
QWidget *GalleryWindow::formsAndDialogsPage()
{
    auto *page = new QWidget;
    auto *grid = new QGridLayout(page);

    auto *form = new NZInputTextWidget;
    // The two edit rows and the combo row already make three, without counting the line between
    // them.
    form->setMinimumRowCount(3);
    for (const char *name : {"Width", "Height"}) {
        auto *row = new NZLabelEditGroup(form);
        row->label()->setText(QString::fromLatin1(name));
    }
    new NZHorizontalLineWidget(form);
    auto *dpi = new NZLabelComboGroup(form);
    dpi->label()->setText(QStringLiteral("Resolution"));
    addCell(grid, 0, 0, QStringLiteral("NZInputWidget / NZInputTextWidget"), form, QSize(200, 130));

    auto *autoForm = new NZAutoSetHeightInputWidget;
    autoForm->setRowHeight(32);
    auto *nameRow = new NZLabelEditGroup(autoForm);
    nameRow->label()->setText(QStringLiteral("Name"));
    auto *noteRow = new NZFastLabelRecommendablePlainTextEditGroup(autoForm);
    noteRow->label()->setText(QStringLiteral("Note"));
    noteRow->plainTextEdit()->setText(QStringLiteral("A note\nover lines"));
    auto *autoArea = new NZTouchableScrollArea;
    // The width matches the cell, while the height of 10 is only a start: two rows of 32 pixels
    // already need 64, and the note has two lines.
    autoForm->resize(200, 10);
    autoArea->setWidget(autoForm);
    addCell(grid, 0, 1, QStringLiteral("NZAutoSetHeightInputWidget"), autoArea, QSize(200, 130));

    auto *box = embedded(new NZMessageBox);
    box->titleWidget()->setText(QStringLiteral("Print"));
    box->infoLabel()->setText(QStringLiteral("Print 10 labels?"));
    // Only button 1 gets a text here, whereas the NZSyncDialog below sets buttons 1 and 2.
    box->setButtonText(1, QStringLiteral("Cancel"));
    addCell(grid, 1, 0, QStringLiteral("NZMessageBox"), box, QSize(200, 150));
    auto *message = embedded(new NZMessageDialog);
    message->titleWidget()->setText(QStringLiteral("Printer"));
    message->infoLabel()->setText(QStringLiteral("Paper out"));
    addCell(grid, 1, 1, QStringLiteral("NZMessageDialog"), message, QSize(200, 150));
    auto *sync = embedded(new NZSyncDialog);
    sync->titleWidget()->setText(QStringLiteral("Label size"));
    sync->infoLabel()->setText(QStringLiteral("The label is larger than the printable area."));
    sync->setButtonText(1, QStringLiteral("Cancel"));
    sync->setButtonText(2, QStringLiteral("Continue"));
    addCell(grid, 2, 0, QStringLiteral("NZSyncDialog"), sync, QSize(200, 150));

    auto *okCancel = embedded(new NZOkCancelDialog);
    auto *okContent = new NZLabel(QStringLiteral("Delete Form1?"));
    okContent->setAlignment(Qt::AlignCenter);
    okCancel->setContent(okContent);
    addCell(grid, 2, 1, QStringLiteral("NZOkCancelDialog"), okCancel, QSize(200, 150));
    auto *scrollable = embedded(new NZScrollableOkCancelDialog);
    auto *wide = new NZMultiLineLabel(QStringLiteral("A long list of stored forms to drag through: "
                                                     "Form1, Form2, Form3, Form4, Form5"));
    // Larger than the whole 200 by 150 dialog in both directions, so the content has to be dragged
    // both ways to be read.
    wide->resize(400, 200);
    scrollable->setContent(wide);
    addCell(grid, 3, 0, QStringLiteral("NZScrollableOkCancelDialog"), scrollable, QSize(200, 150));
    auto *vertical = embedded(new NZVerticalScrollableOkCancelDialog);
    auto *verticalForm = new NZAutoSetHeightInputWidget;
    for (const char *name : {"V00", "V01", "V02", "V03", "V04"}) {
        auto *row = new NZLabelEditGroup(verticalForm);
        row->label()->setText(QString::fromLatin1(name));
    }
    vertical->setContent(verticalForm);
    // Five rows at 0.2 add up to exactly 1.0, so a change in the number of rows calls for another
    // look at this ratio.
    vertical->setRowHeightRatio(0.2);
    addCell(grid, 3, 1, QStringLiteral("NZVerticalScrollableOkCancelDialog"), vertical, QSize(200, 150));
    grid->setRowStretch(4, 1);
    return page;
}
