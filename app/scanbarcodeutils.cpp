/*
 * Ignores the parent and returns a null string without showing anything.
 */
#include "app/scanbarcodeutils.h"

QString Utils_ScanBarcode(QWidget *parent)
{
    Q_UNUSED(parent)
    return QString();
}
