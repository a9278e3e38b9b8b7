#include "app/worker.h"

#include "app/nzsyncmessageboxutils.h"

#include <mutex>

#include <chrono>

Worker::Worker(QObject *parent) : QObject(parent), assembler(waits.reportIdleMs) {}

// The port is closed by doClosePort or by the controller at shut-down, never here.
Worker::~Worker() = default;

void Worker::setWaits(const WorkerWaits &newWaits)
{
    waits = newWaits;
    std::unique_lock<std::mutex> lock(rxMutex);
    assembler.setIdleMs(newWaits.reportIdleMs);
}

void Worker::setSyncMessageBox(NZSyncMessageBoxUtils *box)
{
    syncMessageBox.store(box);
}

WorkerPrinterStatus Worker::printerStatusSnapshot()
{
    std::unique_lock<std::mutex> lock(statusMutex);
    return status;
}

int Worker::heldReplyBytes()
{
    std::unique_lock<std::mutex> lock(rxMutex);
    return rxBuffer.size();
}

qint64 Worker::monotonicMs()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}
