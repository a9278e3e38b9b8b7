/*
 * Moves a box item's geometry and frame thickness between the caller and five text fields. There
 * is no check on OK: a field that is empty or not a number reads back as 0.
 */
#include "editboxdialog.h"
#include "ui_editboxdialog.h"

#include "dialogvalueutils.h"

EditBoxDialog::EditBoxDialog(QWidget *parent) : QDialog(parent), ui(new Ui::EditBoxDialog)
{
    ui->setupUi(this);
}

EditBoxDialog::~EditBoxDialog()
{
    delete ui;
}

// Fields hold two decimals, so an untouched value can still come back rounded: 3.14159 is shown as
// "3.14" and read as 3.14.
void EditBoxDialog::setBoxProperties(double left, double top, double width, double height, double thicknessMM,
                                     QColor color)
{
    Q_UNUSED(color)
    ui->lineEditLeft->setText(DialogValueUtils_FormatMM(left));
    ui->lineEditTop->setText(DialogValueUtils_FormatMM(top));
    ui->lineEditWidth->setText(DialogValueUtils_FormatMM(width));
    ui->lineEditHeight->setText(DialogValueUtils_FormatMM(height));
    ui->lineEditThickness->setText(DialogValueUtils_FormatMM(thicknessMM));
}

void EditBoxDialog::getBoxProperties(double *left, double *top, double *width, double *height, double *thicknessMM,
                                     QColor *color) const
{
    *left = DialogValueUtils_ToDouble(ui->lineEditLeft->text());
    *top = DialogValueUtils_ToDouble(ui->lineEditTop->text());
    *width = DialogValueUtils_ToDouble(ui->lineEditWidth->text());
    *height = DialogValueUtils_ToDouble(ui->lineEditHeight->text());
    *thicknessMM = DialogValueUtils_ToDouble(ui->lineEditThickness->text());
    *color = QColor(Qt::black);
}

void EditBoxDialog::on_btnOK_clicked()
{
    // Set before closing, since close() gives the same dialog result for OK and Cancel.
    accepted = true;
    close();
}

void EditBoxDialog::on_btnCancel_clicked()
{
    close();
}
