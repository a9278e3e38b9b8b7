/*
 * Shows a line item's end points, thickness and colour for editing and reads them back on request.
 * The fields are not checked on OK, so text that isn't a number becomes 0. The form itself holds
 * the values between setter and getter.
 */
#include "editlinedialog.h"
#include "ui_editlinedialog.h"

#include "dialogvalueutils.h"

EditLineDialog::EditLineDialog(QWidget *parent) : QDialog(parent), ui(new Ui::EditLineDialog)
{
    ui->setupUi(this);
    // The row order is fixed by the shared colour helpers, which take row 0 as black and row 1 as
    // white whatever the translated texts say.
    ui->comboBoxColor->addItem(tr("black"));
    ui->comboBoxColor->addItem(tr("white"));
}

EditLineDialog::~EditLineDialog()
{
    delete ui;
}

void EditLineDialog::setLineProperties(double startX, double startY, double endX, double endY, double thicknessMM,
                                       QColor color)
{
    ui->lineEditStartX->setText(DialogValueUtils_FormatMM(startX));
    ui->lineEditStartY->setText(DialogValueUtils_FormatMM(startY));
    ui->lineEditEndX->setText(DialogValueUtils_FormatMM(endX));
    ui->lineEditEndY->setText(DialogValueUtils_FormatMM(endY));
    ui->lineEditThickness->setText(DialogValueUtils_FormatMM(thicknessMM));
    // The original shade is not kept: a gray line shows as "white" and reads back as pure white.
    DialogValueUtils_SelectColor(ui->comboBoxColor, color);
}

void EditLineDialog::getLineProperties(double *startX, double *startY, double *endX, double *endY, double *thicknessMM,
                                       QColor *color) const
{
    *startX = DialogValueUtils_ToDouble(ui->lineEditStartX->text());
    *startY = DialogValueUtils_ToDouble(ui->lineEditStartY->text());
    *endX = DialogValueUtils_ToDouble(ui->lineEditEndX->text());
    *endY = DialogValueUtils_ToDouble(ui->lineEditEndY->text());
    *thicknessMM = DialogValueUtils_ToDouble(ui->lineEditThickness->text());
    *color = DialogValueUtils_SelectedColor(ui->comboBoxColor);
}

void EditLineDialog::on_btnOK_clicked()
{
    // The caller's only sign of OK, since close() rejects the dialog in both handlers.
    accepted = true;
    close();
}

void EditLineDialog::on_btnCancel_clicked()
{
    close();
}
