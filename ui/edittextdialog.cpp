/*
 * Shows a text item's values in widgets and turns them back into values for the caller. Most of
 * them travel as combo box row numbers, so the row order laid down in the constructor is what the
 * setter and the getter rely on. The caller fills the font sizes, then the properties, runs the
 * dialog, and reads it back once OK has passed the data expression check. Reading back also writes
 * the chosen font to the shared application settings.
 */
#include "edittextdialog.h"
#include "ui_edittextdialog.h"

#include "app/settingsutils.h"
#include "app/userinteraction.h"
#include "dataexpressionutils.h"
#include "dialogvalueutils.h"
#include "ui/appglobals.h"

#include <QFontDatabase>
#include <QSettings>

namespace {

// Rows of comboBoxFontName before the system's font families.
enum FontRow { PrinterFontRow = 0, SystemDefaultFontRow = 1, FirstFamilyRow = 2 };

// "No" has to be row 0 and "Yes" row 1: the setter selects by these numbers and the getter tests
// for row 1.
void fillNoYes(QComboBox *box, const QString &no, const QString &yes)
{
    box->addItem(no);
    box->addItem(yes);
}

} // namespace

EditTextDialog::EditTextDialog(QWidget *parent) : QDialog(parent), ui(new Ui::EditTextDialog)
{
    ui->setupUi(this);
    // The row is the scale minus one: scale 3 sits in row 2, and the getter adds the one back.
    for (int scale = 1; scale <= 7; ++scale) {
        ui->comboBoxSizeX->addItem(QString::number(scale));
        ui->comboBoxSizeY->addItem(QString::number(scale));
    }
    ui->comboBoxHorizontalLayout->addItems({tr("Align Left"), tr("Align HCenter"), tr("Align Right")});
    ui->comboBoxVerticalLayout->addItems({tr("Align Top"), tr("Align VCenter"), tr("Align Bottom")});
    fillNoYes(ui->comboBoxBold, tr("No"), tr("Yes"));
    fillNoYes(ui->comboBoxInverse, tr("No"), tr("Yes"));
    fillNoYes(ui->comboBoxUnderline, tr("No"), tr("Yes"));
    DialogValueUtils_FillRotations(ui->comboBoxRotation);
    // These two come first, in this order, to match FontRow. A row from FirstFamilyRow on is read
    // back by its text as a family name.
    ui->comboBoxFontName->addItem(tr("Printer Font"));
    ui->comboBoxFontName->addItem(tr("System Default Font"));
    ui->comboBoxFontName->addItems(QFontDatabase().families());
    // Hidden rows are still filled and set. The getter ignores both layout boxes but does read the
    // underline box, so an underline set by the caller survives although the user cannot see it.
    DialogValueUtils_HideRow(ui->labelHorizontalLayout, ui->comboBoxHorizontalLayout);
    DialogValueUtils_HideRow(ui->labelVerticalLayout, ui->comboBoxVerticalLayout);
    DialogValueUtils_HideRow(ui->labelUnderline, ui->comboBoxUnderline);
}

EditTextDialog::~EditTextDialog()
{
    delete ui;
}

void EditTextDialog::setSupportFontSizeList(QList<int> sizes)
{
    // Clearing first lets a second call replace the sizes instead of adding to them. With an empty
    // list the box has no text, and the getter's toInt() then gives size 0.
    ui->comboBoxFontSize->clear();
    for (int size : sizes)
        ui->comboBoxFontSize->addItem(QString::number(size));
}

void EditTextDialog::setTextProperties(double x, double y, int scaleWidth, int scaleHeight, int fontKind,
                                       QString fontName, int fontSize, int textAlignment, int contentLayout, bool bold,
                                       bool inverse, int underline, int rotation, QString text)
{
    Q_UNUSED(textAlignment)
    ui->lineEditStartX->setText(DialogValueUtils_FormatMM(x));
    ui->lineEditStartY->setText(DialogValueUtils_FormatMM(y));
    // A scale outside 1..7 selects no row and reads back as 0: scale 9 asks for row 8, which does
    // not exist, so the index becomes -1.
    ui->comboBoxSizeX->setCurrentIndex(scaleWidth - 1);
    ui->comboBoxSizeY->setCurrentIndex(scaleHeight - 1);
    // fontKind decides first: with 0 the font name is ignored, even if one is given.
    if (fontKind == 0)
        ui->comboBoxFontName->setCurrentIndex(PrinterFontRow);
    else if (fontName.isEmpty())
        ui->comboBoxFontName->setCurrentIndex(SystemDefaultFontRow);
    else
        DialogValueUtils_SelectText(ui->comboBoxFontName, fontName);
    DialogValueUtils_SelectText(ui->comboBoxFontSize, QString::number(fontSize));
    DialogValueUtils_SelectHorizontalLayout(ui->comboBoxHorizontalLayout, contentLayout);
    DialogValueUtils_SelectVerticalLayout(ui->comboBoxVerticalLayout, contentLayout);
    ui->comboBoxBold->setCurrentIndex(bold ? 1 : 0);
    ui->comboBoxInverse->setCurrentIndex(inverse ? 1 : 0);
    // Any non-zero underline shows as "Yes", so a 1 that goes in comes out as 2.
    ui->comboBoxUnderline->setCurrentIndex(underline != 0 ? 1 : 0);
    DialogValueUtils_SelectRotation(ui->comboBoxRotation, rotation);
    ui->lineEditTextData->setText(text);
}

void EditTextDialog::getTextProperties(double *x, double *y, int *scaleWidth, int *scaleHeight, int *fontKind,
                                       QString *fontName, int *fontSize, int *textAlignment, int *contentLayout,
                                       bool *bold, bool *inverse, int *underline, int *rotation, QString *text)
{
    *x = DialogValueUtils_ToDouble(ui->lineEditStartX->text());
    *y = DialogValueUtils_ToDouble(ui->lineEditStartY->text());
    *scaleWidth = ui->comboBoxSizeX->currentIndex() + 1;
    *scaleHeight = ui->comboBoxSizeY->currentIndex() + 1;
    // Row 0 gives kind 0 and no name, row 1 kind 1 and no name, and row 2 or later kind 1 with the
    // family name. With no row selected (-1) the result is the same as for row 1.
    const int fontRow = ui->comboBoxFontName->currentIndex();
    *fontKind = fontRow == PrinterFontRow ? 0 : 1;
    *fontName = fontRow >= FirstFamilyRow ? ui->comboBoxFontName->currentText() : QString();
    *fontSize = ui->comboBoxFontSize->currentText().toInt();
    *textAlignment = 0x11;
    *contentLayout = 0x11;
    *bold = ui->comboBoxBold->currentIndex() == 1;
    *inverse = ui->comboBoxInverse->currentIndex() == 1;
    *underline = ui->comboBoxUnderline->currentIndex() == 1 ? 2 : 0;
    *rotation = DialogValueUtils_SelectedRotation(ui->comboBoxRotation);
    *text = ui->lineEditTextData->text().trimmed();

    // The next new text starts with the font chosen here.
    if (pAppSettings) {
        // The kind is stored along with the name because the name is empty for both the printer
        // font and the system's default font.
        pAppSettings->setValue(QStringLiteral("/EditText/FontType"), QString::number(*fontKind));
        pAppSettings->setValue(QStringLiteral("/EditText/FontName"), *fontName);
        QString error;
        // A failed sync only warns; the caller's values are already filled in by then.
        if (!SettingsUtils::Utils_SyncSettings(pAppSettings, &error))
            UserInteraction::instance()->message(this, QMessageBox::Warning, tr("Information"), error);
    }
}

void EditTextDialog::on_btnOK_clicked()
{
    // On failure the dialog stays open with `accepted` still false, so the user can correct the
    // text.
    if (!DataExpressionUtils_IsValid(ui->lineEditTextData->text())) {
        UserInteraction::instance()->message(this, QMessageBox::Information, tr("Information"),
                                             tr("Text data format invalid. You can only have variables outside "
                                                "quotes and no other characters are allowed."));
        return;
    }
    // Closing a QDialog with close() leaves its result at Rejected for OK and Cancel alike, so
    // this flag is what tells the caller which one it was.
    accepted = true;
    close();
}

void EditTextDialog::on_btnCancel_clicked()
{
    close();
}
