/*
 * Edits a rectangle item's position, size and colour, with the form as the only storage between
 * setter and getter. Numbers pass through two-decimal text, and one that can't be read becomes 0.
 */
#include "editrectdialog.h"
#include "ui_editrectdialog.h"

#include "dialogvalueutils.h"

EditRectDialog::EditRectDialog(QWidget *parent) : QDialog(parent), ui(new Ui::EditRectDialog)
{
    ui->setupUi(this);
    // Black must be row 0 and white row 1, as the shared colour helpers go by position and not by
    // text.
    ui->comboBoxColor->addItem(tr("black"));
    ui->comboBoxColor->addItem(tr("white"));
}

EditRectDialog::~EditRectDialog()
{
    delete ui;
}

void EditRectDialog::setRectProperties(double left, double top, double width, double height, QColor color)
{
    ui->lineEditLeft->setText(DialogValueUtils_FormatMM(left));
    ui->lineEditTop->setText(DialogValueUtils_FormatMM(top));
    ui->lineEditWidth->setText(DialogValueUtils_FormatMM(width));
    ui->lineEditHeight->setText(DialogValueUtils_FormatMM(height));
    DialogValueUtils_SelectColor(ui->comboBoxColor, color);
}

void EditRectDialog::getRectProperties(double *left, double *top, double *width, double *height, QColor *color) const
{
    *left = DialogValueUtils_ToDouble(ui->lineEditLeft->text());
    *top = DialogValueUtils_ToDouble(ui->lineEditTop->text());
    *width = DialogValueUtils_ToDouble(ui->lineEditWidth->text());
    *height = DialogValueUtils_ToDouble(ui->lineEditHeight->text());
    *color = DialogValueUtils_SelectedColor(ui->comboBoxColor);
}

void EditRectDialog::on_btnOK_clicked()
{
    accepted = true;
    close();
}

void EditRectDialog::on_btnCancel_clicked()
{
    // Leaves `accepted` untouched, so the caller sees false and doesn't read the fields.
    close();
}
