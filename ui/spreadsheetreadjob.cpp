#include "ui/spreadsheetreadjob.h"

SpreadsheetReadJob::SpreadsheetReadJob(const QString &path, QObject *parent) : QObject(parent)
{
    thread.reset(QThread::create([this, path] { table = xlsutils_readauto(path, &readError, &control); }));
    // The thread's end reaches this object on its own thread, after the read's last write.
    connect(thread.get(), &QThread::finished, this, [this] {
        done = true;
        emit finished();
    });
    thread->start();
}

SpreadsheetReadJob::~SpreadsheetReadJob()
{
    control.cancel.store(true);
    thread->wait();
}
