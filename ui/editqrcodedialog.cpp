/*
 * Carries a QR code item's values into the form and back. Module size and error correction level
 * are tied to row positions, so the lists filled in the constructor define which values can be
 * held. OK lets the data through only when it is a valid expression; otherwise a message appears
 * and the dialog stays open with the input intact.
 */
#include "editqrcodedialog.h"
#include "ui_editqrcodedialog.h"

#include "app/userinteraction.h"
#include "dataexpressionutils.h"
#include "dialogvalueutils.h"

EditQRCodeDialog::EditQRCodeDialog(QWidget *parent) : QDialog(parent), ui(new Ui::EditQRCodeDialog)
{
    ui->setupUi(this);
    ui->comboBoxHorizontalLayout->addItems({tr("Align Left"), tr("Align HCenter"), tr("Align Right")});
    for (int dots = 1; dots <= 8; ++dots)
        ui->comboBoxUnitWidth->addItem(QString::number(dots));
    // Row 0 to 3 is the level number exchanged with the caller, so the order L, M, Q, H must stay.
    // The letters are the standard's own level names and are not translated.
    ui->comboBoxErrorCorrectionLevel->addItems(
        {QStringLiteral("L"), QStringLiteral("M"), QStringLiteral("Q"), QStringLiteral("H")});
    DialogValueUtils_HideRow(ui->labelHorizontalLayout, ui->comboBoxHorizontalLayout);
}

EditQRCodeDialog::~EditQRCodeDialog()
{
    delete ui;
}

void EditQRCodeDialog::setQRCodeProperties(double x, double y, int contentLayout, int unitWidth,
                                           int errorCorrectionLevel, QString data)
{
    ui->lineEditStartX->setText(DialogValueUtils_FormatMM(x));
    ui->lineEditStartY->setText(DialogValueUtils_FormatMM(y));
    DialogValueUtils_SelectHorizontalLayout(ui->comboBoxHorizontalLayout, contentLayout);
    // Row r holds r + 1 dots, so 5 selects row 4 and the getter adds the 1 back. A size outside
    // 1..8 selects no row and reads back as 0.
    ui->comboBoxUnitWidth->setCurrentIndex(unitWidth - 1);
    ui->comboBoxErrorCorrectionLevel->setCurrentIndex(errorCorrectionLevel);
    ui->lineEditQRCodeData->setText(data);
}

void EditQRCodeDialog::getQRCodeProperties(double *x, double *y, int *contentLayout, int *unitWidth,
                                           int *errorCorrectionLevel, QString *data) const
{
    *x = DialogValueUtils_ToDouble(ui->lineEditStartX->text());
    *y = DialogValueUtils_ToDouble(ui->lineEditStartY->text());
    *contentLayout = 0x11;
    *unitWidth = ui->comboBoxUnitWidth->currentIndex() + 1;
    *errorCorrectionLevel = ui->comboBoxErrorCorrectionLevel->currentIndex();
    *data = ui->lineEditQRCodeData->text();
}

void EditQRCodeDialog::on_btnOK_clicked()
{
    // The text is tested exactly as the getter will return it, without trimming or other changes.
    if (!DataExpressionUtils_IsValid(ui->lineEditQRCodeData->text())) {
        UserInteraction::instance()->message(this, QMessageBox::Information, tr("Information"),
                                             tr("QRCode data format invalid. You can only have variables "
                                                "outside quotes and no other characters are allowed."));
        return;
    }
    accepted = true;
    close();
}

void EditQRCodeDialog::on_btnCancel_clicked()
{
    close();
}
