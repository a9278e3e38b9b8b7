/*
 * A plain QDialog whose show event is swallowed, not passed to the base class.
 */
#include "app/nziosscanbarcodedialog.h"

NZIosScanBarcodeDialog::NZIosScanBarcodeDialog(QWidget *parent) : QDialog(parent) {}

NZIosScanBarcodeDialog::~NZIosScanBarcodeDialog() = default;

void NZIosScanBarcodeDialog::showEvent(QShowEvent *event)
{
    Q_UNUSED(event)
}
