// The print record and the firmware update, over the request/reply packets.
#include "app/worker.h"

void Worker::doQueryPrintRecord(const NZIOPortConfiguration &port)
{
    doOpenPortIfNotOpened(port);
    emit onQueryPrintRecordFinished(false, QString());
}

void Worker::doClearPrintRecord(const NZIOPortConfiguration &port)
{
    doOpenPortIfNotOpened(port);
    emit onClearPrintRecordFinished(false);
}

void Worker::doUpdatePrinterFirmware(const NZIOPortConfiguration &port, const QString &firmware)
{
    Q_UNUSED(firmware)
    doOpenPortIfNotOpened(port);
    emit onUpdatePrinterFirmwareFinished(false);
}
