#include "ui/spreadsheetreadjob.h"

SpreadsheetReadJob::SpreadsheetReadJob(const QString &path, QObject *parent) : QObject(parent)
{
    // Queued, so it reaches this object on its own thread; it is dropped if the job is deleted
    // first. The destructor joins the thread, so the job is still whole while the thread emits.
    connect(this, &SpreadsheetReadJob::readEnded, this, &SpreadsheetReadJob::onReadEnded, Qt::QueuedConnection);
    thread = std::thread([this, path] {
        table = xlsutils_readauto(path, &readError, &control);
        // The flag hands the table over in a way the thread checker sees too, which it does not
        // for Qt's event queue.
        readDone.store(true, std::memory_order_release);
        emit readEnded();
    });
}

SpreadsheetReadJob::~SpreadsheetReadJob()
{
    control.cancel.store(true);
    thread.join();
}

void SpreadsheetReadJob::onReadEnded()
{
    done = readDone.load(std::memory_order_acquire);
    emit finished();
}
