/*
 * Translates the label's settings to combo box rows and back. Speed and upside-down printing are
 * exchanged as plain row numbers, density as the row number minus one, and the two formats as the
 * row's text. The order of the rows added in the constructor is therefore part of what callers
 * depend on. OK checks nothing; it only marks the values as accepted.
 */
#include "labelsetupdialog.h"
#include "ui_labelsetupdialog.h"

#include "dialogvalueutils.h"

LabelSetupDialog::LabelSetupDialog(QWidget *parent) : QDialog(parent), ui(new Ui::LabelSetupDialog)
{
    ui->setupUi(this);

    // "Default" takes row 0, so row n stands for n times 25 mm/s: a speed of 3 shows 75.
    ui->comboBoxPrintSpeed->addItem(tr("Default"));
    for (int mmPerSecond = 25; mmPerSecond <= 150; mmPerSecond += 25)
        ui->comboBoxPrintSpeed->addItem(QString::number(mmPerSecond));

    // With "Default" in row 0, level n sits in row n, while the value exchanged is n - 1.
    ui->comboBoxPrintDensity->addItem(tr("Default"));
    for (int level = 1; level <= 16; ++level)
        ui->comboBoxPrintDensity->addItem(QString::number(level));

    // The row number is the value itself: 0 for no, 1 for yes.
    ui->comboBoxUpsideDownPrint->addItem(tr("No"));
    ui->comboBoxUpsideDownPrint->addItem(tr("Yes"));

    // Patterns in the toolkit's own notation: the printer's declarations and the screen use them
    // as they stand, so they are never translated.
    ui->comboBoxDateFormat->addItems({QStringLiteral("yyyy-MM-dd"), QStringLiteral("yyyy-MM"), QStringLiteral("MM-dd"),
                                      QStringLiteral("yyyy/MM/dd"), QStringLiteral("yyyy/MM"),
                                      QStringLiteral("MM/dd")});
    ui->comboBoxTimeFormat->addItems({QStringLiteral("HH:mm:ss"), QStringLiteral("HH:mm"), QStringLiteral("mm:ss")});
}

LabelSetupDialog::~LabelSetupDialog()
{
    delete ui;
}

void LabelSetupDialog::setProperties(double widthMM, double heightMM, int printSpeed, int printDensity, int upsideDown,
                                     QString dateFormat, QString timeFormat)
{
    ui->lineEditWidth->setText(DialogValueUtils_FormatMM(widthMM));
    ui->lineEditHeight->setText(DialogValueUtils_FormatMM(heightMM));
    // An index past the list clears the selection (-1), which the getter reports back shifted,
    // so a value the list cannot show is never silently turned into one it can.
    ui->comboBoxPrintSpeed->setCurrentIndex(printSpeed);
    // Density 7 selects row 8, which shows "8". Density 16 would need row 17, one past the last,
    // and reads back as -2.
    ui->comboBoxPrintDensity->setCurrentIndex(printDensity + 1);
    ui->comboBoxUpsideDownPrint->setCurrentIndex(upsideDown);
    // Formats are matched by text, so their row order may change freely.
    DialogValueUtils_SelectText(ui->comboBoxDateFormat, dateFormat);
    DialogValueUtils_SelectText(ui->comboBoxTimeFormat, timeFormat);
}

// With no row selected, speed and upside-down read as -1 and density as -2; the caller has to
// expect these.
void LabelSetupDialog::getProperties(double *widthMM, double *heightMM, int *printSpeed, int *printDensity,
                                     int *upsideDown, QString *dateFormat, QString *timeFormat) const
{
    *widthMM = DialogValueUtils_ToDouble(ui->lineEditWidth->text());
    *heightMM = DialogValueUtils_ToDouble(ui->lineEditHeight->text());
    *printSpeed = ui->comboBoxPrintSpeed->currentIndex();
    *printDensity = ui->comboBoxPrintDensity->currentIndex() - 1;
    *upsideDown = ui->comboBoxUpsideDownPrint->currentIndex();
    *dateFormat = ui->comboBoxDateFormat->currentText();
    *timeFormat = ui->comboBoxTimeFormat->currentText();
}

void LabelSetupDialog::on_btnOK_clicked()
{
    // close() gives the same dialog result for both buttons, so only this flag marks an OK.
    accepted = true;
    close();
}

void LabelSetupDialog::on_btnCancel_clicked()
{
    close();
}
