/*
 * Fills the barcode form from an item's values and reads it back after OK. The constructor builds
 * the lists first, because the setter can only select rows that exist. A change of symbology, by
 * the user or by the setter, runs a slot that overwrites the data field with a quoted sample. OK
 * checks the data expression before it sets `accepted`, so a refused expression leaves the dialog
 * open for correction.
 */
#include "editbarcodedialog.h"
#include "ui_editbarcodedialog.h"

#include "app/userinteraction.h"
#include "dataexpressionutils.h"
#include "dialogvalueutils.h"

namespace {

// Symbology names (row = the item's barcode type code) and the sample each one proposes.
struct BarcodeTypeRow {
    const char *name;
    const char *sample;
};

// The order is part of the data: the row index is stored as the item's type code, so a new
// symbology belongs at the end. The UPCA, EAN13 and EAN8 samples have 11, 12 and 7 digits, one
// short of the full code, whose last digit is the check digit.
const BarcodeTypeRow kBarcodeTypes[] = {
    {"UPCA", "12345678901"},  {"UPCE", "123456"}, {"EAN13", "123456789012"}, {"EAN8", "1234567"},
    {"CODE39", "39"},         {"I25", "25"},      {"CODEBAR", "A123456A"},   {"CODE93", "93"},
    {"CODE128", "No.123456"}, {"CODE11", "11"},   {"MSI", "123456"},
};

} // namespace

EditBarcodeDialog::EditBarcodeDialog(QWidget *parent) : QDialog(parent), ui(new Ui::EditBarcodeDialog)
{
    ui->setupUi(this);
    ui->comboBoxHorizontalLayout->addItems({tr("Align Left"), tr("Align HCenter"), tr("Align Right")});
    for (int dots = 1; dots <= 6; ++dots)
        ui->comboBoxNarrowBar->addItem(QString::number(dots));
    for (int dots = 2; dots <= 10; ++dots)
        ui->comboBoxWideBar->addItem(QString::number(dots));
    // The first type added becomes current and places its sample in the data field.
    for (const BarcodeTypeRow &row : kBarcodeTypes)
        ui->comboBoxBarcodeType->addItem(QString::fromLatin1(row.name));
    ui->comboBoxHRText->addItems({tr("None"), tr("Left"), tr("Center"), tr("Right")});
    DialogValueUtils_FillRotations(ui->comboBoxRotation);
    // Hidden boxes still take part in the exchange: the wide bar and human-readable values set by
    // the caller are selected in them and read back by the getter. Only the horizontal alignment
    // is dropped there, in favour of a constant.
    DialogValueUtils_HideRow(ui->labelHorizontalLayout, ui->comboBoxHorizontalLayout);
    DialogValueUtils_HideRow(ui->labelWideBar, ui->comboBoxWideBar);
    DialogValueUtils_HideRow(ui->labelHRText, ui->comboBoxHRText);
}

EditBarcodeDialog::~EditBarcodeDialog()
{
    // The widgets belong to the dialog as its children; this frees only the struct that points to
    // them. It has to happen in this file, where the generated header makes the type complete.
    delete ui;
}

void EditBarcodeDialog::setBarcodeProperties(double x, double y, double heightMM, int contentLayout, int narrowBarDots,
                                             int wideBarDots, int barcodeType, int hrText, int rotation, QString data)
{
    ui->lineEditStartX->setText(DialogValueUtils_FormatMM(x));
    ui->lineEditStartY->setText(DialogValueUtils_FormatMM(y));
    ui->lineEditHeight->setText(DialogValueUtils_FormatMM(heightMM));
    DialogValueUtils_SelectHorizontalLayout(ui->comboBoxHorizontalLayout, contentLayout);
    // Bar widths are matched by text, not by row, because the two lists start at different
    // numbers: 3 dots is row 2 here but row 1 in the wide list. A width missing from its list
    // leaves the earlier selection.
    DialogValueUtils_SelectText(ui->comboBoxNarrowBar, QString::number(narrowBarDots));
    DialogValueUtils_SelectText(ui->comboBoxWideBar, QString::number(wideBarDots));
    ui->comboBoxBarcodeType->setCurrentIndex(barcodeType);
    ui->comboBoxHRText->setCurrentIndex(hrText);
    DialogValueUtils_SelectRotation(ui->comboBoxRotation, rotation);
    // After the type, so that the item's data wins over the sample the type change placed.
    ui->lineEditBarcodeData->setText(data);
}

void EditBarcodeDialog::getBarcodeProperties(double *x, double *y, double *heightMM, int *contentLayout,
                                             int *narrowBarDots, int *wideBarDots, int *barcodeType, int *hrText,
                                             int *rotation, QString *data) const
{
    *x = DialogValueUtils_ToDouble(ui->lineEditStartX->text());
    *y = DialogValueUtils_ToDouble(ui->lineEditStartY->text());
    *heightMM = DialogValueUtils_ToDouble(ui->lineEditHeight->text());
    *contentLayout = 0x11;
    *narrowBarDots = ui->comboBoxNarrowBar->currentText().toInt();
    *wideBarDots = ui->comboBoxWideBar->currentText().toInt();
    *barcodeType = ui->comboBoxBarcodeType->currentIndex();
    *hrText = ui->comboBoxHRText->currentIndex();
    *rotation = DialogValueUtils_SelectedRotation(ui->comboBoxRotation);
    *data = ui->lineEditBarcodeData->text();
}

void EditBarcodeDialog::on_comboBoxBarcodeType_currentIndexChanged(int index)
{
    // The index is -1 when the box loses its selection, for example after a type code outside the
    // table was set; the data field then stays as it is.
    if (index < 0 || index >= int(sizeof(kBarcodeTypes) / sizeof(kBarcodeTypes[0])))
        return;
    ui->lineEditBarcodeData->setText(QLatin1Char('"') + QString::fromLatin1(kBarcodeTypes[index].sample)
                                     + QLatin1Char('"'));
}

void EditBarcodeDialog::on_btnOK_clicked()
{
    if (!DataExpressionUtils_IsValid(ui->lineEditBarcodeData->text())) {
        UserInteraction::instance()->message(this, QMessageBox::Information, tr("Information"),
                                             tr("Barcode data format invalid. You can only have variables "
                                                "outside quotes and no other characters are allowed."));
        return;
    }
    // close() ends a QDialog as rejected, so its result code can't tell OK from Cancel; the caller
    // has to look at this flag.
    accepted = true;
    close();
}

void EditBarcodeDialog::on_btnCancel_clicked()
{
    close();
}
