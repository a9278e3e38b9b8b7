#ifndef SCANBARCODEUTILS_H
#define SCANBARCODEUTILS_H

#include <QString>

class QWidget;

// The phone builds scan a barcode with the camera; a desktop has no camera scanner, so the
// result is always empty.
QString Utils_ScanBarcode(QWidget *parent);

#endif
