#include "gallerywindow.h"

#include "widgets/nzarrowbutton.h"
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
#include <QVBoxLayout>

namespace {

// A small drawn icon, so that the gallery needs no image files.
QImage galleryIcon(const QColor &color)
{
    QImage image(64, 64, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(color.darker(140), 4));
    painter.setBrush(color);
    painter.drawRoundedRect(QRectF(6, 6, 52, 52), 12, 12);
    painter.setPen(QPen(Qt::white, 6));
    painter.drawLine(20, 34, 30, 44);
    painter.drawLine(30, 44, 46, 22);
    return image;
}

} // namespace

GalleryWindow::GalleryWindow(QWidget *parent) : QWidget(parent)
{
    setWindowTitle(QStringLiteral("Vornidex touch widget gallery"));
    auto *columns = new QHBoxLayout(this);
    columns->addWidget(buttonsPage());
    columns->addWidget(labelsAndBarsPage());
}

void GalleryWindow::addCell(QGridLayout *grid, int row, int column, const QString &caption,
                            QWidget *widget, QSize size)
{
    auto *cell = new QWidget;
    auto *layout = new QVBoxLayout(cell);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->setSpacing(2);
    auto *title = new QLabel(caption);
    QFont font = title->font();
    font.setPointSize(8);
    title->setFont(font);
    layout->addWidget(title);
    widget->setFixedSize(size);
    layout->addWidget(widget);
    layout->addStretch(1);
    grid->addWidget(cell, row, column);
}

QWidget *GalleryWindow::buttonsPage()
{
    auto *page = new QWidget;
    auto *grid = new QGridLayout(page);
    const QImage blue = galleryIcon(QColor(0x2f, 0x80, 0xed));
    const QImage green = galleryIcon(QColor(0x27, 0xae, 0x60));

    addCell(grid, 0, 0, QStringLiteral("NZTouchableButton"),
            new NZTouchableButton(QStringLiteral("Touch me")), QSize(180, 44));
    auto *check = new NZCheckButton(QStringLiteral("Cut after label"));
    check->setCharsPerWidth(14);
    check->setChecked(true);
    addCell(grid, 0, 1, QStringLiteral("NZCheckButton"), check, QSize(200, 40));
    auto *radio = new NZRadioButton(QStringLiteral("203 dpi"));
    radio->setChecked(true);
    addCell(grid, 1, 0, QStringLiteral("NZRadioButton"), radio, QSize(180, 40));
    addCell(grid, 1, 1, QStringLiteral("NZRadioButton"), new NZRadioButton(QStringLiteral("300 dpi")),
            QSize(200, 40));

    addCell(grid, 2, 0, QStringLiteral("NZTitleButton"), new NZTitleButton(QStringLiteral("Print")),
            QSize(180, 50));
    auto *titleHint = new NZTitleHintButton;
    titleHint->setTitle(QStringLiteral("Label size"));
    titleHint->setHint(QStringLiteral("48.0 x 30.0 mm"));
    addCell(grid, 2, 1, QStringLiteral("NZTitleHintButton"), titleHint, QSize(200, 56));

    auto *image = new NZImageButton;
    image->setImage(blue);
    addCell(grid, 3, 0, QStringLiteral("NZImageButton"), image, QSize(64, 64));
    auto *imageTitle = new NZImageTitleButton(QStringLiteral("Barcode"));
    imageTitle->setImage(green);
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
    auto *arrows = new QWidget;
    auto *arrowRow = new QHBoxLayout(arrows);
    arrowRow->setContentsMargins(0, 0, 0, 0);
    for (int direction : {NZArrowButton::Left, NZArrowButton::Right, NZArrowButton::Up,
                          NZArrowButton::Down}) {
        auto *arrow = new NZArrowButton(direction);
        arrow->setFixedSize(40, 40);
        arrowRow->addWidget(arrow);
    }
    addCell(grid, 5, 1, QStringLiteral("NZArrowButton"), arrows, QSize(180, 40));
    grid->setRowStretch(6, 1);
    return page;
}

QWidget *GalleryWindow::labelsAndBarsPage()
{
    auto *page = new QWidget;
    auto *grid = new QGridLayout(page);
    const QImage blue = galleryIcon(QColor(0x2f, 0x80, 0xed));

    auto *label = new NZLabel(QStringLiteral("Fitted text"));
    label->setAlignment(Qt::AlignCenter);
    addCell(grid, 0, 0, QStringLiteral("NZLabel"), label, QSize(180, 36));
    addCell(grid, 0, 1, QStringLiteral("NZTitleLabel"), new NZTitleLabel(QStringLiteral("Settings")),
            QSize(180, 36));
    auto *multi = new NZMultiLineLabel(QStringLiteral("A label that keeps three lines of ten "
                                                      "characters in view"));
    addCell(grid, 1, 0, QStringLiteral("NZMultiLineLabel"), multi, QSize(180, 60));
    addCell(grid, 1, 1, QStringLiteral("NZFastLabel"), new NZFastLabel(QStringLiteral("Plain label")),
            QSize(180, 30));

    auto *menu = new NZMenuToolBar;
    NZImageTitleButton *insert = menu->addMainButton(QStringLiteral("Insert"), blue);
    menu->addMainButton(QStringLiteral("Edit"), blue);
    menu->addMainButton(QStringLiteral("Print"), blue);
    for (const char *title : {"Text", "Code", "QR", "Line", "Box", "Image", "Table"})
        menu->addSubMenuButton(insert, QString::fromLatin1(title), blue);
    insert->click();
    addCell(grid, 2, 0, QStringLiteral("NZMenuToolBar"), menu, QSize(360, 110));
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
    content->setCharsPerLine(24);
    content->setLineCount(4);
    content->resize(400, 150);
    area->setWidget(content);
    addCell(grid, 4, 1, QStringLiteral("NZTouchableScrollArea"), area, QSize(180, 70));

    auto *table = new NZTouchableSelectableTableWidget;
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
